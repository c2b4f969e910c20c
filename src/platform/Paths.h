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

// Keeps what the case-blind look-ups find for as long as it lives: one save or one load opens
// one. Each folder they go through is then read at most once while nothing changes in it, and
// nothing created, renamed or removed since is ever hidden (see FolderCache). Scopes opened
// while one is open on the same thread share it; look-ups on other threads do not see it.
// watchFolders false treats every folder as a network folder (tests).
class PathLookupScope {
public:
    explicit PathLookupScope(bool watchFolders = true);
    ~PathLookupScope();
    PathLookupScope(const PathLookupScope&) = delete;
    PathLookupScope& operator=(const PathLookupScope&) = delete;

private:
    bool owner_ = false;
};

// For tests: replace the drive map (same syntax as SKEV_DRIVES); an empty text reads the
// environment again.
void setDriveMap(const QString& map);

// The part of a program path after its last "\" or "/".
QString fileNameOf(const QString& programPath);

// True when a configured name is fit to be one component of a file name: no "\", "/", ":"
// and no "..". Names from the configuration never reach another folder.
bool isPlainFileName(const QString& name);

}  // namespace skev
