// The save when things go wrong: a disk that fills up half-way, the program killed at any
// moment of it, and the last status after laboratory files that could not be written.
#include "export/SaveCommands.h"
#include "export/SaveStation.h"
#include "grid/SampleLogLayout.h"
#include "SaveTestStation.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QtTest>

#include <optional>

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

// CR LF lines of an earlier file, at least `size` bytes long.
QByteArray earlierFile(int size)
{
    QByteArray bytes;
    while (bytes.size() < size)
        bytes += "an earlier file\r\n";
    return bytes;
}

// Where the disk fills up during a save: at the status that names a step, until the next
// step's; at a mark in the grid's save-status cell, until the save ends; or from the moment
// the saved log and its exports are in place to the end.
enum class FillsAt { Status, StatusCellMark, SavedLog };

// A look taken after a step of the save, as the looks are listed.
QString afterStep(SaveStep step)
{
    switch (step) {
    case SaveStep::SampleLogOpen:
        return QStringLiteral("sample log open");
    case SaveStep::BottleExportsOpen:
        return QStringLiteral("bottle exports open");
    case SaveStep::PdaExportOpen:
        return QStringLiteral("PDA export open");
    case SaveStep::FilesWritten:
        return QStringLiteral("files written");
    case SaveStep::LaboratoryFilesDone:
        return QStringLiteral("laboratory files done");
    }
    return QString();
}

enum class Failing { Nothing, Salt, O2Box, StationCsv, StaCst, Printout, ChlFile, Config,
                     SaltAndStaCst, SaltOverwriteCancelled, ChlForm, SaltAndChlForm };

}  // namespace

Q_DECLARE_METATYPE(Failing)
Q_DECLARE_METATYPE(FillsAt)

class TestSaveFailures : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsEveryFile();
    void fullDiskOnFormOnlySave();
    void killedAtAnyMomentLeavesAWholeLog_data();
    void killedAtAnyMomentLeavesAWholeLog();
    void fullDiskAtALaterFileKeepsEveryFile_data();
    void fullDiskAtALaterFileKeepsEveryFile();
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
    st.s.afterSaveStep = [&](SaveStep step) { look(afterStep(step)); };

    QCOMPARE(formOnly ? mnuSaveOnlyForm_Click(st.s) : SaveStation(st.s), SaveResult::Saved);

    // Every look found a whole log, old before the files are written (in place) and new from
    // then on.
    const qsizetype written =
        seen.indexOf(QRegularExpression("^" + afterStep(SaveStep::FilesWritten) + ": .*"));
    QVERIFY2(written > 0, qPrintable(seen.join('\n')));
    QVERIFY2(seen.filter(QRegularExpression("^box Unable to write to Q")).size() >= 2,
             qPrintable(seen.join('\n')));
    const QString backupNow = backup.isEmpty() ? QString() : QStringLiteral(", backup old");
    for (qsizetype i = 0; i < seen.size(); ++i) {
        const QString state = seen[i].section(QStringLiteral(": "), 1);
        if (i < written) {
            QVERIFY2(state == "old" || state == "old" + backupNow, qPrintable(seen.join('\n')));
        } else {
            QVERIFY2(state == "new" + backupNow, qPrintable(seen.join('\n')));
        }
    }
    QCOMPARE(seen.last().section(QStringLiteral(": "), 0, 0),
             afterStep(SaveStep::LaboratoryFilesDone));
    QCOMPARE(st.d.read(kSlog), fresh);
}

// The disk fills up while a file after the saved log is written, once the file is open: the
// file (and every other one) is as it was when the disk filled up, nothing is left beside it
// (no backup, temporary or fallback file), and the last status says what was NOT saved.
void TestSaveFailures::fullDiskAtALaterFileKeepsEveryFile_data()
{
    QTest::addColumn<FillsAt>("fillsAt");
    QTest::addColumn<QString>("from");     // the status or mark at which the disk fills up
    QTest::addColumn<QStringList>("old");  // files there before the save
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<QList<Answer>>("answers");  // after Yes to the save
    QTest::addColumn<int>("room");  // how far a file may grow then, beyond the old files' size
    QTest::addColumn<QString>("box");  // the start of the failure box the crew sees
    QTest::addColumn<QString>("status");
    const QString salt = "Saving Salt Base file...", o2 = "Saving O2 Box file...",
                  csv = "Saving new csv file...", chl = "Saving Chl Base file...";
    const QString saltFile = "Q:\\2611\\salt\\salt007", o2File = "Q:\\2611\\O2\\00702.box",
                  csvFile = "Q:\\2611\\csv\\2611007.csv", chlFile = "Q:\\2611\\Chl\\CHL007",
                  castsFile = "Q:\\2611\\csv\\2611casts.csv",
                  staCstFile = "Q:\\2611\\stacst\\stacst";
    // The existence question's answer; "No mrk found..." comes before the later files' one.
    const QList<Answer> yes{Answer::Yes}, no{Answer::No}, okYes{Answer::Ok, Answer::Yes},
                        okNo{Answer::Ok, Answer::No};
    const QString unable = "Unable to write to ", notSaved = "Log saved; NOT saved: ";
    const int line = 17;  // "an earlier file\r\n"; 7 more bytes hold no file's new content
    QTest::newRow("salt, replaced") << FillsAt::Status << salt << QStringList{saltFile} << line
                                    << yes << 7 << unable + saltFile << notSaved + "salt";
    QTest::newRow("salt, appended") << FillsAt::Status << salt << QStringList{saltFile} << line
                                    << no << 7 << unable + saltFile << notSaved + "salt";
    QTest::newRow("O2 box, replaced") << FillsAt::Status << o2 << QStringList{o2File} << line
                                      << yes << 7 << unable + o2File << notSaved + "O2 box";
    QTest::newRow("O2 box, appended") << FillsAt::Status << o2 << QStringList{o2File} << line
                                      << no << 7 << unable + o2File << notSaved + "O2 box";
    QTest::newRow("station csv, replaced")
        << FillsAt::Status << csv << QStringList{csvFile} << line << okYes << 7
        << unable + csvFile << notSaved + "station csv, casts list";
    // Appending writes no header: the new casts list's header is the first line that fails.
    QTest::newRow("station csv, appended")
        << FillsAt::Status << csv << QStringList{csvFile} << line << okNo << 7
        << unable + castsFile << notSaved + "station csv, casts list";
    // The new station csv fits, its line in the casts list does not: the station csv goes too.
    QTest::newRow("casts list, station csv whole")
        << FillsAt::Status << csv << QStringList{castsFile} << 5000 << QList<Answer>{} << 10
        << unable + castsFile << notSaved + "station csv, casts list";
    QTest::newRow("StaCst") << FillsAt::Status << "Saving stacst entry..."
                            << QStringList{staCstFile} << line << QList<Answer>{} << 7
                            << unable + staCstFile << notSaved + "StaCst";
    QTest::newRow("Chl file, replaced") << FillsAt::Status << chl << QStringList{chlFile} << line
                                        << okYes << 7 << unable + chlFile << notSaved + "Chl file";
    QTest::newRow("Chl file, appended") << FillsAt::Status << chl << QStringList{chlFile} << line
                                        << okNo << 7 << unable + chlFile << notSaved + "Chl file";
    QTest::newRow("SKEV.cfg rewrite after the Chl file")
        << FillsAt::StatusCellMark << "+Chl File" << QStringList{} << 0 << QList<Answer>{} << 24
        << unable + kConfigPath << notSaved + "SKEV.cfg";
    QTest::newRow("everything after the saved log")
        << FillsAt::SavedLog << QString() << QStringList{} << 0 << QList<Answer>{} << 24
        << unable + kConfigPath
        << notSaved + "SKEV.cfg, salt, O2 box, station csv, casts list, StaCst, Chl file";
}

void TestSaveFailures::fullDiskAtALaterFileKeepsEveryFile()
{
    QFETCH(FillsAt, fillsAt);
    QFETCH(QString, from);
    QFETCH(QStringList, old);
    QFETCH(int, oldSize);
    QFETCH(QList<Answer>, answers);
    QFETCH(int, room);
    QFETCH(QString, box);
    QFETCH(QString, status);
    Station st;
    st.d.mkdir("Q:\\2611\\stacst");
    st.d.mkdir("Q:\\2611\\csv\\bak");  // the station csv's backups: a replace gets that far
    const QByteArray earlier = earlierFile(oldSize);
    for (const QString& path : old)
        st.d.write(path, earlier);
    st.answer({Answer::Yes});
    for (Answer a : answers)
        st.answer({a});

    std::optional<test::FullDisk> full;
    bool filled = false;
    QMap<QString, QByteArray> whenFilled, whenFreed;
    auto fillDisk = [&] {
        if (filled)
            return;
        filled = true;
        whenFilled = st.d.files();
        full.emplace(earlier.size() + room);
    };
    auto freeDisk = [&] {
        if (!full)
            return;
        full.reset();
        whenFreed = st.d.files();
    };
    QObject listener;
    const FormControls* controls = &st.s.frmSampForm.controls;
    connect(controls, &FormControls::changed, &listener, [&](const QString& name) {
        if (name != statusPanel(1) || fillsAt != FillsAt::Status)
            return;
        const QString text = st.s.status();
        if (text.startsWith("Saving ") || text.startsWith("Printing "))
            freeDisk();
        if (text == from)
            fillDisk();
    });
    connect(&st.s.grid(), &QAbstractItemModel::dataChanged, &listener, [&](const QModelIndex& i) {
        const SampleLog& g = st.s.grid();  // its save-status cell ends the initials row
        if (fillsAt == FillsAt::StatusCellMark && i == g.index(kInitialsRow, ColBtlComments)
            && g.text(kInitialsRow, ColBtlComments).contains(from))
            fillDisk();
    });
    bool exportsOpen = false;
    // The cursor goes to row 1's Flask cell once the saved log and its exports are in place.
    connect(&st.s.grid(), &SampleLog::currentChanged, &listener, [&](int row, int col) {
        if (fillsAt == FillsAt::SavedLog && exportsOpen && row == 1 && col == ColFlask)
            fillDisk();
    });
    st.s.afterSaveStep = [&](SaveStep step) {
        exportsOpen = step >= SaveStep::PdaExportOpen;
        if (step == SaveStep::LaboratoryFilesDone)
            freeDisk();
    };

    QCOMPARE(SaveStation(st.s), SaveResult::Saved);
    freeDisk();
    QVERIFY(filled);
    QCOMPARE(st.t.prompts.pendingAnswers(), 0);
    const QStringList texts = st.t.prompts.texts();
    auto told = [&](const QString& t) { return t.startsWith(box); };
    QVERIFY2(std::any_of(texts.begin(), texts.end(), told), qPrintable(texts.join('\n')));
    QCOMPARE(whenFreed.keys(), whenFilled.keys());
    for (auto it = whenFilled.cbegin(); it != whenFilled.cend(); ++it)
        QVERIFY2(whenFreed.value(it.key()) == it.value(), qPrintable(it.key()));
    for (const QString& path : old)
        QCOMPARE(st.d.read(path), earlier);
    QCOMPARE(st.s.status(), status);
    QCOMPARE(st.d.read(kSlog), test::crlf(st.slogLines()));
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
