#pragma once
#include "common/TextTable.h"
#include <QString>
#include <QStringList>

// The CTD marker file (.mrk): a names line, then per closed bottle a "mark number" line and a
// line of sensor values in fixed-width columns found by their names.
namespace skev {

class Prompts;
struct Session;

// The marker file's kept lines (non-blank, at most kMrkLinesMax); "Can't read " and the path
// when it cannot be read.
bool ReadMrkLines(const QString& path, QStringList& kept, Prompts& prompts);

// Fills rows 1..24 of the import table from kept lines 2, 4, ... up to lastIndex: row n gets
// the two-character mark number (field 1), the mark time (2) and the sensor values (3..20).
// Marks numbered above 24 give "More than 24 markers..." and are dropped; marks numbered 0
// or not a number are skipped.
void ParseMrkLines(Session& session, const QStringList& lines, int lastIndex,
                   TextTable& importTable);

// The mark number of a mark line: the two characters before its first comma, and their
// value; 0 when the line has no room for them or they are not a number.
int markNumber(const QString& line, QString* numberText = nullptr);

}  // namespace skev
