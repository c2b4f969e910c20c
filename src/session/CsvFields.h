#pragma once
#include "common/TextTable.h"
#include <QChar>
#include <QString>

namespace skev {

class Prompts;

// Cuts a comma-separated line into table(row, 0..32), trimming every field but the last.
void ParseCsvLine(const QString& line, TextTable& table, int row, Prompts& prompts);

// Cuts text at the separator into fields(0..maxFields-1), trimming every field but the last.
void SplitFields(const QString& text, TextList& fields, QChar separator, int maxFields,
                 Prompts& prompts);

}  // namespace skev
