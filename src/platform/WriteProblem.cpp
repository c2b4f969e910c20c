#include "platform/WriteProblem.h"

#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace skev {

namespace {

#ifndef Q_OS_WIN
// Creates, fills and removes a file of `bytes` bytes in the folder; returns the error number
// that stopped it, 0 when none did.
int probeFolder(const QString& folder, qint64 bytes)
{
    const QString name = folder + QStringLiteral("/.skev-write-probe-%1")
                                      .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    const QByteArray path = QFile::encodeName(name);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return errno;
    int failed = 0;
    const QByteArray block(4096, '\0');
    for (qint64 left = bytes; left > 0 && failed == 0;) {
        const ssize_t n = ::write(fd, block.constData(), size_t(qMin<qint64>(left, block.size())));
        if (n < 0)
            failed = errno;
        else
            left -= n;
    }
    // A network drive may tell of a full disk only when the file is closed.
    if (::close(fd) != 0 && failed == 0)
        failed = errno;
    ::unlink(path.constData());
    return failed;
}
#endif

}  // namespace

WriteProblem probeWrite(const QString& programPath, qint64 bytes)
{
#ifdef Q_OS_WIN
    Q_UNUSED(programPath);
    Q_UNUSED(bytes);
    return WriteProblem::None;
#else
    const QString native = nativePath(programPath);
    const QByteArray file = QFile::encodeName(native);
    if (::access(file.constData(), F_OK) == 0 && ::access(file.constData(), W_OK) != 0)
        return writeProblemOf(errno);
    QString folder = QFileInfo(native).path();
    while (!QFileInfo(folder).isDir()) {
        const QString up = QFileInfo(folder).path();
        if (up == folder)
            return WriteProblem::None;
        folder = up;
    }
    return writeProblemOf(probeFolder(folder, bytes));
#endif
}

WriteProblem writeProblemOf(int error)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:  // no room for a file of that size, as the crew sees it
        return WriteProblem::DiskFull;
    case EACCES:
    case EPERM:
        return WriteProblem::NoPermission;
    case EROFS:
        return WriteProblem::ReadOnlyDrive;
    default:
        return WriteProblem::None;
    }
}

QString writeProblemText(WriteProblem problem)
{
    switch (problem) {
    case WriteProblem::DiskFull:
        return QStringLiteral("disk full");
    case WriteProblem::NoPermission:
        return QStringLiteral("no permission");
    case WriteProblem::ReadOnlyDrive:
        return QStringLiteral("the drive is read-only");
    case WriteProblem::None:
        break;
    }
    return QString();
}

}  // namespace skev
