#include "platform/Paths.h"
#include "support/TempDrives.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace skev;

class TestPaths : public QObject {
    Q_OBJECT

private slots:
    void mapsAndMatchesCase_data();
    void mapsAndMatchesCase();
    void findsFileCreatedAfterLookup();
    void unmappedLetterAndEnvironment();
    void relativePathUsesCurrentFolder();
    void names_data();
    void names();
};

// Entries are made under the temporary root, then the program path ("<root>" stands for the
// root, for native absolute paths) must land on the expected native path.
void TestPaths::mapsAndMatchesCase_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringList{"C/SKEV/SKEV.cfg"} << "C:\\SKEV\\SKEV.cfg"
                           << "C/SKEV/SKEV.cfg";
    QTest::newRow("letter case of drive and names")
        << QStringList{"Q/1802/LOGS/1802007.Log"} << "q:\\1802\\logs\\1802007.log"
        << "Q/1802/LOGS/1802007.Log";
    QTest::newRow("mixed-case folders, new file kept as written")
        << QStringList{"Q/Cruise/Logs/"} << "Q:\\CRUISE\\logs\\New.TXT"
        << "Q/Cruise/Logs/New.TXT";
    QTest::newRow("missing folders kept as written")
        << QStringList{"Q/1802/"} << "Q:\\1802\\Missing\\Sub\\x.txt"
        << "Q/1802/Missing/Sub/x.txt";
    QTest::newRow("repeated and forward separators")
        << QStringList{"Q/1802/LOGS/x.log"} << "Q:\\\\1802//\\LOGS\\x.LOG" << "Q/1802/LOGS/x.log";
    QTest::newRow("exact match preferred (upper)")
        << QStringList{"Q/d/a.log", "Q/d/A.LOG"} << "Q:\\d\\A.LOG" << "Q/d/A.LOG";
    QTest::newRow("exact match preferred (lower)")
        << QStringList{"Q/d/a.log", "Q/d/A.LOG"} << "Q:\\d\\a.log" << "Q/d/a.log";
    QTest::newRow("trailing separator kept once")
        << QStringList{"Q/1802/LOGS/"} << "Q:\\1802\\logs\\\\" << "Q/1802/LOGS/";
    QTest::newRow("native absolute path")
        << QStringList{"Q/1802/LOGS/1802007.Log"} << "<root>/Q/1802/logs/1802007.LOG"
        << "Q/1802/LOGS/1802007.Log";
    QTest::newRow("native absolute with backslashes")
        << QStringList{"Q/1802/LOGS/"} << "<root>/Q/1802\\logs\\" << "Q/1802/LOGS/";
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
    programPath.replace("<root>", drives.root());
    QCOMPARE(nativePath(programPath), drives.root() + '/' + expected);
}

void TestPaths::findsFileCreatedAfterLookup()
{
    test::TempDrives drives;
    QCOMPARE(nativePath("Q:\\NEW.log"), drives.root() + "/Q/NEW.log");
    QFile file(drives.root() + "/Q/new.LOG");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(nativePath("Q:\\NEW.log"), drives.root() + "/Q/new.LOG");
}

void TestPaths::unmappedLetterAndEnvironment()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldDrives = qgetenv("SKEV_DRIVES");
    qputenv("HOME", home.path().toLocal8Bit());

    qunsetenv("SKEV_DRIVES");
    setDriveMap(QString());
    QCOMPARE(nativePath("q:\\1802\\x.log"), home.path() + "/skev/Q/1802/x.log");

    // The environment is read again on every lookup; letters are case-blind.
    qputenv("SKEV_DRIVES", QByteArray("c=") + home.path().toLocal8Bit() + "/cdrive/");
    QCOMPARE(nativePath("C:\\SKEV\\SKEV.cfg"), home.path() + "/cdrive/SKEV/SKEV.cfg");
    QCOMPARE(nativePath("R:\\x"), home.path() + "/skev/R/x");

    // A test map wins over the environment until it is cleared.
    setDriveMap("C=/elsewhere");
    QCOMPARE(nativePath("C:\\a"), QString("/elsewhere/a"));
    setDriveMap(QString());
    QCOMPARE(nativePath("C:\\a"), home.path() + "/cdrive/a");

    qputenv("HOME", oldHome);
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
    const QString cwd = QDir::currentPath();
    const QString mapped = nativePath("SUB\\file.txt");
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
    QTest::newRow("folder with trailing separator") << "Q:\\1802\\" << "" << false;
    QTest::newRow("drive only") << "C:name" << "C:name" << false;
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

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
