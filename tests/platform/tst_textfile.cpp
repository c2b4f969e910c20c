#include "platform/OutputFile.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "support/FullDisk.h"
#include "support/TempDrives.h"

#include <QDir>
#include <QtTest>

using namespace skev;
using test::crlf;

namespace {

// Every way the platform layer writes a file.
enum class Writer { Rewrite, Append, Copy, OutputAppend, OutputReplace, OutputExtend };

const QString kFile = "Q:\\Out\\file.txt";
const QString kBackup = "Q:\\Out\\file.txt.bak";

QStringList newLines()
{
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("new line %1 of the content that replaces it").arg(i);
    return lines;
}

// Runs one writer on kFile with the lines (the copy takes the file); false with the error text
// when it failed.
bool runWriter(Writer writer, QString& error, const QStringList& lines = newLines())
{
    if (writer == Writer::Rewrite)
        return writeLines(kFile, lines, WriteMode::Replace, &error);
    if (writer == Writer::Append)
        return writeLines(kFile, lines, WriteMode::Append, &error);
    if (writer == Writer::Copy)
        return copyFile(kFile, kBackup, &error);
    const OutputFile::Mode mode = writer == Writer::OutputAppend ? OutputFile::Mode::Append
        : writer == Writer::OutputReplace                        ? OutputFile::Mode::Replace
                                                                 : OutputFile::Mode::Extend;
    OutputFile file;
    const QString backup = mode == OutputFile::Mode::Append ? QString() : kBackup;
    return file.open(kFile, mode, &error, backup) && file.write(lines, &error)
        && file.commit(&error);
}

}  // namespace

Q_DECLARE_METATYPE(Writer)

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void writesCrLfLatin1();
    void unstorableTextIsNeverWritten_data();
    void unstorableTextIsNeverWritten();
    void readsLineEnds_data();
    void readsLineEnds();
    void readMissingOrFolder();
    void appendCreatesThenAdds();
    void writeFailures_data();
    void writeFailures();
    void atomicReplacesWhole();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void fullDeviceIsAFailure();
    void outputFileModes_data();
    void outputFileModes();
    void renameNeverOverwrites();
    void filesMatchingCaseBlind();
    void existenceTests();
};

void TestTextFile::writesCrLfLatin1()
{
    test::TempDrives drives;
    drives.write("Q:\\out.txt", "an older and longer content\r\n");
    QString error;
    // Every character of Latin-1 is one byte, a "?" typed included.
    const QString latin1 = QString::fromLatin1("caf\xe9 \xd7\xb0\xff?");
    QVERIFY(writeLines("Q:\\OUT.TXT", {"a", "", latin1}, WriteMode::Replace, &error));
    QCOMPARE(drives.read("Q:\\out.txt"), QByteArray("a\r\n\r\ncaf\xe9 \xd7\xb0\xff?\r\n"));

    const auto back = readLines("Q:\\out.txt");
    QVERIFY(back);
    QCOMPARE(back->value(2), latin1);
}

void TestTextFile::unstorableTextIsNeverWritten_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("field");      // the csv field that holds the character
    QTest::addColumn<QString>("character");
    const QString euro = QString::fromUtf8("VelaMOR \xe2\x82\xac\xc5\x82\xe2\x9c\x93");
    const QString face = QString::fromUtf8("cracked \xf0\x9f\x98\x80");  // two UTF-16 units
    const QString euroSign = QString::fromUtf8("\xe2\x82\xac");
    const QString faceSign = QString::fromUtf8("\xf0\x9f\x98\x80");
    QTest::newRow("rewrite") << Writer::Rewrite << true << euro << euroSign;
    QTest::newRow("append") << Writer::Append << true << euro << euroSign;
    QTest::newRow("append, new file") << Writer::Append << false << face << faceSign;
    QTest::newRow("output replace") << Writer::OutputReplace << true << face << faceSign;
    QTest::newRow("output extend") << Writer::OutputExtend << true << euro << euroSign;
    QTest::newRow("output append, new file") << Writer::OutputAppend << false << euro << euroSign;
}

// Whatever the mode, a line that the file cannot hold as it is leaves the file as it was (or
// absent), and the error names the text that holds the character.
void TestTextFile::unstorableTextIsNeverWritten()
{
    QFETCH(Writer, writer);
    QFETCH(bool, fileExists);
    QFETCH(QString, field);
    QFETCH(QString, character);
    test::TempDrives drives;
    QDir().mkpath(drives.native("Q:\\Out"));
    if (fileExists)
        drives.write(kFile, "old\r\n");
    QString error;
    QVERIFY(!runWriter(writer, error, newLines() << QStringLiteral("2611, 003 ,") + field + QStringLiteral(",1")));
    QVERIFY2(error.contains(QStringLiteral("\"%1\" holds \"%2\"").arg(field, character)), qPrintable(error));
    if (fileExists)
        QCOMPARE(drives.read(kFile), QByteArray("old\r\n"));
    QCOMPARE(QDir(drives.native("Q:\\Out")).entryList(QDir::Files | QDir::Hidden).size(),
             fileExists ? 1 : 0);
}

void TestTextFile::readsLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF, no final end") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("mixed ends") << QByteArray("a\r\nb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\n\nb\r\n")
                                      << QStringList{"a", "", "", "b"};
    QTest::newRow("single empty line") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("lone final CR") << QByteArray("a\r\nb\r") << QStringList{"a", "b"};
    QTest::newRow("Latin-1 byte") << QByteArray("\xe9t\xe9\r\n") << QStringList{QString::fromLatin1("\xe9t\xe9")};
}

void TestTextFile::readsLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    test::TempDrives drives;
    drives.write("Q:\\LOGS\\in.Log", bytes);
    const auto read = readLines("q:\\logs\\IN.LOG");
    QVERIFY(read);
    QCOMPARE(*read, lines);
}

void TestTextFile::readMissingOrFolder()
{
    test::TempDrives drives;
    drives.mkdir("Q:\\LOGS");
    QVERIFY(!readLines("Q:\\LOGS\\none.log"));
    QVERIFY(!readLines("Q:\\LOGS"));
}

void TestTextFile::appendCreatesThenAdds()
{
    test::TempDrives drives;
    QVERIFY(writeLines("Q:\\a.txt", {"one"}, WriteMode::Append));
    QVERIFY(writeLines("Q:\\A.TXT", {"two", "three"}, WriteMode::Append));
    QCOMPARE(drives.read("Q:\\a.txt"), crlf({"one", "two", "three"}));
}

// Every writer must fail, say where, and make no folder, when the drive's folder is missing or
// a plain file stands where a folder should be, or the name is a folder.
void TestTextFile::writeFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << "Q:\\NoFolder\\x.txt";
    QTest::newRow("file where folder should be") << "Q:\\plain\\x.txt";
    QTest::newRow("path is a folder") << "Q:\\Dir";
}

void TestTextFile::writeFailures()
{
    QFETCH(QString, path);
    test::TempDrives drives;
    drives.write("Q:\\plain", "keep\r\n");
    drives.mkdir("Q:\\Dir");
    // The reason reaches the crew's messages: it names the file by its drive, as they do,
    // never by the folder the drive is mapped to on this computer.
    auto namesByDrive = [&](const QString& error) {
        return error.startsWith("Cannot write " + path + ": ") && !error.contains(drives.root());
    };
    QString error;
    QVERIFY(!writeLines(path, {"x"}, WriteMode::Replace, &error));
    QVERIFY2(namesByDrive(error), qPrintable(error));
    error.clear();
    QVERIFY(!writeLines(path, {"x"}, WriteMode::Append, &error));
    QVERIFY2(namesByDrive(error), qPrintable(error));
    error.clear();
    QVERIFY(!writeLinesAtomic(path, {"x"}, &error));
    QVERIFY2(namesByDrive(error), qPrintable(error));

    QVERIFY(!QFileInfo::exists(drives.root() + "/Q/NoFolder"));
    QCOMPARE(drives.read("Q:\\plain"), QByteArray("keep\r\n"));
    QVERIFY(QFileInfo(drives.root() + "/Q/Dir").isDir());
    QCOMPARE(QDir(drives.root() + "/Q").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             2);
}

void TestTextFile::atomicReplacesWhole()
{
    test::TempDrives drives;
    drives.write("C:\\SKEV\\SKEV.cfg", crlf({"a much longer old line", "second"}));
    QString error;
    QVERIFY2(writeLinesAtomic("C:\\skev\\skev.CFG", {"new"}, &error), qPrintable(error));
    QCOMPARE(drives.read("C:\\SKEV\\SKEV.cfg"), crlf({"new"}));
    // No temporary file left beside it.
    QCOMPARE(QDir(drives.root() + "/C/SKEV").entryList(QDir::Files), QStringList{"SKEV.cfg"});

    QVERIFY(!writeLinesAtomic("C:\\Gone\\SKEV.cfg", {"new"}, &error));
    QCOMPARE(drives.read("C:\\SKEV\\SKEV.cfg"), crlf({"new"}));
}

// The disk fills up half-way through the write: each writer says it failed and the file is as
// it was before (or still absent), with nothing left beside it.
void TestTextFile::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<int>("room");  // bytes a file may have beyond the old file's size
    QTest::newRow("rewrite") << Writer::Rewrite << true << 40;
    QTest::newRow("rewrite of a new file") << Writer::Rewrite << false << 40;
    QTest::newRow("append") << Writer::Append << true << 40;
    QTest::newRow("append creating the file") << Writer::Append << false << 40;
    QTest::newRow("copy") << Writer::Copy << true << -10;
    QTest::newRow("open file, append") << Writer::OutputAppend << true << 40;
    QTest::newRow("open file, replace with backup") << Writer::OutputReplace << true << 40;
    QTest::newRow("open file, extend with backup") << Writer::OutputExtend << true << 40;
    QTest::newRow("open file, its backup does not fit") << Writer::OutputReplace << true << -10;
}

void TestTextFile::fullDiskKeepsOldFile()
{
    QFETCH(Writer, writer);
    QFETCH(bool, oldFile);
    QFETCH(int, room);
    test::TempDrives drives;
    const QByteArray old = crlf({"old line one of the file", "old line two", "old line three"});
    if (oldFile)
        drives.write(kFile, old);
    drives.mkdir("Q:\\Out");

    QString error;
    bool written = true;
    {
        // Room for the old file and a little more, not for the new lines.
        test::FullDisk full(old.size() + room);
        written = runWriter(writer, error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(drives.exists(kFile), oldFile);
    QCOMPARE(drives.read(kFile), oldFile ? old : QByteArray());
    const QStringList left = QDir(drives.native("Q:\\Out")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, oldFile ? QStringList{"file.txt"} : QStringList{});

    // With room again the same writer succeeds.
    QVERIFY2(runWriter(writer, error), qPrintable(error));
}

// ENOSPC from a device that is always full: the writers report it and never write beside it.
void TestTextFile::fullDeviceIsAFailure()
{
    if (!QFileInfo(QStringLiteral("/dev/full")).exists())
        QSKIP("no /dev/full here");
    test::TempDrives drives;
    drives.mkdir("Q:\\Out");
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), drives.native("Q:\\Out") + "/full.txt"));
    for (const WriteMode mode : {WriteMode::Append, WriteMode::Replace}) {
        QString error;
        QVERIFY(!writeLines("Q:\\Out\\full.txt", {"x"}, mode, &error));
        QVERIFY2(error.contains("full.txt"), qPrintable(error));
    }
    OutputFile file;
    QString error;
    QVERIFY(file.open("Q:\\Out\\full.txt", OutputFile::Mode::Append, &error));
    QVERIFY(!file.write({"x"}, &error));
    QVERIFY(!file.isOpen());
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
    QCOMPARE(QDir(drives.native("Q:\\Out")).entryList(QDir::AllEntries | QDir::System
                                                          | QDir::NoDotAndDotDot),
             QStringList{"full.txt"});
}

// The open file of a save: commit puts the lines in place, rollback (or abandoning it) leaves
// the old file as it was, and the backup of a replaced file is a copy that a rollback removes.
void TestTextFile::outputFileModes_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<bool>("commit");
    QTest::addColumn<QByteArray>("after");
    const QByteArray old = "old\r\n";
    const QByteArray lines = crlf(newLines());
    QTest::newRow("append, commit") << Writer::OutputAppend << true << old + lines;
    QTest::newRow("append, rollback") << Writer::OutputAppend << false << old;
    QTest::newRow("replace, commit") << Writer::OutputReplace << true << lines;
    QTest::newRow("replace, rollback") << Writer::OutputReplace << false << old;
    QTest::newRow("extend, commit") << Writer::OutputExtend << true << old + lines;
    QTest::newRow("extend, rollback") << Writer::OutputExtend << false << old;
}

void TestTextFile::outputFileModes()
{
    QFETCH(Writer, writer);
    QFETCH(bool, commit);
    QFETCH(QByteArray, after);
    test::TempDrives drives;
    drives.write(kFile, "old\r\n");
    const OutputFile::Mode mode = writer == Writer::OutputAppend ? OutputFile::Mode::Append
        : writer == Writer::OutputReplace                        ? OutputFile::Mode::Replace
                                                                 : OutputFile::Mode::Extend;
    const bool backedUp = mode != OutputFile::Mode::Append;
    {
        OutputFile file;
        QString error;
        QVERIFY(file.open(kFile, mode, &error, backedUp ? kBackup : QString()));
        QVERIFY(!file.created());
        QVERIFY(file.write(newLines(), &error));
        // Until the commit, the file holds its old content (an append shows as it goes).
        if (mode != OutputFile::Mode::Append)
            QCOMPARE(drives.read(kFile), QByteArray("old\r\n"));
        if (backedUp)
            QCOMPARE(drives.read(kBackup), QByteArray("old\r\n"));
        if (commit)
            QVERIFY2(file.commit(&error), qPrintable(error));
    }  // an uncommitted file rolls back when it goes
    QCOMPARE(drives.read(kFile), after);
    QCOMPARE(drives.exists(kBackup), backedUp && commit);
    QCOMPARE(QDir(drives.native("Q:\\Out")).entryList(QDir::Files | QDir::Hidden).size(),
             backedUp && commit ? 2 : 1);
}

void TestTextFile::renameNeverOverwrites()
{
    test::TempDrives drives;
    drives.write("Q:\\a.log", "A\r\n");
    drives.write("Q:\\B.log", "B\r\n");
    QString error;
    QVERIFY(!renameFile("Q:\\a.log", "Q:\\b.LOG", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(drives.read("Q:\\a.log"), QByteArray("A\r\n"));
    QCOMPARE(drives.read("Q:\\B.log"), QByteArray("B\r\n"));

    QVERIFY(!renameFile("Q:\\none.log", "Q:\\c.log", &error));
    QVERIFY(renameFile("Q:\\A.LOG", "Q:\\c.log", &error));
    QVERIFY(!fileExists("Q:\\a.log"));
    QCOMPARE(drives.read("Q:\\c.log"), QByteArray("A\r\n"));
}

void TestTextFile::filesMatchingCaseBlind()
{
    test::TempDrives drives;
    for (const char* name : {"b.LOG", "a.log", "C.Log", "x.txt", "alog"})
        drives.write(QString("Q:\\L\\") + name, "");
    drives.mkdir("Q:\\L\\d.log");  // a folder is not a file

    const QStringList expected{"Q:\\L\\a.log", "Q:\\L\\b.LOG", "Q:\\L\\C.Log"};
    QCOMPARE(filesMatching("Q:\\L\\", "*.log"), expected);
    QCOMPARE(filesMatching("Q:\\L", "*.LOG"), expected);
    QCOMPARE(filesMatching("q:\\l\\", "?.Log").size(), 3);
    QVERIFY(filesMatching("Q:\\Missing\\", "*.log").isEmpty());
}

void TestTextFile::existenceTests()
{
    test::TempDrives drives;
    drives.write("Q:\\Dir\\File.Log", "");
    QVERIFY(fileExists("q:\\dir\\file.log"));
    QVERIFY(!fileExists("Q:\\Dir"));
    QVERIFY(!fileExists("Q:\\Dir\\other.log"));
    QVERIFY(folderExists("Q:\\DIR\\"));
    QVERIFY(!folderExists("Q:\\Dir\\File.Log"));
    QVERIFY(removeFile("Q:\\DIR\\FILE.LOG"));
    QVERIFY(!fileExists("Q:\\Dir\\File.Log"));
    QVERIFY(!removeFile("Q:\\Dir"));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
