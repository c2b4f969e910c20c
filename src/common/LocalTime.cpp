#include "common/LocalTime.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <QtMath>

#include <cmath>
#include <optional>

namespace skev {

namespace {

constexpr qint64 kPstOffsetSecs = 8 * 3600;

// 1..12 for an English month name or its abbreviation, 0 otherwise. QLocale::c() so a
// workstation set to another language still reads the CTD's "Mar".
int monthNumber(const QString& word)
{
    const QLocale c = QLocale::c();
    const QString w = word.left(3);
    for (int m = 1; m <= 12; ++m) {
        if (c.monthName(m, QLocale::ShortFormat).compare(w, Qt::CaseInsensitive) == 0)
            return m;
    }
    return 0;
}

int fullYear(const QString& digits)
{
    const int y = digits.toInt();
    return digits.size() <= 2 ? 2000 + y : y;
}

// The date-time forms that reach the conversions: the program's own "05-Mar-2018 17:20:10",
// the CTD software's "Mar 05 2018 17:20:10", and the usual numeric forms. The time may be left
// out (midnight) or lack its seconds. Always read as a plain wall-clock value held as UTC, so
// the machine's own time zone and daylight saving never enter.
std::optional<QDateTime> parseDateTime(const QString& text)
{
    static const QRegularExpression timeRe(
        QStringLiteral("^(.*?)(?:[T ]\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?$"));
    static const QRegularExpression dayMonthYear(
        QStringLiteral("^(\\d{1,2})[- ]([A-Za-z]{3,9})\\.?[- ,]+(\\d{4}|\\d{2})$"));
    static const QRegularExpression monthDayYear(
        QStringLiteral("^([A-Za-z]{3,9})\\.?[ -]+(\\d{1,2}),?[ -]+(\\d{4})$"));
    static const QRegularExpression isoDate(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression slashDate(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));

    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;

    const QRegularExpressionMatch tm = timeRe.match(t);
    if (!tm.hasMatch())
        return std::nullopt;
    const QString datePart = tm.captured(1).trimmed();

    int y = 0, mo = 0, d = 0;
    QRegularExpressionMatch m;
    if ((m = dayMonthYear.match(datePart)).hasMatch()) {
        d = m.captured(1).toInt();
        mo = monthNumber(m.captured(2));
        y = fullYear(m.captured(3));
    } else if ((m = monthDayYear.match(datePart)).hasMatch()) {
        mo = monthNumber(m.captured(1));
        d = m.captured(2).toInt();
        y = m.captured(3).toInt();
    } else if ((m = isoDate.match(datePart)).hasMatch()) {
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
    } else if ((m = slashDate.match(datePart)).hasMatch()) {
        mo = m.captured(1).toInt();
        d = m.captured(2).toInt();
        y = m.captured(3).toInt();
    } else {
        return std::nullopt;
    }

    const QDate date(y, mo, d);
    if (mo == 0 || !date.isValid())
        return std::nullopt;

    QTime time(0, 0, 0);
    if (tm.hasCaptured(2)) {
        const int h = tm.captured(2).toInt();
        const int mi = tm.captured(3).toInt();
        const int s = tm.hasCaptured(4) ? tm.captured(4).toInt() : 0;
        if (h > 23 || mi > 59 || s > 59)
            return std::nullopt;
        time = QTime(h, mi, s);
    }
    return QDateTime(date, time, Qt::UTC);
}

QString formatDateTime(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLocale::c().monthName(d.month(), QLocale::ShortFormat))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

// Shift, add the seconds, and round to the minute at 30 seconds while keeping the seconds
// themselves (10:59:45 becomes 11:00:45).
void shiftAndRound(const QDateTime& source, qint64 shiftSecs, double seconds,
                   QString& resultDate, int& resultMinute)
{
    // Anything beyond a few years of seconds is no time offset, just a broken value.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1.0e8)
        seconds = 0.0;
    QDateTime r = source.addSecs(shiftSecs).addMSecs(qRound64(seconds * 1000.0));
    if (r.time().second() >= 30)
        r = r.addSecs(60);
    resultMinute = r.time().minute();
    resultDate = formatDateTime(r);
}

}  // namespace

void ConvertPstToUtc(const QString& source, QString& resultDate, int& resultMinute, double seconds)
{
    resultDate.clear();
    resultMinute = 0;
    const std::optional<QDateTime> dt = parseDateTime(source);
    if (!dt)
        return;
    shiftAndRound(*dt, kPstOffsetSecs, seconds, resultDate, resultMinute);
}

void ConvertUtcToPst(QString& resultDate, QString& sourceUtc, int& resultMinute, double seconds)
{
    resultDate.clear();
    resultMinute = 0;
    const std::optional<QDateTime> dt = parseDateTime(sourceUtc);
    if (!dt)
        return;  // the source keeps its text: nothing to rewrite it from
    shiftAndRound(*dt, -kPstOffsetSecs, seconds, resultDate, resultMinute);
    sourceUtc = formatDateTime(*dt);
}

}  // namespace skev
