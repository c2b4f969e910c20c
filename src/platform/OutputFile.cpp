#include "platform/OutputFile.h"

#include "platform/OffWindowThread.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WorkLeftovers.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <unistd.h>
#endif

namespace skev {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The field of a comma-separated line that holds position i: what the crew typed somewhere.
QString fieldAround(const QString& line, qsizetype i)
{
    const qsizetype start = line.lastIndexOf(QLatin1Char(','), i) + 1;
    qsizetype end = line.indexOf(QLatin1Char(','), i);
    if (end < 0)
        end = line.size();
    return line.mid(start, end - start).trimmed();
}

// The lines as the file's bytes. A character without a byte is never written as "?": the file
// would silently hold another text than the one on screen. Such lines give false and the text
// that holds the character.
bool encode(const QStringList& lines, QByteArray& bytes, QString* error)
{
    for (const QString& line : lines) {
        if (const qsizetype i = firstUnstorableChar(line); i >= 0) {
            const qsizetype width = line.at(i).isHighSurrogate() ? 2 : 1;
            setError(error, QStringLiteral("\"%1\" holds \"%2\", a character this file cannot store")
                                .arg(fieldAround(line, i), line.mid(i, width)));
            return false;
        }
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return true;
}

// A new copy as a killed run leaves it beside its file.
const QRegularExpression& leftoverCopy()
{
    static const QRegularExpression name(QStringLiteral("^.+\\.skev-new-([0-9]+)-[0-9]+$"));
    return name;
}

std::atomic<quint32> copiesMade{0};

// Creates the new file beside target, under a name no file has; private: only its owner may
// read it until it has the old file's permissions. Unbuffered, as the appends are: every byte
// has reached the file, or failed to, before it is moved into place.
bool createBeside(QFile& file, const QString& target, bool isPrivate, QString* error)
{
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(target + QStringLiteral(".skev-new-") + workProcessId()
                         + QLatin1Char('-') + QString::number(++copiesMade));
        if (isPrivate ? file.open(mode, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                      : file.open(mode))
            return true;
        if (!QFileInfo::exists(file.fileName()))
            break;  // not a name taken by an earlier run's copy: the folder refuses
    }
    setError(error, file.errorString());
    return false;
}

// Asks the drive to hold what was written through the descriptor; empty when it does (or
// syncing is not a thing that file has).
QString syncToDisk(int fd)
{
#ifdef Q_OS_WIN
    if (!FlushFileBuffers(HANDLE(_get_osfhandle(fd))))
        return qt_error_string(int(GetLastError()));
#elif defined(Q_OS_DARWIN)
    if (::fsync(fd) != 0 && errno != EINVAL)
        return qt_error_string(errno);
#else
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return qt_error_string(errno);
#endif
    return QString();
}

// Moves the file over `to` in one step; empty when done.
QString renameOver(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    if (!MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
                     reinterpret_cast<const wchar_t*>(to.utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return qt_error_string(int(GetLastError()));
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return qt_error_string(errno);
#endif
    return QString();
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
    if (priorSize_ >= 0 && !info.isWritable()) {
        setError(error, QStringLiteral("the file is read-only"));
        return false;
    }
    // A link stays a link: the file it points to takes the new content.
    target_ = priorSize_ >= 0 && info.isSymLink() ? info.canonicalFilePath() : native_;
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
    replacement_ = std::make_unique<QFile>();
    if (!createBeside(*replacement_, target_, priorSize_ >= 0, error)) {
        replacement_.reset();
        if (!backup_.isEmpty())
            QFile::remove(backup_);
        backup_.clear();
        return false;
    }
    if (priorSize_ >= 0)
        replacement_->setPermissions(info.permissions());
    open_ = true;
    return old.isEmpty() || writeBytes(old, error);
}

bool OutputFile::write(const QStringList& lines, QString* error)
{
    QByteArray bytes;
    if (!encode(lines, bytes, error)) {
        rollback();
        return false;
    }
    return writeBytes(bytes, error);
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
    } else {
        // The disk's part, which a slow drive or a network share can make long: the windows
        // are served meanwhile, and nothing else happens until the file is in place or not.
        QFile& file = *replacement_;
        const QString& target = target_;
        QString failed;
        runOffWindowThread([&file, &target, &failed] {
            failed = syncToDisk(file.handle());
            file.unsetError();
            file.close();
            if (failed.isEmpty() && file.error() != QFileDevice::NoError)
                failed = file.errorString();
            if (failed.isEmpty())
                failed = renameOver(file.fileName(), target);
            removeLeftoversOnce(QFileInfo(target).absolutePath(), leftoverCopy(),
                                [](const QString& path) {
                                    const QFileInfo copy(path);
                                    if (copy.isFile() && !copy.isSymLink())  // as made here
                                        QFile::remove(path);
                                });
        });
        if (!failed.isEmpty()) {
            setError(error, failed);
            rollback();
            return false;
        }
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
    if (replacement_) {
        replacement_->close();
        QFile::remove(replacement_->fileName());
        replacement_.reset();
    }
    if (!backup_.isEmpty())
        QFile::remove(backup_);  // the old file never left its place
    backup_.clear();
}

}  // namespace skev
