// What a failed save is put down to, in the crew's words: the system's error numbers, the
// probe of the sheet's folder, and the sentence the crew reads.
#include "platform/Spreadsheet.h"
#include "platform/WriteProblem.h"
#include "support/FullDisk.h"
#include "support/TempDrives.h"

#include <QDir>
#include <QtTest>

#include <cerrno>
#include <unistd.h>

using namespace skev;

// The data tables carry WriteProblem through QVariant, so addColumn and QFETCH compile only with
// this declaration ahead of them.
Q_DECLARE_METATYPE(skev::WriteProblem)

namespace {
// The probe rows hang on this path: Q:\2611\Chl is the sheet's own folder, while Q:\2611 is one
// level short of it.
const QString kSheet = QStringLiteral("Q:\\2611\\Chl\\2611ChlForm007.xls");
}  // namespace

class TestWriteProblem : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot once for each row of the slot with the same name plus _data, so the two
    // names have to change together.
    void errorNumbers_data();
    void errorNumbers();
    void crewWords_data();
    void crewWords();
    void probe_data();
    void probe();
};

void TestWriteProblem::errorNumbers_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<WriteProblem>("problem");
    QTest::newRow("no space") << ENOSPC << WriteProblem::DiskFull;
    QTest::newRow("quota") << EDQUOT << WriteProblem::DiskFull;
    QTest::newRow("file too large") << EFBIG << WriteProblem::DiskFull;
    QTest::newRow("access") << EACCES << WriteProblem::NoPermission;
    QTest::newRow("not permitted") << EPERM << WriteProblem::NoPermission;
    QTest::newRow("read-only file system") << EROFS << WriteProblem::ReadOnlyDrive;
    // An error outside the three causes gives None, the same as no error at all; crewWords has the
    // sentence for that case.
    QTest::newRow("i/o error") << EIO << WriteProblem::None;
    QTest::newRow("none") << 0 << WriteProblem::None;
}

void TestWriteProblem::errorNumbers()
{
    QFETCH(int, error);
    QFETCH(WriteProblem, problem);
    QCOMPARE(writeProblemOf(error), problem);
}

void TestWriteProblem::crewWords_data()
{
    QTest::addColumn<WriteProblem>("problem");
    QTest::addColumn<QString>("reason");
    const QString start = "could not save the sheet to " + kSheet + ": ";
    QTest::newRow("disk full") << WriteProblem::DiskFull << start + "disk full";
    QTest::newRow("no permission") << WriteProblem::NoPermission << start + "no permission";
    QTest::newRow("read-only") << WriteProblem::ReadOnlyDrive << start + "the drive is read-only";
    QTest::newRow("no cause found") << WriteProblem::None << start + "LibreOffice could not write it";
}

void TestWriteProblem::crewWords()
{
    QFETCH(WriteProblem, problem);
    QFETCH(QString, reason);
    QCOMPARE(sheetNotSavedReason(kSheet, problem), reason);
}

void TestWriteProblem::probe_data()
{
    QTest::addColumn<QString>("folder");  // made before the probe
    QTest::addColumn<qint64>("room");     // the most a file may hold; 0: no limit
    QTest::addColumn<bool>("locked");     // the folder may be read, not written
    QTest::addColumn<WriteProblem>("problem");
    QTest::newRow("room to write") << "Q:\\2611\\Chl" << qint64(0) << false << WriteProblem::None;
    QTest::newRow("folders still to be made") << "Q:\\2611" << qint64(0) << false << WriteProblem::None;
    // 3000 is less than the 8192 that probe() asks for, so trying a tiny file would not be enough
    // to find this out.
    QTest::newRow("less room than the sheet")
        << "Q:\\2611\\Chl" << qint64(3000) << false << WriteProblem::DiskFull;
    QTest::newRow("folder not to be written")
        << "Q:\\2611\\Chl" << qint64(0) << true << WriteProblem::NoPermission;
}

// The probe tells what stands in the way and leaves nothing behind.
void TestWriteProblem::probe()
{
    QFETCH(QString, folder);
    QFETCH(qint64, room);
    QFETCH(bool, locked);
    QFETCH(WriteProblem, problem);
    // Permission bits do not hold root back, so the locked row could not come out as NoPermission.
    if (locked && geteuid() == 0)
        QSKIP("the superuser may write to any folder");
    test::TempDrives d;
    d.mkdir(folder);
    const QString native = d.native(folder);
    const auto permissions = QFile::permissions(native);
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // made in it.
    if (locked)
        QVERIFY(QFile::setPermissions(native, QFile::ReadOwner | QFile::ExeOwner));
    WriteProblem found = WriteProblem::None;
    {
        // The limit lasts only as long as this object. The inner block ends it before the checks,
        // and with a room of 0 the pointer stays null and nothing is limited.
        std::unique_ptr<test::FullDisk> full;
        if (room > 0)
            full = std::make_unique<test::FullDisk>(room);
        found = probeWrite(kSheet, 8192);
    }
    // Put back before the checks, so a locked folder does not stay locked past the probe.
    QFile::setPermissions(native, permissions);
    QCOMPARE(found, problem);
    // Holds for the failing rows too: a probe that ran out of room may not leave a partial file,
    // nor an empty sheet under the real name.
    QCOMPARE(d.files(), (QMap<QString, QByteArray>{}));
    QVERIFY(!d.exists("Q:\\2611\\Chl\\2611ChlForm007.xls"));
}

QTEST_MAIN(TestWriteProblem)
#include "tst_writeproblem.moc"
