#pragma once
#include <QHash>
#include <QString>

#include <optional>

namespace skev {

class SampleLog;

// The DIC/pH bottle numbers a station's bottles hold (column 12, "41" or "41/42" for two).

// The counter of the bottles handed out (configuration line 19) counts whole numbers from 0
// to this; a longer number in a cell (a scanned label) is no count and is never counted on from.
inline constexpr qint64 kMaxDicNumber = 999999999;

// The text, trimmed, as a count the counter can take: a whole number of digits only, from 0 to
// kMaxDicNumber; nothing for anything else ("41.5", "lost", a 16-digit label).
std::optional<qint64> DicCounterValue(const QString& text);

// A bottle number as the cells and the configuration hold it: decimal, without blanks.
QString DicNumberText(double number);

// The last bottle number of a cell: "41/42" (two samples) gives "42", trimmed.
QString LastDicNumber(const QString& cell);

// Every number written in the bottles' DIC/pH cells, with the first bottle row holding it;
// notes typed there are no numbers. The bottle `exceptRow` is left out (the one about to be
// written).
QHash<double, int> HeldDicNumbers(const SampleLog& g, int exceptRow = -1);

// The first number after `after` (after + 1, + 2, ...) that is not held: a counter set back to
// renumber never hands out a bottle number already drawn on the station. Nothing when counting
// on from `after` would leave the counter's range (kMaxDicNumber), so the search always ends.
std::optional<double> NextFreeDicNumber(const QHash<double, int>& held, double after);
std::optional<double> NextFreeDicNumber(const SampleLog& g, double after);

// The highest count the bottles hold, of those the counter can take (DicCounterValue).
std::optional<qint64> HighestDicNumber(const SampleLog& g);

}  // namespace skev
