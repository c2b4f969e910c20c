/*
 * Checks the readers that turn the HDR, NAV, MRK and productivity files of a cast into CastEvents
 * rows, StaInfo values and header boxes. A case writes small files to TempDrives, calls prepare()
 * so that the session leads to the same paths, runs one reader and compares texts. In CastEvents,
 * row 1 is the start of the cast from the header file, row 2 the at-depth event and row 3 the end.
 * The header reader leaves UploadTime behind for the marks reader, so it comes first.
 * NoAtDepthEvent decides whether a navigation fix goes to StaInfo or to CastEvents.
 */
#include "stationlog/CastEventReaders.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace skev;
using skev::test::TempDrives;
using skev::test::TestSession;

namespace {

// The path without extension that CtdBasePath() gives after prepare(): the data path, the CTD
// folder, then cruise 2611 and cast 007 run together.
const QString kBase = QStringLiteral("Q:\\2611\\CTD\\2611007");
const QString kNoMrk = QStringLiteral("No mrk found...");

// Date-time in characters 1-20, latitude in 24-33, longitude in 36-46, five fields in all:
// readable both by fields and by columns.
const QByteArray kNavLine = "Mar 06 2018 01:20:10,  49 34.5600, 126 12.3400, 12.5, 3";

// The UTC line says 01:25:10, while the upload time plus 8 hours would come out near 01:21, so a
// result shows which of the two the reader used.
const QByteArray kHeader =
    "* CTD data file\r\n"
    "** Station: 093.3 026.7 UpLoad\r\n"
    "* System UpLoad Time = Mar 05 2018 17:20:40\r\n"
    "* NMEA Latitude = 49 34.56 N\r\n"
    "* NMEA Longitude = 126 12.34 W\r\n"
    "* Second NMEA Latitude = 50 00.00 N\r\n"
    "* NMEA UTC (Time) = Mar 06 2018 01:25:10\r\n";

// Has to run before a path is built or a reader is called: CtdBasePath() and ProdoPath() lead to
// the test files only with these three values.
void prepare(Session& s)
{
    s.DataPath = QStringLiteral("Q:\\2611\\");
    s.Cruise4 = QStringLiteral("2611");
    s.Cast3 = QStringLiteral("007");
}

// mark(2, time) gives "mark number 2, scan 1002, is" followed by the time; the reader needs both
// the number and the time from this one line.
QString mark(int number, const QString& time)
{
    return QStringLiteral("mark number %1, scan %2, is %3").arg(number).arg(1000 + number).arg(time);
}

// A marker file: two header lines, then a mark line and a value line per mark.
QByteArray markerFile(const QList<int>& numbers)
{
    // The minute equals the mark number, so mark 24 stands at 18:24:20 and a time in a result
    // tells which mark it came from. An empty list leaves the two header lines alone.
    QStringList lines = {"* CTD marker file", "      latitude     longitude"};
    for (int n : numbers) {
        lines << mark(n, QStringLiteral("Mar 05 2018 18:%1:20").arg(n, 2, 10, QChar('0')))
              << "  49.5761  -126.2057";
    }
    return skev::test::crlf(lines);
}

// Columns 1 to 4 hold local time, UTC time, latitude and longitude.
QStringList eventRow(const Session& s, int row)
{
    QStringList out;
    for (int c = 1; c <= 4; ++c)
        out << s.CastEvents.at(row, c);
    return out;
}

}  // namespace

// The class has no fields: each test function makes its own TestSession, so nothing carries over
// and a function can be run alone.
class TestCastEventReaders : public QObject {
    Q_OBJECT

private slots:
    void paths();
    void hdrStartOfCast_data();
    void hdrStartOfCast();
    void hdrWithoutUtcLineUsesUploadTime();
    void hdrFoundInMrkFolder();
    void hdrMissingChangesNothing();
    void navFix();
    void navShortFileGivesEmptyValues();
    void navTooManyFields();
    void marksWithAtDepthEvent();
    void marksWithoutNavFile();
    void marksWithNavButNoAtDepthEvent();
    void navTimeThatIsNoDate();
    void badMarksAreSkipped();
    void marksMissingAndShort();
    void prodoFields_data();
    void prodoFields();
    void prodoUnreadable();
};

void TestCastEventReaders::paths()
{
    TestSession t;
    prepare(t.s);
    QCOMPARE(CtdBasePath(t.s), kBase);
    QCOMPARE(ProdoPath(t.s), QStringLiteral("Q:\\2611\\Prodo\\Prd007"));
    // Month-first and day-first texts both end up day first, with blanks around them dropped. A
    // text that is no date, or an invalid QDateTime, gives an empty string, which callers can test
    // for.
    QCOMPARE(ReformatCtdDateTime("Mar 05 2018 17:20:10"), QStringLiteral("05-Mar-2018 17:20:10"));
    QCOMPARE(ReformatCtdDateTime(" 05-Mar-2018 17:20:10 "), QStringLiteral("05-Mar-2018 17:20:10"));
    QCOMPARE(ReformatCtdDateTime("no date"), QString());
    QCOMPARE(FormatCtdDateTime(QDateTime()), QString());
}

void TestCastEventReaders::hdrStartOfCast_data()
{
    QTest::addColumn<bool>("noAtDepthEvent");
    QTest::newRow("no at-depth event") << true;
    QTest::newRow("at-depth event") << false;
}

void TestCastEventReaders::hdrStartOfCast()
{
    QFETCH(bool, noAtDepthEvent);
    TempDrives drives;
    drives.write(kBase + ".hdr", kHeader);  // the instrument's name in another case
    TestSession t;
    prepare(t.s);
    t.s.NoAtDepthEvent = noAtDepthEvent;
    t.s.header().setText(ctl::LatBox, "old lat");
    QString path = kBase + ".HDR";
    QVERIFY(ReadHdrFile(t.s, path));
    // The path is an in-out argument: it stays as passed when the file is found there, even though
    // the name on the drive has a small-letter extension.
    QCOMPARE(path, kBase + ".HDR");
    // The "Station:" line is passed over although it holds "UpLoad"; the first latitude wins;
    // the NMEA UTC line gives the UTC time.
    QCOMPARE(eventRow(t.s, 1), QStringList({"05-Mar-2018 17:20:40", "06-Mar-2018 01:25:10",
                                            "49 34.56 N", "126 12.34 W"}));
    QCOMPARE(t.s.UploadTime, QStringLiteral("05-Mar-2018 17:20:40"));
    // The position reaches the header form only when there is no at-depth event. Otherwise the
    // boxes keep what they held, here "old lat" and an empty longitude.
    QCOMPARE(t.s.header().text(ctl::LatBox), noAtDepthEvent ? "49 34.56 N" : "old lat");
    QCOMPARE(t.s.header().text(ctl::LonBox), noAtDepthEvent ? "126 12.34 W" : "");
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestCastEventReaders::hdrWithoutUtcLineUsesUploadTime()
{
    TempDrives drives;
    // With the upload time as the only line, the UTC time has to be derived and both position
    // cells stay empty.
    drives.write(kBase + ".HDR", "* System UpLoad Time = Mar 05 2018 17:20:40\r\n");
    TestSession t;
    prepare(t.s);
    QString path = kBase + ".HDR";
    QVERIFY(ReadHdrFile(t.s, path));
    // Plus 8 hours, 40 seconds rounding the minute up.
    QCOMPARE(eventRow(t.s, 1), QStringList({"05-Mar-2018 17:20:40", "06-Mar-2018 01:21:40", "", ""}));
}

void TestCastEventReaders::hdrFoundInMrkFolder()
{
    TempDrives drives;
    drives.write("Q:\\2611\\mrk\\2611007.hdr", kHeader);
    TestSession t;
    prepare(t.s);
    QString path = kBase + ".HDR";
    QVERIFY(ReadHdrFile(t.s, path));
    // When the CTD folder has no header file, the MRK folder beside it is tried, and the path that
    // was used is written back for the caller.
    QCOMPARE(path, QStringLiteral("Q:\\2611\\MRK\\2611007.HDR"));
    QCOMPARE(t.s.CastEvents.at(1, 1), QStringLiteral("05-Mar-2018 17:20:40"));
}

void TestCastEventReaders::hdrMissingChangesNothing()
{
    TempDrives drives;
    // The folder is there but holds no header file. The reader still returns true, so a caller
    // cannot take true to mean that row 1 was filled; old values stay as they were.
    drives.mkdir("Q:\\2611\\CTD");
    TestSession t;
    prepare(t.s);
    t.s.NoAtDepthEvent = true;
    t.s.UploadTime = "kept";
    t.s.CastEvents.set(1, 1, "kept");
    QString path = kBase + ".HDR";
    QVERIFY(ReadHdrFile(t.s, path));
    QCOMPARE(path, kBase + ".HDR");
    QCOMPARE(t.s.CastEvents.at(1, 1), QStringLiteral("kept"));
    QCOMPARE(t.s.UploadTime, QStringLiteral("kept"));
    QCOMPARE(t.s.header().text(ctl::LatBox), QString());
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestCastEventReaders::navFix()
{
    TempDrives drives;
    drives.write(kBase + ".nav", "Nav file header\r\n" + kNavLine + "\r\n");
    TestSession t;
    prepare(t.s);
    t.s.NoAtDepthEvent = false;
    QVERIFY(ReadNavFile(t.s, kBase + ".NAV"));
    QCOMPARE(t.s.StaInfo[8], QString());  // with an at-depth event the file is not read

    t.s.NoAtDepthEvent = true;
    QVERIFY(ReadNavFile(t.s, kBase + ".NAV"));
    // The file gives degrees and minutes, StaInfo decimal degrees: 49 + 34.56 / 60 = 49.57600 and
    // 126 + 12.34 / 60 = 126.20567.
    QCOMPARE(t.s.StaInfo[8], QStringLiteral("49.57600"));
    QCOMPARE(t.s.StaInfo[9], QStringLiteral("126.20567"));
    // The time in the file is UTC and goes to 13 and 14. Eight hours less, 17:20:10 on the day
    // before, goes to 6 and 7 and to UploadTime, while EventDate keeps the UTC value.
    QCOMPARE(t.s.StaInfo[13], QStringLiteral("06-Mar-2018"));
    QCOMPARE(t.s.StaInfo[14], QStringLiteral("01:20:10"));
    QCOMPARE(t.s.StaInfo[6], QStringLiteral("05-Mar-2018"));
    QCOMPARE(t.s.StaInfo[7], QStringLiteral("17:20:10"));
    QCOMPARE(t.s.UploadTime, QStringLiteral("05-Mar-2018 17:20:10"));
    QCOMPARE(FormatCtdDateTime(t.s.EventDate), QStringLiteral("06-Mar-2018 01:20:10"));
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestCastEventReaders::navShortFileGivesEmptyValues()
{
    TempDrives drives;
    drives.write(kBase + ".NAV", "Nav file header only\r\n");
    TestSession t;
    prepare(t.s);
    t.s.NoAtDepthEvent = true;
    // The fix is read from the second line. A file without one clears old values, unlike a missing
    // header file, which leaves them alone.
    t.s.StaInfo.set(8, "old");
    QVERIFY(ReadNavFile(t.s, kBase + ".NAV"));
    for (int i : {6, 7, 8, 9, 13, 14})
        QCOMPARE(t.s.StaInfo[i], QString());
    QCOMPARE(t.s.UploadTime, QString());
    QVERIFY(!t.s.EventDate.isValid());
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestCastEventReaders::navTooManyFields()
{
    TempDrives drives;
    // kNavLine has five fields and this adds a sixth. The user is told once, yet the reader
    // returns true and keeps the position it has already read.
    drives.write(kBase + ".NAV", "header\r\n" + kNavLine + ", 6\r\n");
    TestSession t;
    prepare(t.s);
    t.s.NoAtDepthEvent = true;
    QVERIFY(ReadNavFile(t.s, kBase + ".NAV"));
    QCOMPARE(t.prompts.texts().size(), 1);
    QVERIFY(t.prompts.texts().first().startsWith("Too many fields for routine..."));
    QCOMPARE(t.s.StaInfo[8], QStringLiteral("49.57600"));  // the fields before the limit stay
}

void TestCastEventReaders::marksWithAtDepthEvent()
{
    TempDrives drives;
    QList<int> marks;
    for (int n = 1; n <= 24; ++n)
        marks << n;
    drives.write(kBase + ".mrk", markerFile(marks));
    drives.write(kBase + ".nav", "header\r\n" + kNavLine + "\r\n");
    TestSession t;
    prepare(t.s);
    t.s.NoAtDepthEvent = false;
    t.s.UploadTime = "Mar 05 2018 17:20:40";  // as the header reader left it
    QString mrk = kBase + ".MRK";
    QString total;
    QVERIFY(ReadMrkCastEvents(t.s, mrk, kBase + ".NAV", total));
    QCOMPARE(total, QStringLiteral("24"));
    // Row 2 mixes two sources: the local time is UploadTime turned into the day-first form, while
    // the UTC time and the position come from the navigation file.
    QCOMPARE(eventRow(t.s, 2), QStringList({"05-Mar-2018 17:20:40", "06-Mar-2018 01:20:10",
                                            "49.57600", "126.20567"}));
    // The end of the cast is the last mark, two-digit numbers included (not mark 9); its UTC
    // time is 8 hours and 2 seconds later.
    QCOMPARE(eventRow(t.s, 3), QStringList({"05-Mar-2018 18:24:20", "06-Mar-2018 02:24:22",
                                            "49.57600", "126.20567"}));
    // NavFileFound says that the file was there, NavPositionRead that its position went into the
    // CastEvents rows. Without an at-depth event the first is set and the second is not.
    QVERIFY(t.s.NavFileFound);
    QVERIFY(t.s.NavPositionRead);
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestCastEventReaders::marksWithoutNavFile()
{
    TempDrives drives;
    QStringList lines = {"header", "names", mark(1, "Mar 05 2018 18:01:28"), "values",
                         mark(2, "Mar 05 2018 18:02:28"), "values"};
    drives.writeLines(kBase + ".MRK", lines);
    TestSession t;
    prepare(t.s);
    QString mrk = kBase + ".MRK";
    QString total;
    QVERIFY(ReadMrkCastEvents(t.s, mrk, kBase + ".NAV", total));
    QCOMPARE(total, QStringLiteral("2"));
    // 28 seconds and 2 added reach 30: the minute rounds up.
    QCOMPARE(eventRow(t.s, 2), QStringList({"05-Mar-2018 18:01:28", "06-Mar-2018 02:02:30", "", ""}));
    // With no navigation file, the first mark gives row 2 and the last mark row 3, both without a
    // position, and UploadTime ends up with the time of the last mark.
    QCOMPARE(eventRow(t.s, 3), QStringList({"05-Mar-2018 18:02:28", "06-Mar-2018 02:03:30", "", ""}));
    QVERIFY(!t.s.NavFileFound);
    QVERIFY(!t.s.NavPositionRead);
    QCOMPARE(t.s.UploadTime, QStringLiteral("05-Mar-2018 18:02:28"));
}

void TestCastEventReaders::marksWithNavButNoAtDepthEvent()
{
    TempDrives drives;
    drives.write(kBase + ".MRK", markerFile({1, 2, 3}));
    drives.write(kBase + ".NAV", "header\r\n" + kNavLine + "\r\n");
    TestSession t;
    prepare(t.s);
    t.s.NoAtDepthEvent = true;
    QString mrk = kBase + ".MRK";
    QString total;
    QVERIFY(ReadMrkCastEvents(t.s, mrk, kBase + ".NAV", total));
    QVERIFY(t.s.NavFileFound);
    QVERIFY(!t.s.NavPositionRead);
    QCOMPARE(t.s.StaInfo[8], QStringLiteral("49.57600"));  // the fix went to the header
    // The rows come from the first and last marks as if there were no navigation file, so their
    // position cells stay empty. 18:01:20 plus 8 hours and 2 seconds is 02:01:22, and 22 seconds
    // are too few to raise the minute.
    QCOMPARE(eventRow(t.s, 2), QStringList({"05-Mar-2018 18:01:20", "06-Mar-2018 02:01:22", "", ""}));
    QCOMPARE(eventRow(t.s, 3), QStringList({"05-Mar-2018 18:03:20", "06-Mar-2018 02:03:22", "", ""}));
    QCOMPARE(total, QStringLiteral("3"));
}

void TestCastEventReaders::navTimeThatIsNoDate()
{
    TempDrives drives;
    drives.write(kBase + ".MRK", markerFile({}));
    // The text before the first comma is 20 characters long, like a real date-time, so the
    // latitude and longitude stay in their columns and only the time is unreadable.
    drives.write(kBase + ".NAV", "header\r\nno time here at all ,  49 34.5600, 126 12.3400\r\n");
    TestSession t;
    prepare(t.s);
    t.s.UploadTime = "05-Mar-2018 17:20:40";
    QString mrk = kBase + ".MRK";
    QString total = "unchanged";
    QVERIFY(ReadMrkCastEvents(t.s, mrk, kBase + ".NAV", total));
    // The position is still used, while the UTC time falls back to UploadTime plus 8 hours with
    // the minute rounded up. Row 2 is written although the file holds no mark, but the total is
    // left alone.
    QCOMPARE(eventRow(t.s, 2), QStringList({"05-Mar-2018 17:20:40", "06-Mar-2018 01:21:40",
                                            "49.57600", "126.20567"}));
    QCOMPARE(total, QStringLiteral("unchanged"));
}

void TestCastEventReaders::badMarksAreSkipped()
{
    TempDrives drives;
    // After marks 1 and 2 come lines that must not count: numbers outside 1 to 24, numbers that
    // are not all digits, a line with nothing after "mark", and a capital "Mark". Those with a
    // time are later than mark 2, so accepting one of them would change row 3.
    QStringList lines = {"header", "names", mark(1, "Mar 05 2018 18:01:00"),
                         mark(2, "Mar 05 2018 18:02:00"), mark(0, "Mar 05 2018 18:03:00"),
                         mark(25, "Mar 05 2018 18:04:00"),
                         "mark number x, scan 1, is Mar 05 2018 18:05:00",
                         "mark number 1x, scan 1, is Mar 05 2018 18:06:00",
                         "mark", "Mark number 3, is Mar 05 2018 18:07:00"};
    drives.writeLines(kBase + ".MRK", lines);
    TestSession t;
    prepare(t.s);
    QString mrk = kBase + ".MRK";
    QString total;
    QVERIFY(ReadMrkCastEvents(t.s, mrk, kBase + ".NAV", total));
    QCOMPARE(total, QStringLiteral("2"));
    QCOMPARE(t.s.CastEvents.at(3, 1), QStringLiteral("05-Mar-2018 18:02:00"));
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestCastEventReaders::marksMissingAndShort()
{
    TempDrives drives;
    drives.mkdir("Q:\\2611\\CTD");
    TestSession t;
    prepare(t.s);
    QString mrk = kBase + ".MRK";
    QString total = "9";
    // A missing marker file is reported to the user but is no failure: the result is true, and the
    // path and total come back unchanged.
    QVERIFY(ReadMrkCastEvents(t.s, mrk, kBase + ".NAV", total));
    QCOMPARE(t.prompts.texts(), QStringList{kNoMrk});
    QCOMPARE(mrk, kBase + ".MRK");
    QCOMPARE(total, QStringLiteral("9"));

    // Found in the MRK folder, and only one line long: the path names it, nothing read.
    t.prompts.clear();
    // The mark stands in the first line, which belongs to the two header lines, so it is not
    // counted. The path still changes, because the file was found.
    drives.write("Q:\\2611\\MRK\\2611007.mrk", "mark number 1, is Mar 05 2018 18:01:00\r\n");
    QVERIFY(ReadMrkCastEvents(t.s, mrk, kBase + ".NAV", total));
    QCOMPARE(mrk, QStringLiteral("Q:\\2611\\MRK\\2611007.MRK"));
    QCOMPARE(total, QStringLiteral("9"));
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestCastEventReaders::prodoFields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");

    // The first line gives fields 1 to 6 and the second 7 to 13. Each field takes one blank after
    // it and is padded on the left to 6 characters, field 12 to 7: "G" becomes four blanks, "G"
    // and a blank.
    QTest::newRow("full")
        << QByteArray("AAAA BBBB CCCC DDDD EEEEE FFFFF\r\nG HHHH IIII JJJJ KKKK LLLLL MMMM\r\nbottle\r\n")
        << QStringList({" AAAA ", " BBBB ", " CCCC ", " DDDD ", "EEEEE ", "FFFFF ", "    G ",
                        " HHHH ", " IIII ", " JJJJ ", " KKKK ", " LLLLL ", " MMMM "});
    // A 3-character field is 4 with its blank and padded to 6.
    QTest::newRow("short fields and one line")
        << QByteArray("abc\r\n")
        << QStringList({"  abc ", "      ", "      ", "      ", "      ", "      ", "      ",
                        "      ", "      ", "      ", "      ", "       ", "      "});
    // No text at all still gives 13 fields, each of blanks in its full width, so code that joins
    // them keeps its columns.
    QTest::newRow("empty file") << QByteArray()
                                << QStringList({"      ", "      ", "      ", "      ", "      ",
                                                "      ", "      ", "      ", "      ", "      ",
                                                "      ", "       ", "      "});
}

void TestCastEventReaders::prodoFields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    TempDrives drives;
    // Folder and file name differ in case from what ProdoPath() returns, and the file still has to
    // be found.
    drives.write("Q:\\2611\\prodo\\PRD007", bytes);
    TestSession t;
    prepare(t.s);
    TextList read(16);
    // The list is longer than the 13 fields, so elements 0 and 14 show that the reader writes
    // nothing on either side of them.
    read.set(14, "untouched");
    QVERIFY(ReadProdoFile(t.s, ProdoPath(t.s), read));
    QStringList got;
    for (int k = 1; k <= 13; ++k)
        got << read[k];
    QCOMPARE(got, fields);
    QCOMPARE(read[0], QString());
    QCOMPARE(read[14], QStringLiteral("untouched"));
}

void TestCastEventReaders::prodoUnreadable()
{
    TempDrives drives;
    // Opening a folder as a file fails, which gives the unreadable case without depending on
    // access rights.
    drives.mkdir("Q:\\2611\\Prodo\\Prd007");  // a folder where the file should be
    TestSession t;
    prepare(t.s);
    TextList read(14);
    QVERIFY(!ReadProdoFile(t.s, ProdoPath(t.s), read));
    QCOMPARE(t.prompts.texts(), QStringList{"Can't read Q:\\2611\\Prodo\\Prd007"});
    // An empty file would have put blanks here, so an empty text shows that the reader gave up
    // before storing a field.
    QCOMPARE(read[1], QString());
}

QTEST_GUILESS_MAIN(TestCastEventReaders)
#include "tst_casteventreaders.moc"
