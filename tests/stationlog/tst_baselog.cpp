/*
 * Checks the base log's round trip: WriteBaseLogFile turns ImportTable and StaInfo into a log, and
 * LoadBaseLog or LoadBackupLog reads one back into LogData and StaInfo. Between them stand the
 * crew's answers, which decide on overwriting, on retrying a lost drive and on making a log by
 * hand. The failure tests look at the flags and tables a failed read leaves as much as at the
 * messages. The last two tests start a station, reading the at-depth file first and the base log
 * second, and check what reaches the grid and header.
 */
#include "platform/Clock.h"
#include "session/Session.h"
#include "stationlog/BaseLogFile.h"
#include "stationlog/BaseLogReader.h"
#include "stationlog/StartStation.h"
#include "support/FixedClock.h"
#include "support/FullDisk.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDrives.h"

#include <QtTest>

#include <functional>

using namespace skev;
using skev::test::TempDrives;
using skev::test::crlf;

namespace {

const QString kLogs = QStringLiteral("Q:\\1802\\LOGS\\");
// Spelled .Log as the writer names it. The readers ask for .log, so finding it rests on names
// being matched whatever their letter case.
const QString kLog = QStringLiteral("Q:\\1802\\LOGS\\1802007.Log");
const QString kEvents = QStringLiteral("Q:\\1802\\events\\1802events.csv");
const QString kEventCtd =
    QStringLiteral("1802XX,41,093.3,026.7,,,05-Mar-2018,17:20:10,34.12345,-120.54321,CTD");

// What the writer makes of fillImport's StaInfo: the longitude gains its minus sign and the
// station type loses its outer blanks. The empty fields 5 and 6 matter when it is read back, as
// they send the reader to the events file.
const QString kHeaderLine = QStringLiteral(
    "1802,,093.3,026.7,,,05-Mar-2018,09:20:10,34.12345,-120.54321,CTD,CTD AT DEPTH,,,"
    "05-Mar-2018,17:20:10,STATION TYPE: CTD Cast,1");
const QString kRow0Line = QStringLiteral(
    " 0,Mar 05 2018 09:10:00,34 07.41 N,120 32.59 W,Mar 05 2018 17:10:00,BRANT ISLE,BI,1802,"
    "093.3 026.7,1,JD,CTD Cast,,,,,,,,,,,,");

// Answers like ScriptedPrompts and runs an action when a question is asked: the crew
// reconnecting the drive while the Retry box is up.
class ActingPrompts : public ScriptedPrompts {
public:
    std::function<void()> onAsk;
    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon) override
    {
        // The action runs before the answer goes back, so what it changes is already there when
        // the caller acts on Retry.
        if (onAsk)
            onAsk();
        return ScriptedPrompts::ask(text, title, buttons, icon);
    }
};

// The order of the members counts: s is built from prompts and clock, and members are initialised
// in the order they are declared.
struct Fixture {
    TempDrives drives;
    ActingPrompts prompts;
    FixedClock clock{QDateTime(QDate(2018, 3, 5), QTime(12, 0))};
    Session s{prompts, clock};
    Fixture()
    {
        s.Cruise4 = QStringLiteral("1802");
        s.CruiseId = QStringLiteral("1802XX");
        s.Cast3 = QStringLiteral("007");
        s.DataPath = QStringLiteral("Q:\\1802\\");
        s.LogsPath = kLogs;
        s.EventsPath = QStringLiteral("Q:\\1802\\events\\");
        // The net tow, event 40, comes first at the same line and station, so taking the first
        // match instead of the CTD event would give 40 and not 41.
        drives.writeLines(kEvents, {QStringLiteral("1802XX,40,093.3,026.7,,,x,y,z,w,NET"),
                                    kEventCtd});
    }
};

// The line of mark m as the marker parser leaves it: 24 fields, the last four empty.
QString markLine(int m)
{
    // For mark 2 this gives " 2", 09:22:00, a depth of 460.06 (500 - 40) and then 2.6 to 2.20. The
    // values differ by mark and field, so a shifted column or row shows up.
    QStringList f;
    f << QString::number(m).rightJustified(2, QLatin1Char(' '))
      << QStringLiteral("Mar 05 2018 09:%1:00").arg(20 + m)
      << QStringLiteral("34.123") << QStringLiteral("-120.543")
      << QString::number(500 - 20 * m) + QStringLiteral(".06");
    for (int k = 6; k <= 20; ++k)
        f << QStringLiteral("%1.%2").arg(m).arg(k);
    for (int k = 21; k <= 24; ++k)
        f << QString();
    return f.join(QLatin1Char(','));
}

void setImportRow(Session& s, int row, const QString& line)
{
    const QStringList f = line.split(QLatin1Char(','));
    // ImportTable counts its columns from 1, whereas LogData counts from 0.
    for (int k = 0; k < f.size(); ++k)
        s.ImportTable.set(row, k + 1, f.at(k));
}

// Each mark goes to the row of its own number, so a mark left out of the list leaves an empty row
// between the others.
void fillImport(Session& s, const QList<int>& marks)
{
    setImportRow(s, 0, kRow0Line);
    for (int m : marks)
        setImportRow(s, m, markLine(m));
    s.StaInfo.set(2, QStringLiteral("093.3"));
    s.StaInfo.set(3, QStringLiteral("026.7"));
    s.StaInfo.set(6, QStringLiteral("05-Mar-2018"));
    s.StaInfo.set(7, QStringLiteral("09:20:10"));
    s.StaInfo.set(8, QStringLiteral("34.12345"));
    // No minus sign here: the writer puts it in front.
    s.StaInfo.set(9, QStringLiteral("120.54321"));
    s.StaInfo.set(13, QStringLiteral("05-Mar-2018"));
    s.StaInfo.set(14, QStringLiteral("17:20:10"));
    // The blanks around the name are there to be trimmed; the header line has "STATION TYPE: CTD
    // Cast".
    s.StaInfo.set(15, QStringLiteral("  CTD Cast "));
    s.StaInfo.set(16, QStringLiteral("1"));
}

// Both ends are included: range(1, 24) is 24 marks.
QList<int> range(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l.append(i);
    return l;
}

QStringList markLines(const QList<int>& marks)
{
    QStringList l;
    for (int m : marks)
        l.append(markLine(m));
    return l;
}

// A row of LogData as the line it came from (each field trimmed, as the reader trims them).
QString rowText(const Session& s, int row)
{
    // An empty row comes out as 24 empty fields, which is 23 commas; the tests compare cleared
    // rows with that.
    QStringList f;
    for (int k = 0; k < 24; ++k)
        f.append(s.LogData.at(row, k));
    return f.join(QLatin1Char(','));
}

// The writer pads the mark number, as in " 1", and the reader trims it, so a written line can only
// be compared with a read row after this.
QString trimmedFields(const QString& line)
{
    QStringList f = line.split(QLatin1Char(','));
    for (QString& x : f)
        x = x.trimmed();
    return f.join(QLatin1Char(','));
}

// Fills each cell with a word no log contains, so a cell that a read forgets to clear is seen as
// left over from the station before.
void prefillStale(Session& s)
{
    for (int r = 0; r < s.LogData.rows(); ++r)
        for (int c = 0; c < s.LogData.cols(); ++c)
            s.LogData.set(r, c, QStringLiteral("stale"));
    for (int i = 0; i < s.StaInfo.size(); ++i)
        s.StaInfo.set(i, QStringLiteral("stale"));
}

}  // namespace

class TestBaseLog : public QObject {
    Q_OBJECT

private slots:
    void writeAndReadBack();
    void missingMarksLeaveNoLine();
    void firstLine_data();
    void firstLine();
    void overwrite_data();
    void overwrite();
    void unwritable_data();
    void unwritable();
    void retryThenCancel();
    void retryFindsLog();
    void readFailures();
    void oversizedLog();
    void startStationFromBaseLog();
    void startStationWithoutBaseLog();
};

void TestBaseLog::writeAndReadBack()
{
    Fixture f;
    // The writer does not make this folder itself; unwritable() has the case without it.
    f.drives.mkdir(kLogs);
    fillImport(f.s, range(1, 24));

    QVERIFY(WriteBaseLogFile(f.s));
    QVERIFY(f.prompts.asked().isEmpty());
    const QStringList expected = QStringList{kHeaderLine, kRow0Line} + markLines(range(1, 24));
    QCOMPARE(f.drives.read(kLog), crlf(expected));

    // The readers open ".log"; the writer wrote ".Log".
    f.s.Cast3 = QStringLiteral("7");
    QVERIFY(LoadBaseLog(f.s));
    QCOMPARE(f.s.Cast3, QStringLiteral("007"));
    QCOMPARE(f.s.BottleCount, 24);
    for (int row = 0; row <= 24; ++row)
        QCOMPARE(rowText(f.s, row), trimmedFields(expected.at(row + 1)));
    QCOMPARE(rowText(f.s, 25), QString(23, QLatin1Char(',')));
    // The writer's header line has ",," at 5-6: the station header comes from the events file.
    QCOMPARE(f.s.StaInfo.at(2), QStringLiteral("41"));
    // The read numbers StaInfo differently from the write: fillImport puts a time at 7, while the
    // time read from the event is at 8.
    QCOMPARE(f.s.StaInfo.at(8), QStringLiteral("17:20:10"));
    QVERIFY(f.s.BaseLogLoaded && f.s.BaseFileFound);
    QVERIFY(!f.s.CreateLogMode && !f.s.OfflineMode && !f.s.NoAtDepthEvent);
    QVERIFY(f.prompts.asked().isEmpty());
}

void TestBaseLog::missingMarksLeaveNoLine()
{
    Fixture f;
    f.drives.mkdir(kLogs);
    QList<int> marks = range(1, 12);
    marks.removeOne(5);
    fillImport(f.s, marks);
    // A row whose first five fields are empty is no mark, whatever follows.
    f.s.ImportTable.set(13, 6, QStringLiteral("12.3"));
    f.s.ImportTable.set(13, 20, QStringLiteral("0.5"));

    QVERIFY(WriteBaseLogFile(f.s));
    QCOMPARE(f.drives.read(kLog), crlf(QStringList{kHeaderLine, kRow0Line} + markLines(marks)));

    QVERIFY(LoadBaseLog(f.s));
    // Twelve marks less the missing fifth: the count is of lines read, not the highest mark
    // number.
    QCOMPARE(f.s.BottleCount, 11);
    QCOMPARE(f.s.LogData.at(4, 0), QStringLiteral("4"));
    QCOMPARE(f.s.LogData.at(5, 0), QStringLiteral("6"));  // the row is the line's place
    QCOMPARE(f.s.LogData.at(11, 0), QStringLiteral("12"));
    QCOMPARE(f.s.LogData.at(12, 0), QString());
}

void TestBaseLog::firstLine_data()
{
    QTest::addColumn<QString>("first");  // empty: the file starts with the row-0 line
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QString>("event");  // StaInfo[2] after the read
    QTest::addColumn<bool>("noAtDepth");

    // With x and y in fields 5 and 6 there is no ",," in the line, so the reader takes it as the
    // station's header and event 77 wins over the events file's 41.
    const QString realHeader = QStringLiteral("1802XX,77,093.3,026.7,x,y,05-Mar-2018");
    QTest::newRow("writer's header line") << kHeaderLine << false << "41" << false;
    QTest::newRow("no header line (replaced file)") << QString() << false << "41" << false;
    QTest::newRow("header without ,,") << realHeader << false << "77" << false;
    // The event found is the same as for a base log. Only a backup that had to turn to the events
    // file also sets NoAtDepthEvent; one with its own header does not.
    QTest::newRow("backup: writer's header line") << kHeaderLine << true << "41" << true;
    QTest::newRow("backup: no header line") << QString() << true << "41" << true;
    QTest::newRow("backup: header without ,,") << realHeader << true << "77" << false;
}

void TestBaseLog::firstLine()
{
    QFETCH(QString, first);
    QFETCH(bool, backup);
    Fixture f;
    QStringList lines{kRow0Line};
    lines += markLines(range(1, 3));
    if (!first.isEmpty())
        lines.prepend(first);
    f.drives.writeLines(kLog, lines);
    // The station before, still in memory: row 4, the last cell and StaInfo 0 are checked below
    // for traces of it.
    prefillStale(f.s);

    if (backup)
        QVERIFY(LoadBackupLog(f.s, kLog));
    else
        QVERIFY(LoadBaseLog(f.s));

    QCOMPARE(f.s.BottleCount, 3);
    QCOMPARE(f.s.LogData.at(0, 1), QStringLiteral("Mar 05 2018 09:10:00"));
    QCOMPARE(f.s.LogData.at(3, 0), QStringLiteral("3"));
    QCOMPARE(rowText(f.s, 4), QString(23, QLatin1Char(',')));
    QCOMPARE(f.s.LogData.at(40, 24), QString());  // all 41 rows start cleared
    QTEST(f.s.StaInfo.at(2), "event");
    QCOMPARE(f.s.StaInfo.at(0), QString());
    QTEST(f.s.NoAtDepthEvent, "noAtDepth");
    QVERIFY(f.s.BaseLogLoaded);
    QVERIFY(f.prompts.asked().isEmpty());
}

void TestBaseLog::overwrite_data()
{
    // Held as an int so that Answer needs no metatype for the table; overwrite() turns it back.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("Yes replaces") << int(Answer::Yes) << true << false;
    QTest::newRow("No appends") << int(Answer::No) << false << false;
    // A disk that fills up half-way: the old log stays whole, the crew is told.
    QTest::newRow("Yes, disk full") << int(Answer::Yes) << true << true;
    QTest::newRow("No, disk full") << int(Answer::No) << false << true;
}

void TestBaseLog::overwrite()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, diskFull);
    Fixture f;
    const QByteArray old = crlf(QStringList{kHeaderLine, kRow0Line} + markLines(range(1, 2)));
    // The log found under the other spelling has to be the one replaced or added to. A second file
    // beside it would make the folder count below 2.
    f.drives.write(QStringLiteral("Q:\\1802\\logs\\1802007.log"), old);  // other letter case
    fillImport(f.s, range(1, 3));
    f.prompts.answer(Answer(answer));

    if (diskFull) {
        bool written = true;
        {
            // Room for 40 bytes is less than one header line, so the write breaks off whichever
            // way the crew answered. The block lifts the limit before the checks.
            test::FullDisk full(40);
            written = WriteBaseLogFile(f.s);
        }
        QVERIFY(!written);
        // The overwrite question and then the failure message; only the first of them had an
        // answer queued.
        QCOMPARE(f.prompts.asked().size(), 2);
        QVERIFY(f.prompts.texts().last().startsWith(QStringLiteral("Unable to write to ") + kLog));
        QCOMPARE(f.drives.read(kLog), old);
        // Hidden files are counted too, so a half-written new copy left beside the old log would
        // be noticed.
        QCOMPARE(QDir(f.drives.native(kLogs)).entryList(QDir::Files | QDir::Hidden).size(), 1);
        return;
    }
    QVERIFY(WriteBaseLogFile(f.s));
    QCOMPARE(f.prompts.asked().size(), 1);
    const auto& q = f.prompts.asked().first();
    QCOMPARE(q.text, kLog + QStringLiteral(" exists! Overwrite? Y/N"));
    QCOMPARE(q.title, QStringLiteral("File already exists?  Overwrite it? Y/N"));
    QCOMPARE(q.buttons, Buttons::YesNo);
    QCOMPARE(q.icon, Icon::Critical);

    // No header line: once a log exists, the writer starts with the row-0 line, whether it
    // replaces or appends. firstLine() reads back a log that starts this way.
    const QByteArray added = crlf(QStringList{kRow0Line} + markLines(range(1, 3)));
    QCOMPARE(f.drives.read(kLog), replaced ? added : old + added);
    QCOMPARE(QDir(f.drives.native(kLogs)).entryList(QDir::Files).size(), 1);
}

void TestBaseLog::unwritable_data()
{
    QTest::addColumn<bool>("plainFile");
    QTest::newRow("no LOGS folder") << false;
    QTest::newRow("a plain file named LOGS") << true;
}

void TestBaseLog::unwritable()
{
    QFETCH(bool, plainFile);
    Fixture f;
    // A file sits where the folder should be, so no log can be opened below it, and the file
    // itself must keep its content.
    if (plainFile)
        f.drives.write(QStringLiteral("Q:\\1802\\LOGS"), "not a folder");
    fillImport(f.s, range(1, 3));

    QVERIFY(!WriteBaseLogFile(f.s));
    QCOMPARE(f.prompts.asked().size(), 1);
    QVERIFY(f.prompts.asked().first().text.startsWith(QStringLiteral("Unable to write to ") + kLog));
    QCOMPARE(f.drives.read(QStringLiteral("Q:\\1802\\LOGS")),
             plainFile ? QByteArray("not a folder") : QByteArray());
}

void TestBaseLog::retryThenCancel()
{
    Fixture f;
    int created = 0;
    // Stands in for the window where a log is made by hand; the count shows that it opens once and
    // not again on the second load.
    f.s.showCreateLog = [&] { ++created; };
    prefillStale(f.s);
    // Both flags start out true, as after a good read, so the failed read has to clear them
    // itself.
    f.s.BaseLogLoaded = true;
    f.s.BaseFileFound = true;
    f.prompts.answer(Answer::Retry);
    f.prompts.answer(Answer::Retry);
    // Each Retry looks for the log again and asks again, so two of them and the Cancel make three
    // boxes with the same text.
    f.prompts.answer(Answer::Cancel);

    QVERIFY(!LoadBaseLog(f.s));
    // The message names the file with .log, the spelling the reader asks for, so kLog would not
    // match here.
    const QString path = QStringLiteral("Q:\\1802\\LOGS\\1802007.log");
    const QString text = QStringLiteral("SKEV base file ") + path
        + QStringLiteral(" not found!\r\nIf <CTRL><ALT>B was run, try reconnecting to drive Q:, "
                         "then click [Retry]. [Cancel] to Create Log or manually find the log file");
    QCOMPARE(f.prompts.texts(), QStringList(3, text));
    for (const auto& q : f.prompts.asked()) {
        QCOMPARE(q.title, QStringLiteral("Unable to find SKEV Base File!"));
        QCOMPARE(q.buttons, Buttons::RetryCancel);
    }
    QCOMPARE(created, 1);
    QVERIFY(f.s.CreateLogMode && f.s.OfflineMode);
    QVERIFY(!f.s.BaseFileFound && !f.s.BaseLogLoaded);
    QCOMPARE(f.s.BottleCount, 0);
    // Cancel leaves no trace of the earlier station: the tables are cleared although nothing was
    // read.
    QCOMPARE(f.s.LogData.at(35, 3), QString());
    QCOMPARE(f.s.StaInfo.at(4), QString());

    // The hand-made log is in charge now: no further question.
    f.prompts.clear();
    QVERIFY(!LoadBaseLog(f.s));
    QVERIFY(f.prompts.asked().isEmpty());
    QCOMPARE(created, 1);

    // Found again: hand-made mode ends.
    f.drives.writeLines(kLog, QStringList{kRow0Line} + markLines(range(1, 2)));
    // The log is looked for even in hand-made mode; that mode only holds back the question, so a
    // log that turns up later is still taken.
    QVERIFY(LoadBaseLog(f.s));
    QVERIFY(!f.s.CreateLogMode && !f.s.OfflineMode && f.s.BaseFileFound);
    QCOMPARE(f.s.BottleCount, 2);
}

void TestBaseLog::retryFindsLog()
{
    Fixture f;
    // The log comes into being while the box is up, so the first look fails and the one after
    // Retry finds it.
    f.prompts.onAsk = [&] {
        f.drives.writeLines(kLog, QStringList{kHeaderLine, kRow0Line} + markLines(range(1, 5)));
    };
    f.prompts.answer(Answer::Retry);
    QVERIFY(LoadBaseLog(f.s));
    QCOMPARE(f.prompts.asked().size(), 1);
    QCOMPARE(f.s.BottleCount, 5);
    QVERIFY(!f.s.OfflineMode && !f.s.CreateLogMode);
}

void TestBaseLog::readFailures()
{
    Fixture f;
    prefillStale(f.s);
    f.s.BaseLogLoaded = true;
    const QString picked = QStringLiteral("Q:\\1802\\LOGS\\gone.log");
    // A backup that is not there gets one plain message and no Retry, unlike a base log. The
    // tables and BaseLogLoaded are reset here as well.
    QVERIFY(!LoadBackupLog(f.s, picked));
    QCOMPARE(f.prompts.texts(),
             QStringList{QStringLiteral("Can't find ") + picked + ", fix/find and rerun..."});
    QVERIFY(!f.s.BaseLogLoaded);
    QCOMPARE(f.s.LogData.at(0, 0), QString());
    QCOMPARE(f.s.StaInfo.at(1), QString());

    // A base log of no lines holds no station.
    f.prompts.clear();
    // The file exists, so this is not the Retry case: the crew is told that it cannot be read.
    f.drives.write(kLog, QByteArray());
    QVERIFY(!LoadBaseLog(f.s));
    QCOMPARE(f.prompts.texts(),
             QStringList{QStringLiteral("Unable to read SKEV base file Q:\\1802\\LOGS\\1802007.log"
                                        ", fix/find and rerun...")});
    QVERIFY(!f.s.BaseLogLoaded);
}

void TestBaseLog::oversizedLog()
{
    Fixture f;
    QStringList lines{kHeaderLine};
    // 50 rows of 40 fields against a table of 41 rows by 25 columns, so the read has to stop in
    // both directions.
    for (int i = 0; i < 50; ++i) {
        QStringList fields;
        for (int k = 0; k < 40; ++k)
            fields.append(QStringLiteral("r%1f%2").arg(i).arg(k));
        lines.append(fields.join(QLatin1Char(',')));
    }
    f.drives.writeLines(kLog, lines);

    QVERIFY(LoadBaseLog(f.s));
    // Row 0 is the station's own line, which leaves 40 of the 41 rows for bottles.
    QCOMPARE(f.s.BottleCount, 40);
    QCOMPARE(f.s.LogData.at(0, 0), QStringLiteral("r0f0"));
    QCOMPARE(f.s.LogData.at(40, 24), QStringLiteral("r40f24"));
    QVERIFY(f.s.status().contains(kLogs + QStringLiteral("1802007.log")));
    // Every line read has more fields than the table: one box for them all.
    QCOMPARE(f.prompts.texts(),
             QStringList{"Cannot have commas in the initials box\r\n41 lines of " + kLogs
                         + "1802007.log have more fields, the first line 2; the rest of each was "
                           "passed over."});
}

void TestBaseLog::startStationFromBaseLog()
{
    Fixture f;
    QStringList marks = markLines(range(1, 3));
    // Index 1 is mark 2, whose depth is 500 - 40 + 0.06. Without it mark 3 must still land in grid
    // row 3.
    marks[1].replace(QStringLiteral("460.06"), QString());  // mark 2 without a depth
    f.drives.writeLines(kLog, QStringList{kHeaderLine, kRow0Line} + marks);
    f.s.AtDepthFile = QStringLiteral("Q:\\1802\\atdepth\\1802XXCTDATDEPTH.csv");
    // Switched off first, so that finding it on afterwards shows the start did it.
    f.s.header().setEnabled(ctl::SaveButton, false);

    // Nothing has written the at-depth file, so this step sets NoAtDepthEvent and the header has
    // to be filled through the base log.
    ReadStartAtDepth(f.s);
    QVERIFY(f.s.NoAtDepthEvent);
    LoadStartBaseLog(f.s);

    QCOMPARE(f.s.grid().text(1, 0), QStringLiteral("01"));  // the base log is shown
    QVERIFY(f.s.header().isEnabled(ctl::SaveButton));
    // The grid shows one decimal: 480.06 becomes 480.1.
    QCOMPARE(f.s.grid().text(1, 2), QStringLiteral("480.1"));
    QCOMPARE(f.s.grid().text(3, 2), QStringLiteral("440.1"));
    const FormControls& h = f.s.header();
    QCOMPARE(h.text(ctl::DateBox), QStringLiteral("05-Mar-2018"));
    QCOMPARE(h.text(ctl::TimeBox), QStringLiteral("17:20:10"));
    QCOMPARE(h.text(ctl::LatBox), QStringLiteral("34.12345"));
    // The sign comes from the event's line, where the longitude is already negative.
    QCOMPARE(h.text(ctl::LonBox), QStringLiteral("-120.54321"));
    QCOMPARE(h.text(ctl::LineCombo), QStringLiteral("093.3"));
    QCOMPARE(h.text(ctl::StaCombo), QStringLiteral("026.7"));
    QCOMPARE(h.text(ctl::EventNumBox), QStringLiteral("41"));
    QVERIFY(f.s.LogBuiltAtStart);
}

void TestBaseLog::startStationWithoutBaseLog()
{
    Fixture f;
    f.s.Holdcfg.set(1, QStringLiteral("VelaMOR"));
    f.s.Holdcfg.set(3, QStringLiteral("RV Brant Isle"));
    f.s.AtDepthFile = QStringLiteral("Q:\\1802\\atdepth\\1802XXCTDATDEPTH.csv");
    f.s.header().setEnabled(ctl::SaveButton, false);
    int created = 0;
    f.s.showCreateLog = [&] { ++created; };
    // There is no base log either, and Cancel sends the crew to make one by hand.
    f.prompts.answer(Answer::Cancel);

    ReadStartAtDepth(f.s);
    LoadStartBaseLog(f.s);

    QCOMPARE(f.s.grid().text(1, 0), QString());
    QCOMPARE(created, 1);
    // With no log shown, saving stays switched off, as it was set above.
    QVERIFY(!f.s.header().isEnabled(ctl::SaveButton));
    const FormControls& h = f.s.header();
    // Expedition and vessel come from the settings and the cruise id, so they are filled even
    // without a log, while the date and position stay empty.
    QCOMPARE(h.text(ctl::ExpeditionBox), QStringLiteral("VelaMOR 1802XXBI"));
    QCOMPARE(h.text(ctl::VesselBox), QStringLiteral("RV Brant Isle"));
    QCOMPARE(h.text(ctl::DateBox), QString());
    QCOMPARE(h.text(ctl::LatBox), QString());
}

QTEST_GUILESS_MAIN(TestBaseLog)
#include "tst_baselog.moc"
