// What a killed run leaves behind goes at the next run's write into that folder (a rewrite's
// new copies) or its next chlorophyll sheet (the sheet's folder); files and folders that only
// look like them stay.
#include "platform/OutputFile.h"
#include "platform/Spreadsheet.h"
#include "platform/TextFile.h"
#include "support/TempDrives.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace skev;

namespace {

// Runs `work` in a copy of this process that is then killed; returns the copy's id, which no
// process has any more.
QString killedAfter(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::raise(SIGKILL);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSIGNALED(status))
        return QString();
    return QString::number(child);
}

QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

void makeFile(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("someone's\r\n");
}

// A sheet's folder as the program makes it: the script, its job, the office's profile and log.
void makeSheetFolder(const QString& path)
{
    QVERIFY(QDir().mkpath(path + "/profile/user"));
    for (const char* name : {"LibreOfficeSheet.py", "job.json", "office.log",
                             "profile/user/registrymodifications.xcu"})
        makeFile(path + "/" + name);
}

}  // namespace

class TestWorkLeftovers : public QObject {
    Q_OBJECT
private slots:
    void killedRewritesCopiesGoAtTheNextWrite();
    void killedSheetsFolderGoesAtTheNextSheet();
};

void TestWorkLeftovers::killedRewritesCopiesGoAtTheNextWrite()
{
    test::TempDrives drives;
    const QString cfg = "C:\\SKEV\\SKEV.cfg", flasks = "C:\\SKEV\\O2Case01.txt";
    drives.write(cfg, "old\r\n");
    drives.write(flasks, "F1\r\n");
    const QString folder = drives.native("C:\\SKEV");

    // A run killed while it rewrote two files of the folder, before either took its file's
    // place: both new copies are still beside their files.
    const QString killed = killedAfter([&] {
        // Still open when the kill comes.
        auto* a = new OutputFile;
        auto* b = new OutputFile;
        a->open(cfg, OutputFile::Mode::Replace);
        a->write({"new"});
        b->open(flasks, OutputFile::Mode::Replace);
        b->write({"F2"});
    });
    QVERIFY(!killed.isEmpty());
    const QStringList left = entries(folder).filter(".skev-new-" + killed + "-");
    QCOMPARE(left.size(), 2);

    // Names a user, another program or a run still going could have given.
    const QString running = QString::number(QCoreApplication::applicationPid());
    const QStringList others{
        "SKEV.cfg.bak",
        "SKEV.cfg.AbC123",                             // another program's temporary file
        "SKEV.cfg.skev-new-" + running + "-1",         // this run's own, on its way
        "SKEV.cfg.skev-new-" + killed + "-1.txt",
        "SKEV.cfg.skev-new-" + killed,
        "SKEV.cfg.skev-new-x-1",
        "SKEV.cfg.skev-new-99999999999-1",             // no process has such an id
        "copy of SKEV.cfg.skev-new-" + killed + "-1.old",
    };
    for (const QString& name : others)
        makeFile(folder + "/" + name);
    // A folder and a link of a copy's name: the program makes neither.
    const QString lookingFolder = "SKEV.cfg.skev-new-" + killed + "-7";
    QVERIFY(QDir(folder).mkdir(lookingFolder));
    const QString lookingLink = "SKEV.cfg.skev-new-" + killed + "-8";
    QVERIFY(QFile::link(folder + "/SKEV.cfg.bak", folder + "/" + lookingLink));

    QString error;
    QVERIFY2(writeLinesAtomic(cfg, {"newer"}, &error), qPrintable(error));
    QStringList expected =
        QStringList{"O2Case01.txt", "SKEV.cfg", lookingFolder, lookingLink} + others;
    expected.sort();
    QCOMPARE(entries(folder), expected);
    QCOMPARE(drives.read(cfg), QByteArray("newer\r\n"));
    QCOMPARE(drives.read(flasks), QByteArray("F1\r\n"));
}

void TestWorkLeftovers::killedSheetsFolderGoesAtTheNextSheet()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toUtf8());
    const QString killed = killedAfter([] {});
    QVERIFY(!killed.isEmpty());
    const QString running = QString::number(QCoreApplication::applicationPid());

    const QString left = "skev-sheet-" + killed + "-Ab3dE9";
    makeSheetFolder(temp.filePath(left));
    // A sheet of this run, under way; a folder of that name holding something else; a file and
    // a link of such a name (the link's folder is no one's to empty); other names.
    const QStringList others{"skev-sheet-" + running + "-Xy7wV2", "skev-sheet-" + killed + "-Nm5qR8",
                             "skev-sheet-" + killed + "-file01", "skev-sheet-" + killed + "-link01",
                             "skev-sheet-" + killed + "-Ab3dE", "skev-" + killed + "-Ab3dE9",
                             "elsewhere"};
    makeSheetFolder(temp.filePath(others[0]));
    makeSheetFolder(temp.filePath(others[1]));
    makeFile(temp.filePath(others[1] + "/notes.txt"));
    makeFile(temp.filePath(others[2]));
    makeSheetFolder(temp.filePath(others[6]));
    QVERIFY(QFile::link(temp.filePath(others[6]), temp.filePath(others[3])));
    makeSheetFolder(temp.filePath(others[4]));
    makeSheetFolder(temp.filePath(others[5]));

    // The next sheet starts; its office need not be there.
    QString error;
    makeLibreOfficeSpreadsheet(1000)->start(&error);
    qputenv("TMPDIR", oldTemp);

    QStringList expected = others;
    expected.sort();
    QCOMPARE(entries(temp.path()), expected);
    QCOMPARE(entries(temp.filePath(others[6])).size(), 4);
}

QTEST_GUILESS_MAIN(TestWorkLeftovers)
#include "tst_workleftovers.moc"
