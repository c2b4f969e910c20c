// The save when things go wrong: a disk that fills up half-way, the program killed at any
// moment of it, and the last status after laboratory files that could not be written.
#include "export/SaveCommands.h"
#include "export/SaveStation.h"
#include "SaveTestStation.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QtTest>

using namespace savetest;

namespace {

// What a look at the saved log finds: "old", "new", "missing" or "other" (anything else:
// empty, half-written, ...).
QString logState(const QByteArray& now, const QByteArray& old, const QByteArray& fresh)
{
    if (now == old)
        return QStringLiteral("old");
    if (now == fresh)
        return QStringLiteral("new");
    return now.isEmpty() ? QStringLiteral("missing") : QStringLiteral("other");
}

enum class Failing { Nothing, Salt, O2Box, StationCsv, StaCst, Printout, ChlFile, Config,
                     SaltAndStaCst, SaltOverwriteCancelled, ChlForm, SaltAndChlForm };

}  // namespace

Q_DECLARE_METATYPE(Failing)

class TestSaveFailures : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsEveryFile();
    void fullDiskOnFormOnlySave();
    void killedAtAnyMomentLeavesAWholeLog_data();
    void killedAtAnyMomentLeavesAWholeLog();
    void lastStatusNamesWhatWasNotWritten_data();
    void lastStatusNamesWhatWasNotWritten();
    void statusRule();
};

// The disk fills up while the four files are written: the save stops, says so, and every
// file is as it was before it (the saved log, its would-be backup, the exports, SKEV.cfg).
void TestSaveFailures::fullDiskKeepsEveryFile()
{
    Station st;
    const QByteArray old = test::crlf({"old header", "old line"});
    st.d.write(kSlog, old);
    const QByteArray btl = test::crlf({kBtlHeader, "an earlier station"});
    st.d.write(kBtl, btl);
    st.d.write(kSampId, btl);
    // The PDA export is nearly as large as the disk allows: its lines are the ones that do
    // not fit, after the saved log and the other exports have had theirs written.
    constexpr int kRoom = 4000;
    QStringList pdaLines{kPdaHeader};
    while (test::crlf(pdaLines).size() < kRoom - 30)
        pdaLines << QStringLiteral("an earlier station's PDA record");
    const QByteArray pda = test::crlf(pdaLines);
    st.d.write(kPda, pda);
    const QByteArray cfg = st.d.read(kConfigPath);
    st.answer({Answer::Yes, Answer::Yes});

    SaveResult r = SaveResult::Saved;
    {
        test::FullDisk full(kRoom);
        r = SaveStation(st.s);
    }
    QCOMPARE(r, SaveResult::Failed);
    QCOMPARE(st.d.read(kSlog), old);
    QCOMPARE(QDir(st.d.native("Q:\\2611\\LOGS")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"2611007SLog.csv"});
    QCOMPARE(st.d.read(kBtl), btl);
    QCOMPARE(st.d.read(kSampId), btl);
    QCOMPARE(st.d.read(kPda), pda);
    QCOMPARE(st.d.read(kConfigPath), cfg);
    const QString box = st.t.prompts.texts().last();
    QVERIFY2(box.startsWith("Unable to write to " + kPda + ". ("), qPrintable(box));
    QVERIFY2(box.endsWith("The save was stopped; Log NOT saved."), qPrintable(box));
    QCOMPARE(st.s.status(), kNotSaved);
    QVERIFY(!st.s.LogSaved);
}

// "Save Form (SLog) Only" on a full program drive: the saved log does not fit; it stays as
// it was, its dated copy goes again, and the status does not claim a save.
void TestSaveFailures::fullDiskOnFormOnlySave()
{
    Station st;
    st.s.LogSaved = true;
    const QByteArray old = test::crlf({"old"});
    st.d.write(kSlog, old);
    const QByteArray cfg = st.d.read(kConfigPath);
    st.answer({Answer::Yes});

    SaveResult r = SaveResult::Saved;
    {
        test::FullDisk full(600);  // less than the new saved log
        r = mnuSaveOnlyForm_Click(st.s);
    }
    QCOMPARE(r, SaveResult::Failed);
    QCOMPARE(st.d.read(kSlog), old);
    QCOMPARE(QDir(st.d.native("Q:\\2611\\LOGS")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"2611007SLog.csv"});
    QCOMPARE(st.d.read(kConfigPath), cfg);
    QCOMPARE(st.s.status(), kNotSaved);
}

// A crash leaves on disk what the save had done at that moment. At every box the save shows
// and after every step, the saved log is the old one until its new content is complete, and
// the new one from then on, whole; a backup is the old log or not there yet.
void TestSaveFailures::killedAtAnyMomentLeavesAWholeLog_data()
{
    QTest::addColumn<bool>("formOnly");
    QTest::addColumn<Answer>("overwrite");
    QTest::addColumn<QString>("backup");
    QTest::newRow("Yes to overwrite") << false << Answer::Yes << kSlog + "31Dec26_1015.csv";
    QTest::newRow("No: the new log appended") << false << Answer::No << QString();
    QTest::newRow("form only") << true << Answer::Yes
                               << QString("Q:\\2611\\LOGS\\2611007SLog31Dec26_101530.csv");
}

void TestSaveFailures::killedAtAnyMomentLeavesAWholeLog()
{
    QFETCH(bool, formOnly);
    QFETCH(Answer, overwrite);
    QFETCH(QString, backup);
    Station st;
    const QByteArray old = test::crlf({"old header", "old line"});
    st.d.write(kSlog, old);
    const QByteArray fresh =
        (overwrite == Answer::No ? old : QByteArray()) + test::crlf(st.slogLines());
    // The data path's csv folder is a plain file: the bottle export's step shows its
    // Retry/Cancel box while the save is under way, then goes local.
    QDir(st.d.native("Q:\\2611\\csv")).removeRecursively();
    st.d.write("Q:\\2611\\csv", "not a folder");
    if (formOnly) {
        // "Do you want to save this form?", then the export's box; no overwrite question.
        st.s.LogSaved = true;
        st.answer({Answer::Yes, Answer::Retry, Answer::Cancel});
    } else {
        st.answer({Answer::Yes, overwrite, Answer::Retry, Answer::Cancel});
    }

    QStringList seen;
    auto look = [&](const QString& where) {
        QString state = logState(st.d.read(kSlog), old, fresh);
        if (!backup.isEmpty() && st.d.exists(backup))
            state += st.d.read(backup) == old ? QStringLiteral(", backup old")
                                              : QStringLiteral(", backup other");
        seen << where + QStringLiteral(": ") + state;
    };
    st.t.prompts.whileAsking([&](const QString& text) { look(QStringLiteral("box ") + text.left(24)); });
    st.s.afterSaveStep = [&](int step) { look(QStringLiteral("step %1").arg(step)); };

    QCOMPARE(formOnly ? mnuSaveOnlyForm_Click(st.s) : SaveStation(st.s), SaveResult::Saved);

    // Every look found a whole log, old before step 7 (the writes in place) and new from it on.
    const qsizetype step7 = seen.indexOf(QRegularExpression("^step 7: .*"));
    QVERIFY2(step7 > 0, qPrintable(seen.join('\n')));
    QVERIFY2(seen.filter(QRegularExpression("^box Unable to write to Q")).size() >= 2,
             qPrintable(seen.join('\n')));
    const QString backupNow = backup.isEmpty() ? QString() : QStringLiteral(", backup old");
    for (qsizetype i = 0; i < seen.size(); ++i) {
        const QString state = seen[i].section(QStringLiteral(": "), 1);
        if (i < step7) {
            QVERIFY2(state == "old" || state == "old" + backupNow, qPrintable(seen.join('\n')));
        } else {
            QVERIFY2(state == "new" + backupNow, qPrintable(seen.join('\n')));
        }
    }
    QCOMPARE(seen.last().section(QStringLiteral(": "), 0, 0), QString("step 8"));
    QCOMPARE(st.d.read(kSlog), fresh);
}

// Laboratory files that could not be written: the last status names each of them.
void TestSaveFailures::lastStatusNamesWhatWasNotWritten_data()
{
    QTest::addColumn<Failing>("failing");
    QTest::addColumn<QString>("status");
    QTest::newRow("nothing") << Failing::Nothing << kAllSaved;
    QTest::newRow("salt") << Failing::Salt << "Log saved; NOT saved: salt";
    QTest::newRow("O2 box") << Failing::O2Box << "Log saved; NOT saved: O2 box";
    QTest::newRow("station csv and its casts list")
        << Failing::StationCsv << "Log saved; NOT saved: station csv, casts list";
    QTest::newRow("StaCst") << Failing::StaCst << "Log saved; NOT saved: StaCst";
    QTest::newRow("printout") << Failing::Printout << "Log saved; NOT saved: printout";
    QTest::newRow("Chl file") << Failing::ChlFile << "Log saved; NOT saved: Chl file";
    QTest::newRow("SKEV.cfg") << Failing::Config << "Log saved; NOT saved: SKEV.cfg";
    QTest::newRow("salt and StaCst")
        << Failing::SaltAndStaCst << "Log saved; NOT saved: salt, StaCst";
    QTest::newRow("salt overwrite cancelled")
        << Failing::SaltOverwriteCancelled << "Log saved; NOT saved: salt";
    // The chlorophyll sheet is no file of the list, but its failure is never hidden.
    QTest::newRow("Chl Form")
        << Failing::ChlForm << kAllSaved + " Chl Form NOT made (cannot save)";
    QTest::newRow("salt and Chl Form") << Failing::SaltAndChlForm
                                       << "Log saved; NOT saved: salt Chl Form NOT made (cannot save)";
}

void TestSaveFailures::lastStatusNamesWhatWasNotWritten()
{
    QFETCH(Failing, failing);
    QFETCH(QString, status);
    Station st;
    st.d.mkdir("Q:\\2611\\stacst");
    st.s.printWindow = [failing](bool) {
        return failing == Failing::Printout ? QStringLiteral("no printer") : QString();
    };
    // Each failing file has a folder where it should be written, and where Cancel in its
    // failure box would write it.
    auto block = [&st](const QString& path, const QString& fallback) {
        st.d.mkdir(path);
        st.d.mkdir(fallback);
    };
    switch (failing) {
    case Failing::Nothing:
    case Failing::Printout:
        break;
    case Failing::Salt:
        block("Q:\\2611\\salt\\salt007", "C:\\SKEV\\2611salt007");
        break;
    case Failing::O2Box:
        block("Q:\\2611\\O2\\00702.box", "C:\\SKEV\\2611\\O2\\2611007.box");
        break;
    case Failing::StationCsv:
        block("Q:\\2611\\csv\\2611007.csv", "C:\\SKEV\\2611\\2611007.csv");
        break;
    case Failing::StaCst:
        block("Q:\\2611\\stacst\\stacst", "C:\\SKEV\\2611\\stacst\\stacst");
        break;
    case Failing::ChlFile:
        block("Q:\\2611\\Chl\\CHL007", "C:\\SKEV\\2611CHL007");
        break;
    case Failing::Config:
        QVERIFY(QFile::remove(st.d.native(kConfigPath)));
        break;
    case Failing::SaltAndStaCst:
        block("Q:\\2611\\salt\\salt007", "C:\\SKEV\\2611salt007");
        block("Q:\\2611\\stacst\\stacst", "C:\\SKEV\\2611\\stacst\\stacst");
        break;
    case Failing::SaltOverwriteCancelled:
        st.d.write("Q:\\2611\\salt\\salt007", "an earlier salt file\r\n");
        break;
    case Failing::SaltAndChlForm:
        block("Q:\\2611\\salt\\salt007", "C:\\SKEV\\2611salt007");
        st.sheet.failSave = true;
        break;
    case Failing::ChlForm:
        st.sheet.failSave = true;
        break;
    }
    // Yes to the save; every later box gets its least-changing answer (Cancel, OK).
    st.answer({Answer::Yes});

    QCOMPARE(SaveStation(st.s), SaveResult::Saved);
    QCOMPARE(st.s.status(), status);
    QCOMPARE(st.d.read(kSlog), test::crlf(st.slogLines()));
    if (failing == Failing::StationCsv)
        QVERIFY(!st.d.exists("Q:\\2611\\csv\\2611casts.csv"));  // it follows the station csv
}

void TestSaveFailures::statusRule()
{
    QCOMPARE(SaveEndStatus({}), kAllSaved);
    QCOMPARE(SaveEndStatus({"salt", "StaCst"}), QString("Log saved; NOT saved: salt, StaCst"));
    QCOMPARE(SaveEndStatus({}, "Chl Form NOT printed (no printer)"),
             kAllSaved + " Chl Form NOT printed (no printer)");
}

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
