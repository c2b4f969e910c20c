#pragma once
#include <QString>

// Why a file cannot be written, as far as this computer can tell: the cause of a failed save
// that another program (the office) reports only in its own codes.
namespace skev {

enum class WriteProblem {
    None,           // nothing here keeps the file from being written
    DiskFull,
    NoPermission,
    ReadOnlyDrive,
};

// Tries what writing the file of that program path would need: the file itself, when it is
// there, and a probe of `bytes` bytes in the nearest folder of its path that exists (a save may
// make the missing ones), removed at once.
WriteProblem probeWrite(const QString& programPath, qint64 bytes);

// The problem an error number of the system stands for; None when it is none of them.
WriteProblem writeProblemOf(int error);

// The crew's words: "disk full", "no permission", "the drive is read-only"; "" for None.
QString writeProblemText(WriteProblem problem);

}  // namespace skev
