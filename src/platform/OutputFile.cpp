#include "platform/OutputFile.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace skev {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QByteArray encode(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();  // characters beyond Latin-1 become "?"
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

OutputFile::OutputFile() = default;

OutputFile::~OutputFile()
{
    rollback();
}

bool OutputFile::open(const QString& programPath, Mode mode, QString* error, const QString& backup)
{
    rollback();
    mode_ = mode;
    path_ = programPath;
    native_ = nativePath(programPath);
    const QFileInfo info(native_);
    priorSize_ = info.exists() ? info.size() : -1;
    if (info.isDir()) {
        setError(error, QStringLiteral("a folder has that name"));
        return false;
    }
    if (!QFileInfo(info.absolutePath()).isDir()) {
        // A missing folder usually means a drive that is not there; no folder is made here.
        const QString folder = programPath.left(programPath.size() - fileNameOf(programPath).size());
        setError(error, QStringLiteral("the folder %1 does not exist").arg(folder));
        return false;
    }

    if (mode == Mode::Append) {
        // Unbuffered: a failing write is seen at the write, not later at a close whose error
        // nobody reads.
        append_.setFileName(native_);
        if (!append_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            setError(error, append_.errorString());
            return false;
        }
        open_ = true;
        return true;
    }

    if (priorSize_ >= 0 && !info.isFile()) {
        // A device or other special file is written in place or not at all: its replacement
        // would be made beside it, in a folder that is not the program's.
        setError(error, QStringLiteral("it is not a plain file"));
        return false;
    }
    QByteArray old;
    if (priorSize_ >= 0 && mode == Mode::Extend) {
        QFile in(native_);
        if (!in.open(QIODevice::ReadOnly)) {
            setError(error, in.errorString());
            return false;
        }
        old = in.readAll();
        if (old.size() != priorSize_) {
            setError(error, QStringLiteral("cannot read the old file whole"));
            return false;
        }
    }
    if (priorSize_ >= 0 && !backup.isEmpty()) {
        if (!copyFile(programPath, backup, error))
            return false;
        backup_ = nativePath(backup);
    }
    // Unbuffered for the same reason as above; it also keeps QSaveFile from committing a
    // file whose last buffered bytes could not be written.
    replacement_ = std::make_unique<QSaveFile>(native_);
    if (!replacement_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(error, replacement_->errorString());
        replacement_.reset();
        if (!backup_.isEmpty())
            QFile::remove(backup_);
        backup_.clear();
        return false;
    }
    open_ = true;
    return old.isEmpty() || writeBytes(old, error);
}

bool OutputFile::write(const QStringList& lines, QString* error)
{
    return writeBytes(encode(lines), error);
}

bool OutputFile::writeBytes(const QByteArray& bytes, QString* error)
{
    if (!open_) {
        setError(error, QStringLiteral("the file is not open"));
        return false;
    }
    QFileDevice& device = mode_ == Mode::Append ? static_cast<QFileDevice&>(append_)
                                                : static_cast<QFileDevice&>(*replacement_);
    qint64 done = 0;
    while (done < bytes.size()) {
        // A write cut short (the disk filled up) returns what fitted; the next one names the
        // reason.
        const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            setError(error, device.errorString());
            rollback();
            return false;
        }
        done += n;
    }
    return true;
}

bool OutputFile::commit(QString* error)
{
    if (!open_) {
        setError(error, QStringLiteral("the file is not open"));
        return false;
    }
    if (mode_ == Mode::Append) {
        append_.close();
    } else if (!replacement_->commit()) {
        setError(error, replacement_->errorString());
        rollback();
        return false;
    }
    open_ = false;
    replacement_.reset();
    backup_.clear();  // the copy is now the only place of the old content: it stays
    return true;
}

void OutputFile::rollback()
{
    if (!open_)
        return;
    open_ = false;
    if (mode_ == Mode::Append) {
        append_.close();
        if (priorSize_ < 0)
            QFile::remove(native_);
        else
            QFile::resize(native_, priorSize_);
    }
    replacement_.reset();  // a QSaveFile destroyed uncommitted removes its new file
    if (!backup_.isEmpty())
        QFile::remove(backup_);  // the old file never left its place
    backup_.clear();
}

}  // namespace skev
