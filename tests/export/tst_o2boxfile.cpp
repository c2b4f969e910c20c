/*
 * Checks the O2 box file byte by byte, along with the questions asked and the status cell left
 * after each save. A Station fixture supplies a filled session, temporary drives and queued
 * answers; a test alters one condition, saves, then reads the file back. An existing file leads to
 * replace, append or cancel, while a folder that can't be written leads to retry or a local name.
 * Answers must be queued before the save, as the questions come up while it runs. The last two
 * tests reach the same writer through the full laboratory save and through the menu.
 */
#include "LabFileStation.h"

#include "app/SampFormWindow.h"
#include "export/O2BoxFile.h"
#include "export/SaveStation.h"

#include <QAction>
#include <QtTest>

using namespace skev;
using labtest::Station;

namespace {

const QString kBox = "Q:\\2611\\O2\\00702.box";
// Cancel in the network box changes the name as well as the drive: cruise and cast, 2611007, take
// the place of 00702.
const QString kFallbackBox = "C:\\SKEV\\2611\\O2\\2611007.box";

const QStringList kHeader = {"00701", "1A", "09:40", "09:58", "123126", "JW"};
const QStringList kBottles = {
    "101  123  12.5",   // a three-digit sample is written whole
    "      7  8.25",    // no sample number: two blanks
    " 7        3.1",    // sample trimmed; empty flask: five blanks
    "1249999910.125",   // every field at or over its width
};

// The wording differs slightly from the salt writer's box ("ie re-login"), so the two tests can't
// share one helper.
QString networkBox(const QString& path)
{
    return "Unable to write to " + path
        + ". Fix network path (ie re-login) then select Retry; Cancel will write locally";
}

}  // namespace

class TestO2BoxFile : public QObject {
    Q_OBJECT
private slots:
    void writesStationByteForByte();
    void headerOnly_data();
    void headerOnly();
    void existingFile_data();
    void existingFile();
    void secondReplaceInSameMinuteKeepsBothBackups();
    void networkMissingRetryThenCancelWritesLocally();
    void offlineMakesItsLocalFolder();
    void offlineFallbackFailingEndsWithMessage();
    void saveSequenceWritesSaltThenBox();
    void menuWritesBoxFile();
};

void TestO2BoxFile::writesStationByteForByte()
{
    Station st;
    // The cursor starts away from the status cell, so that finding it at row 25, column 17
    // afterwards shows the save moved it.
    st.s.grid().setCurrent(1, 5);
    SaveO2BoxFile(st.s);
    QCOMPARE(st.texts(), QStringList());
    QCOMPARE(st.d.read(kBox), test::crlf(kHeader + kBottles));
    QCOMPARE(st.statusCell(), QString("Sample Logs Saved+.Box"));
    QCOMPARE(st.s.grid().row(), 25);
    QCOMPARE(st.s.grid().col(), 17);
}

void TestO2BoxFile::headerOnly_data()
{
    QTest::addColumn<QString>("initials");
    QTest::addColumn<QString>("line6");
    QTest::newRow("blank initials") << "   " << "XXX";
    QTest::newRow("empty initials") << "" << "XXX";
    QTest::newRow("initials kept") << "AB" << "AB";
}

// Rows with an empty column 6 give no bottle line. The six header lines are still written, with
// empty draw times as empty lines so that later lines keep their places, and blank initials become
// XXX.
void TestO2BoxFile::headerOnly()
{
    QFETCH(QString, initials);
    QFETCH(QString, line6);
    Station st;
    for (int row = 1; row <= 24; ++row)
        st.s.grid().setText(row, 6, QString());
    st.s.grid().setText(25, 6, initials);
    st.s.O2DrawStart.clear();  // no temperature keyed since start: written as it is
    st.s.O2DrawEnd.clear();
    SaveO2BoxFile(st.s);
    QCOMPARE(st.d.read(kBox), test::crlf({"00701", "1A", "", "", "123126", line6}));
}

// An empty backup column means that nothing may be readable under the backup name: only Yes sets
// the old content aside. Cancel also leaves the status without its "+.Box".
void TestO2BoxFile::existingFile_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<QString>("status");
    const QByteArray old = "old box\r\n";
    const QByteArray fresh = test::crlf(kHeader + kBottles);
    QTest::newRow("Yes replaces") << Answer::Yes << fresh << old << "Sample Logs Saved+.Box";
    QTest::newRow("No appends") << Answer::No << old + fresh << QByteArray() << "Sample Logs Saved+.Box";
    QTest::newRow("Cancel writes nothing") << Answer::Cancel << old << QByteArray() << "Sample Logs Saved";
}

void TestO2BoxFile::existingFile()
{
    QFETCH(Answer, answer);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, backup);
    QFETCH(QString, status);
    Station st;
    st.d.write(kBox, "old box\r\n");
    st.answer({answer});
    SaveO2BoxFile(st.s);

    QCOMPARE(st.texts(), QStringList{labtest::overwriteQuestion(kBox)});
    QCOMPARE(st.t.prompts.asked().value(0).title, QString("File(s) Exist!"));
    QCOMPARE(st.d.read(kBox), file);
    // The stamp follows the whole file name, after .box. It is a literal, so the test depends on
    // the fixture's clock standing at 31 Dec 2026, 10:15.
    QCOMPARE(st.d.read(kBox + "31Dec26_1015"), backup);
    QCOMPARE(st.statusCell(), status);

    // A second No adds a third block, each with its own header.
    if (answer == Answer::No) {
        st.answer({Answer::No});
        SaveO2BoxFile(st.s);
        QCOMPARE(st.d.read(kBox), "old box\r\n" + test::crlf(kHeader + kBottles + kHeader + kBottles));
    }
}

// Both saves get the same stamp, so the second backup takes an "a" after it instead of overwriting
// the first. That second backup holds the first save's output, which was the current file by then.
void TestO2BoxFile::secondReplaceInSameMinuteKeepsBothBackups()
{
    Station st;
    st.d.write(kBox, "first\r\n");
    st.answer({Answer::Yes});
    SaveO2BoxFile(st.s);
    st.answer({Answer::Yes});
    SaveO2BoxFile(st.s);
    QCOMPARE(st.texts().size(), 2);  // no failure box
    QCOMPARE(st.d.read(kBox + "31Dec26_1015"), QByteArray("first\r\n"));
    QCOMPARE(st.d.read(kBox + "31Dec26_1015a"), test::crlf(kHeader + kBottles));
    QCOMPARE(st.d.read(kBox), test::crlf(kHeader + kBottles));
}

void TestO2BoxFile::networkMissingRetryThenCancelWritesLocally()
{
    Station st;
    QVERIFY(QDir(st.d.native("Q:\\2611\\O2")).removeRecursively());
    st.d.mkdir("C:\\SKEV\\2611\\O2");
    // Retry finds the folder still gone and brings up the same box again; Cancel then writes the
    // fallback file.
    st.answer({Answer::Retry, Answer::Cancel});
    SaveO2BoxFile(st.s);

    QCOMPARE(st.texts(), QStringList({networkBox(kBox), networkBox(kBox)}));
    const auto& box = st.t.prompts.asked().value(0);
    QCOMPARE(box.title, QString("Fix network path then retry"));
    QCOMPARE(box.buttons, Buttons::RetryCancel);
    QCOMPARE(box.icon, Icon::Critical);
    QCOMPARE(st.d.read(kFallbackBox), test::crlf(kHeader + kBottles));
    // Cancel diverts this one file only; the session does not go offline because of it.
    QVERIFY(!st.s.OfflineMode);
    QCOMPARE(st.statusCell(), QString("Sample Logs Saved+.Box"));
}

void TestO2BoxFile::offlineMakesItsLocalFolder()
{
    // A hand-made log saved offline: the local cruise folder has no O2 folder yet.
    Station st;
    // Offline the file keeps its usual name, 00702.box, under the local cruise folder. The
    // 2611007.box name belongs to Cancel.
    st.s.OfflineMode = true;
    QVERIFY(SaveO2BoxFile(st.s));
    QVERIFY(st.texts().isEmpty());
    QCOMPARE(st.d.read("C:\\SKEV\\2611\\O2\\00702.box"), test::crlf(kHeader + kBottles));
    QCOMPARE(st.statusCell(), QString("Sample Logs Saved+.Box"));
}

void TestO2BoxFile::offlineFallbackFailingEndsWithMessage()
{
    // Offline with a plain file where the local O2 folder should be: the local name fails,
    // Cancel's name (same folder) fails too; the writer says so once and ends.
    Station st;
    st.d.write("C:\\SKEV\\2611\\O2", "not a folder");
    st.s.OfflineMode = true;
    // One answer is enough for two boxes: Cancel settles the first, and the second only reports
    // the failure.
    st.answer({Answer::Cancel});
    QVERIFY(!SaveO2BoxFile(st.s));

    const QString local = "C:\\SKEV\\2611\\O2\\00702.box";
    QCOMPARE(st.texts().size(), 2);
    QCOMPARE(st.texts().first(), networkBox(local));
    QVERIFY(st.texts().last().startsWith("Unable to write to " + kFallbackBox + ". "));
    QVERIFY(st.texts().last().endsWith("The O2 box file was NOT saved."));
    QCOMPARE(st.statusCell(), QString("Sample Logs Saved"));
    QVERIFY(!st.d.exists(kBox));
}

void TestO2BoxFile::saveSequenceWritesSaltThenBox()
{
    Station st;
    WriteLaboratoryFiles(st.s);
    QVERIFY(st.d.exists("Q:\\2611\\salt\\salt007"));
    QCOMPARE(st.d.read(kBox), test::crlf(kHeader + kBottles));
    // The order of the tags shows that salt was written before the box file. Only the start is
    // compared, as the full save may add more after it.
    QVERIFY(st.statusCell().startsWith("Sample Logs Saved+Salt File+.Box"));
}

void TestO2BoxFile::menuWritesBoxFile()
{
    Station st;
    SampFormWindow w(st.s);
    QAction* a = w.menuAction("mnuSaveO2");
    QVERIFY(a);
    a->trigger();
    QCOMPARE(st.d.read(kBox), test::crlf(kHeader + kBottles));
}

// The menu test builds a window, which needs more than the QCoreApplication that
// QTEST_GUILESS_MAIN would create.
QTEST_MAIN(TestO2BoxFile)
#include "tst_o2boxfile.moc"
