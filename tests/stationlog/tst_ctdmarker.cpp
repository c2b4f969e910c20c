#include "stationlog/CtdHeaderFile.h"
#include "stationlog/CtdMarkerFile.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace skev;
using skev::test::TempDrives;
using skev::test::TestSession;

namespace {

const QString kMrkPath = QStringLiteral("Q:\\2611\\CTD\\2611007.MRK");
const QString kMore = QStringLiteral("More than 24 markers...");

// Names and values as the instrument software lays them out, one pair with the primary
// column names and one with the second names (theta as the Latin-1 byte 0xE9). The value
// line is filled with "|" wherever no value stands, so a column read one place off shows.
const QByteArray kPrimaryNames =
    "      latitude     longitude         depSM          prDM      TempP90M         SalnP"
    "       ma-th00      TempS90M         SalnS       ma-th11    sbeox0ML/L        Volt#0"
    "        Volt#1        Volt#2        Volt#3        Volt#4        Volt#5        Volt#6"
    "       SPFluor";
const QByteArray kPrimaryValues =
    "|||||49.5761|||||-126.2057||||||1001.250||||||||||||||||||||||   8.123|||||||||32.1234"
    "|||||25.6789||||||  -1.234|||||||||32.1250|||||25.6800|||||5.4321|||||||||||0.1000|||"
    "|||||0.1001||||||||0.1002||||||||0.1003||||||||0.1004||||||||0.1005||||||||0.1006||||"
    "|||0.45670||";
// The literal is broken after \xE9 on purpose: a hex escape takes in all hex digits that follow,
// so 00 or 11 directly behind it would become part of the same escape.
const QByteArray kSecondNames =
    "      latitude     LONGITUDE          prDM         t090C         sal00     sigma-\xE9"
    "00         t190C         sal11     sigma-\xE9"
    "11    sbeox0ML/L            v0            v1            v2            v3            v4"
    "            v5            v6          flSP";
const QByteArray kSecondValues =
    "|||||49.5761|||||-126.2057||||||1010.000||||||||   8.123||||||32.1234||||||25.6789|||"
    "|||||  -1.234||||||32.1250||||||25.6800|||||||5.4321||||||||0.1000||||||||0.1001|||||"
    "|||0.1002||||||||0.1003||||||||0.1004||||||||0.1005||||||||0.1006||||||||0.45670||||";

// The number is passed as two characters, with a blank before a single digit, because the two
// characters before the first comma are what ends up in column 1.
QString markLine(const QString& number, const QString& time = "Mar 05 2018 17:20:10")
{
    return QStringLiteral("mark number %1, scan 3645, is %2").arg(number, time);
}

QStringList row(const TextTable& t, int r)
{
    QStringList out;
    for (int c = 0; c < t.cols(); ++c)
        out << t.at(r, c);
    return out;
}

// Gives row=mark for the rows whose column 1 is filled, such as 7= 7. Row 0 lies outside the loop
// because it belongs to the header file, so it has to be checked separately.
QStringList filledRows(const TextTable& t)
{
    QStringList out;
    for (int r = 1; r <= 24; ++r)
        if (!t.at(r, 1).isEmpty())
            out << QString::number(r) + "=" + t.at(r, 1);
    return out;
}

// Hands over the last index and not the count. An empty list gives -1, which the parser must take
// as nothing to do.
void parse(Session& s, const QStringList& lines)
{
    ParseMrkLines(s, lines, int(lines.size()) - 1, s.ImportTable);
}

}  // namespace

class TestCtdMarker : public QObject {
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void depthOrPressure_data();
    void depthOrPressure();
    void fullCastFromFile();
    void markNumberGivesRow();
    void badMarks_data();
    void badMarks();
    void laterMarkOverwrites();
    void keepsFirst61Lines();
    void unreadableFileIsReported();
};

// Both files hold the same values under different names and at different places, so the expected
// rows differ only in the depth. The first takes it from depSM; the second lacks that name and
// takes it from prDM.
void TestCtdMarker::columns_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("depth");

    QTest::newRow("primary names") << QByteArray("* header\r\n" + kPrimaryNames + "\r\n" +
                                                 markLine(" 3").toLatin1() + "\r\n" +
                                                 kPrimaryValues + "\r\n")
                                   << "1001.250";
    QTest::newRow("second names, Latin-1 theta")
        << QByteArray("* header\r\n" + kSecondNames + "\r\n" + markLine(" 3").toLatin1() +
                      "\r\n" + kSecondValues + "\r\n")
        << "1010.000";
}

void TestCtdMarker::columns()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, depth);
    TempDrives drives;
    drives.write(kMrkPath, bytes);
    TestSession t;
    QStringList kept;
    QVERIFY(ReadMrkLines(kMrkPath, kept, t.prompts));
    // Heading, names, one mark line and its value line.
    QCOMPARE(kept.size(), 4);
    parse(t.s, kept);

    QStringList expected(25);
    expected[1] = " 3";
    expected[2] = "Mar 05 2018 17:20:10";
    expected[3] = "49.5761";
    expected[4] = "-126.2057";
    expected[5] = depth;
    expected[6] = "8.123";
    expected[7] = "32.1234";
    expected[8] = "25.6789";
    expected[9] = "-1.234";
    expected[10] = "32.1250";
    expected[11] = "25.6800";
    expected[12] = "5.4321";
    // The seven volt values go to columns 13 to 19. Their last digit counts from 0 to 6, so two
    // swapped columns would show.
    for (int v = 0; v <= 6; ++v)
        expected[13 + v] = QStringLiteral("0.100%1").arg(v);
    expected[20] = "0.45670";
    QCOMPARE(row(t.s.ImportTable, 3), expected);
    QCOMPARE(filledRows(t.s.ImportTable), QStringList{"3= 3"});
    // A mark must leave row 0 alone, since that is where the header file's values go.
    QCOMPARE(row(t.s.ImportTable, 0), QStringList(25));
}

// The value is eight characters wide and starts a fixed distance left of its name. For depSM at
// position 5 it starts at 5 - 5 = 0, for prDM at position 6 at 6 - 6 = 0. In the long primary
// layout depSM stands at 37, and the value starts at 32.
void TestCtdMarker::depthOrPressure_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("field5");

    // When both names are present the depth wins, and the pressure value is not used.
    QTest::newRow("depth and pressure") << "     depSM   prDM" << "  10.000|12.345678" << "10.000";
    QTest::newRow("pressure Press") << "Press      " << "  55.500|||" << "55.500";
    QTest::newRow("pressure prDM") << "      prDM " << "  12.500|||" << "12.500";
    QTest::newRow("neither") << "  t090C" << "12345678" << "";
    // With the name at position 0 the value would have to start at -5, so field 5 stays empty
    // instead of taking a piece of the line.
    QTest::newRow("depth name too near the start") << "depSM" << "12345678" << "";
}

void TestCtdMarker::depthOrPressure()
{
    QFETCH(QString, names);
    QFETCH(QString, values);
    QFETCH(QString, field5);
    TestSession t;
    parse(t.s, {"* header", names, markLine(" 1"), values});
    QCOMPARE(t.s.ImportTable.at(1, 5), field5);
}

void TestCtdMarker::fullCastFromFile()
{
    TempDrives drives;
    QByteArray bytes = "* CTD marker file\r\n\r\n" + kSecondNames + "\r\n";
    for (int m = 1; m <= 24; ++m) {
        const QString number = QStringLiteral("%1").arg(m, 2);
        // The minute equals the mark number, so a row that got the time of another mark would
        // show.
        bytes += markLine(number, QStringLiteral("Mar 05 2018 17:%1:10").arg(m, 2, 10, QChar('0')))
                     .toLatin1() + "\r\n  \r\n" + kSecondValues + "\r\n";
    }
    drives.write(kMrkPath, bytes);
    TestSession t;
    QStringList kept;
    QVERIFY(ReadMrkLines(kMrkPath, kept, t.prompts));
    // Two lines at the top and two per mark give 2 + 24 * 2 = 50. The blank line between a mark
    // and its values is gone by now, so the pairs stand together.
    QCOMPARE(kept.size(), 50);
    parse(t.s, kept);
    for (int r = 1; r <= 24; ++r) {
        QCOMPARE(t.s.ImportTable.at(r, 1), QStringLiteral("%1").arg(r, 2));
        QCOMPARE(t.s.ImportTable.at(r, 2),
                 QStringLiteral("Mar 05 2018 17:%1:10").arg(r, 2, 10, QChar('0')));
        QCOMPARE(t.s.ImportTable.at(r, 8), QStringLiteral("25.6789"));
        QCOMPARE(t.s.ImportTable.at(r, 20), QStringLiteral("0.45670"));
    }
    QVERIFY(t.prompts.asked().isEmpty());
}

// Marks 7 and 12 go to rows 7 and 12 and not to the next free ones. The line without a mark is
// passed over together with the value line behind it.
void TestCtdMarker::markNumberGivesRow()
{
    TestSession t;
    parse(t.s, {"* header", kPrimaryNames, markLine(" 7"), kPrimaryValues,
                "no mark here", kPrimaryValues, markLine("12"), kPrimaryValues});
    QCOMPARE(filledRows(t.s.ImportTable), QStringList({"7= 7", "12=12"}));
    QCOMPARE(t.s.ImportTable.at(7, 7), QStringLiteral("32.1234"));
}

// Only a number above 24 brings a message; 0 and text that is not a number are dropped silently.
// In each case the good marks before and after the bad one must still arrive.
void TestCtdMarker::badMarks_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("messages");

    QTest::newRow("mark 0") << markLine(" 0") << 0;
    QTest::newRow("mark 25") << markLine("25") << 1;
    QTest::newRow("mark 99") << markLine("99") << 1;
    QTest::newRow("not digits") << markLine(" x") << 0;
    QTest::newRow("digit and letter") << markLine("1a") << 0;
    QTest::newRow("no comma") << "mark number 5 scan 3645 is Mar 05 2018 17:20:10" << 0;
    // The positions in these row names count from 1. With the comma first or second, fewer than
    // two characters stand before it, so there is no room for a mark number.
    QTest::newRow("comma at 1") << ",mark number 5 is Mar 05 2018 17:20:10" << 0;
    QTest::newRow("comma at 2") << "5,mark number is Mar 05 2018 17:20:10" << 0;
    QTest::newRow("blank number") << "mark number   , is Mar 05 2018" << 0;
}

void TestCtdMarker::badMarks()
{
    QFETCH(QString, line);
    QFETCH(int, messages);
    TestSession t;
    parse(t.s, {"* header", kPrimaryNames, markLine(" 2"), kPrimaryValues, line, kPrimaryValues,
                markLine(" 4")});  // the last mark has no value line: values stay empty
    QCOMPARE(filledRows(t.s.ImportTable), QStringList({"2= 2", "4= 4"}));
    QCOMPARE(t.s.ImportTable.at(4, 2), QStringLiteral("Mar 05 2018 17:20:10"));
    QCOMPARE(t.s.ImportTable.at(4, 3), QString());
    // Builds a list with that many copies of the text. For 0 it is empty, which means that no
    // message at all is allowed.
    QCOMPARE(t.prompts.texts(), QStringList(messages, kMore));
}

// The second mark 5 replaces the row as a whole. Its value line of 12 characters reaches only as
// far as the latitude, so column 3 becomes 1.2345 and column 7 becomes empty, instead of keeping
// 32.1234 from the first mark.
void TestCtdMarker::laterMarkOverwrites()
{
    TestSession t;
    parse(t.s, {"* header", kPrimaryNames, markLine(" 5", "Mar 05 2018 17:20:10"), kPrimaryValues,
                markLine(" 5", "Mar 05 2018 17:30:00"), "      1.2345"});
    QCOMPARE(filledRows(t.s.ImportTable), QStringList{"5= 5"});
    QCOMPARE(t.s.ImportTable.at(5, 2), QStringLiteral("Mar 05 2018 17:30:00"));
    QCOMPARE(t.s.ImportTable.at(5, 3), QStringLiteral("1.2345"));
    QCOMPARE(t.s.ImportTable.at(5, 7), QString());  // the second value line is short
}

// The file has 2 + 34 * 2 = 70 lines, of which 61 are kept. Pass m puts its mark at index 2 * m,
// so m = 29 fills 58 and 59, while m = 30 gets only 60. The minutes carry m and not the mark
// number, which tells the two rounds apart.
void TestCtdMarker::keepsFirst61Lines()
{
    TempDrives drives;
    QByteArray bytes = "* header\r\n" + kPrimaryNames + "\r\n";
    for (int m = 1; m <= 34; ++m) {
        // Marks 1..24, then 1..10 again; only the first 61 lines count.
        const int number = m <= 24 ? m : m - 24;
        bytes += markLine(QStringLiteral("%1").arg(number, 2),
                          QStringLiteral("Mar 05 2018 18:%1:00").arg(m, 2, 10, QChar('0')))
                     .toLatin1() + "\r\n" + kPrimaryValues + "\r\n";
    }
    drives.write(kMrkPath, bytes);
    TestSession t;
    QStringList kept;
    QVERIFY(ReadMrkLines(kMrkPath, kept, t.prompts));
    QCOMPARE(kept.size(), kMrkLinesMax);
    parse(t.s, kept);
    // Kept lines 50..59 are marks 1..5 again with values; line 60 is mark 6 without them.
    QCOMPARE(t.s.ImportTable.at(5, 2), QStringLiteral("Mar 05 2018 18:29:00"));
    QCOMPARE(t.s.ImportTable.at(6, 2), QStringLiteral("Mar 05 2018 18:30:00"));
    QCOMPARE(t.s.ImportTable.at(6, 3), QString());
    // The second mark 7 comes from m = 31 at index 62, past the limit, so the time of the first
    // round stays.
    QCOMPARE(t.s.ImportTable.at(7, 2), QStringLiteral("Mar 05 2018 18:07:00"));
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestCtdMarker::unreadableFileIsReported()
{
    TempDrives drives;
    drives.mkdir(kMrkPath);
    TestSession t;
    QStringList kept;
    QVERIFY(!ReadMrkLines(kMrkPath, kept, t.prompts));
    QCOMPARE(t.prompts.texts(), QStringList{QStringLiteral("Can't read ") + kMrkPath});
    // Parsing what there is (nothing, or a file cut short) never fails.
    parse(t.s, kept);
    // The last index is 0 here, so the parser has not even a line of names to work with.
    parse(t.s, {"* header"});
    QCOMPARE(filledRows(t.s.ImportTable), QStringList());
}

QTEST_GUILESS_MAIN(TestCtdMarker)
#include "tst_ctdmarker.moc"
