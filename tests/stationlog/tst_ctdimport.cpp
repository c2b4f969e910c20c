/*
 * Runs BuildBaseLog on a small cruise on temporary drives and checks what it leaves behind: the
 * log file, the session's tables and flags, the display and the questions asked. Header, marker
 * and navigation files go in; one at-depth line and one line per filled import row come out in the
 * LOGS folder. CreateLogMode steers the rest: when it is false the finished log is read back and
 * shown, when it is true the log is only written and LoadBaseLog can fetch it later. The import
 * leaves the flag true on success and on failure, so its value beforehand matters.
 */
#include "platform/Paths.h"
#include "session/Config.h"
#include "session/Session.h"
#include "stationlog/BaseLogReader.h"
#include "stationlog/CtdImport.h"
#include "support/SessionFixture.h"
#include "support/TempDrives.h"

#include <QtTest>

using namespace skev;
using skev::test::crlf;
using skev::test::TempDrives;
using skev::test::TestSession;

namespace {

const QString kCtd = QStringLiteral("Q:\\2611\\CTD\\");
const QString kLog = QStringLiteral("Q:\\2611\\LOGS\\2611007.Log");
const QString kCreateLog =
    QStringLiteral("Use Create Log menu option to manually create a sample log.");

// The upload time runs eight hours behind the NMEA UTC time and falls on the day before, so taking
// one for the other shows in the date as well as in the hour.
const QStringList kHdr = {
    QStringLiteral("* CTD header, cast 2611007"),
    QStringLiteral("* System UpLoad Time = Dec 30 2026 22:10:05"),
    QStringLiteral("* NMEA Latitude = 33 53.35 N"),
    QStringLiteral("* NMEA Longitude = 118 29.46 W"),
    QStringLiteral("* NMEA UTC (Time) = Dec 31 2026 06:10:07"),
    QString(),
    QStringLiteral("** Ship: R/V Gannet"),
    QStringLiteral("** Cruise: 2611"),
    QStringLiteral("** Station: 93.3 100.0"),
    QStringLiteral("** Cast: 2"),
    QStringLiteral("** Cast Type: ROSETTE"),
    QStringLiteral("** Operator: AKB"),
};

// Marks 1 and 3; mark 2 was never fired, so the log has no line for it.
const QStringList kMrk = {
    QStringLiteral("* Bottle marks, cast 2611007"),
    QStringLiteral("  latitude longitude   depSM t090C    sal00"),
    QStringLiteral("mark number 1, scan 14274, time is Dec 30 2026 22:19:30"),
    QStringLiteral(" 33.8893 -118.4908 500.200  6.1855 34.3144"),
    QString(),
    QStringLiteral("mark number 3, scan 17346, time is Dec 30 2026 22:21:38"),
    QStringLiteral(" 33.8894 -118.4909 100.100 11.2607 33.4008"),
};

const QStringList kNav = {
    QStringLiteral("UTC date time       , Latitude  , Longitude  , Scan"),
    QStringLiteral("Dec 31 2026 06:12:05,  33 53.3590, 118 29.4484, 24622"),
};

// Comes from the navigation line: 06:12:05 UTC less eight hours is 22:12:05 on the day before. 33
// 53.3590 is 33 + 53.3590 / 60 = 33.889317, written 33.88932. 118 29.4484 is 118.490807 and gets a
// minus for west; its text fits seven significant digits, 118.4908, filled up to five decimals.
const QString kHeaderWithFix = QStringLiteral(
    "2611,,93.3,100.0,,,30-Dec-2026,22:12:05,33.88932,-118.49080,CTD,CTD AT DEPTH,,,"
    "31-Dec-2026,06:12:05,STATION TYPE: ROSETTE,2");
// Without a fix the date, time and latitude fields are empty but keep their commas, and the
// longitude field holds only its minus sign.
const QString kHeaderNoFix = QStringLiteral(
    "2611,,93.3,100.0,,,,,,-,CTD,CTD AT DEPTH,,,,,STATION TYPE: ROSETTE,2");
// Rows 0, 1 and 3 of the import table, written from column 1 on. Empty columns keep their commas,
// while the unfilled row 2 leaves no line at all.
const QStringList kDataLines = {
    QStringLiteral(" 0,Dec 30 2026 22:10:05,33 53.35 N,118 29.46 W,Dec 31 2026 06:10:07,GANNET,GA,"
                   "2611,93.3 100.0,2,AKB,ROSETTE,,,,,,,,,,,,"),
    QStringLiteral(" 1,Dec 30 2026 22:19:30,33.8893,-118.4908,500.200,6.1855,34.3144,,,,,,,,,,,,,,,,,"),
    QStringLiteral(" 3,Dec 30 2026 22:21:38,33.8894,-118.4909,100.100,11.2607,33.4008,,,,,,,,,,,,,,,,,"),
};

// A small cruise (2611, station 007) read from its configuration as start-up does, with the
// configured event path elsewhere than the data path's events folder.
struct Cruise {
    TempDrives drives;
    TestSession t;
    // Refers into t, so t must stay declared before it.
    Session& s = t.s;

    Cruise()
    {
        // Entry 8 sends the event path to evt. The first test expects the events folder
        // afterwards, which shows that the import sets the path itself.
        test::writeSmallCruise(drives, {{8, QStringLiteral("Q:\\2611\\evt\\")}});
        // The raw entries are read into Holdcfg first, and the session's values are derived
        // second.
        ReadConfigFile(kConfigPath, s.Holdcfg);
        DeriveConfigValues(s);
    }
    // The display puts the bottle numbers in column 0.
    bool shown() const { return !t.s.frmSampForm.SampleLog.text(1, 0).isEmpty(); }
    void writeCtd(const QString& name, const QStringList& lines, const QString& folder = kCtd)
    {
        drives.writeLines(folder + name, lines);
    }
    void writeCtdFiles()
    {
        writeCtd(QStringLiteral("2611007.HDR"), kHdr);
        writeCtd(QStringLiteral("2611007.MRK"), kMrk);
        writeCtd(QStringLiteral("2611007.NAV"), kNav);
    }
    // Lists the names as they stand on the disk, so a test can see their letter case and would
    // notice a second file.
    QStringList logsFolder() const
    {
        return QDir(drives.native(QStringLiteral("Q:\\2611\\LOGS"))).entryList(QDir::Files);
    }
};

}  // namespace

class TestCtdImport : public QObject {
    Q_OBJECT

private slots:
    void importWritesAndShowsBaseLog_data();
    void importWritesAndShowsBaseLog();
    void alreadyBuildingByHandWritesWithoutShowing();
    void missingCtdFiles_data();
    void missingCtdFiles();
    void existingBaseLog_data();
    void existingBaseLog();
    void missingLogsFolderIsReported();
    void demoStationsImport();
};

// The data lines must be the same for each row; only the at-depth line may differ. Lower-case
// names are accepted, and so is the backup pair, which has a B before the extension.
void TestCtdImport::importWritesAndShowsBaseLog_data()
{
    QTest::addColumn<QStringList>("names");  // header, marker, navigation
    QTest::addColumn<bool>("atDepthEvent");
    QTest::addColumn<QString>("headerLine");

    const QStringList main = {"2611007.HDR", "2611007.MRK", "2611007.NAV"};
    QTest::newRow("CTD files, navigation fix") << main << false << kHeaderWithFix;
    QTest::newRow("backup pair only")
        << QStringList{"2611007B.HDR", "2611007B.MRK", "2611007.NAV"} << false << kHeaderWithFix;
    QTest::newRow("names in lower case")
        << QStringList{"2611007.hdr", "2611007.mrk", "2611007.nav"} << false << kHeaderWithFix;
    // The navigation file is present, but an at-depth event file in the events folder keeps it
    // from being used, so the line comes without a fix.
    QTest::newRow("at-depth event file, nav not read") << main << true << kHeaderNoFix;
}

void TestCtdImport::importWritesAndShowsBaseLog()
{
    QFETCH(QStringList, names);
    QFETCH(bool, atDepthEvent);
    QFETCH(QString, headerLine);

    Cruise c;
    c.writeCtd(names[0], kHdr);
    c.writeCtd(names[1], kMrk);
    c.writeCtd(names[2], kNav);
    if (atDepthEvent)
        c.drives.writeLines(QStringLiteral("Q:\\2611\\events\\2611CTDATDEPTH.csv"),
                            {QStringLiteral("\"2611\",\"0005\",\"93.3\",\"100.0\"")});
    // Lies far outside the rows that this import fills, so it disappears only if the table is
    // cleared first.
    c.s.ImportTable.set(26, 24, QStringLiteral("left from before"));
    // Save starts disabled, so finding it enabled later can only be the work of the import.
    c.s.header().setEnabled(ctl::SaveButton, false);

    BuildBaseLog(c.s);

    QCOMPARE(c.logsFolder(), QStringList{QStringLiteral("2611007.Log")});
    // Compares the whole content, which also fixes the CR LF line ends and the order: at-depth
    // line, row 0, then the marks.
    QCOMPARE(c.drives.read(kLog), crlf(QStringList{headerLine} + kDataLines));
    QCOMPARE(c.s.ImportTable.at(26, 24), QString());
    QCOMPARE(c.s.EventsPath, QStringLiteral("Q:\\2611\\events\\"));
    QCOMPARE(c.s.NoAtDepthEvent, false);  // the base log's reader resets it

    // Read back and shown: the marks take rows 1 and 2, Save is enabled.
    QCOMPARE(c.s.grid().text(2, 0), QStringLiteral("03"));
    QVERIFY(c.s.BaseLogLoaded);
    QCOMPARE(c.s.BottleCount, 2);
    // Mark 3 stands in row 2 because the log's lines are stored one after another, while in the
    // import table it has row 3. LogData keeps the plain 3, and the grid shows it with two digits.
    QCOMPARE(c.s.LogData.at(2, 0), QStringLiteral("3"));
    QCOMPARE(c.s.LogData.at(2, 4), QStringLiteral("100.100"));
    QVERIFY(c.s.header().isEnabled(ctl::SaveButton));
    QVERIFY(c.s.CreateLogMode);
    // The start of cast is read from the header file proper only, never from its backup.
    const bool backup = names[0].endsWith(QLatin1String("B.HDR"));
    QCOMPARE(c.s.CastEvents.at(1, 1), backup ? QString() : QStringLiteral("30-Dec-2026 22:10:05"));
}

// The file must be identical to that of a normal import, but the grid, LogData, BaseLogLoaded and
// the Save button stay as they were before the call.
void TestCtdImport::alreadyBuildingByHandWritesWithoutShowing()
{
    Cruise c;
    c.writeCtdFiles();
    c.s.CreateLogMode = true;
    c.s.header().setEnabled(ctl::SaveButton, false);

    BuildBaseLog(c.s);

    QCOMPARE(c.drives.read(kLog), crlf(QStringList{kHeaderWithFix} + kDataLines));
    QVERIFY(!c.shown());
    QVERIFY(!c.s.BaseLogLoaded);
    QCOMPARE(c.s.LogData.at(1, 0), QString());
    QVERIFY(!c.s.header().isEnabled(ctl::SaveButton));
    QVERIFY(c.s.CreateLogMode);

    // The next LOAD finds the log.
    QVERIFY(LoadBaseLog(c.s));
    QCOMPARE(c.s.BottleCount, 2);
}

// Each row lacks something the import needs, so no log may be written. The start of cast is read
// separately from the header file and can still be found, as the first and last rows show.
void TestCtdImport::missingCtdFiles_data()
{
    QTest::addColumn<QStringList>("files");  // program paths written
    QTest::addColumn<bool>("createLogMode");
    QTest::addColumn<int>("baseLogQuestions");
    QTest::addColumn<QString>("castStart");

    const QString ctd = kCtd;
    const QString mrk = QStringLiteral("Q:\\2611\\MRK\\");
    // A missing marker file ends the import without a question, and the header file alone is
    // enough for the start of cast.
    QTest::newRow("no marker file")
        << QStringList{ctd + "2611007.HDR", ctd + "2611007.NAV"} << false << 0
        << QStringLiteral("30-Dec-2026 22:10:05");
    // The import then looks for a base log of the station and asks about it.
    QTest::newRow("marker file, both header files missing")
        << QStringList{ctd + "2611007.MRK", ctd + "2611007.NAV"} << false << 1 << QString();
    // The header files are missing again, but with CreateLogMode true the question about a base
    // log is not asked.
    QTest::newRow("marker file, header files missing, building by hand")
        << QStringList{ctd + "2611007.MRK"} << true << 0 << QString();
    // Only the start-of-cast reader looks in the MRK folder.
    QTest::newRow("files in the MRK folder only")
        << QStringList{mrk + "2611007.HDR", mrk + "2611007.MRK"} << true << 0
        << QStringLiteral("30-Dec-2026 22:10:05");
}

void TestCtdImport::missingCtdFiles()
{
    QFETCH(QStringList, files);
    QFETCH(bool, createLogMode);
    QFETCH(int, baseLogQuestions);
    QFETCH(QString, castStart);

    Cruise c;
    for (const QString& path : files) {
        const QString ext = path.right(3);
        // The content is picked by the upper-case extension. A path that ends in any other way
        // gets the navigation lines.
        c.drives.writeLines(path, ext == "HDR" ? kHdr : ext == "MRK" ? kMrk : kNav);
    }
    c.s.CreateLogMode = createLogMode;

    BuildBaseLog(c.s);

    QCOMPARE(c.logsFolder(), QStringList());
    QCOMPARE(c.s.status(1), kCreateLog);
    QVERIFY(c.s.CreateLogMode);
    QVERIFY(!c.shown());
    QCOMPARE(c.t.prompts.asked().size(), baseLogQuestions);
    // The title is looked at only when a question is expected, because first() must not be called
    // on an empty list.
    if (baseLogQuestions)
        QCOMPARE(c.t.prompts.asked().first().title, QStringLiteral("Unable to find SKEV Base File!"));
    QCOMPARE(c.s.CastEvents.at(1, 1), castStart);
}

void TestCtdImport::existingBaseLog_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("appended");
    QTest::newRow("Yes replaces") << int(Answer::Yes) << false;
    QTest::newRow("No appends") << int(Answer::No) << true;
}

// CreateLogMode is true, so nothing is shown and the overwrite question is the only one. With
// either answer the import adds just the three data lines: Yes leaves these three alone in the
// file, No puts them behind the two old lines, which makes five.
void TestCtdImport::existingBaseLog()
{
    QFETCH(int, answer);
    QFETCH(bool, appended);

    Cruise c;
    c.writeCtdFiles();
    const QStringList old = {kHeaderNoFix, QStringLiteral(" 0,old")};
    c.drives.writeLines(QStringLiteral("Q:\\2611\\LOGS\\2611007.log"), old);
    c.s.CreateLogMode = true;
    // Set before the call, because the question comes up inside BuildBaseLog.
    c.t.prompts.answer(Answer(answer));

    BuildBaseLog(c.s);

    QCOMPARE(c.t.prompts.texts(),
             QStringList{QStringLiteral("Q:\\2611\\LOGS\\2611007.Log exists! Overwrite? Y/N")});
    // The existing file is found whatever its letter case, and no second one is made.
    QCOMPARE(c.logsFolder(), QStringList{QStringLiteral("2611007.log")});
    QCOMPARE(c.drives.read(kLog), crlf(appended ? old + kDataLines : kDataLines));
}

// With the folder gone the log cannot be written. The import reports the full path once, does not
// create the folder, and ends with the same status text and flag as when CTD files are missing.
void TestCtdImport::missingLogsFolderIsReported()
{
    Cruise c;
    c.writeCtdFiles();
    QDir(c.drives.native(QStringLiteral("Q:\\2611\\LOGS"))).removeRecursively();

    BuildBaseLog(c.s);

    QCOMPARE(c.t.prompts.asked().size(), 1);  // no question about a missing base log after it
    QVERIFY2(c.t.prompts.texts().first().contains(kLog), qPrintable(c.t.prompts.texts().first()));
    QVERIFY(!c.drives.exists(QStringLiteral("Q:\\2611\\LOGS")));
    QCOMPARE(c.s.status(1), kCreateLog);
    QVERIFY(c.s.CreateLogMode);
    QVERIFY(!c.shown());
    QVERIFY(!c.s.BaseLogLoaded);
}

// Needs the demo data and is skipped without it. For each station the shipped log is read, deleted
// and built anew, then compared from its second line on. Both stations share one session, so the
// first takes the path that shows the log and the second the path that only writes it.
void TestCtdImport::demoStationsImport()
{
    if (qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty())
        QSKIP("SKEV_DEMO_DIR is not set");
    TempDrives drives;
    drives.copyDemo();
    TestSession t;
    Session& s = t.s;
    QVERIFY(ReadConfigFile(kConfigPath, s.Holdcfg));
    QVERIFY(DeriveConfigValues(s));
    const QString eventLog = QStringLiteral("Q:\\2611\\events\\2611events.csv");
    const QStringList events = QString::fromLatin1(drives.read(eventLog)).split("\r\n");

    struct Station {
        int proc;
        int marks;
        QString header;
    };
    const Station stations[] = {
        {2, 24, QStringLiteral("2611,,86.7,33.0,,,,,,-,CTD,CTD AT DEPTH,,,,,STATION TYPE: PRODO,1")},
        {3, 12, QStringLiteral("2611,,90.0,30.0,,,,,,-,CTD,CTD AT DEPTH,,,,,STATION TYPE: ANCILL,1")},
    };
    // Station 002 is the first import of the run and is shown at once; after it
    // CreateLogMode is true, so navigation's look for 003's base log passes over the missing
    // file silently, the import writes it and the next LOAD shows it.
    s.CreateLogMode = false;
    for (const Station& st : stations) {
        s.ProcNum = st.proc;
        // A fixed 00 in front is enough to make three digits because both station numbers have one
        // digit.
        s.Cast3 = QStringLiteral("00%1").arg(st.proc);
        const QString log = QStringLiteral("Q:\\2611\\LOGS\\2611%1.Log").arg(s.Cast3);
        // The demo ships the station's base log: its first line is the cast's at-depth line from
        // the ship's event log, the rest what the import writes from the demo's CTD files.
        const QStringList shipped = QString::fromLatin1(drives.read(log)).split("\r\n");
        // Removed only after its text has been read. If it stayed, the import would ask about
        // overwriting it.
        QVERIFY(QFile::remove(drives.native(log)));
        ClearStationData(s);
        // Must be taken before BuildBaseLog runs, since the flag is true afterwards.
        const bool first = !s.CreateLogMode;
        if (!first)
            QVERIFY(!LoadBaseLog(s));
        // Empties the cell of the last mark, so that its text after the import tells whether this
        // import has shown the log.
        s.grid().setText(st.marks, 0, QString());
        BuildBaseLog(s);
        QCOMPARE(s.grid().text(st.marks, 0), first ? QStringLiteral("%1").arg(st.marks) : QString());
        if (!first)
            QVERIFY(LoadBaseLog(s));

        const QStringList lines = QString::fromLatin1(drives.read(log)).split("\r\n");
        // That is 27 parts for 24 marks and 15 for 12 marks.
        QCOMPARE(lines.size(), st.marks + 3);  // header line, row 0, marks, "" after the last CR LF
        QCOMPARE(lines.first(), st.header);
        QCOMPARE(lines.last(), QString());
        // The first lines come from different sources, so only the lines after them have to match
        // exactly.
        QCOMPARE(shipped.mid(1), lines.mid(1));
        QVERIFY2(events.contains(shipped.first()) && shipped.first().contains(",CTD AT DEPTH,"),
                 qPrintable(shipped.first()));

        QVERIFY(s.BaseLogLoaded);
        QCOMPARE(s.BottleCount, st.marks);
        // Sections 2 and 3 of the at-depth line are line and station. For the first cast 86.7,33.0
        // becomes 86.7 33.0, which must equal the station text of row 0.
        QCOMPARE(s.LogData.at(0, 8), st.header.section(',', 2, 3).replace(',', ' '));
        for (int row = 1; row <= st.marks; ++row) {
            QCOMPARE(s.LogData.at(row, 0).toInt(), row);
            for (int field = 1; field <= 19; ++field)  // every column found in every mark
                QVERIFY2(!s.LogData.at(row, field).isEmpty(),
                         qPrintable(QStringLiteral("row %1 field %2").arg(row).arg(field)));
        }
        QVERIFY(!s.StaInfo.at(3).isEmpty());
    }
}

// The grid and the Save button are reached through the session, and the tests run without a GUI
// application.
QTEST_GUILESS_MAIN(TestCtdImport)
#include "tst_ctdimport.moc"
