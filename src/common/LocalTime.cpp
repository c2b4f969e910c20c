#include "common/LocalTime.h"

#include <QDate>
#include <QTime>
#include <QtMath>

#include <cmath>

namespace skev {

namespace {

constexpr qint64 kPstOffsetSecs = 8 * 3600;

// No CTD line is this long; a longer text is cut here and so never reads as a date-time.
constexpr qsizetype kLongestDateTimeText = 1000;

const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The date-time texts are read by hand, one pass from each end, instead of by patterns: a
// pattern that backtracks over a long run of blanks costs the square of its length, and the
// readers call this once or twice for every mark of a cast.

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The blanks that may stand between the date and the time: blank, tab, line and page ends.
bool isGap(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}

// The number written by text[from, to), all digits.
int number(QStringView text, qsizetype from, qsizetype to)
{
    int n = 0;
    for (qsizetype i = from; i < to; ++i)
        n = n * 10 + (text[i].unicode() - u'0');
    return n;
}

// Where the run of characters that `fits` starting at `from` ends.
template <typename Fits>
qsizetype runEnd(QStringView text, qsizetype from, Fits fits)
{
    qsizetype i = from;
    while (i < text.size() && fits(text[i]))
        ++i;
    return i;
}

// 1..12 for an English month name or abbreviation (its first three letters count, any case).
int monthNumber(QStringView word)
{
    const QStringView w = word.left(3);
    for (int m = 1; m <= 12; ++m) {
        if (w.compare(QLatin1String(kMonthNames[m - 1]), Qt::CaseInsensitive) == 0)
            return m;
    }
    return 0;
}

struct TimeOfDay {
    qsizetype start = -1;  // where the separator before the hours stands
    int hour = 0, minute = 0, second = 0;
};

// The time at the end of the text: a "T" or a blank, any further blanks, then "H:MM",
// "H:MM:SS" or "H:MM:SS.fff" (one or two digits of hours), reaching the end. Of the readings
// that fit, the one that starts earliest; start -1 when none does.
TimeOfDay timeAtEnd(QStringView t)
{
    TimeOfDay best;
    auto twoDigitsBefore = [&t](qsizetype end) {
        return end >= 3 && isDigit(t[end - 1]) && isDigit(t[end - 2]) && t[end - 3] == u':';
    };
    for (int form = 0; form < 3; ++form) {  // with fraction, with seconds, hours and minutes
        qsizetype e = t.size();
        TimeOfDay r;
        if (form == 0) {
            qsizetype k = e;
            while (k > 0 && isDigit(t[k - 1]))
                --k;
            if (k == e || k == 0 || t[k - 1] != u'.')
                continue;
            e = k - 1;
        }
        if (form <= 1) {
            if (!twoDigitsBefore(e))
                continue;
            r.second = number(t, e - 2, e);
            e -= 3;
        }
        if (!twoDigitsBefore(e))
            continue;
        r.minute = number(t, e - 2, e);
        e -= 3;
        qsizetype hoursFrom = 0;
        if (e >= 2 && isDigit(t[e - 1]) && isDigit(t[e - 2]))
            hoursFrom = e - 2;
        else if (e >= 1 && isDigit(t[e - 1]))
            hoursFrom = e - 1;
        else
            continue;
        r.hour = number(t, hoursFrom, e);
        qsizetype gap = hoursFrom;
        while (gap > 0 && isGap(t[gap - 1]))
            --gap;
        if (gap > 0 && t[gap - 1] == u'T') {
            r.start = gap - 1;
        } else {
            for (qsizetype j = gap; j < hoursFrom; ++j) {
                if (t[j] == u' ') {
                    r.start = j;
                    break;
                }
            }
        }
        if (r.start >= 0 && (best.start < 0 || r.start < best.start))
            best = r;
    }
    return best;
}

// Day, month and year of the date part: "05-Mar-2018" (also "05 Mar 18", "5-March, 2018"),
// "Mar 05 2018" (also "Mar. 5, 2018"), "2018-03-05" and "03/05/2018". Invalid when none fits.
QDate dateOf(QStringView d)
{
    const qsizetype n = d.size();
    if (n == 0)
        return QDate();
    auto isDash = [](QChar c) { return c == u'-' || c == u' '; };
    int y = 0, mo = 0, day = 0;

    if (isDigit(d[0])) {
        const qsizetype first = runEnd(d, 0, isDigit);
        if (first > 4 || first >= n)
            return QDate();
        if (first <= 2 && isDash(d[first]) && first + 1 < n && isLetter(d[first + 1])) {
            // 05-Mar-2018
            const qsizetype wordEnd = runEnd(d, first + 1, isLetter);
            const qsizetype wordLength = wordEnd - first - 1;
            if (wordLength < 3 || wordLength > 9)
                return QDate();
            qsizetype i = wordEnd;
            if (i < n && d[i] == u'.')
                ++i;
            const qsizetype yearFrom =
                runEnd(d, i, [](QChar c) { return c == u'-' || c == u' ' || c == u','; });
            const qsizetype yearLength = n - yearFrom;
            if (yearFrom == i || (yearLength != 4 && yearLength != 2)
                || runEnd(d, yearFrom, isDigit) != n)
                return QDate();
            day = number(d, 0, first);
            mo = monthNumber(d.mid(first + 1, wordLength));
            y = number(d, yearFrom, n);
            if (yearLength == 2)
                y += 2000;
        } else {
            // 2018-03-05 or 03/05/2018
            const bool iso = first == 4;
            if (!iso && first > 2)
                return QDate();
            const QChar sep = iso ? QLatin1Char('-') : QLatin1Char('/');
            if (d[first] != sep)
                return QDate();
            const qsizetype secondEnd = runEnd(d, first + 1, isDigit);
            const qsizetype secondLength = secondEnd - first - 1;
            if (secondLength < 1 || secondLength > 2 || secondEnd >= n || d[secondEnd] != sep)
                return QDate();
            const qsizetype lastEnd = runEnd(d, secondEnd + 1, isDigit);
            const qsizetype lastLength = lastEnd - secondEnd - 1;
            if (lastEnd != n || (iso ? (lastLength < 1 || lastLength > 2) : lastLength != 4))
                return QDate();
            const int a = number(d, 0, first);
            const int b = number(d, first + 1, secondEnd);
            const int c = number(d, secondEnd + 1, n);
            if (iso) {
                y = a, mo = b, day = c;
            } else {
                mo = a, day = b, y = c;
            }
        }
    } else if (isLetter(d[0])) {
        // Mar 05 2018
        const qsizetype wordEnd = runEnd(d, 0, isLetter);
        if (wordEnd < 3 || wordEnd > 9)
            return QDate();
        qsizetype i = wordEnd;
        if (i < n && d[i] == u'.')
            ++i;
        const qsizetype dayFrom = runEnd(d, i, isDash);
        if (dayFrom == i)
            return QDate();
        const qsizetype dayEnd = runEnd(d, dayFrom, isDigit);
        if (dayEnd - dayFrom < 1 || dayEnd - dayFrom > 2)
            return QDate();
        i = dayEnd;
        if (i < n && d[i] == u',')
            ++i;
        const qsizetype yearFrom = runEnd(d, i, isDash);
        if (yearFrom == i || n - yearFrom != 4 || runEnd(d, yearFrom, isDigit) != n)
            return QDate();
        mo = monthNumber(d.left(wordEnd));
        day = number(d, dayFrom, dayEnd);
        y = number(d, yearFrom, n);
    } else {
        return QDate();
    }
    if (mo == 0)
        return QDate();
    return QDate(y, mo, day);  // invalid for a day the month does not have
}

void appendTwoDigits(QString& out, int n)
{
    out += QLatin1Char(char('0' + n / 10 % 10));
    out += QLatin1Char(char('0' + n % 10));
}

// Shift, add the seconds, and round to the minute at 30 seconds while keeping the seconds
// themselves (10:59:45 becomes 11:00:45).
QDateTime shiftAndRound(const QDateTime& source, qint64 shiftSecs, double seconds)
{
    // Anything beyond a few years of seconds is no time offset, just a broken value.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1.0e8)
        seconds = 0.0;
    QDateTime r = source.addSecs(shiftSecs).addMSecs(qRound64(seconds * 1000.0));
    if (r.time().second() >= 30)
        r = r.addSecs(60);
    return r;
}

}  // namespace

QDateTime ParseDateTimeText(const QString& text)
{
    const QStringView t = QStringView(text).trimmed();
    if (t.isEmpty() || t.size() > kLongestDateTimeText)
        return QDateTime();

    const TimeOfDay tod = timeAtEnd(t);
    const QStringView datePart = tod.start >= 0 ? t.left(tod.start) : t;
    if (datePart.contains(u'\n'))
        return QDateTime();  // the date and the time are one line
    const QDate date = dateOf(datePart.trimmed());
    if (!date.isValid())
        return QDateTime();

    QTime time(0, 0, 0);
    if (tod.start >= 0) {
        if (tod.hour > 23 || tod.minute > 59 || tod.second > 59)
            return QDateTime();
        time = QTime(tod.hour, tod.minute, tod.second);
    }
    return QDateTime(date, time, Qt::UTC);
}

QString FormatDateTimeText(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return QString();
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    QString out;
    out.reserve(20);
    appendTwoDigits(out, d.day());
    out += QLatin1Char('-');
    out += QLatin1String(kMonthNames[d.month() - 1]);
    out += QLatin1Char('-');
    out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    out += QLatin1Char(' ');
    appendTwoDigits(out, t.hour());
    out += QLatin1Char(':');
    appendTwoDigits(out, t.minute());
    out += QLatin1Char(':');
    appendTwoDigits(out, t.second());
    return out;
}

QDateTime PstToUtc(const QDateTime& local, double seconds)
{
    if (!local.isValid())
        return QDateTime();
    const QDateTime r = shiftAndRound(local, kPstOffsetSecs, seconds);
    return r.addMSecs(-r.time().msec());  // the text form has whole seconds
}

void ConvertPstToUtc(const QString& source, QString& resultDate, int& resultMinute, double seconds)
{
    resultDate.clear();
    resultMinute = 0;
    const QDateTime dt = ParseDateTimeText(source);
    if (!dt.isValid())
        return;
    const QDateTime r = shiftAndRound(dt, kPstOffsetSecs, seconds);
    resultMinute = r.time().minute();
    resultDate = FormatDateTimeText(r);
}

void ConvertUtcToPst(QString& resultDate, QString& sourceUtc, int& resultMinute, double seconds)
{
    resultDate.clear();
    resultMinute = 0;
    const QDateTime dt = ParseDateTimeText(sourceUtc);
    if (!dt.isValid())
        return;  // the source keeps its text: nothing to rewrite it from
    const QDateTime r = shiftAndRound(dt, -kPstOffsetSecs, seconds);
    resultMinute = r.time().minute();
    resultDate = FormatDateTimeText(r);
    sourceUtc = FormatDateTimeText(dt);
}

}  // namespace skev
