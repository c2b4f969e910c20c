#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <optional>

namespace skev {

namespace {

// The map set by tests; nullopt means "read SKEV_DRIVES". Guarded because paths are mapped from
// whatever thread touches a file.
QMutex mapMutex;
std::optional<QString> mapOverride;

QString driveMapText()
{
    QMutexLocker lock(&mapMutex);
    if (mapOverride)
        return *mapOverride;
    return qEnvironmentVariable("SKEV_DRIVES");
}

// Parsed on every call: the map is a few entries and reading it afresh keeps a changed
// environment or test map from being shadowed by a stale copy.
QString driveRoot(QChar letter)
{
    const QChar upper = letter.toUpper();
    const QStringList entries = driveMapText().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& raw : entries) {
        const QString entry = raw.trimmed();
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq != 1 || entry.at(0).toUpper() != upper)
            continue;
        QString dir = entry.mid(2).trimmed();
        if (dir.isEmpty())
            continue;
        while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
            dir.chop(1);
        return dir;
    }
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        home = QDir::homePath();
    return home + QStringLiteral("/skev/") + upper;
}

bool isDriveLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

QString join(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

// The entry of `folder` that `name` means: the exact name when it exists, else the first one
// (in name order, for a stable answer) that differs only in letter case. Empty when none.
QString matchEntry(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(join(folder, name)))
        return name;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return QString();
}

}  // namespace

QString nativePath(const QString& programPath)
{
#ifdef Q_OS_WIN
    return programPath;
#else
    QString path = programPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));

    QString root;
    QString rest;
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && isDriveLetter(path.at(0))) {
        root = driveRoot(path.at(0));
        rest = path.mid(2);
    } else if (path.startsWith(QLatin1Char('/'))) {
        root = QStringLiteral("/");
        rest = path.mid(1);
    } else {
        root = QDir::currentPath();
        rest = path;
    }

    const bool trailingSlash = rest.endsWith(QLatin1Char('/'));
    const QStringList parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString result = root;
    bool matching = true;  // once a folder is missing, nothing below it can exist
    for (const QString& part : parts) {
        QString name = part;
        if (matching) {
            const QString found = matchEntry(result, part);
            if (found.isEmpty())
                matching = false;
            else
                name = found;
        }
        result = join(result, name);
    }
    if (trailingSlash && !result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
#endif
}

void setDriveMap(const QString& map)
{
    QMutexLocker lock(&mapMutex);
    if (map.isEmpty())
        mapOverride.reset();
    else
        mapOverride = map;
}

QString fileNameOf(const QString& programPath)
{
    const qsizetype cut = qMax(programPath.lastIndexOf(QLatin1Char('\\')),
                               programPath.lastIndexOf(QLatin1Char('/')));
    return programPath.mid(cut + 1);
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty())
        return false;
    return !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1Char(':')) && !name.contains(QStringLiteral(".."));
}

}  // namespace skev
