#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "support/TempDrives.h"

#include <QDir>
#include <QtTest>

using namespace skev;
using test::crlf;

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void writesCrLfLatin1();
    void readsLineEnds_data();
    void readsLineEnds();
    void readMissingOrFolder();
    void appendCreatesThenAdds();
    void writeFailures_data();
    void writeFailures();
    void atomicReplacesWhole();
    void renameNeverOverwrites();
    void filesMatchingCaseBlind();
    void existenceTests();
};

void TestTextFile::writesCrLfLatin1()
{
    test::TempDrives drives;
    drives.write("Q:\\out.txt", "an older and longer content\r\n");
    QString error;
    QVERIFY(writeLines("Q:\\OUT.TXT", {"a", "", QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac")},
                       WriteMode::Replace, &error));
    QCOMPARE(drives.read("Q:\\out.txt"), QByteArray("a\r\n\r\ncaf\xe9 ?\r\n"));

    const auto back = readLines("Q:\\out.txt");
    QVERIFY(back);
    QCOMPARE(back->value(2), QString::fromLatin1("caf\xe9 ?"));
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
    const QString native = drives.native(path);

    QString error;
    QVERIFY(!writeLines(path, {"x"}, WriteMode::Replace, &error));
    QVERIFY2(error.contains(native), qPrintable(error));
    error.clear();
    QVERIFY(!writeLines(path, {"x"}, WriteMode::Append, &error));
    QVERIFY2(error.contains(native), qPrintable(error));
    error.clear();
    QVERIFY(!writeLinesAtomic(path, {"x"}, &error));
    QVERIFY2(error.contains(native), qPrintable(error));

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
