#pragma once

#include <QDateTime>
#include <QString>

namespace skev {

// Local time on board is Pacific Standard Time all year: UTC minus 8 hours,
// never daylight saving, whatever the machine's own time zone says.
// Dates come out as "DD-MMM-YYYY" (English month names), times as "HH:MM:SS".

// Local date-time text to UTC (plus 8 hours), rounded to the minute at 30
// seconds. `seconds` is added before rounding. On success resultDate holds
// "DD-MMM-YYYY HH:MM:SS" and resultMinute the UTC minute (0-59). A text that
// does not parse leaves resultDate empty and resultMinute 0.
void ConvertPstToUtc(const QString& source, QString& resultDate, int& resultMinute, double seconds);

// UTC date-time text (sourceUtc) to local (minus 8 hours), rounded the same
// way. Same result rules as ConvertPstToUtc.
void ConvertUtcToPst(QString& resultDate, QString& sourceUtc, int& resultMinute, double seconds);

// The date-time forms the conversions read: the program's own "05-Mar-2018 17:20:10", the CTD
// software's "Mar 05 2018 17:20:10" and the usual numeric forms ("2018-03-05", "03/05/2018"),
// with the time left out (midnight) or without its seconds. The result is a plain wall-clock
// value held as UTC; invalid when the text is no date-time. The work is linear in the text, and
// a text longer than any CTD line can be (1000 characters once its outer blanks are gone) is
// no date-time.
QDateTime ParseDateTimeText(const QString& text);

// "DD-MMM-YYYY HH:MM:SS"; the empty text for an invalid value.
QString FormatDateTimeText(const QDateTime& dateTime);

// What ConvertPstToUtc's text names, as a value: local + 8 hours + seconds, rounded to the
// minute at 30 seconds, in whole seconds. Invalid for an invalid value.
QDateTime PstToUtc(const QDateTime& local, double seconds);

} // namespace skev
