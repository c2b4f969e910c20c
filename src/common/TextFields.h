#pragma once
#include "common/TextTable.h"
#include <QString>
#include <QStringList>

namespace skev {

// Adds fill characters until the text is width characters long; a longer text is never cut.
// side "L" (or empty) or "R", any case; fill "0" for zeros, "S", " " or empty for blanks.
// A side or fill that is none of these leaves the text as it is.
void PadText(QString& text, int width, const QString& side, const QString& fill);
QString padded(QString text, int width, const QString& side, const QString& fill);

// Cuts a line at commas into fields(index), fields(index+1), ..., dropping every blank;
// index ends at the last field written.
void SplitCsvNoSpaces(const QString& line, TextList& fields, int& index);

}  // namespace skev
