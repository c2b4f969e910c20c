#pragma once
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// What the case-blind look-ups learn of the folders they go through, so a folder of a thousand
// stations is not read again for every name spelt in another case than on disk, or missing.
namespace skev {

// The entries of folders on this machine's disks, each folder read once and then kept up to
// date by the kernel's change notices (Linux inotify) for as long as the program runs: a file
// made, renamed or removed by anyone is in the next answer, so a name missing from the listing
// is missing from the folder. A folder that is moved, removed or mounted over is read afresh.
// Folders whose changes can come from other machines (network shares) are not kept here.
class WatchedFolders {
public:
    static WatchedFolders& instance();
    ~WatchedFolders();

    // The entry of `folder` (native) that `name` means without regard to letter case. known is
    // false when the folder is not watched: the caller then has to look for itself.
    std::optional<QString> find(const QString& folder, const QString& name, bool& known);

private:
    WatchedFolders() = default;
    struct Folder {
        QHash<QString, QStringList> names;  // case-folded name -> entries, in listing order
        quint64 device = 0, inode = 0;      // the folder the listing is of
    };
    Folder* listed(const QString& folder);
    void applyChanges();
    void forget(int watch);

    QMutex mutex_;
    int notifier_ = -1;
    bool noNotifier_ = false;  // the kernel gave none: nothing is watched
    QHash<QString, Folder> folders_;
    QHash<int, QString> watches_;
    QHash<QString, int> watchOf_;
    QSet<QString> unwatchable_;
};

// What one save or load found in folders that are not watched: the entry a name meant, used
// again while a stat shows it is still there. A name not found, or found no more, is looked for
// in the folder itself, so nothing made since is missed.
class FoundNames {
public:
    std::optional<QString> find(const QString& folder, const QString& name);

private:
    QHash<QString, QString> found_;  // folder + "/" + case-folded name -> entry
};

// The first entry of `folder` that `name` means without regard to letter case, found by reading
// the folder (unsorted) only as far as that entry; nullopt when there is none.
std::optional<QString> scanFolderFor(const QString& folder, const QString& name);

}  // namespace skev
