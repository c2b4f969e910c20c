/*
 * Runs whole station saves against the simulated drives of a Station and compares the resulting
 * files, boxes, status line and flags with exact expected values. A test builds its own Station,
 * queues answers for the boxes the save will show, runs a save or exit command, then reads the
 * files back. Answers are used up in the order they are queued, so they have to match the order in
 * which the save asks. The flags LogSaved, SaveFormOnly and OfflineMode on the Station's state
 * carry results from one command to the next, and several tests set them beforehand to reach a
 * given branch.
 */
#include "app/LeaveStation.h"
#include "app/SampFormWindow.h"
#include "export/SaveCommands.h"
#include "export/SaveStation.h"
#include "grid/Colours.h"
#include "grid/SampleLogView.h"
#include "SaveTestStation.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QtTest>

using namespace savetest;

class TestSaveStation : public QObject {
    Q_OBJECT
private slots:
    void savesStationByteForByte();
    void saveAgainBacksUpAndAppends();
    void noToOverwriteAppends();
    // QtTest pairs a slot with the one of the same name plus _data, and runs it once for each row
    // made there, so the two names must change together.
    void entryDecision_data();
    void entryDecision();
    void networkDownRetryThenCancel_data();
    void networkDownRetryThenCancel();
    void localFolderUnwritableEndsSave();
    void failedExportKeepsSavedLog();
    void exportRetriesThenWritesLocally();
    void pdaFailureOffersRetryCancel();
    void formOnlyRenamesSavedLog_data();
    void formOnlyRenamesSavedLog();
    void formOnlyPutsLogBackWhenSaveFails();
    void exit_data();
    void exit();
    void windowExitAndSaveButton();
};

// The plain case: a new station with the data path reachable and no earlier log. It fixes the
// content of the saved log and its three exports that other tests build on.
void TestSaveStation::savesStationByteForByte()
{
    // The callback returns an empty string for a printout that worked. It counts 1 for portrait
    // and 100 for landscape, so a single total shows both how many calls came and which kind: two
    // portrait calls would give 2, one of each 101.
    Station st;
    int printed = 0;
    st.s.printWindow = [&printed](bool landscape) {
        printed += landscape ? 100 : 1;
        return QString();
    };
    st.answer({Answer::Yes});
    QCOMPARE(SaveStation(st.s), SaveResult::Saved);
    QCOMPARE(printed, 1);  // one portrait printout

    // The laboratories' writers that follow may ask their own questions.
    QCOMPARE(st.t.prompts.texts().value(0), QString("Do you want to save the SampleLog & base files?"));
    // With no earlier log on disk there is nothing to overwrite, so no box may mention the log's
    // path.
    QVERIFY(!st.t.prompts.texts().join('\n').contains(kSlog));
    QCOMPARE(st.d.read(kSlog), test::crlf(st.slogLines()));
    QCOMPARE(st.d.read(kBtl), test::crlf(QStringList{kBtlHeader} + st.bottleRecords()));
    QCOMPARE(st.d.read(kSampId), test::crlf({kBtlHeader, st.sampleIdRecord()}));
    QCOMPARE(st.d.read(kPda), test::crlf({kPdaHeader, st.pdaRecord()}));
    QCOMPARE(st.cfgLine5(), QString("008"));

    QCOMPARE(st.s.status(), kAllSaved);
    QVERIFY(st.s.LogSaved);
    QVERIFY(!st.s.OfflineMode);
    SampleLog& g = st.s.grid();
    // The salt and O2 box writers add their marks; the O2 box writer leaves the cell current.
    QVERIFY(g.text(25, 17).startsWith("Sample Logs Saved+Salt File+.Box"));
    QCOMPARE(g.colour(3, 0), colour::LoggedBottle);
    QCOMPARE(g.colour(0, 1), colour::LoggedBottle);
}

// Saves one station three times. The saved log is replaced after a backup, while the exports grow
// by one set of records per save.
void TestSaveStation::saveAgainBacksUpAndAppends()
{
    Station st;
    st.answer({Answer::Yes});
    SaveStation(st.s);
    const QByteArray first = st.d.read(kSlog);
    // Read now because the next save writes this cell's text into the log and then changes the
    // cell to "Sample Logs Updated...".
    const QString statusAfterFirst = st.s.grid().text(25, 17);

    // Clearing the record makes index 1 below the second box of this save, not of the first one.
    st.t.prompts.clear();
    st.answer({Answer::Yes, Answer::Yes});
    // LogSaved is true by now, and SaveStation called directly would return AlreadySaved, as
    // entryDecision shows. The menu command saves again all the same.
    QCOMPARE(mnuSave_Click(st.s), SaveResult::Saved);
    QCOMPARE(st.t.prompts.asked().value(1).text, kSlog + " exists!  Overwrite? Y/N");
    QCOMPARE(st.t.prompts.asked().value(1).title, QString("File Exists! Overwrite?"));
    // The stamp follows the whole path, extension included, so the backup's name is
    // 2611007SLog.csv31Dec26_1015.csv. The form-only save names its copy differently.
    QCOMPARE(st.d.read(kSlog + "31Dec26_1015.csv"), first);
    // The first save changed the status cell, so the second log carries it.
    QStringList second = st.slogLines();
    // Grid row 25 is written as index 26, the last of the log's 27 lines. Field 17 of that line is
    // the status cell.
    second[26] = fieldsLine(31, {{1, "Init."}, {6, "AB"}, {17, statusAfterFirst}, {19, "Init."}});
    QCOMPARE(st.d.read(kSlog), test::crlf(second));
    QVERIFY(st.s.grid().text(25, 17).startsWith("Sample Logs Updated"));

    // The exports are never replaced: one header, the records twice.
    QCOMPARE(st.d.read(kBtl), test::crlf(QStringList{kBtlHeader} + st.bottleRecords() + st.bottleRecords()));
    QCOMPARE(st.d.read(kPda), test::crlf({kPdaHeader, st.pdaRecord(), st.pdaRecord()}));

    // A third save in the same minute does not lose the second backup.
    st.answer({Answer::Yes, Answer::Yes});
    QCOMPARE(mnuSave_Click(st.s), SaveResult::Saved);
    QCOMPARE(st.d.read(kSlog + "31Dec26_1015.csv"), first);
    // The stamp goes down to the minute only, so the third save meets the name 31Dec26_1015
    // already taken and adds an "a". The first backup keeps the first log, and this one holds the
    // second.
    QCOMPARE(st.d.read(kSlog + "31Dec26_1015a.csv"), test::crlf(second));
}

// Answering No to the overwrite question still saves: the new log goes behind the old one in the
// same file, and no backup is made because nothing is lost.
void TestSaveStation::noToOverwriteAppends()
{
    Station st;
    st.answer({Answer::Yes});
    SaveStation(st.s);
    const QByteArray first = st.d.read(kSlog);
    st.answer({Answer::Yes, Answer::No});
    QCOMPARE(mnuSave_Click(st.s), SaveResult::Saved);
    const QByteArray both = st.d.read(kSlog);
    QVERIFY(both.startsWith(first));
    // A log is 27 lines long, so the part after the first log must hold exactly 27 line ends,
    // which shows that one whole log was added.
    QCOMPARE(QString::fromLatin1(both.mid(first.size())).count("\r\n"), 27);
    QCOMPARE(QDir(st.d.native("Q:\\2611\\LOGS")).entryList(QDir::Files), QStringList{"2611007SLog.csv"});
}

// Each row sets the flags and station number found on entry, the answers given, and what must come
// out. The prompts column counts every box shown, so 0 means that the save decided without asking.
void TestSaveStation::entryDecision_data()
{
    QTest::addColumn<bool>("logSaved");
    QTest::addColumn<bool>("formOnly");
    QTest::addColumn<QString>("proc");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<SaveResult>("result");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<bool>("written");

    using A = QList<Answer>;
    QTest::newRow("already saved") << true << false << "007" << A{} << SaveResult::AlreadySaved
                                   << kAllSaved << 0 << false;
    QTest::newRow("station 0") << false << false << "000" << A{} << SaveResult::NoStation
                               << kNotSaved << 0 << false;
    QTest::newRow("No") << false << false << "007" << A{Answer::No} << SaveResult::Declined
                        << kNotSaved << 1 << false;
    QTest::newRow("Cancel") << false << false << "007" << A{Answer::Cancel}
                            << SaveResult::Cancelled << kNotSaved << 1 << false;
    QTest::newRow("Cancel to hand-edit") << false << false << "007"
                                         << A{Answer::Yes, Answer::Cancel}
                                         << SaveResult::Cancelled << kNotSaved << 2 << false;
    // With SaveFormOnly set the save asks nothing itself, since mnuSaveOnlyForm_Click has its own
    // question. LogSaved still decides: false writes the log, true ends in AlreadySaved as in the
    // next row.
    QTest::newRow("form only, not saved") << false << true << "007" << A{} << SaveResult::Saved
                                          << kAllSaved << 0 << true;
    QTest::newRow("form only, saved") << true << true << "007" << A{}
                                      << SaveResult::AlreadySaved << kAllSaved << 0 << false;
}

void TestSaveStation::entryDecision()
{
    QFETCH(bool, logSaved);
    QFETCH(bool, formOnly);
    QFETCH(QString, proc);
    QFETCH(QList<Answer>, answers);
    QFETCH(SaveResult, result);
    QFETCH(QString, status);
    QFETCH(int, prompts);
    QFETCH(bool, written);

    Station st;
    st.s.LogSaved = logSaved;
    st.s.SaveFormOnly = formOnly;
    st.s.Cast3 = proc;
    st.s.header().setText(ctl::ProcNumBox, proc);
    // This setup hangs on the row's tag, so renaming the row in entryDecision_data without
    // changing it here would leave out the box that its second answer, Cancel, is meant for.
    if (QTest::currentDataTag() == QLatin1String("Cancel to hand-edit"))
        st.s.header().setText(ctl::LineCombo, "76.7");  // the check's box comes
    for (Answer a : answers)
        st.t.prompts.answer(a);

    QCOMPARE(SaveStation(st.s), result);
    QCOMPARE(st.s.status(), status);
    QCOMPARE(int(st.t.prompts.asked().size()), prompts);
    QCOMPARE(st.d.exists(kSlog), written);
    // A log that was already saved stays so, and otherwise the flag turns true only if the log was
    // written. For "No" that is false || false, and for "form only, not saved" false || true.
    QCOMPARE(st.s.LogSaved, logSaved || written);
    // The flag holds for one save only and is cleared on every way out tried here, also when
    // nothing was written. Left set, it would turn the next ordinary save into a form-only one.
    QVERIFY(!st.s.SaveFormOnly);
}

void TestSaveStation::networkDownRetryThenCancel_data()
{
    QTest::addColumn<bool>("plainFile");
    QTest::newRow("data folder missing") << false;
    QTest::newRow("plain file for the data folder") << true;
}

// The data path cannot be reached at all, so after one Retry and a Cancel every file of the save
// has to end up under the program folder.
void TestSaveStation::networkDownRetryThenCancel()
{
    QFETCH(bool, plainFile);
    Station st;
    // A missing data folder must be reported, not created: it counts as a lost network path. The
    // local folders removed below are the opposite case and are made on demand.
    QDir(st.d.native("Q:\\2611")).removeRecursively();
    if (plainFile)
        st.d.write("Q:\\2611", "not a folder");
    // Nothing local exists yet (a first save offline): the program folder's own folders are
    // made as the files need them.
    QDir(st.d.native("C:\\SKEV\\2611")).removeRecursively();
    QDir(st.d.native("C:\\SKEV\\CSV")).removeRecursively();
    int printed = 0;
    st.s.printWindow = [&printed](bool) {
        ++printed;
        return QString();
    };
    st.answer({Answer::Yes, Answer::Retry, Answer::Cancel});

    QCOMPARE(SaveStation(st.s), SaveResult::Saved);
    QCOMPARE(printed, 0);  // writing locally: nothing is printed

    const QStringList expected = {"Do you want to save the SampleLog & base files?",
                                  networkBox(kSlog), networkBox(kSlog),
                                  "Be sure the mrk, hdr, & nav files are in the Q:\\2611\\ dir."};
    // Only the opening boxes are compared, in order, because the laboratory files written
    // afterwards may ask questions of their own.
    QCOMPARE(st.t.prompts.texts().mid(0, expected.size()), expected);
    const auto& box = st.t.prompts.asked().at(1);
    QCOMPARE(box.title, QString("Fix network path then retry"));
    QCOMPARE(box.buttons, Buttons::RetryCancel);
    QCOMPARE(box.icon, Icon::Critical);

    QVERIFY(st.s.OfflineMode);
    QCOMPARE(st.d.read(kLocalSlog), test::crlf(st.slogLines()));
    QCOMPARE(st.d.read(kLocalBtl), test::crlf(QStringList{kBtlHeader} + st.bottleRecords()));
    QCOMPARE(st.d.read(kLocalSampId), test::crlf({kBtlHeader, st.sampleIdRecord()}));
    QCOMPARE(st.d.read(kLocalPda), test::crlf({kPdaHeader, st.pdaRecord()}));
    for (const char* file : {"salt\\salt007", "O2\\00702.box", "csv\\2611007.csv",
                             "csv\\2611casts.csv", "stacst\\stacst", "Chl\\CHL007"})
        QVERIFY2(st.d.exists(QStringLiteral("C:\\SKEV\\2611\\") + QLatin1String(file)), file);
    QCOMPARE(st.s.status(), kAllSaved);
    QCOMPARE(st.cfgLine5(), QString("008"));
}

void TestSaveStation::localFolderUnwritableEndsSave()
{
    // The local cruise folder would be made, but a plain file stands in its place.
    Station st;
    QDir(st.d.native("Q:\\2611")).removeRecursively();
    QDir(st.d.native("C:\\SKEV\\2611")).removeRecursively();
    st.d.write("C:\\SKEV\\2611", "not a folder");
    // Cancel sends the save to the local folder. The Retry answers after it are there for the
    // failure box: if that box led to another attempt, more boxes would follow and the count of 3
    // below would not hold.
    st.answer({Answer::Yes, Answer::Cancel, Answer::Retry, Answer::Retry});

    QCOMPARE(SaveStation(st.s), SaveResult::Failed);

    const QStringList texts = st.t.prompts.texts();
    QCOMPARE(texts.size(), 3);  // no box comes back: the local folder was the last resort
    QCOMPARE(texts[1], networkBox(kSlog));
    QVERIFY2(texts[2].startsWith("Unable to write to " + kLocalSlog + "."), qPrintable(texts[2]));
    QCOMPARE(st.s.status(), kNotSaved);
    QVERIFY(!st.s.LogSaved);
    QCOMPARE(st.cfgLine5(), QString("7"));
    QVERIFY(!st.d.exists(kLocalPda));
}

// The log can be written but the bottle export can go neither to the data path nor to the local
// folder. The save must then fail as a whole and leave the earlier log in place, although the crew
// had agreed to overwrite it.
void TestSaveStation::failedExportKeepsSavedLog()
{
    Station st;
    const QByteArray old = test::crlf({"old header", "old line"});
    st.d.write(kSlog, old);
    QDir(st.d.native("Q:\\2611\\csv")).removeRecursively();
    st.d.write("Q:\\2611\\csv", "not a folder");
    QDir(st.d.native("C:\\SKEV\\2611\\CSV")).removeRecursively();
    st.d.write("C:\\SKEV\\2611\\CSV", "not a folder");
    st.answer({Answer::Yes, Answer::Yes, Answer::Cancel});

    QCOMPARE(SaveStation(st.s), SaveResult::Failed);

    QCOMPARE(st.d.read(kSlog), old);
    // A finished overwrite leaves a dated backup in LOGS. Here the log's own name must be the only
    // one, so no backup or half-made file stays behind.
    QCOMPARE(QDir(st.d.native("Q:\\2611\\LOGS")).entryList(QDir::Files), QStringList{"2611007SLog.csv"});
    const QStringList texts = st.t.prompts.texts();
    QCOMPARE(texts.size(), 5);
    QCOMPARE(texts[2], networkBox(kBtl));
    QCOMPARE(texts[3], "Be sure the casts.csv can write to C:\\SKEV\\2611\\CSV\\2611casts.csv");
    QVERIFY2(texts[4].startsWith("Unable to write to " + kLocalBtl + "."), qPrintable(texts[4]));
    QCOMPARE(st.s.status(), kNotSaved);
    QVERIFY(!st.s.LogSaved);
    // The "Sample Logs Saved" mark belongs to a finished save, so the cell is still empty.
    QCOMPARE(st.s.grid().text(25, 17), QString());
    QCOMPARE(st.cfgLine5(), QString("7"));
}

void TestSaveStation::exportRetriesThenWritesLocally()
{
    Station st;
    QDir(st.d.native("Q:\\2611\\csv")).removeRecursively();
    st.d.write("Q:\\2611\\csv", "not a folder");
    st.answer({Answer::Yes, Answer::Retry, Answer::Retry, Answer::Retry, Answer::Retry});

    QCOMPARE(SaveStation(st.s), SaveResult::Saved);

    // Three retries; the fourth is taken as Cancel and the exports go to the local folder.
    const QStringList expected = {"Do you want to save the SampleLog & base files?",
                                  networkBox(kBtl), networkBox(kBtl), networkBox(kBtl),
                                  networkBox(kBtl),
                                  "Be sure the casts.csv can write to the C:\\SKEV\\ dir."};
    QCOMPARE(st.t.prompts.texts().mid(0, expected.size()), expected);
    QVERIFY(st.s.OfflineMode);
    // Going offline affects only the files still to be placed. The log had its place on the data
    // path before the first export failed, so it stays there while the three exports are local.
    QCOMPARE(st.d.read(kSlog), test::crlf(st.slogLines()));
    QCOMPARE(st.d.read(kLocalBtl), test::crlf(QStringList{kBtlHeader} + st.bottleRecords()));
    QCOMPARE(st.d.read(kLocalSampId), test::crlf({kBtlHeader, st.sampleIdRecord()}));
    QCOMPARE(st.d.read(kLocalPda), test::crlf({kPdaHeader, st.pdaRecord()}));
    QVERIFY(st.s.LogSaved);
}

void TestSaveStation::pdaFailureOffersRetryCancel()
{
    Station st;
    // A folder under the file's own name makes opening that file fail while its neighbours can
    // still be written. Only the PDA export goes local, and the bottle export stays on the data
    // path.
    st.d.mkdir(kPda);  // a folder where the PDA export should be
    st.answer({Answer::Yes, Answer::Cancel});

    QCOMPARE(SaveStation(st.s), SaveResult::Saved);
    QCOMPARE(st.t.prompts.texts().value(1), networkBox(kPda));
    QCOMPARE(st.d.read(kLocalPda), test::crlf({kPdaHeader, st.pdaRecord()}));
    QCOMPARE(st.d.read(kBtl), test::crlf(QStringList{kBtlHeader} + st.bottleRecords()));
    QVERIFY(st.s.OfflineMode);
}

void TestSaveStation::formOnlyRenamesSavedLog_data()
{
    QTest::addColumn<QString>("dataPath");
    QTest::newRow("plain data path") << "Q:\\2611\\";
    // The stamp goes in front of the extension, turning 2611007SLog.csv into
    // 2611007SLog31Dec26_101530.csv. Here the path has an earlier dot, in cruise.2611, and
    // splitting at that one would put the stamp into the folder's name.
    QTest::newRow("dot in a folder name") << "Q:\\cruise.2611\\";
}

void TestSaveStation::formOnlyRenamesSavedLog()
{
    QFETCH(QString, dataPath);
    Station st({{6, dataPath}});
    st.d.mkdir(dataPath + "LOGS");
    st.d.mkdir(dataPath + "CSV");
    const QString slog = dataPath + "LOGS\\2611007SLog.csv";
    // The log's path is kept apart from the data path, so both have to be set for the row's
    // folder.
    st.s.SlogPath = slog;
    st.s.LogSaved = true;
    const QByteArray old = test::crlf({"old"});
    st.d.write(slog, old);
    st.answer({Answer::Yes});

    QCOMPARE(mnuSaveOnlyForm_Click(st.s), SaveResult::Saved);

    QCOMPARE(st.t.prompts.texts(), QStringList{"Do you want to save this form? Y/N"});
    QCOMPARE(st.t.prompts.asked().first().title, QString("Save the form?"));
    QCOMPARE(st.d.read(dataPath + "LOGS\\2611007SLog31Dec26_101530.csv"), old);
    QCOMPARE(st.d.read(slog), test::crlf(st.slogLines()));
    QVERIFY(!st.s.SaveFormOnly);
    QVERIFY(st.s.LogSaved);

    // No: nothing is written, the log stays saved.
    st.t.prompts.clear();
    const QByteArray saved = st.d.read(slog);
    st.answer({Answer::No});
    // The result is AlreadySaved and not Declined, because LogSaved is still true from the save
    // above.
    QCOMPARE(mnuSaveOnlyForm_Click(st.s), SaveResult::AlreadySaved);
    QCOMPARE(st.d.read(slog), saved);
    QVERIFY(!st.s.SaveFormOnly);
}

// The form-only save sets the old log aside under a dated name before the new one is complete.
// When an export then fails in both places, the old log must be back under its own name and the
// dated one gone.
void TestSaveStation::formOnlyPutsLogBackWhenSaveFails()
{
    Station st;
    st.s.LogSaved = true;
    const QByteArray old = test::crlf({"old"});
    st.d.write(kSlog, old);
    QDir(st.d.native("Q:\\2611\\csv")).removeRecursively();
    QDir(st.d.native("C:\\SKEV\\2611\\CSV")).removeRecursively();
    st.d.write("C:\\SKEV\\2611\\CSV", "not a folder");
    // Yes confirms the form and Cancel gives up the data path, which leads to the local CSV
    // folder, where a plain file blocks the export.
    st.answer({Answer::Yes, Answer::Cancel});

    QCOMPARE(mnuSaveOnlyForm_Click(st.s), SaveResult::Failed);
    QCOMPARE(st.d.read(kSlog), old);
    QCOMPARE(QDir(st.d.native("Q:\\2611\\LOGS")).entryList(QDir::Files), QStringList{"2611007SLog.csv"});
    QVERIFY(!st.s.SaveFormOnly);
}

// The first answer is for "Quit?" and the second for the question about saving. Only No to the
// first or Cancel to the second keeps the program running; No to saving ends it without a saved
// log.
void TestSaveStation::exit_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("ends");
    using A = QList<Answer>;
    QTest::newRow("No to Quit") << A{Answer::No} << false;
    QTest::newRow("saved") << A{Answer::Yes, Answer::Yes} << true;
    QTest::newRow("No to saving") << A{Answer::Yes, Answer::No} << true;
    QTest::newRow("Cancel") << A{Answer::Yes, Answer::Cancel} << false;
}

void TestSaveStation::exit()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, ends);
    Station st;
    for (Answer a : answers)
        st.t.prompts.answer(a);
    QCOMPARE(mnuExit_Click(st.s), ends);
    QCOMPARE(st.t.prompts.asked().first().text, QString("Quit? Y/N"));
    QCOMPARE(st.t.prompts.asked().first().title, QString("Exit Program?"));
}

// The steps share one Station and depend on their order. The cancelled exit and the declined F2
// leave the log unsaved, so the button still has something to save, and that save is what lets the
// last exit pass with a single answer.
void TestSaveStation::windowExitAndSaveButton()
{
    Station st;
    SampFormWindow w(st.s);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    st.answer({Answer::Yes, Answer::Cancel});
    w.menuAction("mnuExit")->trigger();
    QVERIFY(w.isVisible());  // Cancel keeps the program open

    // F2 saves from anywhere in the window; No to the confirmation saves nothing.
    st.answer({Answer::No});
    QTest::keyClick(w.gridView(), Qt::Key_F2);
    QCOMPARE(st.t.prompts.asked().last().text, QString("Do you want to save the SampleLog & base files?"));
    QVERIFY(!st.d.exists(kSlog));

    st.answer({Answer::Yes});
    // The button is looked up by its object name, and findChild returns null if no child has it,
    // so the name has to stay as it is in the window.
    w.findChild<QPushButton*>("Command1(2)")->click();
    QVERIFY(st.d.exists(kSlog));
    QCOMPARE(st.s.status(), kAllSaved);

    st.answer({Answer::Yes});
    w.menuAction("mnuExit")->trigger();  // already saved: nothing to ask, the program ends
    QVERIFY(!w.isVisible());
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSaveStation)
#include "tst_savestation.moc"
