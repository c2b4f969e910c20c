#pragma once
#include <QString>

// The program builds paths the way the crew's Windows workstation spells them
// ("Q:\1802\LOGS\1802007.Log"). Only here, at the file-system boundary, do they become native.
namespace skev {

// Maps a program path to a native one: the drive letter through SKEV_DRIVES
// ("C=/home/crew/skev;Q=/mnt/cruise"; an unset letter maps to $HOME/skev/<letter>),
// "\" to "/", and each component to an existing entry of any letter case. The path as written
// is tried first (one stat when it exists); a component missing in that spelling is looked for
// in its folder without regard to case, the first such entry winning.
// Native absolute paths ("/mnt/cruise/...") keep their form; only the case matching applies.
QString nativePath(const QString& programPath);

// The program path of a native one: a path in the folder a drive letter is mapped to gets that
// letter ("/mnt/cruise/2611/LOGS/x.log" gives "Q:\2611\LOGS\x.log"; the letter of the innermost
// such folder wins), so a file the crew picked is named as the program names its files. A path
// in no drive's folder stays as it is.
QString drivePath(const QString& nativePath);

// The folders a case-blind look-up reads are kept, so a folder is not read again for every
// name in it: folders on this machine's disks for the whole run, kept up to date by the
// kernel's change notices; and, while a scope is open (one save or one load opens one), the
// entries found in folders that cannot be watched (a network share), each checked by a stat
// before it is used again. Nothing made, renamed or removed since is ever hidden. Scopes opened
// while one is open on the same thread share it; other threads do not see it.
// watchedFolders false: within the scope no folder counts as watched (tests).
class PathLookupScope {
public:
    explicit PathLookupScope(bool watchedFolders = true);
    ~PathLookupScope();
    PathLookupScope(const PathLookupScope&) = delete;
    PathLookupScope& operator=(const PathLookupScope&) = delete;

private:
    bool owner_ = false;
};

// The folder that a drive map gives the letter, of any case; empty when the map does not name
// it. Entries are "letter=folder" separated by ";", with blanks allowed around the letter, the
// "=" and the ";" ("C = /home/crew/skev ; Q = /mnt/cruise"); the first entry of a letter counts.
QString mappedDriveFolder(const QString& map, QChar letter);

// The native folder of a drive letter: through SKEV_DRIVES (or the map set by a test), else
// $HOME/skev/<letter>. Empty on Windows, where the letter is the drive itself.
QString driveFolder(QChar letter);

// For tests: replace the drive map (same syntax as SKEV_DRIVES); an empty text reads the
// environment again.
void setDriveMap(const QString& map);

// The part of a program path after its last "\" or "/".
QString fileNameOf(const QString& programPath);

// Returns true when a configured name is fit to be one component of a file name: no "\", "/", ":"
// and no "..". Names from the configuration never reach another folder.
bool isPlainFileName(const QString& name);

}  // namespace skev
