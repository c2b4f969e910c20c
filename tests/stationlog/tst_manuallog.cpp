/*
 * Checks the Create Log form, which builds a placeholder sample log for a station that has no base
 * log. The form's contents live in a store in the session, and the createlog handlers and
 * CreateLogByHand work on that store, so most tests need no visible dialog. Form_Load fills in
 * defaults from the configuration and the session, the option and check handlers adjust them, and
 * creating writes the rows, header and counts. The later tests cover the way into the form from a
 * missing base log and back to the main window, including the real Qt dialogs that follow the
 * stores.
 */
#include "dialogs/CreateLogDialog.h"
#include "dialogs/PathDialog.h"
#include "grid/Colours.h"
#include "support/ScriptedPrompts.h"
#include "session/Session.h"
#include "stationlog/BaseLogReader.h"
#include "stationlog/ManualLog.h"
#include "grid/SampleLogLayout.h"
#include "support/StationWindow.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// Holds a session with the form already loaded. The configured bottle count, Cast3 and DataPath
// are set before Form_Load because it takes its defaults from them. The reference s is declared
// after t, which it refers to.
struct CreateLogForm {
    CreateLogForm(const QString& bottlesCfg = QStringLiteral("24"))
    {
        s.Holdcfg.set(18, bottlesCfg);
        s.Cast3 = QStringLiteral("7");
        s.DataPath = QStringLiteral("Q:\\2611\\");
        createlog::Form_Load(s);
    }
    // Replaces the number of bottles, the station type and the deepest bottle; box 3, the Proc#,
    // keeps its default.
    void set(const QString& bottles, const QString& type, const QString& depth)
    {
        f().setText(indexed(ctl::createLog::SettingBoxes, 0), bottles);
        f().setText(indexed(ctl::createLog::SettingBoxes, 1), type);
        f().setText(indexed(ctl::createLog::SettingBoxes, 2), depth);
    }
    FormControls& f() { return s.frmCreateLog.controls; }
    // Rows count as long as column 0 has a bottle number, so a bottle without a depth gives an
    // empty text instead of ending the list.
    QStringList depths()
    {
        QStringList out;
        for (int r = 1; r <= 24 && !s.grid().text(r, 0).isEmpty(); ++r)
            out << s.grid().text(r, 2);
        return out;
    }
    TestSession t;
    Session& s = t.s;
};

// Empty parts are kept, so "2,,," ends in three empty depths after the 2.
QStringList split(const char* text) { return QString::fromLatin1(text).split(','); }

}  // namespace

class TestManualLog : public QObject {
    Q_OBJECT
private slots:
    void depthsOfEachTable_data();
    void depthsOfEachTable();
    void placeholderRowsAndHeader();
    void noBottlesOnlyClearsTheGrid_data();
    void noBottlesOnlyClearsTheGrid();
    void loadStepDefaults();
    void extraTenMetresAndOptions();
    void createRefusesNonStationProcNumber();
    void dataPathBox();
    void cancelFromMissingBaseLogShowsMainWindowAgain();
    void dialogsFollowTheirStores();
    void cancelEndsCreateLogMode();
};

void TestManualLog::depthsOfEachTable_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("extra");
    QTest::addColumn<QString>("bottles");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("type 1, 20 bottles, 515 m") << 0 << false << "20" << "1" << "515"
        << split("515,440,380,320,270,230,200,170,140,120,100,85,70,60,50,40,30,20,10,2");
    // The extra bottle repeats the 10 m depth; the others stay as in the row above, with one more
    // bottle asked for.
    QTest::newRow("type 1 with Extra 10m") << 0 << true << "21" << "1" << "515"
        << split("515,440,380,320,270,230,200,170,140,120,100,85,70,60,50,40,30,20,10,10,2");
    QTest::newRow("type 3, 20 bottles") << 0 << false << "20" << "3" << "500"
        << split("500,440,380,320,270,230,195,175,160,150,140,130,120,110,100,80,60,40,20,2");
    QTest::newRow("type 5, 12 bottles") << 3 << false << "12" << "5" << "400"
        << split("400,380,270,200,140,125,100,87,62,25,10,2");
    QTest::newRow("type 4 with Extra 10m") << 3 << true << "13" << "4" << "515"
        << split("515,380,270,200,140,120,100,70,50,20,10,10,2");
    // On this cast type the depths come with two digits, 05 and 02. The station type plays no
    // visible part, and the extra check adds a 02 m bottle instead of a second 10 m one.
    QTest::newRow("SCCOOS 4 bottles") << 2 << false << "4" << "1" << "20" << split("20,15,10,05");
    QTest::newRow("SCCOOS 5 bottles") << 2 << true << "5" << "1" << "20" << split("20,15,10,05,02");
    QTest::newRow("SCCOOS 3 bottles") << 2 << false << "3" << "1" << "20" << split("20,10,05");
    // Fewer standard depths shallower than the deepest bottle than bottles: the rest stay empty.
    QTest::newRow("type 2 from 300 m") << 0 << false << "20" << "2" << "300"
        << split("300,270,230,200,170,140,125,112,100,87,75,62,50,40,25,10,2,,,");
    // 30 is cut to the 24 bottles a log can hold: 20 get a depth and four stay empty.
    QTest::newRow("more than 24 bottles") << 0 << false << "30" << "1" << "515"
        << split("515,440,380,320,270,230,200,170,140,120,100,85,70,60,50,40,30,20,10,2,,,,");
}

void TestManualLog::depthsOfEachTable()
{
    QFETCH(int, option);
    QFETCH(bool, extra);
    QFETCH(QString, bottles);
    QFETCH(QString, type);
    QFETCH(QString, depth);
    QFETCH(QStringList, expected);
    CreateLogForm c;
    // Four options: 0 is ROS, 1 PRODO, 2 SCCOOS and 3 the 12-bottle cast.
    c.f().selectOption(ctl::createLog::CastOptions, option, 4);
    c.f().setChecked(indexed(ctl::createLog::ExtraChecks, 0), extra);
    c.set(bottles, type, depth);
    QVERIFY(CreateLogByHand(c.s));
    QCOMPARE(c.depths(), expected);
    // The count covers bottles without a depth too, so the 300 m case gives 20 and not 17.
    QCOMPARE(c.s.NBottles, qMin(int(expected.size()), 24));
    QCOMPARE(c.s.BottleCount, c.s.NBottles);
    QVERIFY(c.s.grid().text(25, 0).isEmpty());
}

void TestManualLog::placeholderRowsAndHeader()
{
    CreateLogForm c;
    // Leftovers of an earlier log: a comment in a row beyond the 20 new bottles, and a colour in
    // an odd and in an even row.
    c.s.grid().setText(22, 17, "old comment");
    c.s.grid().setColour(25, 17, colour::DicPlanA);
    c.s.grid().setColour(2, 12, colour::DicPlanA);
    c.set("20", "1", "515");
    c.f().setText(indexed(ctl::createLog::SettingBoxes, 3), "045");
    QVERIFY(CreateLogByHand(c.s));
    const SampleLog& g = c.s.grid();
    // Columns 0 to 4 are two bottle numbers, depth, temperature and salinity. Both last values
    // follow from the row: row 1 gives 1 / 1.5 + 6 = 6.67 and 34.5 - 1 / 15 = 34.433.
    const QStringList first = {"01", "01", "515", "6.67", "34.433"};
    const QStringList last = {"20", "20", "2", "19.33", "33.167"};
    for (int col = 0; col < 5; ++col) {
        QCOMPARE(g.text(1, col), first.at(col));
        QCOMPARE(g.text(20, col), last.at(col));
    }
    QCOMPARE(g.text(2, 3), QString("7.33"));    // 2 / 1.5 + 6
    QCOMPARE(g.text(2, 4), QString("34.367"));  // 34.5 - 2 / 15
    QVERIFY(g.text(22, 17).isEmpty());
    QVERIFY(g.text(21, 0).isEmpty());
    // Row 25 lies below the 24 bottle rows and carries a label, not a bottle; its column 0 stays
    // empty.
    QCOMPARE(g.text(25, 1), QString("Init."));
    // Default sampling: salts and nutrients everywhere, chlorophyll above 206 m, one phyto.
    QCOMPARE(g.text(1, 7), QString("01"));
    QCOMPARE(g.text(1, 8), QString("01"));
    QVERIFY(g.text(6, 9).isEmpty());  // 230 m
    // Bottle 7 is at 200 m, the first depth above the 206 m limit.
    QCOMPARE(g.text(7, 9), QString("07"));
    QCOMPARE(g.text(19, 10), QString("19"));  // the 10 m bottle
    // The cursor ends at the first bottle's column 5, just after the filled placeholder columns.
    QCOMPARE(g.row(), 1);
    QCOMPARE(g.col(), 5);
    // Building the log turns its odd rows white; the even rows keep their colours.
    QCOMPARE(g.colour(25, 17), colour::Plain);
    QCOMPARE(g.colour(2, 12), colour::DicPlanA);

    const FormControls& h = c.s.header();
    QCOMPARE(h.text(ctl::ProcNumBox), QString("045"));
    QCOMPARE(h.text(ctl::DateBox), QString("31-Dec-2026"));
    QCOMPARE(h.text(ctl::TimeBox), QString("10:15:30"));
    // The position is left empty because it comes from the line and station, which the message
    // below asks the user to choose.
    QVERIFY(h.text(ctl::LatBox).isEmpty());
    QVERIFY(h.text(ctl::LonBox).isEmpty());
    // The event number is the day of the year, a point and the time as hhmmss: 31 December is day
    // 365 of 2026 and 10:15:30 gives 101530. The partner form gets the same number.
    QCOMPARE(h.text(ctl::EventNumBox), QString("365.101530"));
    QCOMPARE(h.text(ctl::CastTypeCombo), QString("ROS"));
    QCOMPARE(c.s.frmNIVO.controls.text(ctl::EventNumBox), QString("365.101530"));
    QCOMPARE(c.s.ProcNum, 45);
    QCOMPARE(c.s.Cast3, QString("045"));
    QCOMPARE(c.s.CreatedBottles, 20);
    QCOMPARE(c.t.prompts.texts(),
             QStringList{"Change Line and Sta to add latitude-longitude;\r\nFor prodo - change the "
                         "casttype then double-click the prodo column to annotate.\r\nThe depths, "
                         "Ts & Ss are generic placeholder values"});

    QString number, time;
    // The day is padded to three digits: 31 days of January and 5 of February give 036.
    QCOMPARE(MakeEventNumber(c.s, QDate(2026, 2, 5), number, time), QString("036.101530"));
    QCOMPARE(time, QString("101530"));
}

void TestManualLog::noBottlesOnlyClearsTheGrid_data()
{
    QTest::addColumn<QString>("bottles");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-3";
    QTest::newRow("not a number") << "many";
}

// A count that is zero, negative or no number creates nothing and says nothing. The grid is
// emptied all the same, so its old contents are gone, while NBottles keeps the earlier 9.
void TestManualLog::noBottlesOnlyClearsTheGrid()
{
    QFETCH(QString, bottles);
    CreateLogForm c;
    c.s.grid().setText(3, 5, "F12");
    c.s.NBottles = 9;
    c.set(bottles, "1", "515");
    QVERIFY(!CreateLogByHand(c.s));
    QVERIFY(c.s.grid().text(3, 5).isEmpty());
    QCOMPARE(c.s.NBottles, 9);
    QVERIFY(c.t.prompts.asked().isEmpty());
}

void TestManualLog::loadStepDefaults()
{
    CreateLogForm c;
    const FormControls& f = c.f();
    // A 24-bottle configuration starts with 20 bottles, not 24; the 12-bottle one below starts
    // with 12 and with option 3 selected.
    QCOMPARE(f.text(indexed(ctl::createLog::SettingBoxes, 0)), QString("20"));
    QCOMPARE(f.text(indexed(ctl::createLog::SettingBoxes, 1)), QString("1"));
    QCOMPARE(f.text(indexed(ctl::createLog::SettingBoxes, 2)), QString("515"));
    // Cast3 is "7" in the session and is shown padded to three digits.
    QCOMPARE(f.text(indexed(ctl::createLog::SettingBoxes, 3)), QString("007"));
    QCOMPARE(f.text(ctl::createLog::DataPathBox), QString("Q:\\2611\\"));
    QCOMPARE(f.selectedOption(ctl::createLog::CastOptions, 4), 0);
    QVERIFY(f.isChecked(indexed(ctl::createLog::ExtraChecks, 2)));
    QVERIFY(f.text(ctl::createLog::InstructionsBox).startsWith("Use the [.log Path] button to find a missing/misnumbered "
                                       ".log file, \r\nOR create a sample form"));
    QVERIFY(f.text(ctl::createLog::InstructionsBox).endsWith("\r\nselecting \r\nchange the default printer to PDF."));
    QCOMPARE(f.text(ctl::createLog::InstructionsBox).count("\r\n"), 9);
    QVERIFY(!c.s.frmSampForm.visible);

    CreateLogForm twelve("12");
    QCOMPARE(twelve.f().selectedOption(ctl::createLog::CastOptions, 4), 3);
    QVERIFY(!twelve.f().isChecked(indexed(ctl::createLog::ExtraChecks, 2)));
    QCOMPARE(twelve.f().text(indexed(ctl::createLog::SettingBoxes, 0)), QString("12"));
}

void TestManualLog::extraTenMetresAndOptions()
{
    CreateLogForm c;
    // Setting the check in the store does not run its handler, so the click is called after it.
    // The handler reads the new state: on adds a bottle, off takes it away.
    c.f().setChecked(indexed(ctl::createLog::ExtraChecks, 0), true);
    createlog::Check1_Click(c.s, 0);
    QCOMPARE(c.f().text(indexed(ctl::createLog::SettingBoxes, 0)), QString("21"));
    c.f().setChecked(indexed(ctl::createLog::ExtraChecks, 0), false);
    createlog::Check1_Click(c.s, 0);
    QCOMPARE(c.f().text(indexed(ctl::createLog::SettingBoxes, 0)), QString("20"));

    // Choosing SCCOOS overwrites the bottle count and the depth and sets the extra check.
    createlog::Option1_Click(c.s, 2);  // SCCOOS
    QCOMPARE(c.t.prompts.texts(), QStringList{"Be sure to set the maximum bottle depth; expecting ~20m..."});
    QCOMPARE(c.f().text(indexed(ctl::createLog::SettingBoxes, 0)), QString("4"));
    QCOMPARE(c.f().text(indexed(ctl::createLog::SettingBoxes, 2)), QString("20"));
    QVERIFY(c.f().isChecked(indexed(ctl::createLog::ExtraChecks, 0)));

    createlog::Option1_Click(c.s, 3);
    QCOMPARE(c.f().text(indexed(ctl::createLog::SettingBoxes, 0)), QString("12"));
    c.t.prompts.clear();
    // The answer is queued before the click, since the question is asked inside the handler. Yes
    // changes the configured count to 24 along with the box.
    c.t.prompts.answer(Answer::Yes);
    c.s.Holdcfg.set(18, "12");
    createlog::Option1_Click(c.s, 0);
    QCOMPARE(c.t.prompts.asked().value(0).title, QString("Set for 12, switch to 24?"));
    QCOMPARE(c.s.Holdcfg[18], QString("24"));
    QCOMPARE(c.f().text(indexed(ctl::createLog::SettingBoxes, 0)), QString("20"));

    createlog::Option1_Click(c.s, 1);  // PRODO: read by Create Log
    QCOMPARE(c.f().text(indexed(ctl::createLog::SettingBoxes, 0)), QString("20"));

    // 12 Bottles chosen on a 24-bottle configuration: ROS asks because the count is 12, and
    // No keeps the count as it is.
    c.s.Holdcfg.set(18, "24");
    createlog::Option1_Click(c.s, 3);
    QCOMPARE(c.f().text(indexed(ctl::createLog::SettingBoxes, 0)), QString("12"));
    createlog::Option1_Click(c.s, 1);  // PRODO changes nothing at once
    QCOMPARE(c.f().text(indexed(ctl::createLog::SettingBoxes, 0)), QString("12"));
    c.t.prompts.clear();
    c.t.prompts.answer(Answer::No);
    createlog::Option1_Click(c.s, 0);
    QCOMPARE(c.t.prompts.texts(),
             QStringList{"Bottle Setting is currently 12, switch to 20+ bottles? Y/N"});
    QCOMPARE(c.f().text(indexed(ctl::createLog::SettingBoxes, 0)), QString("12"));
    QCOMPARE(c.s.Holdcfg[18], QString("24"));

    // PRODO leaves the boxes alone, so its effect shows first in the cast type that creating
    // writes to the header.
    createlog::Option1_Click(c.s, 1);
    c.set("3", "1", "100");
    QVERIFY(CreateLogByHand(c.s));
    QCOMPARE(c.s.header().text(ctl::CastTypeCombo), QString("PRODO"));
}

void TestManualLog::createRefusesNonStationProcNumber()
{
    CreateLogForm c;
    c.s.frmCreateLog.show();
    c.s.grid().setText(1, 2, "kept");
    c.f().setText(indexed(ctl::createLog::SettingBoxes, 3), "..\\x");
    // Index 0 is the create button and index 1 the cancel button.
    createlog::Command1_Click(c.s, 0);
    QCOMPARE(c.t.prompts.asked().size(), 1);
    QVERIFY(c.t.prompts.texts().first().startsWith("Proc# ..\\x is not a station number"));
    QVERIFY(c.s.frmCreateLog.visible);
    // The Proc# is checked before anything is cleared: the grid, Cast3 and the open form are as
    // they were after a refusal.
    QCOMPARE(c.s.grid().text(1, 2), QString("kept"));
    QCOMPARE(c.s.Cast3, QString("7"));

    c.f().setText(indexed(ctl::createLog::SettingBoxes, 3), "12");
    createlog::Command1_Click(c.s, 0);
    QVERIFY(!c.s.frmCreateLog.visible);
    QVERIFY(c.s.frmSampForm.visible);
    QCOMPARE(c.s.Cast3, QString("012"));
}

void TestManualLog::dataPathBox()
{
    TempDrives drives;
    drives.mkdir("Q:\\local\\run1");
    CreateLogForm c;
    // The path is trimmed and given a closing backslash before it is looked up, as the message
    // shows. A folder that is not found puts the old path back in both the session and the box.
    c.f().setText(ctl::createLog::DataPathBox, " Q:\\missing ");
    createlog::Text2_LostFocus(c.s, 4);
    QCOMPARE(c.t.prompts.texts(), QStringList{"Can't find Q:\\missing\\, fix/find and rerun..."});
    QCOMPARE(c.s.DataPath, QString("Q:\\2611\\"));
    QCOMPARE(c.f().text(ctl::createLog::DataPathBox), QString("Q:\\2611\\"));

    c.f().setText(ctl::createLog::DataPathBox, "Q:\\local\\run1");
    createlog::Text2_LostFocus(c.s, 4);
    QCOMPARE(c.s.DataPath, QString("Q:\\local\\run1\\"));
    // Still the one message from the missing folder: a folder that exists is taken without a word.
    QCOMPARE(c.t.prompts.asked().size(), 1);
}

void TestManualLog::cancelFromMissingBaseLogShowsMainWindowAgain()
{
    TempDrives drives;
    drives.mkdir("Q:\\2611\\LOGS");
    TestSession t;
    Session& s = t.s;
    s.Cruise4 = "2611";
    s.Cast3 = "031";
    s.DataPath = "Q:\\2611\\";
    s.LogsPath = "Q:\\2611\\LOGS\\";
    // Declared after the session, so it is destroyed first and the watching tied to it ends while
    // the session still exists.
    QObject context;
    WatchCreateLogForm(s, &context);
    // LoadBaseLog opens the form through this callback; here it shows the store alone, without a
    // dialog.
    s.showCreateLog = [&s] { s.frmCreateLog.show(); };
    t.prompts.answer(Answer::Cancel);
    // Cancel at the missing-file question means creating the log by hand: loading reports failure
    // and the form takes over from the main window, already set to station 031.
    QVERIFY(!LoadBaseLog(s));
    QVERIFY(s.frmCreateLog.visible);
    QCOMPARE(s.frmCreateLog.controls.text(indexed(ctl::createLog::SettingBoxes, 3)), QString("031"));
    QVERIFY(!s.frmSampForm.visible);
    createlog::Command1_Click(s, 1);
    QVERIFY(!s.frmCreateLog.visible);
    QVERIFY(s.frmSampForm.visible);

    // Shown again for another station, the dialog starts from that station.
    s.Cast3 = "032";
    s.frmCreateLog.show();
    QCOMPARE(s.frmCreateLog.controls.text(indexed(ctl::createLog::SettingBoxes, 3)), QString("032"));
}

void TestManualLog::dialogsFollowTheirStores()
{
    TempDrives drives;
    drives.mkdir("Q:\\2611\\LOGS");
    TestSession t;
    Session& s = t.s;
    s.Cast3 = "012";
    s.DataPath = "Q:\\2611\\";
    // The dialogs are created after their parent on the stack, so they are destroyed before it and
    // the parent does not delete them again.
    QWidget main;
    WatchCreateLogForm(s, &main);
    CreateLogDialog dialog(s, &main);
    PathDialog picker(s, &main);
    QVERIFY(!dialog.isVisible());
    // Showing the store is enough to open the dialog and fill its boxes; the test never calls show
    // on the dialog itself.
    s.frmCreateLog.show();
    QVERIFY(dialog.isVisible());
    // Widgets are found by object name, such as "Text2(3)" for the Proc# box, so these names are
    // part of what the test relies on.
    QCOMPARE(dialog.findChild<QLineEdit*>("Text2(3)")->text(), QString("012"));

    dialog.findChild<QPushButton*>("Command2")->click();
    QVERIFY(picker.isVisible());
    QCOMPARE(picker.findChild<QListWidget*>("Dir1")->count(), 2);  // ".." and LOGS
    picker.findChild<QPushButton*>("Command1(1)")->click();
    QVERIFY(!picker.isVisible());

    // Cancelling the path picker leaves the form open; the form's own cancel button then brings
    // the main window back.
    dialog.findChild<QPushButton*>("Command1(1)")->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(s.frmSampForm.visible);
}

// The form opened from the menu and cancelled: the station on screen keeps its DIC/pH plan
// colours, and a later station without base log is asked about again instead of being shown
// empty.
void TestManualLog::cancelEndsCreateLogMode()
{
    TempDrives drives;
    drives.copyDemo();
    // The remove goes to the real file behind the temporary Q: drive, so QFile needs the native
    // path.
    QVERIFY(QFile::remove(drives.native("Q:\\2611\\LOGS\\2611002.Log")));
    StationWindow w;
    Session& s = w.s();
    const quint32 planColour = s.grid().colour(1, ColDicPh);
    // Without a real plan colour at the start, the comparisons after the cancel would prove
    // nothing.
    QVERIFY(planColour != colour::Plain && planColour != 0);
    w.window->menuAction("createlog")->trigger();
    auto* form = w.window->findChild<QDialog*>("frmCreateLog");
    QVERIFY(form && form->isVisible());
    // The mode is on while the form is open and must end with the cancel. Left on, it would affect
    // how the next station without a base log is treated.
    QVERIFY(s.CreateLogMode);
    form->findChild<QPushButton*>("Command1(1)")->click();
    QVERIFY(!form->isVisible());
    QVERIFY(!s.CreateLogMode);
    QCOMPARE(s.grid().colour(1, ColDicPh), planColour);
    // Rows 1 and 19 are both odd, the rows that building a log turns white, so a cancel that still
    // ran that step would show here.
    QCOMPARE(s.grid().colour(19, ColDicPh), planColour);

    // Answers are used in the order they are queued: first the save question for station 001, then
    // the missing base log of 002.
    w.t.prompts.answer(Answer::No);      // station 001 not saved
    w.t.prompts.answer(Answer::Cancel);  // no base log for 002: make it by hand
    w.window->findChild<QPushButton*>("Command1(1)")->click();
    // Index 1 is the second question; section keeps its first line, which names the file that was
    // not found.
    QCOMPARE(w.t.prompts.texts().value(1).section("\r\n", 0, 0),
             QString("SKEV base file Q:\\2611\\LOGS\\2611002.log not found!"));
    QVERIFY(form->isVisible());
    QVERIFY(s.CreateLogMode);
}

QTEST_MAIN(TestManualLog)
#include "tst_manuallog.moc"
