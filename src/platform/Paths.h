#pragma once
#include <QString>

// The program builds paths the way the crew's Windows workstation spells them
// ("Q:\1802\LOGS\1802007.Log"). Only here, at the file-system boundary, do they become native.
namespace skev {

// Maps a program path to a native one: the drive letter through SKEV_DRIVES
// ("C=/home/crew/skev;Q=/mnt/cruise"; an unset letter maps to $HOME/skev/<letter>),
// "\" to "/", and each component to an existing entry of any letter case.
// Native absolute paths ("/mnt/cruise/...") keep their form; only the case matching applies.
QString nativePath(const QString& programPath);

// For tests: replace the drive map (same syntax as SKEV_DRIVES); an empty text reads the
// environment again.
void setDriveMap(const QString& map);

// The part of a program path after its last "\" or "/".
QString fileNameOf(const QString& programPath);

// True when a configured name is fit to be one component of a file name: no "\", "/", ":"
// and no "..". Names from the configuration never reach another folder.
bool isPlainFileName(const QString& name);

}  // namespace skev
