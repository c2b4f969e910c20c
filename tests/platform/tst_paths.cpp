/*
 * Checks how program paths with drive letters turn into native paths and back, on real files in
 * temporary folders. Data functions fill the tables, and the test of the same name runs once per
 * row. The look-up tests compare text against files made just before, so the order of making
 * files, opening a scope and looking up is part of what is tested. The drive map, the environment
 * and the current folder belong to the whole process, so tests that change them put them back.
 * Rows that differ only in letter case need a file system that tells the cases apart.
 */
#include "platform/Paths.h"
#include "support/TempDrives.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace skev;

namespace {

// A look-up answers the same without a scope, in a scope that watches its folders and in one
// that treats them as a network share's.
enum class Scope { None, Watched, Unwatched };
const Scope kScopes[] = {Scope::None, Scope::Watched, Scope::Unwatched};

// The caller must keep the result in a variable for as long as the scope should last, because
// dropping the pointer ends it. Null stands for a look-up without a scope, so callers can hold the
// result the same way in every case.
std::unique_ptr<PathLookupScope> open(Scope scope)
{
    if (scope == Scope::None)
        return nullptr;
    return std::make_unique<PathLookupScope>(scope == Scope::Watched);
}

const char* scopeName(Scope scope)
{
    return scope == Scope::None ? "no scope" : scope == Scope::Watched ? "watched" : "unwatched";
}

// A failed QVERIFY leaves only this helper, not the test that called it; the failure is still
// recorded. An existing file is emptied, as WriteOnly truncates.
void touch(const QString& nativeFile)
{
    // mkpath also succeeds when the folder is already there, so several files can share one.
    QVERIFY(QDir().mkpath(QFileInfo(nativeFile).path()));
    QFile file(nativeFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class TestPaths : public QObject {
    Q_OBJECT

private slots:
    void mapsAndMatchesCase_data();
    void mapsAndMatchesCase();
    void changesAfterLookup_data();
    void changesAfterLookup();
    void folderMovedAwayAndMadeAgain();
    void driveMapEntries_data();
    void driveMapEntries();
    void unmappedLetterAndEnvironment();
    void relativePathUsesCurrentFolder();
    void names_data();
    void names();
    void drivePathOfNative_data();
    void drivePathOfNative();
};

// Entries are made under the temporary root, then the program path ("<root>" stands for the
// root, for native absolute paths) must land on the expected native path.
void TestPaths::mapsAndMatchesCase_data()
{
    // An entry ending in "/" is made as a folder, any other as an empty file together with its
    // parent folders. Both "files" and "expected" are relative to the temporary root.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringList{"C/SKEV/SKEV.cfg"} << "C:\\SKEV\\SKEV.cfg"
                           << "C/SKEV/SKEV.cfg";
    QTest::newRow("letter case of drive and names")
        << QStringList{"Q/1802/LOGS/1802007.Log"} << "q:\\1802\\logs\\1802007.log"
        << "Q/1802/LOGS/1802007.Log";
    // Each part of the path is matched on its own: CRUISE finds Cruise and logs finds Logs, while
    // New.TXT finds nothing and keeps its spelling.
    QTest::newRow("mixed-case folders, new file kept as written")
        << QStringList{"Q/Cruise/Logs/"} << "Q:\\CRUISE\\logs\\New.TXT"
        << "Q/Cruise/Logs/New.TXT";
    QTest::newRow("missing folders kept as written")
        << QStringList{"Q/1802/"} << "Q:\\1802\\Missing\\Sub\\x.txt"
        << "Q/1802/Missing/Sub/x.txt";
    QTest::newRow("repeated and forward separators")
        << QStringList{"Q/1802/LOGS/x.log"} << "Q:\\\\1802//\\LOGS\\x.LOG" << "Q/1802/LOGS/x.log";
    // Both spellings exist side by side, so a match that ignored case and took the first name
    // found would fail either this row or the next.
    QTest::newRow("exact match preferred (upper)")
        << QStringList{"Q/d/a.log", "Q/d/A.LOG"} << "Q:\\d\\A.LOG" << "Q/d/A.LOG";
    QTest::newRow("exact match preferred (lower)")
        << QStringList{"Q/d/a.log", "Q/d/A.LOG"} << "Q:\\d\\a.log" << "Q/d/a.log";
    // The path ends in two backslashes once the C++ escapes are read, and the answer ends in a
    // single slash.
    QTest::newRow("trailing separator kept once")
        << QStringList{"Q/1802/LOGS/"} << "Q:\\1802\\logs\\\\" << "Q/1802/LOGS/";
    QTest::newRow("native absolute path")
        << QStringList{"Q/1802/LOGS/1802007.Log"} << "<root>/Q/1802/logs/1802007.LOG"
        << "Q/1802/LOGS/1802007.Log";
    QTest::newRow("native absolute with backslashes")
        << QStringList{"Q/1802/LOGS/"} << "<root>/Q/1802\\logs\\" << "Q/1802/LOGS/";
    QTest::newRow("folder in another case, file exact")
        << QStringList{"Q/2611/csv/2611BTL.csv"} << "Q:\\2611\\CSV\\2611BTL.csv"
        << "Q/2611/csv/2611BTL.csv";
    QTest::newRow("new file in an existing folder")
        << QStringList{"Q/2611/csv/2611001.csv"} << "Q:\\2611\\csv\\2611002.csv"
        << "Q/2611/csv/2611002.csv";
    // Without a trailing separator the last part may still be a folder: SUB finds Sub, and no
    // slash is added.
    QTest::newRow("a folder of that name in another case")
        << QStringList{"Q/d/Sub/"} << "Q:\\d\\SUB" << "Q/d/Sub";
}

void TestPaths::mapsAndMatchesCase()
{
    QFETCH(QStringList, files);
    QFETCH(QString, programPath);
    QFETCH(QString, expected);

    test::TempDrives drives;
    QDir root(drives.root());
    for (const QString& f : files) {
        if (f.endsWith('/')) {
            QVERIFY(root.mkpath(f));
        } else {
            QVERIFY(root.mkpath(QFileInfo(root.filePath(f)).path()));
            QFile file(root.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    // QFETCH gave this run its own copy, so the row itself keeps its placeholder.
    programPath.replace("<root>", drives.root());
    for (Scope scope : kScopes) {
        // The scope opens after the files are made and closes at the end of each turn, so nothing
        // kept by one kind of scope can serve the next.
        const auto opened = open(scope);
        // Twice: the second answer comes from what the scope kept.
        QVERIFY2(nativePath(programPath) == drives.root() + '/' + expected, scopeName(scope));
        QVERIFY2(nativePath(programPath) == drives.root() + '/' + expected, scopeName(scope));
    }
}

// Files made, renamed or removed by anyone after a look-up are seen by the next one, inside a
// scope as well as without: what a scope keeps never hides a change.
void TestPaths::changesAfterLookup_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<QStringList>("before");  // files there at the first look-up
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("remove");  // then these go
    QTest::addColumn<QStringList>("create");  // and these come
    QTest::addColumn<QString>("second");

    for (Scope scope : kScopes) {
        const QString tag = QString::fromLatin1(scopeName(scope)) + ": ";
        // The return type is spelled out because the rows go on streaming into the same QTestData;
        // a plain auto would try to return a copy. The scope travels as an int, and the test casts
        // it back.
        auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(tag + QLatin1String(name))) << int(scope);
        };
        row("made in another case after a miss")
            << QStringList{"Q/old.txt"} << "Q:\\NEW.log" << "Q/NEW.log" << QStringList{}
            << QStringList{"Q/new.LOG"} << "Q/new.LOG";
        // Both answers are the same text, but the first is the spelling as asked and the second is
        // a file that exists.
        row("made as written after a miss")
            << QStringList{"Q/old.txt"} << "Q:\\NEW.log" << "Q/NEW.log" << QStringList{}
            << QStringList{"Q/NEW.log"} << "Q/NEW.log";
        row("folder and file made after a miss")
            << QStringList{"Q/old.txt"} << "Q:\\Sub\\X.TXT" << "Q/Sub/X.TXT" << QStringList{}
            << QStringList{"Q/sub/x.txt"} << "Q/sub/x.txt";
        row("renamed to another case after a hit")
            << QStringList{"Q/d/old.Log"} << "Q:\\d\\OLD.LOG" << "Q/d/old.Log"
            << QStringList{"Q/d/old.Log"} << QStringList{"Q/d/OLD.log"} << "Q/d/OLD.log";
        // The folder d still matches after the removal, so only the file name falls back to the
        // spelling asked for, OLD.LOG.
        row("removed after a hit")
            << QStringList{"Q/d/old.Log"} << "Q:\\d\\OLD.LOG" << "Q/d/old.Log"
            << QStringList{"Q/d/old.Log"} << QStringList{} << "Q/d/OLD.LOG";
        // The file is listed before its folder because rmdir removes only empty folders.
        row("folder renamed after a hit")
            << QStringList{"Q/Logs/a.log"} << "Q:\\LOGS\\a.log" << "Q/Logs/a.log"
            << QStringList{"Q/Logs/a.log", "Q/Logs"} << QStringList{"Q/logS/a.log"}
            << "Q/logS/a.log";
    }
}

void TestPaths::changesAfterLookup()
{
    QFETCH(int, scope);
    QFETCH(QStringList, before);
    QFETCH(QString, programPath);
    QFETCH(QStringList, remove);
    QFETCH(QStringList, create);

    test::TempDrives drives;
    const QString root = drives.root() + '/';
    for (const QString& f : before)
        touch(root + f);
    // Held to the end of the function, so both look-ups go through the same scope with the changes
    // falling between them.
    const auto opened = open(Scope(scope));
    // Cutting off the root leaves the relative form used in the table: "<root>/Q/NEW.log" becomes
    // "Q/NEW.log".
    QTEST(nativePath(programPath).mid(root.size()), "first");
    for (const QString& f : remove)
        QVERIFY(QFileInfo(root + f).isDir() ? QDir().rmdir(root + f) : QFile::remove(root + f));
    for (const QString& f : create)
        touch(root + f);
    QTEST(nativePath(programPath).mid(root.size()), "second");
}

// A folder read once and then moved away is not the folder of that name any more.
void TestPaths::folderMovedAwayAndMadeAgain()
{
    for (Scope scope : kScopes) {
        // Fresh drives for each scope, since the folder Old left by one turn would block the
        // rename in the next.
        test::TempDrives drives;
        const QString root = drives.root() + '/';
        touch(root + "Q/Logs/x.txt");
        const auto opened = open(scope);
        QCOMPARE(nativePath("Q:\\LOGS\\X.TXT"), root + "Q/Logs/x.txt");
        QVERIFY(QDir(root + "Q").rename("Logs", "Old"));
        // The new folder holds X.txt where the old one held x.txt, so an answer from the earlier
        // listing would name a file that is no longer there.
        touch(root + "Q/Logs/X.txt");
        QVERIFY2(nativePath("Q:\\LOGS\\X.TXT") == root + "Q/Logs/X.txt", scopeName(scope));
    }
}

void TestPaths::driveMapEntries_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("folder");  // empty: the map does not name the letter

    QTest::newRow("plain") << "C=/x;Q=/y" << QChar('Q') << "/y";
    QTest::newRow("blanks around letters, = and ;") << "C = /x ; Q = /y" << QChar('C') << "/x";
    QTest::newRow("blanks, second entry") << "C = /x ; Q = /y" << QChar('Q') << "/y";
    // Tabs count as blanks: the letter is read as q and the folder as "/y", and the blank piece
    // after ";" adds no entry.
    QTest::newRow("tabs and a blank end") << "\tq\t=\t/y \t;  " << QChar('Q') << "/y";
    QTest::newRow("blanks inside a folder stay")
        << "Q = /mnt/my cruise " << QChar('Q') << "/mnt/my cruise";
    QTest::newRow("letter case") << "q=/y" << QChar('Q') << "/y";
    QTest::newRow("asked in lower case") << "Q=/y" << QChar('q') << "/y";
    QTest::newRow("trailing slashes") << "C=/x//" << QChar('C') << "/x";
    // The single slash stays, although "/x//" in the row above loses both of its own.
    QTest::newRow("the root") << "C=/" << QChar('C') << "/";
    QTest::newRow("first entry of a letter") << "C=/x;C=/z" << QChar('C') << "/x";
    QTest::newRow("empty folder passed over") << "C= ;C=/z" << QChar('C') << "/z";
    // Only the first "=" divides letter from folder; later ones belong to the folder name.
    QTest::newRow("= in a folder") << "C=/a=b" << QChar('C') << "/a=b";
    QTest::newRow("not named") << "C=/x" << QChar('Q') << "";
    QTest::newRow("two letters are no letter") << "CQ=/x" << QChar('C') << "";
    QTest::newRow("no =") << "C /x" << QChar('C') << "";
    QTest::newRow("empty map") << "" << QChar('C') << "";
    QTest::newRow("only separators") << " ; ;; " << QChar('C') << "";
}

void TestPaths::driveMapEntries()
{
    QFETCH(QString, map);
    QFETCH(QChar, letter);
    // The map is passed in directly, so these rows depend on neither the environment nor the map
    // set by setDriveMap.
    QTEST(mappedDriveFolder(map, letter), "folder");
}

void TestPaths::unmappedLetterAndEnvironment()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldDrives = qgetenv("SKEV_DRIVES");
    // Letters that no map names fall back to "skev/<letter>" under HOME, so a temporary HOME makes
    // those answers predictable.
    qputenv("HOME", home.path().toLocal8Bit());

    qunsetenv("SKEV_DRIVES");
    // A null map clears the test map. With SKEV_DRIVES unset as well, only the fallback is left,
    // and q gives the folder Q in upper case.
    setDriveMap(QString());
    QCOMPARE(nativePath("q:\\1802\\x.log"), home.path() + "/skev/Q/1802/x.log");

    // The environment is read again on every lookup; letters are case-blind.
    qputenv("SKEV_DRIVES", QByteArray("c=") + home.path().toLocal8Bit() + "/cdrive/");
    QCOMPARE(nativePath("C:\\SKEV\\SKEV.cfg"), home.path() + "/cdrive/SKEV/SKEV.cfg");
    // The environment names only c, so R still takes the fallback.
    QCOMPARE(nativePath("R:\\x"), home.path() + "/skev/R/x");

    // A test map wins over the environment until it is cleared.
    setDriveMap("C=/elsewhere");
    QCOMPARE(nativePath("C:\\a"), QString("/elsewhere/a"));
    setDriveMap(QString());
    QCOMPARE(nativePath("C:\\a"), home.path() + "/cdrive/a");
    QCOMPARE(driveFolder('C'), home.path() + "/cdrive");
    QCOMPARE(driveFolder('r'), home.path() + "/skev/R");

    qputenv("HOME", oldHome);
    // qgetenv gives a null array for a variable that was not set, which tells it apart from one
    // set to nothing.
    if (oldDrives.isNull())
        qunsetenv("SKEV_DRIVES");
    else
        qputenv("SKEV_DRIVES", oldDrives);
}

void TestPaths::relativePathUsesCurrentFolder()
{
    test::TempDrives drives;
    drives.mkdir("Q:\\Work\\Sub");
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(drives.root() + "/Q/Work"));
    // Read back rather than built from the root, because the system may report the folder by
    // another spelling, for instance when a symbolic link leads to it.
    const QString cwd = QDir::currentPath();
    const QString mapped = nativePath("SUB\\file.txt");
    // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
    // later tests in a folder about to be removed.
    QDir::setCurrent(old);
    QCOMPARE(mapped, cwd + "/Sub/file.txt");
}

void TestPaths::names_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("plain");

    QTest::newRow("program path") << "Q:\\1802\\LOGS\\1802007.Log" << "1802007.Log" << false;
    QTest::newRow("native path") << "/mnt/cruise/a.txt" << "a.txt" << false;
    QTest::newRow("bare name") << "SKEV.cfg" << "SKEV.cfg" << true;
    // Nothing follows the last separator, so the file name is empty, and an empty name does not
    // come from a plain one.
    QTest::newRow("folder with trailing separator") << "Q:\\1802\\" << "" << false;
    // The colon does not divide the name, so the whole text comes back, yet it keeps the name from
    // being plain.
    QTest::newRow("drive only") << "C:name" << "C:name" << false;
    // Two dots in a row are enough to refuse a name, even where it is no parent folder; the next
    // row shows that separate dots pass.
    QTest::newRow("parent reference") << "..x" << "..x" << false;
    QTest::newRow("single dots allowed") << "a.b.c" << "a.b.c" << true;
}

void TestPaths::names()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    QFETCH(bool, plain);
    QCOMPARE(fileNameOf(path), fileName);
    QCOMPARE(isPlainFileName(path), plain);
}

void TestPaths::drivePathOfNative_data()
{
    QTest::addColumn<QString>("native");  // "<root>" and "<home>" stand for the test's folders
    QTest::addColumn<QString>("expected");
    QTest::newRow("in a drive's folder") << "<root>/Q/2611/LOGS/2611046.Log" << "Q:\\2611\\LOGS\\2611046.Log";
    QTest::newRow("the folder itself") << "<root>/C" << "C:\\";
    // The file lies in the folders of both Q and R. The deeper one decides, giving R:\x.log and
    // not Q:\R\x.log.
    QTest::newRow("innermost mapped folder wins") << "<root>/Q/R/x.log" << "R:\\x.log";
    // Qx starts with the same letters as the folder Q but is a different folder, so the path comes
    // back unchanged.
    QTest::newRow("a name that only begins alike") << "<root>/Qx/a.log" << "<root>/Qx/a.log";
    QTest::newRow("unmapped letter's own folder") << "<home>/skev/D/x.csv" << "D:\\x.csv";
    QTest::newRow("in no drive's folder") << "/elsewhere/x.log" << "/elsewhere/x.log";
}

// A file the crew picks comes back by its drive, and leads to the same native file again.
void TestPaths::drivePathOfNative()
{
    QFETCH(QString, native);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    // R's folder lies inside Q's, and Q's is written with a trailing slash that must not affect
    // the result.
    setDriveMap("C=" + root.path() + "/C;Q=" + root.path() + "/Q/;R=" + root.path() + "/Q/R");
    // Takes its text by value because replace edits in place; the fetched values stay as they are.
    auto expand = [&](QString p) {
        return p.replace("<root>", root.path()).replace("<home>", home.path());
    };
    const QString mapped = drivePath(expand(native));
    // Looked up while the map and HOME are still the test's own. No file is made here, so the
    // names come back as written.
    const QString back = nativePath(mapped);
    setDriveMap(QString());
    qputenv("HOME", oldHome);
    QCOMPARE(mapped, expand(expected));
    // cleanPath drops the slash that "C:\" brings back: "<root>/C/" has to equal "<root>/C".
    QCOMPARE(QDir::cleanPath(back), expand(native));
}

// Runs on a core application without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
