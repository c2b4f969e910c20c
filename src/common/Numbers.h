#pragma once
#include <QString>

// The number conversions every reader and writer leans on, in one place.
namespace skev {

// The number at the start of a text, 0 when there is none ("12abc" -> 12, " -3.5" -> -3.5,
// "abc" -> 0, "1.5E2" -> 150, "2D3" -> 2000). Leading blanks and tabs are skipped; an inner
// blank ends the number. A value too large for a double gives 0.
double numericValue(const QString& text);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), clamped to
// the 16-bit range the station keys are kept in.
int roundHalfEven(double value);

// Returns true when the text (trimmed) is a whole number 0-999, the only thing that may become a
// station key and so part of a file name.
bool isStationNumber(const QString& text);

// Digit-pattern formatting: "000", "00", "0.0", "0.00", "0.000", "00.000", "00.0000",
// "0.00000", "#0.000", "##0.0", "##0". "0" forces a digit, "#" shows one only when needed;
// the decimals round half away from zero; a negative value gets its "-" in front.
QString formatNumber(double value, const QString& pattern);

// A number as text with a leading blank for a sign that is not "-" (" 7", "-7", " 0.5").
QString numberText(double value);

// Upper case, and trimming of blanks only (not tabs or other white space).
QString upper(const QString& text);
QString trimBlanks(const QString& text);

}  // namespace skev
