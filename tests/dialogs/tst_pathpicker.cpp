/*
 * Checks the path picker, which chooses either a new data folder or a base log to load. Loading
 * the form lists drives, folders and logs at the data path; opening folders moves the lists, and
 * clicking a file only notes the choice. Okay checks the name, asks the session to leave its
 * station, and then loads the log or takes over the folder; Cancel just closes. All of it runs on
 * form functions and a session, with test drives for the files and a replaceable leaveStation to
 * see when and whether the station is left.
 */
#include "session/Session.h"
#include "stationlog/PathPicker.h"
#include "support/ScriptedPrompts.h"
#include "support/SessionFixture.h"

#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// A cruise whose base log of station 045 lies in its LOGS folder, with a subfolder beside it.
struct Picker {
    // Folders and logs are written first, because loading the form lists what is on the drives.
    // The session stands at station 007, unlike any log here, so a change of station shows at
    // once.
    Picker()
    {
        d.mkdir("Q:\\2611\\LOGS\\old");
        d.mkdir("C:\\SKEV");
        d.writeLines("Q:\\2611\\LOGS\\2611045.log",
                     {" 0,10:00:00,,,,,,2611,080.0 060.0,1,AB,ROS",
                      " 1,31-Dec-2026 09:00:00,,,500.2,8.1234,34.1234",
                      " 2,31-Dec-2026 09:10:00,,,100.0,12.0004,33.5005",
                      " 3,31-Dec-2026 09:20:00,,,10.1,15.5,33.2"});
        // A log without a station number, which is listed but must not load; the text file after
        // it must not be listed.
        d.writeLines("Q:\\2611\\LOGS\\notes.log", {"x"});
        d.writeLines("Q:\\2611\\LOGS\\readme.txt", {"x"});
        s.Cruise4 = s.CruiseId = "2611";
        s.ProgramPath = "C:\\SKEV\\";
        s.DataPath = "Q:\\2611\\";
        s.LogsPath = "Q:\\2611\\LOGS\\";
        s.Cast3 = "007";
        s.ProcNum = 7;
        s.CreateLogMode = true;
        s.LogSaved = true;
        s.header().setText(ctl::ProcNumBox, "007");
        s.frmSampForm.hide();
        s.frmCreateLog.show();
        pathform::Form_Load(s);
        s.frmPath.show();
    }
    FormControls& f() { return s.frmPath.controls; }
    // Declared before the session, so the drives exist when it is built and are removed only after
    // it is gone.
    TempDrives d;
    TestSession t;
    Session& s = t.s;
};

}  // namespace

class TestPathPicker : public QObject {
    Q_OBJECT
private slots:
    void listsOpenAtTheDataPath();
    void foldersOnlyFromTheListing();
    void okayTakesTheDataPathOfThePick_data();
    void okayTakesTheDataPathOfThePick();
    void okayWithBaseLogLoadsItsStation();
    void okayWithSavedLogLoadsIt();
    void okayRefusesAnotherName_data();
    void okayRefusesAnotherName();
    void okayOffersTheSaveFirst();
    void okayWithoutFileSetsTheDataPathBox();
    void missingDataPathIsTold();
    void stationOfLogName_data();
    void stationOfLogName();
};

void TestPathPicker::listsOpenAtTheDataPath()
{
    Picker p;
    QVERIFY(p.f().items(ctl::path::DriveList).contains("C:"));
    QVERIFY(p.f().items(ctl::path::DriveList).contains("Q:"));
    QCOMPARE(p.f().text(ctl::path::DriveList), QString("Q:"));
    QCOMPARE(p.f().text(ctl::path::FolderList), QString("Q:\\2611"));
    // Only direct subfolders are listed: old lies inside LOGS and does not show here.
    QCOMPARE(p.f().items(ctl::path::FolderList), QStringList{"LOGS"});
    QCOMPARE(p.f().text(ctl::path::PromptLabel),
             QString("Select a new datapath         OR        Select a .log file to load"));
    QCOMPARE(p.f().toolTip(ctl::OkButton), QString("Saves and changes destination Data Directory"));
    QVERIFY(pathform::Dir1_Open(p.s, "LOGS"));
    // The file list takes names ending in .log and leaves out readme.txt.
    QCOMPARE(p.f().items(ctl::path::FileList), (QStringList{"2611045.log", "notes.log"}));
    QVERIFY(pathform::Dir1_Open(p.s, ".."));
    // From LOGS the first step up gives Q:\2611 and this one the root. One more step up succeeds
    // without moving and without a message.
    QVERIFY(pathform::Dir1_Open(p.s, ".."));
    QCOMPARE(p.f().text(ctl::path::FolderList), QString("Q:\\"));
    QVERIFY(pathform::Dir1_Open(p.s, ".."));  // the root stays
    QCOMPARE(p.f().text(ctl::path::FolderList), QString("Q:\\"));
    QVERIFY(p.t.prompts.asked().isEmpty());
}

void TestPathPicker::foldersOnlyFromTheListing()
{
    Picker p;
    // A folder opens by a listed name or by the two dots alone. LOGS\old is refused although it
    // exists, because it is a path and not a name in the list.
    for (const char* name : {"..\\..", "LOGS\\old", "nothere"}) {
        p.t.prompts.clear();
        QVERIFY(!pathform::Dir1_Open(p.s, QString::fromLatin1(name)));
        QCOMPARE(p.t.prompts.texts(),
                 QStringList{"Can't find Q:\\2611\\" + QString::fromLatin1(name)
                             + "\\, fix/find and rerun..."});
        QCOMPARE(p.f().text(ctl::path::FolderList), QString("Q:\\2611"));
    }
    p.t.prompts.clear();
    // Changing takes a whole path instead of a name. A missing folder is reported, and the lists
    // stay where they were.
    QVERIFY(!pathform::Dir1_Change(p.s, "Q:\\gone"));
    QCOMPARE(p.t.prompts.texts(), QStringList{"Can't find Q:\\gone\\, fix/find and rerun..."});
    QCOMPARE(p.f().text(ctl::path::FolderList), QString("Q:\\2611"));
}

void TestPathPicker::okayTakesTheDataPathOfThePick_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("dataPath");
    // A cruise's LOGS folder holds its logs; the saves write into the folders beside it.
    QTest::newRow("LOGS folder") << "Q:\\2611\\LOGS" << "Q:\\2611\\";
    // Upper or lower case makes no difference: a last folder named LOGS is dropped from the data
    // path.
    QTest::newRow("logs, any case") << "Q:\\2611\\logs" << "Q:\\2611\\";
    // Only the last folder counts. LOGS further up the path is kept, so this whole path becomes
    // the data path.
    QTest::newRow("below LOGS") << "Q:\\2611\\LOGS\\old" << "Q:\\2611\\LOGS\\old\\";
    QTest::newRow("data folder") << "Q:\\2611" << "Q:\\2611\\";
}

// A click on a file only chooses it: until Okay has left the station on screen, that station's
// saves still go to its own folders, and Cancel changes nothing.
void TestPathPicker::okayTakesTheDataPathOfThePick()
{
    QFETCH(QString, folder);
    QFETCH(QString, dataPath);
    Picker p;
    p.d.writeLines(folder + "\\2611046.log", {" 0,10:00:00,,,,,,2611,080.0 060.0,1,AB,ROS"});
    // Differs from every folder picked, so a data path that changed too early would be noticed.
    p.s.DataPath = "Q:\\elsewhere\\";
    QVERIFY(pathform::Dir1_Change(p.s, folder));
    pathform::File1_Click(p.s, "2611046.log");
    QCOMPARE(p.s.DataPath, QString("Q:\\elsewhere\\"));
    // Button 1 is Cancel: the picker closes, the create-log form is up, and data path and station
    // are as before the click on the file.
    pathform::Command1_Click(p.s, 1);
    QVERIFY(!p.s.frmPath.visible);
    QVERIFY(p.s.frmCreateLog.visible);
    QCOMPARE(p.s.DataPath, QString("Q:\\elsewhere\\"));
    QCOMPARE(p.s.Cast3, QString("007"));

    QString dataPathWhenLeaving;
    // Notes the data path at the moment the station is left, when its save would run. It must
    // still be the old one; returning true lets the load go on.
    p.s.leaveStation = [&] { dataPathWhenLeaving = p.s.DataPath; return true; };
    p.s.frmPath.show();
    pathform::File1_Click(p.s, "2611046.log");
    pathform::Command1_Click(p.s, 0);
    QCOMPARE(dataPathWhenLeaving, QString("Q:\\elsewhere\\"));
    QCOMPARE(p.s.DataPath, dataPath);
    QCOMPARE(p.s.Cast3, QString("046"));
}

void TestPathPicker::okayWithBaseLogLoadsItsStation()
{
    Picker p;
    pathform::Dir1_Open(p.s, "LOGS");
    pathform::File1_Click(p.s, "2611045.log");
    pathform::Command1_Click(p.s, 0);
    // The station is the last three digits of the name: 2611045.log gives 045, and 45 as a number.
    QCOMPARE(p.s.Cast3, QString("045"));
    QCOMPARE(p.s.ProcNum, 45);
    QCOMPARE(p.s.LogsPath, QString("Q:\\2611\\LOGS\\"));
    QCOMPARE(p.s.header().text(ctl::ProcNumBox), QString("045"));
    // A base log is only the start of a sample log, so the station counts as unsaved even though
    // the flag was true before.
    QVERIFY(!p.s.LogSaved);
    QVERIFY(p.s.BaseLogLoaded);
    QVERIFY(!p.s.CreateLogMode);
    QCOMPARE(p.s.BottleCount, 3);
    // The fifth field of a bottle line lands in grid column 2: 500.2 for bottle 1. The log's first
    // line is its header, which leaves three bottles.
    QCOMPARE(p.s.grid().text(1, 2), QString("500.2"));
    QCOMPARE(p.s.grid().text(3, 2), QString("10.1"));
    QCOMPARE(p.s.status(5), QString("Loading CTDatDepth info..."));
    QVERIFY(!p.s.frmPath.visible);
    QVERIFY(!p.s.frmCreateLog.visible);
    QVERIFY(p.s.frmSampForm.visible);
}

// A saved sample log beside the chosen base log is the station's log: it is loaded instead.
void TestPathPicker::okayWithSavedLogLoadsIt()
{
    Picker p;
    QStringList log = {"45,0123,VelaMOR 2611,RV Alder Crest,1,05-Jan-2026,12:34:00,34.15,"
                       "-121.15,80.0,60.0,ROSETTE",
                       "Nis,Smp,Depth,MrkT,MrkS,Flask,O2 T,Salt,Nuts,Chl,Phyto,Prodo,DIC/pH,VORT,"
                       "PDA,NV1,NV2,BtlComments"};
    for (int b = 1; b <= 24; ++b)
        log << QStringLiteral("%1,%1,%2.5,,,F%1").arg(b, 2, 10, QLatin1Char('0')).arg(b * 10);
    log << ",Init.";
    p.d.writeLines("Q:\\2611\\LOGS\\2611045slog.csv", log);
    pathform::Dir1_Open(p.s, "LOGS");
    pathform::File1_Click(p.s, "2611045.log");
    pathform::Command1_Click(p.s, 0);
    QCOMPARE(p.s.status(1), QString("Loading Q:\\2611\\LOGS\\2611045SLOG.CSV"));
    QCOMPARE(p.s.Cast3, QString("045"));
    // The log came from a finished save, so it counts as saved, unlike a station started from its
    // base log.
    QVERIFY(p.s.LogSaved);
    QCOMPARE(p.s.grid().text(2, 5), QString("F02"));
    QCOMPARE(p.s.grid().text(2, 2), QString("20.5"));
    QVERIFY(!p.s.frmPath.visible);
    QVERIFY(!p.s.frmCreateLog.visible);
}

void TestPathPicker::okayRefusesAnotherName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The first name has no three digits before .log. The second has them but does not begin with
    // the cruise, so each gets a message of its own.
    QTest::newRow("no station") << "notes.log"
        << "Q:\\2611\\LOGS\\notes.log is not a base log: its name must end in the three "
           "digits of the station and .log";
    QTest::newRow("not the cruise's") << "copy046.log"
        << "Q:\\2611\\LOGS\\copy046.log cannot be read as the base log of station 046: that "
           "log is named 2611046.log";
}

// Only the station's own base log is loaded: any other name would set Proc# and empty the grid
// while its station's log stays unread.
void TestPathPicker::okayRefusesAnotherName()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    Picker p;
    // The content is that of a proper base log, so only the name can be the reason for refusing
    // it.
    p.d.writeLines("Q:\\2611\\LOGS\\copy046.log", {" 0,10:00:00,,,,,,2611,080.0 060.0,1,AB,ROS"});
    p.s.grid().setText(1, 2, "kept");
    pathform::Dir1_Open(p.s, "LOGS");
    pathform::File1_Click(p.s, name);
    p.t.prompts.clear();
    int saveQuestions = 0;
    // Counts how often the station is asked to leave. A name that will be refused must be caught
    // before that, or the crew would be offered a save for nothing.
    p.s.leaveStation = [&saveQuestions] { ++saveQuestions; return true; };
    pathform::Command1_Click(p.s, 0);
    QCOMPARE(p.t.prompts.texts(), QStringList{message});
    QCOMPARE(saveQuestions, 0);
    QCOMPARE(p.s.Cast3, QString("007"));
    QCOMPARE(p.s.ProcNum, 7);
    QCOMPARE(p.s.header().text(ctl::ProcNumBox), QString("007"));
    QCOMPARE(p.s.grid().text(1, 2), QString("kept"));
    QCOMPARE(p.s.LogsPath, QString("Q:\\2611\\LOGS\\"));
    QVERIFY(p.s.LogSaved);
    QVERIFY(p.s.frmPath.visible);
}

// The station on screen is offered its save before a picked log replaces it; when it must stay
// (Cancel, or a save that did not complete) nothing changes and the picker stays open.
void TestPathPicker::okayOffersTheSaveFirst()
{
    Picker p;
    p.s.LogSaved = false;
    p.s.grid().setText(1, 2, "kept");
    pathform::Dir1_Open(p.s, "LOGS");
    pathform::File1_Click(p.s, "2611045.log");
    bool stay = true;
    int asked = 0;
    // Returning false keeps the station on screen. The flag is captured by reference, so the same
    // function lets it go the second time.
    p.s.leaveStation = [&] { ++asked; return !stay; };
    pathform::Command1_Click(p.s, 0);
    QCOMPARE(asked, 1);
    QCOMPARE(p.s.Cast3, QString("007"));
    QCOMPARE(p.s.grid().text(1, 2), QString("kept"));
    QVERIFY(p.s.frmPath.visible);

    stay = false;
    // No file is clicked again: the choice is still held after the refusal, so Okay alone goes on
    // with the same log.
    pathform::Command1_Click(p.s, 0);
    QCOMPARE(asked, 2);
    QCOMPARE(p.s.Cast3, QString("045"));
    QCOMPARE(p.s.grid().text(1, 2), QString("500.2"));
    QVERIFY(!p.s.frmPath.visible);
}

void TestPathPicker::okayWithoutFileSetsTheDataPathBox()
{
    Picker p;
    pathform::Dir1_Open(p.s, "LOGS");
    pathform::Dir1_Open(p.s, "old");
    // With no file chosen, Okay takes the open folder as the data path, in the session and in the
    // box of the create-log form. No station is loaded, so 007 stays.
    pathform::Command1_Click(p.s, 0);
    QCOMPARE(p.s.frmCreateLog.controls.text(ctl::createLog::DataPathBox), QString("Q:\\2611\\LOGS\\old\\"));
    QCOMPARE(p.s.DataPath, QString("Q:\\2611\\LOGS\\old\\"));
    QVERIFY(!p.s.frmPath.visible);
    QVERIFY(p.s.frmCreateLog.visible);
    QCOMPARE(p.s.Cast3, QString("007"));
}

void TestPathPicker::missingDataPathIsTold()
{
    Picker p;
    p.s.DataPath = "Q:\\1999\\";
    p.t.prompts.clear();
    // Loaded again with a data path that does not exist. After the message the lists fall back to
    // the root of the same drive, so the crew can pick from there.
    pathform::Form_Load(p.s);
    QCOMPARE(p.t.prompts.texts(), QStringList{"Can't find Q:\\1999\\, fix/find and rerun..."});
    QCOMPARE(p.f().text(ctl::path::FolderList), QString("Q:\\"));
    QCOMPARE(p.f().items(ctl::path::FolderList), QStringList{"2611"});
}

void TestPathPicker::stationOfLogName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("station");
    // The three characters before .log must be digits, and the ending may be in either case.
    // 45.log is too short to hold a station, and a csv file gives none whatever its digits.
    QTest::newRow("base log") << "2611045.log" << "045";
    QTest::newRow("upper case") << "2611045.LOG" << "045";
    QTest::newRow("no digits") << "abcdefg.log" << "";
    QTest::newRow("short") << "45.log" << "";
    QTest::newRow("other file") << "2611045.csv" << "";
}

void TestPathPicker::stationOfLogName()
{
    QFETCH(QString, name);
    QFETCH(QString, station);
    QCOMPARE(StationOfLogName(name), station);
}

// No widgets are made here, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(TestPathPicker)
#include "tst_pathpicker.moc"
