// The save on a disk whose syncs are slow: each sync waits off the window's thread while the
// window is served (painted, busy cursor, input dropped), and the files, questions and statuses
// come in the order they always had, a file that fails included.
#include "export/SaveStation.h"
#include "SaveTestStation.h"
#include "support/FullDisk.h"
#include "support/SlowDisk.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <optional>

using namespace savetest;

namespace {

// A new copy's name beside its file: "<name>.skev-new-<process>-<n>".
const QRegularExpression kNewCopy(QStringLiteral("\\.skev-new-[0-9]+-[0-9]+$"));

// What the save did, in order: each status, question and sync, each after the files that
// changed since the one before ("  <file>", below the drives' root).
class Timeline {
public:
    explicit Timeline(const test::TempDrives& drives) : drives_(drives), files_(current()) {}

    void at(const QString& what)
    {
        const QMap<QString, QByteArray> now = current();
        QStringList changed;
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (files_.value(it.key()) != it.value() || !files_.contains(it.key()))
                changed << QStringLiteral("  ") + it.key();
        for (auto it = files_.cbegin(); it != files_.cend(); ++it)
            if (!now.contains(it.key()))
                changed << QStringLiteral("  gone ") + it.key();
        entries << changed << what;
        files_ = now;
    }

    QStringList entries;

private:
    // The files in their places: new copies are on their way, not yet anywhere.
    QMap<QString, QByteArray> current() const
    {
        QMap<QString, QByteArray> files = drives_.files();
        for (auto it = files.begin(); it != files.end();)
            it = kNewCopy.match(it.key()).hasMatch() ? files.erase(it) : std::next(it);
        return files;
    }

    const test::TempDrives& drives_;
    QMap<QString, QByteArray> files_;
};

enum class Fault { None, SaltDoesNotFit, SavedLogCopyLost };

}  // namespace

Q_DECLARE_METATYPE(Fault)

class TestSlowDiskSave : public QObject {
    Q_OBJECT
private slots:
    void orderOfFilesQuestionsAndStatuses_data();
    void orderOfFilesQuestionsAndStatuses();
};

// The order of the save's steps, each file's sync and its arrival in place (the lines below
// "sync"), as they come with syncs that take no time.
void TestSlowDiskSave::orderOfFilesQuestionsAndStatuses_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("expected");
    const QString log = "  /Q/2611/LOGS/2611007SLog.csv", logCopy = log + "31Dec26_1015.csv",
                  btl = "  /Q/2611/csv/2611BTL.csv", sampId = "  /Q/2611/csv/2611SampID.csv",
                  pda = "  /Q/2611/csv/2611_PDA.csv", cfg = "  /C/SKEV/SKEV.cfg",
                  salt = "  /Q/2611/salt/salt007", saltCopy = salt + "2026Dec31_1015";
    auto sync = [](const QString& file) { return "sync " + file.trimmed(); };
    const QStringList toTheSavedLog{
        "ask Do you want to save the SampleLog & base files?",
        "status Saving sample log files...",
        "ask Q:\\2611\\LOGS\\2611007SLog.csv exists!  Overwrite? Y/N",
        sync(logCopy), logCopy,
        "status Saving sample log to csv files...", btl, sampId,  // made empty
        "status Saving PDA sample log to csv file...", btl, sampId, pda,  // their lines
        sync(log)};
    const QStringList toTheSaltFile{
        log, sync(cfg), cfg,
        "status Saving Salt Base file...",
        "ask Q:\\2611\\salt\\salt007 exists! Do you want to overwrite? Y/N/Cancel (No will append)",
        sync(saltCopy)};
    const QStringList saltWritten{saltCopy, sync(salt), salt};
    // The dated copy of the old salt file fitted; it goes with the new file that did not.
    const QStringList saltNotWritten{
        "ask Unable to write to Q:\\2611\\salt\\salt007. Fix network path (re-login) then select "
        "Retry; Cancel will write locally",
        "ask Unable to write to C:\\SKEV\\2611salt007. (...) The salt file was NOT saved.",
        "status The salt file was NOT saved"};
    auto afterTheSaltFile = [&](const QString& end) {
        return QStringList{
            "status Saving O2 Box file...", sync("/Q/2611/O2/00702.box"), "  /Q/2611/O2/00702.box",
            "status Saving new csv file...", "ask No mrk found...",
            "  /Q/2611/csv/2611casts.csv", sync("/Q/2611/csv/2611007.csv"), "  /Q/2611/csv/2611007.csv",
            "status Casts & Sta.csvs saved",
            "status Saving stacst entry...", "  /Q/2611/stacst/stacst",
            "status Printing Sample Log...",
            "status Saving Chl Base file...", sync("/Q/2611/Chl/CHL007"), "  /Q/2611/Chl/CHL007",
            sync(cfg), cfg,
            "status " + end, "end " + end};
    };
    QTest::newRow("every file written")
        << Fault::None
        << toTheSavedLog + toTheSaltFile + saltWritten + afterTheSaltFile(kAllSaved);
    QTest::newRow("the salt file does not fit")
        << Fault::SaltDoesNotFit
        << toTheSavedLog + toTheSaltFile + saltNotWritten
               + afterTheSaltFile("Log saved; NOT saved: salt");
    // Its rename fails: the save stops, and puts back what it had done.
    QTest::newRow("the saved log's new copy is lost before it is moved")
        << Fault::SavedLogCopyLost
        << toTheSavedLog
               + QStringList{"  gone " + logCopy.trimmed(), "  gone " + btl.trimmed(),
                             "  gone " + sampId.trimmed(), "  gone " + pda.trimmed(),
                             "ask Unable to write to Q:\\2611\\LOGS\\2611007SLog.csv. (...) The "
                             "save was stopped; Log NOT saved.",
                             "status " + kNotSaved, "end " + kNotSaved};
}

void TestSlowDiskSave::orderOfFilesQuestionsAndStatuses()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, expected);
    Station st;
    const QByteArray oldLog = test::crlf({"old header", "old line"});
    st.d.write(kSlog, oldLog);
    const QByteArray oldSalt = "an earlier salt file\r\n";
    st.d.write("Q:\\2611\\salt\\salt007", oldSalt);
    st.d.mkdir("Q:\\2611\\stacst");
    st.d.writeLines("C:\\SKEV\\chlfiltvol.txt", {"100", "250"});
    st.answer({Answer::Yes, Answer::Yes, Answer::Yes});  // the save, the saved log, the salt file

    QLineEdit typedInto;  // a window of the program, where keys typed during the waits would go
    typedInto.show();
    Timeline timeline(st.d);
    std::optional<test::FullDisk> full;
    QObject listener;
    connect(&st.s.frmSampForm.controls, &FormControls::changed, &listener, [&](const QString& name) {
        if (name != statusPanel(1))
            return;
        const QString text = st.s.status();
        // The disk is full while the salt file is written: its old file and the dated copy
        // of it fit, the new one does not.
        full.reset();
        if (fault == Fault::SaltDoesNotFit && text == "Saving Salt Base file...")
            full.emplace(oldSalt.size() + 7);
        timeline.at(QStringLiteral("status ") + text);
    });
    st.t.prompts.whileAsking([&](const QString& text) {
        // The system's reason for a failure is in the language of the machine.
        static const QRegularExpression reason(QStringLiteral("\\. \\([^)]*\\) "));
        timeline.at(QStringLiteral("ask ") + QString(text).replace(reason, QStringLiteral(". (...) ")));
    });
    bool busyCursor = true;
    test::SlowDisk slow(20, [&](const QString& file) {
        const QString name = QString(file).remove(kNewCopy);
        const QString below = name.mid(st.d.root().size());
        timeline.at(QStringLiteral("sync ") + below);
        const QCursor* cursor = QApplication::overrideCursor();
        busyCursor = busyCursor && cursor && cursor->shape() == Qt::WaitCursor;
        QTest::keyClick(&typedInto, Qt::Key_7);
        if (fault == Fault::SavedLogCopyLost && below.endsWith("/2611007SLog.csv"))
            QFile::remove(file);
    });

    const SaveResult result = SaveStation(st.s);
    full.reset();
    timeline.at(QStringLiteral("end ") + st.s.status());

    QVERIFY(slow.syncs() > 0);
    QCOMPARE(slow.syncsOnWindowThread(), 0);
    QVERIFY(busyCursor);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(typedInto.text(), QString());
    QCOMPARE(timeline.entries, expected);
    QCOMPARE(result, fault == Fault::SavedLogCopyLost ? SaveResult::Failed : SaveResult::Saved);
    if (fault != Fault::None)
        QCOMPARE(st.d.read(fault == Fault::SaltDoesNotFit ? "Q:\\2611\\salt\\salt007" : kSlog),
                 fault == Fault::SaltDoesNotFit ? oldSalt : oldLog);
}

QTEST_MAIN(TestSlowDiskSave)
#include "tst_slowdisksave.moc"
