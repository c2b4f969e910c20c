#pragma once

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

} // namespace skev
