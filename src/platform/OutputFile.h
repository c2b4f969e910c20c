#pragma once
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace skev {

// One output file, held open from the moment a step opens it until its lines are in place,
// that never leaves the file half-changed when a write fails (a full disk, a drive that goes
// away) or the work is abandoned. Lines are Latin-1, each ended by CR LF; paths are program
// paths, mapped through nativePath().
//
// A new file beside the old one is named "<name>.skev-new-<process id>-<n>": one that a
// killed run left is removed by the first commit into its folder of a later run.
class OutputFile {
public:
    enum class Mode {
        // Lines go to the end of the file, which is created when missing. A failed write or a
        // rollback cuts the file back to its old length, or removes the file it created.
        Append,
        // Lines go to a new file beside the old one, which commit() moves into place whole:
        // until then, and after a failure or rollback, the old file is as it was.
        Replace,
        // As Replace, the new file starting with the old one's bytes: an append that is seen
        // whole or not at all.
        Extend,
    };

    OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();  // rolls back what was not committed

    // Opens the file; false with an error text when it cannot be (nothing is then changed).
    // backup (Replace and Extend): an existing file is first copied under that name, which must
    // be free; a rollback removes the copy. A file already open is rolled back first.
    bool open(const QString& programPath, Mode mode, QString* error = nullptr,
              const QString& backup = QString());
    bool isOpen() const { return open_; }
    bool created() const { return priorSize_ < 0; }  // the file did not exist before open
    QString path() const { return path_; }

    // Returns false with an error text when not every byte could be written; the file is then
    // rolled back at once.
    bool write(const QStringList& lines, QString* error = nullptr);
    bool writeBytes(const QByteArray& bytes, QString* error = nullptr);  // as they are
    // Puts the lines in place for good: Append's file is closed, Replace's and Extend's new
    // file is synced to the disk and moved over the old one; that is done off the windows'
    // thread, which waits for it in the event loop (runOffWindowThread). Returns false (and
    // rolls back) when that fails.
    bool commit(QString* error = nullptr);
    // Closes the file and undoes what was done to it since open (see Mode).
    void rollback();

private:
    Mode mode_ = Mode::Append;
    bool open_ = false;
    QString path_;
    QString native_;
    qint64 priorSize_ = -1;
    QString backup_;  // native name of the copy this open made, removed on rollback
    QFile append_;
    QString target_;  // native file that the replacement takes the place of (a link's target)
    std::unique_ptr<QFile> replacement_;  // the new content, beside the target
};

}  // namespace skev
