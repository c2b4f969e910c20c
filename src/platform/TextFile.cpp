#include "platform/TextFile.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace skev {

namespace {

QByteArray encode(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();  // characters beyond Latin-1 become "?"
        bytes += "\r\n";
    }
    return bytes;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Checked before opening so the message names the real cause; the program never makes
// folders on its own (a missing folder usually means a drive that is not there).
bool checkWritable(const QString& native, QString* error)
{
    const QFileInfo info(native);
    if (info.isDir()) {
        setError(error, QStringLiteral("Cannot write %1: it is a folder").arg(native));
        return false;
    }
    if (!QFileInfo(info.absolutePath()).isDir()) {
        setError(error, QStringLiteral("Cannot write %1: the folder %2 does not exist")
                            .arg(native, info.absolutePath()));
        return false;
    }
    return true;
}

}  // namespace

bool fileExists(const QString& path)
{
    return QFileInfo(nativePath(path)).isFile();
}

bool folderExists(const QString& path)
{
    return QFileInfo(nativePath(path)).isDir();
}

std::optional<QStringList> readLines(const QString& path)
{
    const QString native = nativePath(path);
    if (!QFileInfo(native).isFile())
        return std::nullopt;
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromLatin1(file.readAll());

    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        qsizetype stop = end;
        if (stop > start && text.at(stop - 1) == QLatin1Char('\r'))
            --stop;  // CR LF, or a lone CR closing the file
        lines.append(text.mid(start, stop - start));
        start = end + 1;
    }
    return lines;
}

bool writeLines(const QString& path, const QStringList& lines, WriteMode mode, QString* error)
{
    const QString native = nativePath(path);
    if (!checkWritable(native, error))
        return false;
    QFile file(native);
    const QIODevice::OpenMode openMode = mode == WriteMode::Append
        ? QIODevice::WriteOnly | QIODevice::Append
        : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file.open(openMode)) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(native, file.errorString()));
        return false;
    }
    const QByteArray bytes = encode(lines);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(native, file.errorString()));
        return false;
    }
    file.close();
    return true;
}

bool writeLinesAtomic(const QString& path, const QStringList& lines, QString* error)
{
    const QString native = nativePath(path);
    if (!checkWritable(native, error))
        return false;
    QSaveFile file(native);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(native, file.errorString()));
        return false;
    }
    const QByteArray bytes = encode(lines);
    if (file.write(bytes) != bytes.size()) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(native, file.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(native, file.errorString()));
        return false;
    }
    return true;
}

bool renameFile(const QString& from, const QString& to, QString* error)
{
    const QString source = nativePath(from);
    const QString target = nativePath(to);
    if (!QFileInfo(source).isFile()) {
        setError(error, QStringLiteral("Cannot rename %1: the file does not exist").arg(source));
        return false;
    }
    // Never overwrite: the target is usually a backup or a log that must survive.
    if (QFileInfo::exists(target)) {
        setError(error, QStringLiteral("Cannot rename %1 to %2: the target exists")
                            .arg(source, target));
        return false;
    }
    QFile file(source);
    if (!file.rename(target)) {
        setError(error, QStringLiteral("Cannot rename %1 to %2: %3")
                            .arg(source, target, file.errorString()));
        return false;
    }
    return true;
}

bool removeFile(const QString& path)
{
    const QString native = nativePath(path);
    if (!QFileInfo(native).isFile())
        return false;
    return QFile::remove(native);
}

QStringList filesMatching(const QString& folder, const QString& pattern)
{
    const QString native = nativePath(folder);
    const QRegularExpression wildcard(
        QRegularExpression::wildcardToRegularExpression(pattern),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    const QStringList entries = QDir(native).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        if (wildcard.match(name).hasMatch())
            names.append(name);
    }
    // Name order as the crew's file lists show it: letter case does not count.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });

    QString prefix = folder;
    if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char('\\')) && !prefix.endsWith(QLatin1Char('/'))
        && !(prefix.size() == 2 && prefix.at(1) == QLatin1Char(':')))
        prefix += QLatin1Char('\\');
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names)
        paths.append(prefix + name);
    return paths;
}

}  // namespace skev
