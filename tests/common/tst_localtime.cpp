/*
 * Converts date-time text between UTC and a clock fixed eight hours behind it, and checks the
 * rewritten text and the rounded minute that come back. The data slots fill tables, and the slot
 * of the same name then runs once per row, so column names and types must agree between the two.
 * Results arrive through reference arguments, which start at values that no row of their test
 * expects, so an output left unwritten shows up as a failure. The time zone and locale set before
 * the first row hold for the whole process.
 */
#include "common/LocalTime.h"

#include <QLocale>
#include <QtTest>

#include <ctime>

using namespace skev;

// Q_OBJECT in a .cpp file needs the generated .moc included after the class, as at the end here;
// without it the meta-object code is not built in and the program does not link.
class TestLocalTime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void toUtc_data();
    void toUtc();
    void toLocal_data();
    void toLocal();
    void unparsable_data();
    void unparsable();
    void longBlankRuns_data();
    void longBlankRuns();
};

void TestLocalTime::initTestCase()
{
    // A machine on the west coast with daylight saving and a German desktop: neither may leak
    // into the fixed eight-hour offset or the English month names.
    qputenv("TZ", "America/Los_Angeles");
    // The C library may have cached a zone already; tzset makes it read TZ again.
    tzset();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestLocalTime::toUtc_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("minute");

    // 17:20:10 plus eight hours is 25:20:10, which is 01:20:10 on the next day.
    QTest::newRow("plain") << "05-Mar-2018 17:20:10" << 0.0 << "06-Mar-2018 01:20:10" << 20;
    // The 25 s are added first, giving 17:20:35. From 30 s on the minute goes up by one while the
    // seconds keep their value, so the text reads 01:21:35 and not 01:21:00.
    QTest::newRow("35 s rounds up, seconds kept")
        << "05-Mar-2018 17:20:10" << 25.0 << "06-Mar-2018 01:21:35" << 21;
    QTest::newRow("29 s stays") << "05-Mar-2018 17:20:29" << 0.0 << "06-Mar-2018 01:20:29" << 20;
    QTest::newRow("30 s rounds up") << "05-Mar-2018 17:20:30" << 0.0 << "06-Mar-2018 01:21:30" << 21;
    QTest::newRow("minute 59 carries into the hour")
        << "05-Mar-2018 02:59:45" << 0.0 << "05-Mar-2018 11:00:45" << 0;
    QTest::newRow("across midnight and year end")
        << "31-Dec-2017 16:30:00" << 0.0 << "01-Jan-2018 00:30:00" << 30;
    // 15:59:45 is 23:59:45 in UTC, still in 2017; only the minute added by rounding brings it into
    // 2018.
    QTest::newRow("rounding itself crosses the year")
        << "31-Dec-2017 15:59:45" << 0.0 << "01-Jan-2018 00:00:45" << 0;
    // Adding must come before rounding: 58 s plus 2 s is a full minute with 0 s left, so nothing
    // rounds up. Rounding 58 s first would give minute 1.
    QTest::newRow("added seconds cross midnight")
        << "31-Dec-2017 15:59:58" << 2.0 << "01-Jan-2018 00:00:00" << 0;
    QTest::newRow("leap day") << "28-Feb-2016 20:00:00" << 0.0 << "29-Feb-2016 04:00:00" << 0;
    // 02:30 does not exist in Los Angeles on this day. A conversion through the system's local
    // time would move it, while the fixed offset gives 10:30.
    QTest::newRow("hour the local clock skips in spring")
        << "11-Mar-2018 02:30:00" << 0.0 << "11-Mar-2018 10:30:00" << 30;
    QTest::newRow("CTD form") << "Mar 05 2018 17:20:10" << 2.0 << "06-Mar-2018 01:20:12" << 20;
    QTest::newRow("CTD form, blank in front")
        << " Dec 31 2017 23:10:40" << 0.0 << "01-Jan-2018 07:11:40" << 11;
    QTest::newRow("month in capitals") << "05-MAR-2018 17:20:10" << 0.0 << "06-Mar-2018 01:20:10"
                                       << 20;
    QTest::newRow("date and time boxes, no seconds")
        << "05-Mar-2018 17:20" << 0.0 << "06-Mar-2018 01:20:00" << 20;
    QTest::newRow("two-digit year") << "05 Mar 18 17:20:10" << 0.0 << "06-Mar-2018 01:20:10" << 20;
    // The fraction of a second is dropped and not rounded: 10.75 stays 10.
    QTest::newRow("month written out, comma")
        << "Mar. 5, 2018 17:20:10.75" << 0.0 << "06-Mar-2018 01:20:10" << 20;
    QTest::newRow("numeric, T between") << "2018-03-05T17:20:10" << 0.0 << "06-Mar-2018 01:20:10"
                                        << 20;
    // 03/05 is read as March 5, not as the third of May.
    QTest::newRow("month first with slashes")
        << "03/05/2018 17:20" << 0.0 << "06-Mar-2018 01:20:00" << 20;
    QTest::newRow("date only is midnight") << "05-Mar-2018" << 0.0 << "05-Mar-2018 08:00:00" << 0;
    QTest::newRow("blanks and a tab before the time")
        << "05-Mar-2018 \t  17:20:10" << 0.0 << "06-Mar-2018 01:20:10" << 20;
}

void TestLocalTime::toUtc()
{
    QFETCH(QString, source);
    QFETCH(double, seconds);
    QString result = QStringLiteral("stale");
    int minute = -1;
    ConvertPstToUtc(source, result, minute, seconds);
    QTEST(result, "result");
    QTEST(minute, "minute");
}

void TestLocalTime::toLocal_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("minute");
    // The UTC text is both input and output, so this column holds what it must read after the
    // call.
    QTest::addColumn<QString>("rewritten");

    // 03:59:40 less eight hours is 19:59:40 on the day before; 40 s then round the minute up,
    // which carries to 20:00:40.
    QTest::newRow("back across the year, rounded")
        << "01-Jan-2018 03:59:40" << 0.0 << "31-Dec-2017 20:00:40" << 0 << "01-Jan-2018 03:59:40";
    // The result includes the 25 s and the rounding (17:20:35 becomes 09:21:35), but the rewritten
    // source has neither: only its form changes.
    QTest::newRow("CTD form rewritten without the added seconds")
        << "Mar 05 2018 17:20:10" << 25.0 << "05-Mar-2018 09:21:35" << 21 << "05-Mar-2018 17:20:10";
    QTest::newRow("back across a leap day")
        << "01-Mar-2016 05:00:00" << 0.0 << "29-Feb-2016 21:00:00" << 0 << "01-Mar-2016 05:00:00";
}

void TestLocalTime::toLocal()
{
    QFETCH(QString, source);
    QFETCH(double, seconds);
    QString result;
    int minute = -1;
    // The local text comes first and the UTC text second in both conversions, so here the result
    // is the first argument.
    ConvertUtcToPst(result, source, minute, seconds);
    QTEST(result, "result");
    QTEST(minute, "minute");
    QTEST(source, "rewritten");
}

void TestLocalTime::unparsable_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "no fix";
    QTest::newRow("time only") << "17:20:10";
    QTest::newRow("no such day") << "31-Feb-2018 10:00:00";
    QTest::newRow("no such month") << "05-Xyz-2018 10:00:00";
    QTest::newRow("hour 25") << "05-Mar-2018 25:00:00";
    QTest::newRow("trailing rubbish") << "05-Mar-2018 10:00:00 x";
    QTest::newRow("three-digit day") << "105-Mar-2018 10:00:00";
    QTest::newRow("month word too long") << "05-Septembers-2018";
    // Years of two and four digits are read; three digits are refused rather than completed.
    QTest::newRow("three-digit year") << "05-Mar-201";
    QTest::newRow("seconds without minutes") << "05-Mar-2018 10:00.5";
    QTest::newRow("date and time on two lines") << "05-Mar\n2018 10:00:00";
    // With nothing between year and hour, the digits 201810 cannot be told apart.
    QTest::newRow("no separator before the time") << "05-Mar-201810:00:00";
}

void TestLocalTime::unparsable()
{
    QFETCH(QString, source);
    QString result = QStringLiteral("stale");
    int minute = -1;
    ConvertPstToUtc(source, result, minute, 0.0);
    // Failure is reported only through the outputs: an empty text and minute 0. As 0 is also a
    // valid minute, a caller has to look at the text.
    QCOMPARE(result, QString());
    QCOMPARE(minute, 0);

    // ConvertUtcToPst may rewrite its source in place, so it gets a copy and the fetched text
    // stays available for the last comparison.
    QString utc = source;
    result = QStringLiteral("stale");
    minute = -1;
    ConvertUtcToPst(result, utc, minute, 0.0);
    QCOMPARE(result, QString());
    QCOMPARE(minute, 0);
    QCOMPARE(utc, source);  // nothing to rewrite it from: the text stays as it was
}

// A navigation or header line padded with hundreds of kilobytes of blanks reads as its short
// form does; a blank run inside the text longer than any CTD line makes it no date-time.
void TestLocalTime::longBlankRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("utc");

    // 409600 blanks, enough for a parser that tries the run again from each position to become
    // noticeably slow.
    const QString run(400 * 1024, QLatin1Char(' '));
    QTest::newRow("blanks after") << "Mar 05 2018 17:20:10" + run << "06-Mar-2018 01:20:10";
    QTest::newRow("blanks before") << run + "05-Mar-2018 17:20:10" << "06-Mar-2018 01:20:10";
    QTest::newRow("only blanks") << run << "";
    // "Mar 05 2018" alone would read as midnight, so the x behind the run must still be found.
    QTest::newRow("blanks then rubbish") << "Mar 05 2018" + run + "x" << "";
    QTest::newRow("rubbish, blanks, a time") << "x" + run + " 17:20:10" << "";
    // The same text with a few blanks and a tab is accepted in toUtc; here the length of the run
    // alone makes it fail.
    QTest::newRow("date, blanks, time") << "05-Mar-2018" + run + "17:20:10" << "";
}

void TestLocalTime::longBlankRuns()
{
    QFETCH(QString, text);
    QString result = QStringLiteral("stale");
    int minute = -1;
    ConvertPstToUtc(text, result, minute, 0.0);
    QTEST(result, "utc");
}

QTEST_APPLESS_MAIN(TestLocalTime)
#include "tst_localtime.moc"
