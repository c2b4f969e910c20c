/*
 * Writes one output file so that it can be undone: open notes the old length before it touches the
 * file, write pushes lines through to it, and close keeps the result. An undo is possible only
 * while the file is still open.
 */
#include "export/ExportFile.h"

#include "platform/Paths.h"

#include <QFileInfo>

namespace skev {

bool ExportFile::open(const QString& programPath, Mode mode, QString* error)
{
    close();
    path_ = programPath;
    const QString native = nativePath(programPath);
    const QFileInfo info(native);
    // Taken before the open, which may create or cut the file. -1 means there was no file, while
    // an empty one gives 0.
    priorSize_ = info.isFile() ? info.size() : -1;
    if (info.isDir()) {
        if (error)
            *error = QStringLiteral("a folder has that name");
        return false;
    }
    if (!QFileInfo(info.absolutePath()).isDir()) {
        // A missing folder usually means a drive that is not there; no folder is ever made.
        if (error)
            *error = QStringLiteral("the folder %1 does not exist").arg(info.absolutePath());
        return false;
    }
    file_.setFileName(native);
    const QIODevice::OpenMode how = mode == Mode::Append
        ? QIODevice::WriteOnly | QIODevice::Append
        : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file_.open(how)) {
        if (error)
            *error = file_.errorString();
        return false;
    }
    return true;
}

bool ExportFile::write(const QStringList& lines, QString* error)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    // The flush brings out a write error that Qt's buffer would otherwise hold back until close.
    if (!file_.isOpen() || file_.write(bytes) != bytes.size() || !file_.flush()) {
        if (error)
            *error = file_.errorString();
        return false;
    }
    return true;
}

void ExportFile::close()
{
    if (file_.isOpen())
        file_.close();
}

void ExportFile::rollback()
{
    const bool wasOpen = file_.isOpen();
    close();
    if (!wasOpen)
        return;
    // A file of 500 bytes that grew to 620 is cut back to 500.
    if (priorSize_ < 0)
        file_.remove();
    else
        file_.resize(priorSize_);
}

}  // namespace skev
