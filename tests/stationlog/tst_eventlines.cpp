/*
 * Checks how station details reach StaInfo from two sources: a comma-separated line handled by
 * ParseStationHeader and a CTD at-depth file read by ReadAtDepthFile. A line that is no usable
 * header sends the parser to the cruise's events file, and the line itself may be replaced by one
 * found there. Both routes report through NoAtDepthEvent and fill StaInfo from index 1, leaving
 * index 0 alone. Files live on temporary drives, so the session's paths must agree with the
 * constants used to write them.
 */
#include "platform/Clock.h"
#include "session/Session.h"
#include "stationlog/EventLines.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDrives.h"

#include <QtTest>

using namespace skev;
using skev::test::TempDrives;

namespace {

// ParseStationHeader is given no path, so this must match what it builds from EventsPath and
// Cruise4 as set in Fixture. The at-depth path is passed in by the test.
const QString kEvents = QStringLiteral("Q:\\1802\\events\\1802events.csv");
const QString kAtDepth = QStringLiteral("Q:\\1802\\atdepth\\1802XXCTDATDEPTH.csv");

// Member order matters: the session is built from prompts and clock, so both must be declared
// before it, and it is destroyed before them and before the drives.
struct Fixture {
    TempDrives drives;
    ScriptedPrompts prompts;
    FixedClock clock{QDateTime(QDate(2018, 3, 5), QTime(12, 0))};
    Session s{prompts, clock};
    Fixture()
    {
        s.Cruise4 = QStringLiteral("1802");
        s.CruiseId = QStringLiteral("1802XX");
        s.EventsPath = QStringLiteral("Q:\\1802\\events\\");
    }
};

// Both ends are included, so from 1 to 6 gives six texts.
QStringList fields(const TextList& list, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out.append(list.at(i));
    return out;
}

}  // namespace

class TestEventLines : public QObject {
    Q_OBJECT

private slots:
    void stationHeader_data();
    void stationHeader();
    void tooManyHeaderFields();
    void atDepth_data();
    void atDepth();
};

void TestEventLines::stationHeader_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("events");  // empty: no events file
    QTest::addColumn<QStringList>("expected");  // StaInfo 1..6
    QTest::addColumn<bool>("noAtDepth");
    QTest::addColumn<QString>("lineAfter");

    const QStringList none;
    // The CTD line stands in the middle on purpose: taking simply the last line would give event
    // 42, the BONGO.
    const QStringList ctdLog{
        QStringLiteral("1802,40,093.3,026.7,,,05-Mar-2018,17:00:00,NET"),
        QStringLiteral("1802,41,093.3,026.7,,,05-Mar-2018,17:20:10,CTD AT DEPTH"),
        QStringLiteral("1802,42,093.3,026.7,,,05-Mar-2018,18:00:00,BONGO"),
    };
    const QStringList ctdFields{"1802", "41", "093.3", "026.7", "", ""};

    // Blanks go inside a field as well as around it: "1802 XX" becomes "1802XX". The caller's line
    // keeps its blanks, since a usable header is not rewritten.
    QTest::newRow("header cut, blanks dropped")
        << "1802 XX, 001.123456 ,80.0" << none
        << QStringList{"1802XX", "001.123456", "80.0", "", "", ""} << false
        << "1802 XX, 001.123456 ,80.0";
    QTest::newRow("row-0 line: last CTD line of the events file")
        << " 0,Mar 05 2018 17:20:10,34 07.40 N" << ctdLog << ctdFields << true << ctdLog.at(1);
    QTest::newRow("writer's header line (,, at 5-6): events file")
        << "1802,,093.3,026.7,,,,,,-,CTD" << ctdLog << ctdFields << true << ctdLog.at(1);
    QTest::newRow("no header, no events file: nothing, line kept")
        << "1802,,80.0,60.0" << none << QStringList{"", "", "", "", "", ""} << true
        << "1802,,80.0,60.0";
    // Without a CTD line the caller's line still ends up as the last one read, but none of its
    // fields are taken into StaInfo.
    QTest::newRow("no header, events without CTD: line is the file's last")
        << " 0,x,y" << QStringList{"a,1,NET", "b,2,BONGO"}
        << QStringList{"", "", "", "", "", ""} << true << "b,2,BONGO";
}

void TestEventLines::stationHeader()
{
    QFETCH(QString, line);
    QFETCH(QStringList, events);
    Fixture f;
    if (!events.isEmpty())
        f.drives.writeLines(kEvents, events);

    ParseStationHeader(f.s, line, f.s.StaInfo);
    QTEST(fields(f.s.StaInfo, 1, 6), "expected");
    QTEST(f.s.NoAtDepthEvent, "noAtDepth");
    // The line is passed by reference, so this local copy shows whether the parser replaced it.
    QTEST(line, "lineAfter");
    // A missing events file or one without a CTD line raises no message.
    QVERIFY(f.prompts.asked().isEmpty());
}

void TestEventLines::tooManyHeaderFields()
{
    Fixture f;
    QStringList parts;
    // Three fields too many still give one message, and the first 20 are kept at indexes 1 to 20.
    for (int i = 1; i <= 23; ++i)
        parts.append(QString::number(i));
    QString line = parts.join(QLatin1Char(','));
    ParseStationHeader(f.s, line, f.s.StaInfo);
    QCOMPARE(f.prompts.texts(), QStringList{"More that 20 events fields!  Too Many..."});
    QCOMPARE(fields(f.s.StaInfo, 1, 20), parts.mid(0, 20));
    QCOMPARE(f.s.StaInfo.at(0), QString());
}

void TestEventLines::atDepth_data()
{
    QTest::addColumn<QByteArray>("content");  // "-" for no file
    QTest::addColumn<QStringList>("expected");  // StaInfo 1..16
    QTest::addColumn<bool>("noAtDepth");

    const QStringList untouched(16, QStringLiteral("old"));
    // Pads the items to 15 with empty texts, then adds one untouched "old". A record that was read
    // clears its missing items but never reaches index 16.
    auto padTo15 = [](QStringList l) {
        while (l.size() < 15)
            l.append(QString());
        l.append(QStringLiteral("old"));  // index 16 is beyond the record
        return l;
    };

    // The line has 16 items; "extra" is the sixteenth and is dropped. The comma and blank in "a,
    // b" survive because of the quotes.
    QTest::newRow("full record, quotes removed, commas inside quotes kept")
        << QByteArray("\"1802XX\",41,\"093.3\",\"026.7\",,,\"05-Mar-2018\",\"17:20:10\",34.12345,"
                      "-120.54321,\"CTD\",\"CTD AT DEPTH\",\"a, b\",x,\"06-Mar-2018\",extra\r\n")
        << QStringList{"1802XX", "41", "093.3", "026.7", "", "", "05-Mar-2018", "17:20:10",
                       "34.12345", "-120.54321", "CTD", "CTD AT DEPTH", "a, b", "x",
                       "06-Mar-2018", "old"}
        << false;
    // A line end separates items like a comma, so a record may run over several lines: two items
    // from each line give four.
    QTest::newRow("items end at line ends too")
        << QByteArray("1802XX, 41\r\n093.3,026.7\n") << padTo15({"1802XX", "41", "093.3", "026.7"})
        << false;
    QTest::newRow("short record: rest empty") << QByteArray("1802XX,41") << padTo15({"1802XX", "41"})
                                              << false;
    QTest::newRow("missing file") << QByteArray("-") << untouched << true;
    QTest::newRow("empty file") << QByteArray("") << untouched << true;
    // A file that holds separators but no item counts as missing: StaInfo is not cleared and the
    // flag is set.
    QTest::newRow("only separators") << QByteArray(" , ,\r\n\r\n") << untouched << true;
}

void TestEventLines::atDepth()
{
    QFETCH(QByteArray, content);
    Fixture f;
    if (content != "-")
        f.drives.write(kAtDepth, content);
    // A known text in all 21 places tells an entry that was cleared from one that was never
    // touched.
    for (int i = 0; i <= 20; ++i)
        f.s.StaInfo.set(i, QStringLiteral("old"));
    QFETCH(bool, noAtDepth);
    f.s.NoAtDepthEvent = !noAtDepth;  // so the flag is seen to change

    ReadAtDepthFile(f.s, kAtDepth, f.s.StaInfo);
    QTEST(fields(f.s.StaInfo, 1, 16), "expected");
    QCOMPARE(f.s.StaInfo.at(0), QStringLiteral("old"));
    QCOMPARE(f.s.NoAtDepthEvent, noAtDepth);
}

QTEST_GUILESS_MAIN(TestEventLines)
#include "tst_eventlines.moc"
