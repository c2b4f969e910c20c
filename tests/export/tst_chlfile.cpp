/*
 * Runs SaveChlFile against temporary drives and compares the chlorophyll file it leaves with the
 * expected bytes. ChlStation prepares a session, sample grid, volume list and recording
 * spreadsheet; a test then changes one condition, queues the answers to the prompts it expects,
 * saves, and reads back files, grid mark, status and configuration. Answers must be queued before
 * the save, because the prompts come up inside it. The last tests call ReadChlVolumes directly and
 * start the save from the window's menu.
 */
#include "app/SampFormWindow.h"
#include "export/ChlFile.h"
#include "export/ChlStaCstCommands.h"
#include "session/Config.h"
#include "support/RecordingSpreadsheet.h"
#include "support/SessionFixture.h"

#include <QAction>
#include <QDir>
#include <QtTest>

using namespace skev;

namespace {

const QString kChl = "Q:\\2611\\Chl\\CHL007";
const QString kVolumes = "C:\\SKEV\\chlfiltvol.txt";
const QString kSettings = "Q:\\2611\\Chl\\chl.cfg";
const QString kExists = " exists! Do you want to overwrite? Y/N/Cancel (No will append)";
// The first line is built from the line and station boxes (80.0 and 60.0). The other three are
// what the save writes when there is no chl.cfg, so a change to those defaults has to be made here
// as well.
const QStringList kDefaultHeader = {"80.0 60.0", "TOLVAN", "0.00 0.00 0.00 0.00",
                                    "0.00 0.00 0.00 0.00"};

// Station 007 of cruise 2611 with chlorophyll samples in rows 1, 2, 4 and 12.
struct ChlStation {
    ChlStation()
    {
        // The cruise files must be on disk before ReadConfigFile can fill Holdcfg, and
        // DeriveConfigValues comes after it because it works on the session just read.
        test::writeSmallCruise(d);
        ReadConfigFile(kConfigPath, s.Holdcfg);
        DeriveConfigValues(s);
        s.Cast3 = "007";
        s.header().setText(ctl::ProcNumBox, "007");
        s.header().setText(ctl::LineCombo, "80.0");
        s.header().setText(ctl::StaCombo, "60.0");
        s.spreadsheet = &sheet;
        // row: sample, depth, chl
        sample(1, "1", "500", "C1");
        sample(2, "", "2.5", "C2");  // no sample number: the row's
        sample(3, "3", "100", "");
        sample(4, "4", "3.5", "C4");
        sample(12, "12", "10.4", "C12");  // beyond the volume file's ten lines
        s.LogData.set(1, 14, "0.0438");
        s.LogData.set(4, 14, "x4");
        // Blank lines do not count as entries, so the ten values are 250, 0, 90, 50, 1 and so on.
        // Row 4 therefore gets 50, not the 90 on the fourth line. Row 2 gets the 0, which is
        // replaced by the default 138, and row 12 is past the end and gets 138 too.
        d.writeLines(kVolumes, {"250", "", "0", "90", " 50", "1", "2", "3", "4", "5", "6"});
    }
    void sample(int row, const QString& smp, const QString& depth, const QString& chl)
    {
        s.grid().setText(row, 1, smp);
        s.grid().setText(row, 2, depth);
        s.grid().setText(row, 9, chl);
    }
    QStringList defaultLines() const
    {
        // Row 3 has no chlorophyll entry and is left out, hence a count of 4. Depths are rounded
        // with halves going to the even number: 2.5 gives 2, 3.5 gives 4, and 10.4 gives 10. The
        // last column is copied from LogData as text, so "x4" passes through unchanged.
        return kDefaultHeader
            + QStringList{"007  4 0.017 2.075", "2  01  500  250 8  0.0438", "2  02    2  138 8  ",
                          "2  04    4   50 8  x4", "2  12   10  138 8  "};
    }

    // Members are constructed in the order written here. The reference s binds to t.s, so t must
    // stay above it.
    test::TempDrives d;
    test::TestSession t;
    Session& s = t.s;
    RecordingSpreadsheet sheet;
};

}  // namespace

// Qt Test runs the private slots in the order declared. existingFile_data is not a test of its
// own: it supplies the rows with which existingFile is run.
class TestChlFile : public QObject {
    Q_OBJECT
private slots:
    void writesFileByteForByte();
    void settingsFileReplacesDefaults();
    void noSamplesWritesHeaderOnly();
    void missingVolumeFileUsesDefault();
    void existingFile_data();
    void existingFile();
    void networkFailureRetryThenCancel();
    void fallbackFailureIsReported();
    void offlineWritesProgramFolder();
    void volumesAreReadPerBottle();
    void menuCommandSaves();
};

void TestChlFile::writesFileByteForByte()
{
    ChlStation st;
    SaveChlFile(st.s);
    QCOMPARE(st.d.read(kChl), test::crlf(st.defaultLines()));
    QCOMPARE(st.s.grid().text(25, 17), QString("+Chl File+Form"));
    QCOMPARE(st.s.ChlVial, 4);
    QVERIFY(!st.s.ChlOverwritten);
    QVERIFY(st.t.prompts.asked().isEmpty());
    // The configuration was rewritten: next station, and the vial counter from the sheet,
    // with its sign blank.
    const QStringList cfg = QString::fromLatin1(st.d.read(kConfigPath)).split("\r\n");
    QCOMPARE(cfg.value(4), QString("008"));
    QCOMPARE(cfg.value(20), QString(" 104"));
}

void TestChlFile::settingsFileReplacesDefaults()
{
    ChlStation st;
    // Nine lines are enough; the lines are taken as read, blanks and all.
    st.d.writeLines(kSettings, {"x", "FLUORO 2", "200", "9", "1.0 1.0", " 2.0", "0.5", "1.5", "14"});
    SaveChlFile(st.s);
    QCOMPARE(st.d.read(kChl),
             test::crlf({"80.0 60.0", "FLUORO 2", "1.0 1.0", " 2.0", "007  4 0.5 1.5",
                         "2  01  500  250 9  0.0438", "2  02    2  200 9  ",
                         "2  04    4   50 9  x4", "2  12   10  200 9  "}));

    // A file that ends early keeps the defaults of its missing lines.
    ChlStation shortFile;
    shortFile.d.writeLines(kSettings, {"x", "FLUORO"});
    SaveChlFile(shortFile.s);
    QStringList expected = shortFile.defaultLines();
    expected[1] = "FLUORO";
    QCOMPARE(shortFile.d.read(kChl), test::crlf(expected));
}

void TestChlFile::noSamplesWritesHeaderOnly()
{
    ChlStation st;
    for (int row = 1; row <= 24; ++row)
        st.s.grid().setText(row, 9, QString());
    SaveChlFile(st.s);
    // A station without samples still gets its file, with a count of 0, and its form. No vial is
    // used, so the counter stays at 100.
    QCOMPARE(st.d.read(kChl), test::crlf(kDefaultHeader + QStringList{"007  0 0.017 2.075"}));
    QVERIFY(st.sheet.calls.contains("saveAs Q:\\2611\\Chl\\2611ChlForm007.xls"));
    QCOMPARE(QString::fromLatin1(st.d.read(kConfigPath)).split("\r\n").value(20), QString(" 100"));
}

void TestChlFile::missingVolumeFileUsesDefault()
{
    ChlStation st;
    QFile::remove(st.d.native(kVolumes));
    SaveChlFile(st.s);
    // The file and the sheet each read the volumes, and each tells of the missing file.
    const QString missing =
        "Unable to find C:\\SKEV\\chlfiltvol.txt file (chl sample volumes)! Using 138ml...";
    QCOMPARE(st.t.prompts.texts(), (QStringList{missing, missing}));
    QCOMPARE(st.d.read(kChl),
             test::crlf(kDefaultHeader
                        + QStringList{"007  4 0.017 2.075", "2  01  500  138 8  0.0438",
                                      "2  02    2  138 8  ", "2  04    4  138 8  x4",
                                      "2  12   10  138 8  "}));
}

void TestChlFile::existingFile_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes replaces") << int(Answer::Yes) << true;
    QTest::newRow("no appends") << int(Answer::No) << false;
    QTest::newRow("cancel writes nothing") << int(Answer::Cancel) << false;
}

void TestChlFile::existingFile()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    ChlStation st;
    const QByteArray old = "old\r\n";
    st.d.write(kChl, old);
    // A backup of the same minute already there is kept too.
    st.d.write(kChl + "31Dec26_1015", "older\r\n");
    const QByteArray cfgBefore = st.d.read(kConfigPath);
    st.t.prompts.answer(Answer(answer));
    SaveChlFile(st.s);

    QCOMPARE(st.t.prompts.asked().value(0).text, kChl + kExists);
    QCOMPARE(st.t.prompts.asked().value(0).title, QString("File(s) Exist!"));
    QCOMPARE(st.t.prompts.asked().value(0).buttons, Buttons::YesNoCancel);
    QCOMPARE(st.s.ChlOverwritten, replaced);
    const QByteArray lines = test::crlf(st.defaultLines());
    if (Answer(answer) == Answer::Yes) {
        QCOMPARE(st.d.read(kChl), lines);
        // The replaced file is kept under its own name plus the clock's date and time. That name
        // is already taken here, so the new backup gets an "a" after it and the older one is not
        // overwritten.
        QCOMPARE(st.d.read(kChl + "31Dec26_1015a"), old);
        QCOMPARE(st.d.read(kChl + "31Dec26_1015"), QByteArray("older\r\n"));
    } else if (Answer(answer) == Answer::No) {
        QCOMPARE(st.d.read(kChl), old + lines);
    } else {
        QCOMPARE(st.d.read(kChl), old);
        QVERIFY(st.sheet.calls.isEmpty());
        QCOMPARE(st.d.read(kConfigPath), cfgBefore);
        QCOMPARE(st.s.grid().text(25, 17), QString());
    }
}

void TestChlFile::networkFailureRetryThenCancel()
{
    ChlStation st;
    // With the folder gone the retry fails just like the first attempt, so the same box appears
    // twice and takes the two queued answers in order.
    QDir(st.d.native("Q:\\2611\\Chl")).removeRecursively();
    st.t.prompts.answer(Answer::Retry);
    st.t.prompts.answer(Answer::Cancel);
    SaveChlFile(st.s);

    const QString box = "Unable to write to " + kChl
        + ". Fix network path (re-login) then select Retry; Cancel will write locally";
    QCOMPARE(st.t.prompts.texts(), (QStringList{box, box}));
    QCOMPARE(st.t.prompts.asked().value(1).title, QString("Fix network path then retry"));
    QCOMPARE(st.t.prompts.asked().value(1).buttons, Buttons::RetryCancel);
    QCOMPARE(st.t.prompts.asked().value(1).icon, Icon::Critical);
    // The local copy has the cruise number before the file name (2611CHL007), because it goes
    // straight into the program folder and not into a cruise folder. Falling back this way must
    // not switch the session to offline mode.
    QCOMPARE(st.d.read("C:\\SKEV\\2611CHL007"), test::crlf(st.defaultLines()));
    QVERIFY(!st.s.OfflineMode);
    QCOMPARE(st.s.grid().text(25, 17), QString("+Chl File+Form"));
}

void TestChlFile::fallbackFailureIsReported()
{
    ChlStation st;
    QDir(st.d.native("Q:\\2611\\Chl")).removeRecursively();
    st.d.mkdir("C:\\SKEV\\2611CHL007");  // a folder where the local file should go
    const QByteArray cfgBefore = st.d.read(kConfigPath);
    st.t.prompts.answer(Answer::Cancel);
    SaveChlFile(st.s);
    QCOMPARE(st.t.prompts.asked().size(), 2);
    QVERIFY(st.t.prompts.asked().value(1).text.startsWith("Unable to write to C:\\SKEV\\2611CHL007. "));
    QVERIFY(st.t.prompts.asked().value(1).text.endsWith("The Chl file was NOT saved."));
    QCOMPARE(st.s.status(), QString("Chl file NOT saved"));
    QVERIFY(st.sheet.calls.isEmpty());
    // When neither place can be written, the save ends before the sheet and the configuration. The
    // station number and vial counter must not advance for a file that does not exist.
    QCOMPARE(st.d.read(kConfigPath), cfgBefore);
}

void TestChlFile::offlineWritesProgramFolder()
{
    ChlStation st;
    st.s.OfflineMode = true;
    st.d.mkdir("C:\\SKEV\\2611\\Chl");
    SaveChlFile(st.s);
    // Offline, the cruise folder below the program folder takes the place of Q:, and the name
    // stays CHL007 without the cruise prefix used by the network fallback.
    QCOMPARE(st.d.read("C:\\SKEV\\2611\\Chl\\CHL007"), test::crlf(st.defaultLines()));
    QVERIFY(!st.d.exists(kChl));
}

void TestChlFile::volumesAreReadPerBottle()
{
    ChlStation st;
    // 30 values: the bottles take the first 24; the others have no bottle.
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << QString::number(i * 10) << "  ";
    st.d.writeLines(kVolumes, lines);
    TextList volumes(25);
    bool found = false;
    ReadChlVolumes(st.s, volumes, found);
    QVERIFY(found);
    QCOMPARE(volumes[1], QString(" 10"));
    QCOMPARE(volumes[24], QString("240"));

    // A missing file leaves the flag as it was.
    QFile::remove(st.d.native(kVolumes));
    found = true;
    ReadChlVolumes(st.s, volumes, found);
    QVERIFY(found);
}

void TestChlFile::menuCommandSaves()
{
    ChlStation st;
    SampFormWindow window(st.s);
    QAction* save = window.menuAction("mnuSaveChl");
    // QVERIFY returns from the test when it fails, so a missing menu entry is reported before the
    // pointer is used.
    QVERIFY(save);
    save->trigger();
    QCOMPARE(st.d.read(kChl), test::crlf(st.defaultLines()));
}

// The test class is declared in a .cpp file, so the moc output has to be included below it, or its
// meta-object code would not be compiled in.
QTEST_MAIN(TestChlFile)
#include "tst_chlfile.moc"
