#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Single-byte (Latin-1) text files with CR LF line ends, as the laboratories' programs expect.
// Every function takes a program path and maps it through nativePath().
namespace skev {

bool fileExists(const QString& path);   // a file (not a folder) of that name exists

// Where the text holds its first character that has no byte in these files (-1 when none):
// written, it would be stored as "?" and read back different.
qsizetype firstUnstorableChar(const QString& text);
inline bool isStorableText(const QString& text) { return firstUnstorableChar(text) < 0; }
bool folderExists(const QString& path);

// Every line of the file, CR LF or LF ends removed; nullopt when it cannot be opened.
std::optional<QStringList> readLines(const QString& path);

// Writes each line followed by CR LF. Returns false when the file cannot be written, or a line
// holds a character that is not storable (nothing is written then); an error text naming the
// file is set. Neither mode ever leaves a file half-written:
// - Replace: the new content is written beside the old file and moved into its place only
//   once every byte is on disk; a full disk, a failing drive or a crash leaves the old file.
// - Append: adds to the end, creating the file when missing; a write that fails cuts the file
//   back to where it began (or removes the file it created).
enum class WriteMode { Replace, Append };
bool writeLines(const QString& path, const QStringList& lines, WriteMode mode,
                QString* error = nullptr);

// The whole-file rewrite (Replace) by name, for files that keep no backup of their own.
bool writeLinesAtomic(const QString& path, const QStringList& lines, QString* error = nullptr);

// A copy of a file under a name that no file has; the copy appears whole or not at all.
bool copyFile(const QString& from, const QString& to, QString* error = nullptr);

// Makes the folders that path's file needs, when they lie inside the folder root and root
// exists (the program folder's own folders, never another drive's). Returns true when the
// file's folder exists afterwards.
bool makeFoldersWithin(const QString& root, const QString& path);

bool renameFile(const QString& from, const QString& to, QString* error = nullptr);
bool removeFile(const QString& path);

// Files of a folder whose names match a wildcard pattern ("*.log"), letter case ignored.
QStringList filesMatching(const QString& folder, const QString& pattern);

}  // namespace skev
