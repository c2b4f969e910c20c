#pragma once
#include "common/TextTable.h"
#include <QString>
#include <QStringList>

namespace skev {

class Prompts;

// Adds fill characters until the text is width characters long; a longer text is never cut.
// side "L" (or empty) or "R", any case; fill "0" for zeros, "S", " " or empty for blanks.
// A side or fill that is none of these leaves the text as it is.
void PadText(QString& text, int width, const QString& side, const QString& fill);
QString padded(QString text, int width, const QString& side, const QString& fill);

// Cuts a comma-separated line into table(row, 0..32), trimming every field but the last.
void ParseCsvLine(const QString& line, TextTable& table, int row, Prompts& prompts);

// Cuts text at the separator into fields(0..maxFields-1), trimming every field but the last.
void SplitFields(const QString& text, TextList& fields, QChar separator, int maxFields,
                 Prompts& prompts);

// Cuts a line at commas into fields(index), fields(index+1), ..., dropping every blank;
// index ends at the last field written.
void SplitCsvNoSpaces(const QString& line, TextList& fields, int& index);

// The non-blank lines of a list file, as read; "Can't find ..." when it is missing, "Can't read "
// and the path when it is there but cannot be read (a folder). Stores at most target.size()
// lines; the cells after the last line keep what they held.
void ReadListFile(const QString& path, TextList& target, Prompts& prompts);

// The counting lines of a list file (non-blank after trimming, kept as read); false when the
// file is missing or cannot be read.
bool readListLines(const QString& path, QStringList& lines);

}  // namespace skev
