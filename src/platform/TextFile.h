#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Single-byte (Latin-1) text files with CR LF line ends, as the laboratories' programs expect.
// Every function takes a program path and maps it through nativePath().
namespace skev {

bool fileExists(const QString& path);   // a file (not a folder) of that name exists
bool folderExists(const QString& path);

// Every line of the file, CR LF or LF ends removed; nullopt when it cannot be opened.
std::optional<QStringList> readLines(const QString& path);

// Writes each line followed by CR LF. Replace creates the file anew, Append adds to its end
// (creating it when missing). False when the file cannot be written; an error text is set.
enum class WriteMode { Replace, Append };
bool writeLines(const QString& path, const QStringList& lines, WriteMode mode,
                QString* error = nullptr);

// Whole-file rewrite for files that keep no backup of their own: a crash leaves either the old
// file or the new one, never half of it.
bool writeLinesAtomic(const QString& path, const QStringList& lines, QString* error = nullptr);

bool renameFile(const QString& from, const QString& to, QString* error = nullptr);
bool removeFile(const QString& path);

// Files of a folder whose names match a wildcard pattern ("*.log"), letter case ignored.
QStringList filesMatching(const QString& folder, const QString& pattern);

}  // namespace skev
