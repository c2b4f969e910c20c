/*
 * Reads, writes, copies, renames and lists files by program path. Direct file access goes through
 * nativePath() first, while OutputFile is handed the program path as it came, and error texts name
 * that path too. Writing and copying run OutputFile's open, write and commit in that order; the
 * first step to fail stops the chain and supplies the reason.
 */
#include "platform/TextFile.h"

#include "platform/OutputFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace skev {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString cannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(path, reason);
}

}  // namespace

qsizetype firstUnstorableChar(const QString& text)
{
    // Latin-1 ends at 0xFF, so in "5 µg €" the µ (0xB5) passes and the € (0x20AC) gives index 5.
    const auto c = std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
    return c == text.end() ? -1 : c - text.begin();
}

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
    // A closing line end adds no empty line: "A\r\nB\r\n" and "A\r\nB" both give A and B, while
    // "A\r\n\r\n" gives A and an empty line. An empty file gives an empty list, which differs from
    // the nullopt of a file that cannot be opened.
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        // The stop > start test below keeps an empty line from looking at the character before its
        // own start, which at the top of the file would be index -1.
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
    OutputFile file;
    QString reason;
    const OutputFile::Mode how =
        mode == WriteMode::Append ? OutputFile::Mode::Append : OutputFile::Mode::Replace;
    if (file.open(path, how, &reason) && file.write(lines, &reason) && file.commit(&reason))
        return true;
    setError(error, cannotWrite(path, reason));
    return false;
}

bool writeLinesAtomic(const QString& path, const QStringList& lines, QString* error)
{
    return writeLines(path, lines, WriteMode::Replace, error);
}

bool copyFile(const QString& from, const QString& to, QString* error)
{
    const QString source = nativePath(from);
    const QString target = nativePath(to);
    // A folder of that name blocks the copy as well as a file. The check matters because Replace
    // mode below would otherwise take the place of what is there.
    if (QFileInfo::exists(target)) {
        setError(error, QStringLiteral("Cannot copy %1 to %2: the target exists").arg(from, to));
        return false;
    }
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("Cannot copy %1: the file cannot be read").arg(from));
        return false;
    }
    const QByteArray bytes = in.readAll();
    // readAll() returns what it got without reporting an error, so a short read shows only in the
    // size. Stopping here keeps a truncated copy from being committed.
    if (bytes.size() != in.size()) {
        setError(error, QStringLiteral("Cannot copy %1: the file cannot be read whole").arg(from));
        return false;
    }
    OutputFile out;
    QString reason;
    if (out.open(to, OutputFile::Mode::Replace, &reason) && out.writeBytes(bytes, &reason)
        && out.commit(&reason))
        return true;
    setError(error, QStringLiteral("Cannot copy %1 to %2: %3").arg(from, to, reason));
    return false;
}

bool makeFoldersWithin(const QString& root, const QString& path)
{
    const QString top = QDir::cleanPath(nativePath(root));
    const QString folder = QDir::cleanPath(QFileInfo(nativePath(path)).absolutePath());
    // A folder that already exists is accepted wherever it lies; the root limits only what gets
    // created.
    if (QFileInfo(folder).isDir())
        return true;
    // The added slash keeps "/data/skev2" from counting as inside "/data/skev". Both paths were
    // cleaned first, so ".." parts cannot make an outside folder look like an inside one.
    if (!QFileInfo(top).isDir() || !folder.startsWith(top + QLatin1Char('/')))
        return false;
    return QDir().mkpath(folder);
}

bool renameFile(const QString& from, const QString& to, QString* error)
{
    const QString source = nativePath(from);
    const QString target = nativePath(to);
    if (!QFileInfo(source).isFile()) {
        setError(error, QStringLiteral("Cannot rename %1: the file does not exist").arg(from));
        return false;
    }
    // Never overwrite: the target is usually a backup or a log that must survive.
    if (QFileInfo::exists(target)) {
        setError(error, QStringLiteral("Cannot rename %1 to %2: the target exists").arg(from, to));
        return false;
    }
    QFile file(source);
    if (!file.rename(target)) {
        setError(error, QStringLiteral("Cannot rename %1 to %2: %3")
                            .arg(from, to, file.errorString()));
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
    // The converted pattern is anchored at both ends, so "*.log" does not match "a.log.bak".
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
        // Names equal but for case fall back to an exact comparison, so "A.log" comes before
        // "a.log" and the order is always the same.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });

    // A separator is added only where it keeps the meaning: "C:\SKEV" gives "C:\SKEV\a.log", but a
    // bare "C:" gives "C:a.log", and an empty folder gives plain names.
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
