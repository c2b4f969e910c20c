#pragma once
#include <QString>

namespace skev {

class SampleLog;

// The DIC/pH bottle numbers a station's bottles hold (column 12, "41" or "41/42" for two).

// The last bottle number of a cell: "41/42" (two samples) gives "42", trimmed.
QString LastDicNumber(const QString& cell);

// The first number after `after` (after + 1, + 2, ...) that no bottle of the grid holds: a
// counter set back to renumber never hands out a bottle number already drawn on the station.
double NextFreeDicNumber(const SampleLog& g, double after);

}  // namespace skev
