#pragma once
#include <QString>

namespace skev {

class Prompts;

// What the crew said to a file the writer is about to write that exists already.
enum class Overwrite { Replace, Append, Cancel };

// "<path> exists! Do you want to overwrite? Y/N/Cancel (No will append)", title "File(s)
// Exist!": Yes replaces the file (the writer keeps its old content under a backup name), No
// appends to it, Cancel writes nothing.
Overwrite AskOverwriteOrAppend(Prompts& prompts, const QString& path);

}  // namespace skev
