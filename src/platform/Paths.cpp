#include "platform/Paths.h"

#include "platform/PathsFolderCache.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStringList>

#include <optional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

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

#ifndef Q_OS_WIN
bool exists(const QString& nativePath)
{
    struct stat st;
    return ::stat(QFile::encodeName(nativePath).constData(), &st) == 0;
}
#endif

// The scope open on this thread, if any.
struct OpenScope {
    bool watched = true;
    FoundNames found;
};
thread_local OpenScope* openScope = nullptr;

// The entry of `folder` that `name` means without regard to case, after the exact name missed.
std::optional<QString> caseBlindEntry(const QString& folder, const QString& name)
{
    if (!openScope || openScope->watched) {
        bool known = false;
        std::optional<QString> entry = WatchedFolders::instance().find(folder, name, known);
        if (known)
            return entry;
    }
    if (openScope)
        return openScope->found.find(folder, name);
    return scanFolderFor(folder, name);
}

}  // namespace

QString drivePath(const QString& native)
{
#ifdef Q_OS_WIN
    return native;
#else
    // The letter whose folder holds the path most closely.
    QChar letter;
    qsizetype rootLength = -1;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString root = driveFolder(QLatin1Char(c));
        const bool inside = native == root
            || native.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (inside && root.size() > rootLength) {
            letter = QLatin1Char(c);
            rootLength = root.size();
        }
    }
    if (rootLength < 0)
        return native;
    QString rest = native.mid(rootLength);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!rest.startsWith(QLatin1Char('\\')))
        rest.prepend(QLatin1Char('\\'));
    return letter + QLatin1Char(':') + rest;
#endif
}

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
        root = driveFolder(path.at(0));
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
    auto finish = [trailingSlash](QString p) {
        if (trailingSlash && !p.endsWith(QLatin1Char('/')))
            p += QLatin1Char('/');
        return p;
    };

    // The spelling as written, and how many of its leading components exist so: most paths
    // exist exactly and cost one stat; a new file in an existing folder costs two.
    QStringList prefixes{root};
    prefixes.reserve(parts.size() + 1);
    for (const QString& part : parts)
        prefixes.append(join(prefixes.last(), part));
    qsizetype exact = parts.size();
    while (exact > 0 && !exists(prefixes.at(exact)))
        --exact;
    if (exact == parts.size())
        return finish(prefixes.last());

    QString result = prefixes.at(exact);
    bool matching = true;  // once a folder is missing, nothing below it can exist
    for (qsizetype i = exact; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        QString name = part;
        if (matching) {
            // The component after the exact ones is known to be missing as written.
            if (i > exact && exists(join(result, part))) {
                name = part;
            } else if (const std::optional<QString> found = caseBlindEntry(result, part)) {
                name = *found;
            } else {
                matching = false;
            }
        }
        result = join(result, name);
    }
    return finish(result);
#endif
}

QString mappedDriveFolder(const QString& map, QChar letter)
{
    const QChar wanted = letter.toUpper();
    for (const QString& entry : map.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = entry.left(eq).trimmed();
        if (name.size() != 1 || name.at(0).toUpper() != wanted)
            continue;
        QString dir = entry.mid(eq + 1).trimmed();
        if (dir.isEmpty())
            continue;
        while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
            dir.chop(1);
        return dir;
    }
    return {};
}

// The map is read afresh on every call: it is a few entries, and a changed environment or test
// map is never shadowed by a stale copy.
QString driveFolder(QChar letter)
{
#ifdef Q_OS_WIN
    Q_UNUSED(letter);
    return {};
#else
    const QString mapped = mappedDriveFolder(driveMapText(), letter);
    if (!mapped.isEmpty())
        return mapped;
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        home = QDir::homePath();
    return home + QStringLiteral("/skev/") + letter.toUpper();
#endif
}

PathLookupScope::PathLookupScope(bool watchedFolders)
{
    if (openScope)
        return;  // an outer scope is open: share what it found
    openScope = new OpenScope;
    openScope->watched = watchedFolders;
    owner_ = true;
}

PathLookupScope::~PathLookupScope()
{
    if (!owner_)
        return;
    delete openScope;
    openScope = nullptr;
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
