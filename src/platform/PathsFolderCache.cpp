#include "platform/PathsFolderCache.h"

#include <QFile>
#include <QMutexLocker>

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

QString join(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

#ifndef Q_OS_WIN

// Calls `take` with every entry name of the folder, in the order the file system gives them,
// until it returns false. Returns false when the folder cannot be read.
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

// ---- WatchedFolders -------------------------------------------------------------------------

WatchedFolders& WatchedFolders::instance()
{
    static WatchedFolders folders;
    return folders;
}

WatchedFolders::~WatchedFolders()
{
#ifdef Q_OS_LINUX
    if (notifier_ >= 0)
        ::close(notifier_);  // takes every watch with it
#endif
}

std::optional<QString> WatchedFolders::find(const QString& folder, const QString& name, bool& known)
{
    known = false;
#ifdef Q_OS_LINUX
    QMutexLocker lock(&mutex_);
    applyChanges();
    const Folder* f = listed(folder);
    if (!f)
        return std::nullopt;
    known = true;
    const auto it = f->names.constFind(name.toCaseFolded());
    if (it == f->names.constEnd() || it->isEmpty())
        return std::nullopt;
    return it->first();
#else
    Q_UNUSED(folder);
    Q_UNUSED(name);
    return std::nullopt;
#endif
}

// The folder's listing, read now when there is none; null when the folder is not watched.
WatchedFolders::Folder* WatchedFolders::listed(const QString& folder)
{
#ifdef Q_OS_LINUX
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return nullptr;
    auto it = folders_.find(folder);
    if (it != folders_.end()) {
        if (it->device == quint64(st.st_dev) && it->inode == quint64(st.st_ino))
            return &*it;
        // Another folder answers to that name now (moved in, or mounted over): read it afresh.
        const int watch = watchOf_.value(folder, -1);
        if (watch >= 0) {
            ::inotify_rm_watch(notifier_, watch);
            forget(watch);
        }
        unwatchable_.remove(folder);
    }
    if (noNotifier_ || unwatchable_.contains(folder))
        return nullptr;
    if (!onLocalDisk(folder)) {
        unwatchable_.insert(folder);
        return nullptr;
    }
    if (notifier_ < 0) {
        notifier_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (notifier_ < 0) {
            noNotifier_ = true;
            return nullptr;
        }
    }
    // The watch comes first: a change made while the folder is being read is then reported
    // too, and applying it again does no harm.
    const int watch = ::inotify_add_watch(
        notifier_, QFile::encodeName(folder).constData(),
        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF
            | IN_ONLYDIR);
    // Two spellings of one folder (a link) share a watch; the second is not kept, rather than
    // let one of them go stale.
    if (watch < 0 || watches_.contains(watch)) {
        unwatchable_.insert(folder);
        return nullptr;
    }
    Folder f;
    f.device = quint64(st.st_dev);
    f.inode = quint64(st.st_ino);
    const bool read = readFolder(folder, [&f](const QString& entry) {
        QStringList& same = f.names[entry.toCaseFolded()];
        if (!same.contains(entry))
            same.append(entry);
        return true;
    });
    if (!read) {
        ::inotify_rm_watch(notifier_, watch);
        return nullptr;
    }
    watches_.insert(watch, folder);
    watchOf_.insert(folder, watch);
    return &*folders_.insert(folder, std::move(f));
#else
    Q_UNUSED(folder);
    return nullptr;
#endif
}

void WatchedFolders::forget(int watch)
{
    const QString folder = watches_.take(watch);
    if (folder.isEmpty())
        return;
    watchOf_.remove(folder);
    folders_.remove(folder);
}

void WatchedFolders::applyChanges()
{
#ifdef Q_OS_LINUX
    if (notifier_ < 0)
        return;
    alignas(inotify_event) char buffer[16384];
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
                // Notices were lost: no listing is known to be whole any more.
                for (auto w = watches_.cbegin(); w != watches_.cend(); ++w)
                    ::inotify_rm_watch(notifier_, w.key());
                watches_.clear();
                watchOf_.clear();
                folders_.clear();
                continue;
            }
            if (e->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                if (!(e->mask & IN_IGNORED))
                    ::inotify_rm_watch(notifier_, e->wd);
                forget(e->wd);
                continue;
            }
            const auto folder = watches_.constFind(e->wd);
            if (folder == watches_.constEnd() || e->len == 0)
                continue;
            const auto f = folders_.find(*folder);
            if (f == folders_.end())
                continue;
            const QString entry = QFile::decodeName(e->name);
            QStringList& same = f->names[entry.toCaseFolded()];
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

// ---- FoundNames -----------------------------------------------------------------------------

std::optional<QString> FoundNames::find(const QString& folder, const QString& name)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    Q_UNUSED(name);
    return std::nullopt;
#else
    const QString key = folder + QLatin1Char('/') + name.toCaseFolded();
    const auto it = found_.constFind(key);
    if (it != found_.constEnd() && exists(join(folder, *it)))
        return *it;
    const std::optional<QString> found = scanFolderFor(folder, name);
    if (found)
        found_.insert(key, *found);
    else
        found_.remove(key);
    return found;
#endif
}

}  // namespace skev
