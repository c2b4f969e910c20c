/*
 * Maps the program's C: and Q: onto a temporary directory and lets tests write, read and list
 * files there. Calls that take a program path resolve it with nativePath(), which depends on the
 * map set by the constructor, while files() and copyDemo() walk the temporary directory itself.
 * The map lives outside the object, so the destructor has to clear it.
 */
#include "support/TempDrives.h"

#include "platform/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace skev::test {

TempDrives::TempDrives()
{
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("C"));
    root.mkpath(QStringLiteral("Q"));
    // With the directory at /tmp/x the map reads C=/tmp/x/C;Q=/tmp/x/Q.
    setDriveMap(QStringLiteral("C=%1;Q=%2").arg(root.filePath(QStringLiteral("C")),
                                                 root.filePath(QStringLiteral("Q"))));
}

TempDrives::~TempDrives()
{
    setDriveMap(QString());
}

QString TempDrives::root() const
{
    return dir_.path();
}

QString TempDrives::native(const QString& programPath) const
{
    return nativePath(programPath);
}

void TempDrives::write(const QString& programPath, const QByteArray& bytes) const
{
    const QString path = nativePath(programPath);
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void TempDrives::writeLines(const QString& programPath, const QStringList& lines) const
{
    write(programPath, crlf(lines));
}

void TempDrives::mkdir(const QString& programPath) const
{
    QDir().mkpath(nativePath(programPath));
}

QByteArray TempDrives::read(const QString& programPath) const
{
    QFile f(nativePath(programPath));
    // A missing file and an empty one both give empty bytes; exists() tells them apart.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TempDrives::exists(const QString& programPath) const
{
    return QFileInfo::exists(nativePath(programPath));
}

QMap<QString, QByteArray> TempDrives::files() const
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // A file that cannot be opened stays in the result with this marker, so it does not look
        // deleted.
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : "unreadable";
        // Cuts off the root but keeps the slash: /tmp/x/Q/a.txt under /tmp/x becomes /Q/a.txt.
        files.insert(it.filePath().mid(dir_.path().size()), bytes);
    }
    return files;
}

void TempDrives::copyDemo() const
{
    const QString demo = qEnvironmentVariable("SKEV_DEMO_DIR");
    // Without a usable demo folder nothing is copied and the drives stay as they were.
    if (demo.isEmpty() || !QFileInfo(demo).isDir())
        return;
    const QDir from(demo);
    const QDir to(dir_.path());
    QDirIterator it(demo, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QFileInfo info = it.fileInfo();
        // Keeps the path below the demo folder, so its C/SKEV/SKEV.cfg lands where the program
        // sees C:\SKEV\SKEV.cfg.
        const QString dst = to.filePath(from.relativeFilePath(src));
        if (info.isDir()) {
            to.mkpath(dst);
        } else if (info.isFile()) {
            to.mkpath(QFileInfo(dst).absolutePath());
            // QFile::copy refuses to overwrite, so a file already there has to go first.
            QFile::remove(dst);
            QFile::copy(src, dst);
            // Copies of read-only checkouts stay writable so tests can change them.
            QFile::setPermissions(dst, QFile::permissions(dst) | QFile::WriteOwner);
        }
    }
}

// The lines "a" and "b" give six bytes, a CR LF b CR LF; an empty list gives none.
QByteArray crlf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toLatin1();
        out += "\r\n";
    }
    return out;
}

}  // namespace skev::test
