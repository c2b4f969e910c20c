#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What one save or load has learned of the folders its case-blind look-ups went through, so a
// folder of a thousand stations is read once rather than for every name that is spelt in
// another case than on disk.
namespace skev {

class FolderCache {
public:
    // watchFolders: a folder on a local disk is watched for changes (Linux inotify) from the
    // moment it is first listed, so its listing stays exact and a name it lacks is known to be
    // missing. A folder that cannot be watched (a network share, whose changes come from other
    // machines, or no watch to be had) keeps only the names it was found to hold: each is
    // checked by a stat before it is used, and a name not among them is looked for afresh.
    explicit FolderCache(bool watchFolders);
    ~FolderCache();
    FolderCache(const FolderCache&) = delete;
    FolderCache& operator=(const FolderCache&) = delete;

    // The entry of `folder` (native, existing) that `name` means without regard to letter
    // case; nullopt when it has none. Asked only after the exact name was not found.
    std::optional<QString> find(const QString& folder, const QString& name);

private:
    struct Folder {
        QHash<QString, QStringList> names;  // case-folded name -> entries, in listing order
        int watch = -1;                     // the folder's watch; -1: its listing is not kept whole
    };

    Folder& listed(const QString& folder);
    bool startWatching(const QString& folder, Folder& f);
    void applyChanges();
    void forget(int watch);

    bool watchFolders_;
    int notifier_ = -1;
    QHash<QString, Folder> folders_;
    QHash<int, QString> watched_;
};

// The first entry of `folder` that `name` means without regard to letter case, found by reading
// the folder (unsorted) only as far as that entry; nullopt when there is none.
std::optional<QString> scanFolderFor(const QString& folder, const QString& name);

}  // namespace skev
