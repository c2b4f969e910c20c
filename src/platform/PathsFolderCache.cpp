#include "platform/PathsFolderCache.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/inotify.h>
#include <sys/vfs.h>
#endif

namespace skev {

namespace {

#ifndef Q_OS_WIN

// Calls `take` with every entry name of the folder, in the order the file system gives them,
// until it returns false. False when the folder cannot be read.
template <typename Take>
bool readFolder(const QString& folder, Take take)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        const char* n = entry->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        if (!take(QFile::decodeName(n)))
            break;
    }
    ::closedir(dir);
    return true;
}

bool exists(const QString& nativePath)
{
    struct stat st;
    return ::stat(QFile::encodeName(nativePath).constData(), &st) == 0;
}

#endif

QString join(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

#ifdef Q_OS_LINUX
// File systems whose changes all pass through this machine's kernel, so a watch sees every one.
bool onLocalDisk(const QString& folder)
{
    struct statfs fs;
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:      // ext2, ext3, ext4
    case 0x58465342UL:  // xfs
    case 0x9123683EUL:  // btrfs
    case 0x01021994UL:  // tmpfs
    case 0x858458F6UL:  // ramfs
    case 0x794C7630UL:  // overlayfs
    case 0xF2F52010UL:  // f2fs
    case 0x2FC12FC1UL:  // zfs
    case 0x3153464AUL:  // jfs
    case 0x52654973UL:  // reiserfs
        return true;
    default:
        return false;  // nfs, smb, fuse and the like
    }
}
#endif

}  // namespace

std::optional<QString> scanFolderFor(const QString& folder, const QString& name)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    Q_UNUSED(name);
    return std::nullopt;
#else
    std::optional<QString> found;
    readFolder(folder, [&](const QString& entry) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            return true;
        found = entry;
        return false;
    });
    return found;
#endif
}

FolderCache::FolderCache(bool watchFolders) : watchFolders_(watchFolders) {}

FolderCache::~FolderCache()
{
#ifdef Q_OS_LINUX
    if (notifier_ >= 0)
        ::close(notifier_);  // takes every watch with it
#endif
}

std::optional<QString> FolderCache::find(const QString& folder, const QString& name)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    Q_UNUSED(name);
    return std::nullopt;
#else
    applyChanges();
    Folder& f = listed(folder);
    const QString key = name.toCaseFolded();
    if (f.watch >= 0) {
        // Every change since the listing is in it: what it lacks is not there.
        const QStringList entries = f.names.value(key);
        return entries.isEmpty() ? std::nullopt : std::optional<QString>(entries.first());
    }
    // Unwatched: a name found before is used while it is still there, anything else is looked
    // for in the folder itself, so a file made or removed since is never missed.
    QStringList& entries = f.names[key];
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (exists(join(folder, entries.at(i))))
            return entries.at(i);
        entries.removeAt(i--);
    }
    const std::optional<QString> found = scanFolderFor(folder, name);
    if (found)
        entries.append(*found);
    return found;
#endif
}

FolderCache::Folder& FolderCache::listed(const QString& folder)
{
    auto it = folders_.find(folder);
    if (it != folders_.end())
        return *it;
    Folder& f = folders_[folder];
#ifndef Q_OS_WIN
    // The watch comes first: a change made while the folder is being read is then reported
    // too, and applying it again does no harm.
    if (startWatching(folder, f)) {
        const bool read = readFolder(folder, [&f](const QString& entry) {
            QStringList& same = f.names[entry.toCaseFolded()];
            if (!same.contains(entry))
                same.append(entry);
            return true;
        });
        if (!read) {
            forget(f.watch);
            f.names.clear();
        }
    }
#endif
    return f;
}

bool FolderCache::startWatching(const QString& folder, Folder& f)
{
#ifdef Q_OS_LINUX
    if (!watchFolders_ || !onLocalDisk(folder))
        return false;
    if (notifier_ < 0)
        notifier_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notifier_ < 0)
        return false;
    const int watch = ::inotify_add_watch(
        notifier_, QFile::encodeName(folder).constData(),
        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF
            | IN_ONLYDIR);
    if (watch < 0)
        return false;
    // Two spellings of one folder (a link) share a watch; the second keeps no listing of its
    // own rather than let one of them go stale.
    if (watched_.contains(watch))
        return false;
    f.watch = watch;
    watched_.insert(watch, folder);
    return true;
#else
    Q_UNUSED(folder);
    Q_UNUSED(f);
    return false;
#endif
}

void FolderCache::forget(int watch)
{
    const QString folder = watched_.take(watch);
    if (folder.isEmpty())
        return;
    auto it = folders_.find(folder);
    if (it != folders_.end()) {
        // Unwatched from now on: its names are checked before use, like a network folder's.
        it->watch = -1;
    }
}

void FolderCache::applyChanges()
{
#ifdef Q_OS_LINUX
    if (notifier_ < 0)
        return;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(notifier_, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return;  // EAGAIN: nothing more has changed
        }
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + e->len);
            if (e->mask & IN_Q_OVERFLOW) {
                // Changes were lost: no listing can be trusted to be whole any more.
                const QList<int> watches = watched_.keys();
                for (int w : watches)
                    forget(w);
                continue;
            }
            if (e->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                forget(e->wd);
                continue;
            }
            const auto folder = watched_.constFind(e->wd);
            if (folder == watched_.constEnd() || e->len == 0)
                continue;
            const QString entry = QFile::decodeName(e->name);
            QStringList& same = folders_[*folder].names[entry.toCaseFolded()];
            if (e->mask & (IN_CREATE | IN_MOVED_TO)) {
                if (!same.contains(entry))
                    same.append(entry);
            } else if (e->mask & (IN_DELETE | IN_MOVED_FROM)) {
                same.removeAll(entry);
            }
        }
    }
#endif
}

}  // namespace skev
