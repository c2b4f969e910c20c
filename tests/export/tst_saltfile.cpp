/*
 * Checks the salt file's exact bytes, its name online and offline, and what happens when the file
 * exists or its folder can't be reached. Each test starts from a filled Station, changes the grid,
 * the drives or the queued answers, and calls SaveSaltFile, or triggers the menu action in the
 * last test. The result is read in three places: the file on the temporary drives, the boxes
 * shown, and the status cell, which gains "+Salt File" only when something was written.
 */
#include "LabFileStation.h"

#include "app/SampFormWindow.h"
#include "export/SaltFile.h"

#include <QAction>
#include <QtTest>

using namespace skev;
using labtest::Station;

namespace {

const QString kSalt = "Q:\\2611\\salt\\salt007";
const QString kLocalSalt = "C:\\SKEV\\2611\\salt\\salt007";
// Cancel's file goes straight into C:\SKEV with the cruise number in front of its name, so it
// needs no cruise folder.
const QString kFallbackSalt = "C:\\SKEV\\2611salt007";

// The third line carries the number of samples, here 4 for the four lines below, so the writer has
// to know the count before it writes the first sample.
const QStringList kHeader = {"80.0 60.0", "2026 Dec 31 10:15", "007  4 S1"};
// Sample numbers have at least two digits. Depth takes five characters with its gap ("  500", "
// 12", "   -3") and the temperature eight ("  08.123", "   8.500"). An empty temperature is
// written as 0.000, an empty salinity as 00.0000. Depth 500.5 becomes 500, where rounding halves
// up would give 501.
const QStringList kSamples = {
    "01  101  500  08.123  33.4500",  // base log values; 500.5 rounds to even
    "02  02   12   8.500  34.1000",   // no Sample: the row number; MrkT/MrkS from the grid
    "04  05    0  12.250  00.0000",   // empty depth and salinity
    "05  05   -3   0.000  00.0000",   // a Sample that is no number; empty MrkT
};

QString networkBox(const QString& path)
{
    return "Unable to write to " + path
        + ". Fix network path (re-login) then select Retry; Cancel will write locally";
}

}  // namespace

class TestSaltFile : public QObject {
    Q_OBJECT
private slots:
    void writesStationByteForByte();
    void noSaltSamplesWritesHeaderOnly();
    void existingFile_data();
    void existingFile();
    void secondReplaceInSameMinuteKeepsBothBackups();
    void networkMissingRetryThenCancelWritesLocally();
    void fallbackFailingEndsWithMessage();
    void menuWritesSaltFile();
};

void TestSaltFile::writesStationByteForByte()
{
    Station st;
    SaveSaltFile(st.s);
    QCOMPARE(st.texts(), QStringList());
    QCOMPARE(st.d.read(kSalt), test::crlf(kHeader + kSamples));
    QCOMPARE(st.statusCell(), QString("Sample Logs Saved+Salt File"));

    // Offline, the file goes to the local cruise folder under the same name.
    Station off;
    // The local folder is made in advance, so this part tests the path and not the making of
    // folders.
    off.d.mkdir("C:\\SKEV\\2611\\salt");
    off.s.OfflineMode = true;
    off.s.header().setText(ctl::ProcNumBox, "12");  // the key follows Proc#
    SaveSaltFile(off.s);
    // Proc# 12 is padded to three digits, and the file name salt012 is built from that key.
    QCOMPARE(off.s.Cast3, QString("012"));
    QVERIFY(off.d.exists("C:\\SKEV\\2611\\salt\\salt012"));
    QVERIFY(!off.d.exists(kSalt));
}

// An empty column 7 in every bottle row means no samples. The file is written all the same, with a
// count of 0 in its third line.
void TestSaltFile::noSaltSamplesWritesHeaderOnly()
{
    Station st;
    for (int row = 1; row <= 24; ++row)
        st.s.grid().setText(row, 7, QString());
    SaveSaltFile(st.s);
    QCOMPARE(st.d.read(kSalt), test::crlf({"80.0 60.0", "2026 Dec 31 10:15", "007  0 S1"}));
}

// Yes moves the old bytes to the backup, No puts the new block after them, and Cancel leaves both
// file and status as they were.
void TestSaltFile::existingFile_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<QString>("status");
    const QByteArray old = "old salt\r\n";
    const QByteArray fresh = test::crlf(kHeader + kSamples);
    QTest::newRow("Yes replaces") << Answer::Yes << fresh << old << "Sample Logs Saved+Salt File";
    QTest::newRow("No appends") << Answer::No << old + fresh << QByteArray() << "Sample Logs Saved+Salt File";
    QTest::newRow("Cancel writes nothing") << Answer::Cancel << old << QByteArray() << "Sample Logs Saved";
}

void TestSaltFile::existingFile()
{
    QFETCH(Answer, answer);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, backup);
    QFETCH(QString, status);
    Station st;
    st.d.write(kSalt, "old salt\r\n");
    st.answer({answer});
    SaveSaltFile(st.s);

    QCOMPARE(st.texts(), QStringList{labtest::overwriteQuestion(kSalt)});
    QCOMPARE(st.t.prompts.asked().value(0).title, QString("File(s) Exist!"));
    QCOMPARE(st.t.prompts.asked().value(0).buttons, Buttons::YesNoCancel);
    QCOMPARE(st.d.read(kSalt), file);
    // The stamp has a four-digit year first, 2026Dec31_1015, unlike the O2 box file's
    // 31Dec26_1015.
    QCOMPARE(st.d.read(kSalt + "2026Dec31_1015"), backup);
    QCOMPARE(st.statusCell(), status);
}

void TestSaltFile::secondReplaceInSameMinuteKeepsBothBackups()
{
    Station st;
    st.d.write(kSalt, "first\r\n");
    st.answer({Answer::Yes});
    SaveSaltFile(st.s);
    // New content between the saves makes the two backups distinguishable: "first" must stay under
    // the plain stamp and "second" go to the one ending in "a".
    st.d.write(kSalt, "second\r\n");
    st.answer({Answer::Yes});
    SaveSaltFile(st.s);
    QCOMPARE(st.texts().size(), 2);  // no failure box
    QCOMPARE(st.d.read(kSalt + "2026Dec31_1015"), QByteArray("first\r\n"));
    QCOMPARE(st.d.read(kSalt + "2026Dec31_1015a"), QByteArray("second\r\n"));
    QCOMPARE(st.d.read(kSalt), test::crlf(kHeader + kSamples));
}

void TestSaltFile::networkMissingRetryThenCancelWritesLocally()
{
    Station st;
    QVERIFY(QDir(st.d.native("Q:\\2611\\salt")).removeRecursively());
    // The first answer tries the same path again, which fails as before; the second gives up the
    // network for this file.
    st.answer({Answer::Retry, Answer::Cancel});
    SaveSaltFile(st.s);

    QCOMPARE(st.texts(), QStringList({networkBox(kSalt), networkBox(kSalt)}));
    const auto& box = st.t.prompts.asked().value(0);
    QCOMPARE(box.title, QString("Fix network path then retry"));
    QCOMPARE(box.buttons, Buttons::RetryCancel);
    QCOMPARE(box.icon, Icon::Critical);
    QCOMPARE(st.d.read(kFallbackSalt), test::crlf(kHeader + kSamples));
    QVERIFY(!st.s.OfflineMode);  // the other writers keep their own paths
    QCOMPARE(st.statusCell(), QString("Sample Logs Saved+Salt File"));
}

void TestSaltFile::fallbackFailingEndsWithMessage()
{
    Station st;
    QVERIFY(QDir(st.d.native("Q:\\2611\\salt")).removeRecursively());
    // A file can't be opened under a name that a folder already has, so this makes the fallback
    // fail without touching permissions.
    st.d.mkdir(kFallbackSalt);  // a folder where the fallback file would go
    st.answer({Answer::Cancel});
    SaveSaltFile(st.s);

    QCOMPARE(st.texts().size(), 2);
    QVERIFY(st.texts().last().startsWith("Unable to write to " + kFallbackSalt + ". "));
    QVERIFY(st.texts().last().endsWith("The salt file was NOT saved."));
    // The last box offers only Ok: after the fallback fails there is no further place to try, and
    // the save ends.
    QCOMPARE(st.t.prompts.asked().last().buttons, Buttons::Ok);
    QCOMPARE(st.statusCell(), QString("Sample Logs Saved"));
}

void TestSaltFile::menuWritesSaltFile()
{
    Station st;
    SampFormWindow w(st.s);
    QAction* a = w.menuAction("mnuSalt");
    QVERIFY(a);
    a->trigger();
    QCOMPARE(st.d.read(kSalt), test::crlf(kHeader + kSamples));
}

QTEST_MAIN(TestSaltFile)
#include "tst_saltfile.moc"
