#pragma once
#include "common/TextTable.h"
#include <QString>
#include <QStringList>

namespace skev {

class Prompts;

// The non-blank lines of a list file, as read; "Can't find ..." when it is missing, "Can't read "
// and the path when it is there but cannot be read (a folder). Stores at most target.size()
// lines; the cells after the last line keep what they held.
void ReadListFile(const QString& path, TextList& target, Prompts& prompts);

// The counting lines of a list file (non-blank after trimming, kept as read); false when the
// file is missing or cannot be read.
bool readListLines(const QString& path, QStringList& lines);

}  // namespace skev
