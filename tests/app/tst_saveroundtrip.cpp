// Save, load, save: the demo cruise's first station saved, left with NEXT, loaded back from its
// saved log with Back and saved again writes every file as the first save did. A replaced file
// is the same, its old copy goes under a dated name; an appended file gets the same records
// again. Only what a saved log cannot bring back differs (listed per file).
#include "app/SampFormWindow.h"
#include "support/StationWindow.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

using Files = QMap<QString, QByteArray>;

enum class Written { Replaced, Appended };

// Fields of lines first..last (of the file, or of what was appended) that the second save
// writes differently, from what the load brought back. A file of fixed-width columns counts blank-separated fields.
struct Differs {
    int first;
    int last;
    QList<int> fields;
};

struct WrittenFile {
    const char* name;
    QString path;    // below the drives' root
    Written how;
    QString backup;  // the dated copy the second save makes of it
    QChar separator;
    QList<Differs> differs;
};

// A saved log brings back the grid, not the base log: the salt file, the station csv and the
// Chl file take the CTD temperature and salinity from the grid (rounded) and have no marker
// voltage. The partner grid's Niskin column is not loaded, and the load marks the status cells
// of the initials row "Sample Log Saved", which the second save writes.
const QList<WrittenFile> kFiles = {
    {"saved log", "/Q/2611/LOGS/2611001SLog.csv", Written::Replaced,
     "/Q/2611/LOGS/2611001SLog.csv31Dec26_1015.csv", ',', {{2, 25, {18}}, {26, 26, {17, 30}}}},
    {"bottle export", "/Q/2611/csv/2611BTL.csv", Written::Appended, {}, ',', {}},
    {"sample-id export", "/Q/2611/csv/2611SampID.csv", Written::Appended, {}, ',',
     {{0, 0, {22, 33}}}},
    {"PDA export", "/Q/2611/csv/2611_PDA.csv", Written::Appended, {}, ',', {}},
    {"SKEV.cfg", "/C/SKEV/SKEV.cfg", Written::Replaced, {}, ',', {}},
    {"salt", "/Q/2611/salt/salt001", Written::Replaced, "/Q/2611/salt/salt0012026Dec31_1015", ' ',
     {{3, 26, {3, 4}}}},
    {"O2 box", "/Q/2611/O2/00102.box", Written::Replaced, "/Q/2611/O2/00102.box31Dec26_1015", ' ',
     {}},
    {"station csv", "/Q/2611/csv/2611001.csv", Written::Replaced,
     "/Q/2611/csv/bak/2611001.csv31-Dec-2026_1015.skev", ',', {{1, 24, {13, 18}}}},
    {"casts list", "/Q/2611/csv/2611casts.csv", Written::Appended, {}, ',', {}},
    {"StaCst", "/Q/2611/stacst/stacst", Written::Appended, {}, ',', {}},
    {"Chl file", "/Q/2611/Chl/CHL001", Written::Replaced, "/Q/2611/Chl/CHL00131Dec26_1015", ' ',
     {{5, 22, {5}}}},
};

// The chlorophyll sheet is the office's workbook: made by both saves, but its bytes carry the
// office's own time stamps, so only its being there is compared.
const QString kSheet = QStringLiteral("/Q/2611/Chl/2611ChlForm001.xls");

// The files that differ between two looks at the drives.
QStringList changed(const Files& before, const Files& after)
{
    QStringList paths;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            paths << it.key();
    return paths;
}

// The lines of a file with the fields that differ by design replaced by "*".
QStringList masked(const QByteArray& bytes, const WrittenFile& f)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    for (const Differs& d : f.differs) {
        for (int i = d.first; i <= d.last && i < lines.size(); ++i) {
            QStringList fields = f.separator == ' '
                ? lines[i].split(QRegularExpression(QStringLiteral(" +")), Qt::SkipEmptyParts)
                : lines[i].split(f.separator);
            for (int k : d.fields) {
                while (fields.size() <= k)
                    fields << QString();
                fields[k] = QStringLiteral("*");
            }
            lines[i] = fields.join(f.separator);
        }
    }
    return lines;
}

}  // namespace

Q_DECLARE_METATYPE(WrittenFile)

class TestSaveRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWrittenFileIsCompared();
    void secondSaveWritesWhatTheFirstDid_data();
    void secondSaveWritesWhatTheFirstDid();

private:
    TempDrives d_;
    Files start_, firstSave_, loaded_, secondSave_;
};

void TestSaveRoundTrip::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty(), "run through ctest");
    d_.copyDemo();
    // Station 002 has a base log: NEXT loads it, and the station stays online.
    d_.write(QStringLiteral("Q:\\2611\\LOGS\\2611002.Log"),
             d_.read(QStringLiteral("Q:\\2611\\LOGS\\2611001.Log")));
    StationWindow w;
    ScriptedPrompts& prompts = w.t.prompts;
    QAction* save = w.window->menuAction(QStringLiteral("mnuSave"));  // Save+Print Everything
    auto button = [&](int i) {
        return w.window->findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(i));
    };
    const QString saveData = QStringLiteral("Do you want to save the SampleLog & base files?");
    start_ = d_.files();

    prompts.answer(Answer::Yes);
    save->trigger();
    QCOMPARE(prompts.texts(), QStringList{saveData});
    QCOMPARE(w.s().status(), QStringLiteral("All files saved/printed..."));
    firstSave_ = d_.files();

    prompts.clear();
    button(1)->click();  // NEXT: saved, so nothing is asked
    QCOMPARE(w.s().Cast3, QStringLiteral("002"));
    prompts.answer(Answer::No);  // not this log of station 002
    button(0)->click();          // Back: station 001 from its saved log
    QCOMPARE(prompts.texts(), QStringList{"Save this log before changing? Y/N/Cancel"});
    QCOMPARE(w.s().Cast3, QStringLiteral("001"));
    QVERIFY(w.s().SlogFound);
    QVERIFY(!w.s().OfflineMode);
    loaded_ = d_.files();
    QCOMPARE(changed(firstSave_, loaded_), QStringList{});

    prompts.clear();
    const QString exists =
        QStringLiteral(" exists! Do you want to overwrite? Y/N/Cancel (No will append)");
    const QStringList questions = {
        saveData, "Q:\\2611\\LOGS\\2611001SLog.csv exists!  Overwrite? Y/N",
        "Q:\\2611\\salt\\salt001" + exists, "Q:\\2611\\O2\\00102.box" + exists,
        "Q:\\2611\\csv\\2611001.csv" + exists, "Q:\\2611\\Chl\\CHL001" + exists};
    for (qsizetype i = 0; i < questions.size(); ++i)
        prompts.answer(Answer::Yes);
    save->trigger();
    QCOMPARE(prompts.texts(), questions);
    QCOMPARE(w.s().status(), QStringLiteral("All files saved/printed..."));
    secondSave_ = d_.files();
}

// The table below holds every file the first save wrote; the second one changes none but
// these and their dated copies, which it makes.
void TestSaveRoundTrip::everyWrittenFileIsCompared()
{
    QStringList compared, backups;
    for (const WrittenFile& f : kFiles) {
        compared << f.path;
        if (!f.backup.isEmpty())
            backups << f.backup;
    }
    compared << kSheet;
    compared.sort();
    QCOMPARE(changed(start_, firstSave_), compared);
    const QStringList second = changed(loaded_, secondSave_);
    for (const QString& path : second)
        QVERIFY2(compared.contains(path) || backups.contains(path), qPrintable(path));
    for (const QString& path : backups)
        QVERIFY2(second.contains(path), qPrintable(path));
    QVERIFY(secondSave_.contains(kSheet));
}

void TestSaveRoundTrip::secondSaveWritesWhatTheFirstDid_data()
{
    QTest::addColumn<WrittenFile>("file");
    for (const WrittenFile& f : kFiles)
        QTest::newRow(f.name) << f;
}

void TestSaveRoundTrip::secondSaveWritesWhatTheFirstDid()
{
    QFETCH(WrittenFile, file);
    const QByteArray before = start_.value(file.path);
    const QByteArray first = firstSave_.value(file.path);
    const QByteArray second = secondSave_.value(file.path);
    QByteArray firstWrote = first, secondWrote = second;
    if (file.how == Written::Appended) {
        // The first save made the file, with its header line; the second appends the records.
        QVERIFY(!start_.contains(file.path));
        QVERIFY(second.startsWith(first));
        firstWrote = first.mid(first.indexOf("\r\n") + 2);
        secondWrote = second.mid(first.size());
    } else {
        QVERIFY(first != before);
    }
    // The old file's dated copy is the first save's file, whole.
    if (!file.backup.isEmpty())
        QCOMPARE(secondSave_.value(file.backup), first);

    if (file.differs.isEmpty()) {
        QCOMPARE(secondWrote, firstWrote);
    } else {
        QVERIFY(secondWrote != firstWrote);
        QCOMPARE(masked(secondWrote, file), masked(firstWrote, file));
    }
}

QTEST_MAIN(TestSaveRoundTrip)
#include "tst_saveroundtrip.moc"
