/*
 * Checks how saved sample logs and insurance logs are read back into the session: the main grid,
 * the partner grid on frmNIVO, the header boxes, the station key and the saved state. Most tests
 * write a small cruise to temporary drives, run setUp, build a log as text with savedLog or
 * insuranceLog, load it and compare cells. The cell texts name their own bottle and column, so a
 * shifted field shows up at once. Loading is tried by path, by station, from start-up and from the
 * menu, and LoadMode tells the two kinds of log apart.
 */
#include "app/FormLoad.h"
#include "app/SampFormDesign.h"
#include "grid/Colours.h"
#include "session/Config.h"
#include "app/MenuCommands.h"
#include "stationlog/SlogReader.h"
#include "support/SessionFixture.h"

#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// The position in this list is the grid column: Flask is 5, O2 T 6, DIC/pH 12 and BtlComments 17.
const QStringList kTitles = {"Nis", "Smp", "Depth", "MrkT", "MrkS", "Flask", "O2 T", "Salt",
                             "Nuts", "Chl", "Phyto", "Prodo", "DIC/pH", "VORT", "PDA", "NV1",
                             "NV2", "BtlComments"};
const QString kLogs = QStringLiteral("Q:\\2611\\LOGS\\");

// (file line, field) -> text, for the cells a case changes from the default log.
using Cells = QMap<QPair<int, int>, QString>;

// One record of a saved sample log as the save sequence writes it: the 25-field header, the
// titles, 24 bottles and the initials row, 31 fields each. Bottle cells read tag + bottle +
// "." + column, so each cell shows where it came from.
QStringList savedLog(const QString& proc, const QString& tag, const Cells& cells = {})
{
    QList<QStringList> lines;
    QStringList header = {proc, "0123", "VelaMOR 2611", "RV Alder Crest", "1", "05-Jan-2026",
                          "12:34:00", "34.1500", "-121.1500", "80.0", "60.0", "ROSETTE", "2",
                          "1B", "S2", "Blue", "55", "C", "", "A", "B", "", "done", "none", "1"};
    lines << header;
    QStringList titles = kTitles;
    // Partner column p is field 18 + p, here and in the bottle lines.
    for (int p = 0; p < 13; ++p)
        titles << QStringLiteral("P%1").arg(p);
    lines << titles;
    for (int b = 1; b <= 24; ++b) {
        QStringList f;
        const QString n = QStringLiteral("%1").arg(b, 2, 10, QLatin1Char('0'));
        // Fields 3 and 4 (MrkT and MrkS) and the comment in field 17 are left empty; a test that
        // needs them sets them through cells.
        f << n << n << QStringLiteral("%1.0").arg(b * 10) << QString() << QString();
        for (int c = 5; c <= 16; ++c)
            f << QStringLiteral("%1%2.%3").arg(tag).arg(b).arg(c);
        f << QString();
        for (int p = 0; p < 13; ++p)
            f << QStringLiteral("%1p%2.%3").arg(tag).arg(b).arg(p);
        lines << f;
    }
    QStringList initials(31);
    initials[1] = "Init.";
    initials[6] = "AB";
    lines << initials;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        lines[it.key().first][it.key().second] = it.value();
    // Fields are joined without quotes, so a comma inside a cell text would push the later fields
    // along by one.
    QStringList out;
    for (const QStringList& f : lines)
        out << f.join(QLatin1Char(','));
    return out;
}

// An insurance log: the header record, the titles, then one line per entry (bottle, O2 T).
QStringList insuranceLog(const QList<QPair<int, QString>>& entries)
{
    // The header and the titles come first, so bottle n is log[n + 1]. A bottle may come up more
    // than once and in any order, and no initials line is written.
    const QStringList log = savedLog("7", "I");
    QStringList out = {log[0], log[1]};
    for (const auto& [bottle, temp] : entries) {
        QStringList f = log[bottle + 1].split(QLatin1Char(','));
        f[6] = temp;
        out << f.join(QLatin1Char(','));
    }
    return out;
}

// The session as start-up leaves it for the small cruise at station 007.
void setUp(Session& s)
{
    // The config file has to be on the drive by now, so the tests call writeSmallCruise first.
    // Holdcfg is filled before the values are derived.
    QVERIFY(ReadConfigFile(kConfigPath, s.Holdcfg));
    QVERIFY(DeriveConfigValues(s));
    // Row 0 of the grid is expected to show these titles, whatever the titles line of a log says.
    for (int c = 0; c < kTitles.size(); ++c)
        s.ColTitles.set(c, kTitles[c]);
}

}  // namespace

class TestSlogReader : public QObject {
    Q_OBJECT
private slots:
    void lastRecordOfSavedLogWins();
    void cellsShownFromSavedLog_data();
    void cellsShownFromSavedLog();
    void olderLayoutSkipsDicPhColumn();
    void insuranceLogLinesGoToTheirBottles();
    void stationKeyFollowsLoadedLog_data();
    void stationKeyFollowsLoadedLog();
    void stationLoadStartsAfresh();
    void missingStationLogOffersDialog();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void startUpShowsStationBefore();
    void menuLoads_data();
    void menuLoads();
    void damagedFileToldOnce_data();
    void damagedFileToldOnce();
    void oldSlogFolder_data();
    void oldSlogFolder();
    void clearGrids_data();
    void clearGrids();
};

void TestSlogReader::lastRecordOfSavedLogWins()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setUp(t.s);
    const QString path = kLogs + "old.csv";
    // Two records one after the other in one file. The tags tell them apart: a cell starting with
    // A would mean that the first record was shown.
    d.writeLines(path, savedLog("11", "A") + savedLog("12", "B"));

    QVERIFY(LoadSlogFile(t.s, path));
    Session& s = t.s;
    const FormControls& h = s.header();
    QCOMPARE(s.grid().text(5, 7), QStringLiteral("B5.7"));
    QCOMPARE(s.grid().text(24, 16), QStringLiteral("B24.16"));
    QCOMPARE(s.frmNIVO.SampleLog.text(24, 12), QStringLiteral("Bp24.12"));
    QCOMPARE(s.frmNIVO.SampleLog.text(24, 0), QString());  // partner column 0 is not loaded
    // The 12 in the file is padded to three digits for the box and for Cast3, while ProcNum holds
    // the plain number.
    QCOMPARE(h.text(ctl::ProcNumBox), QStringLiteral("012"));
    QCOMPARE(s.ProcNum, 12);
    QCOMPARE(s.Cast3, QStringLiteral("012"));
    QCOMPARE(h.text(ctl::EventNumBox), QStringLiteral("0123"));
    QCOMPARE(h.text(ctl::LonBox), QStringLiteral("-121.1500"));
    QCOMPARE(h.text(ctl::LineCombo), QStringLiteral("80.0"));
    QCOMPARE(h.text(ctl::NutRackCombo), QStringLiteral("Blue"));
    QCOMPARE(h.text(ctl::Caption), QStringLiteral("VelaMOR 2611: Sta 80.0 60.0 Sample Log"));
    QCOMPARE(s.frmNIVO.controls.text(ctl::Caption),
             QStringLiteral("VelaMOR 2611: Sta 80.0 60.0 NIVO Sample Log"));
    QCOMPARE(h.text(ctl::NextButton), QStringLiteral("NEXT"));
    QCOMPARE(s.grid().colour(25, 1), colour::LoggedBottle);
    QCOMPARE(s.grid().row(), 2);
    QCOMPARE(s.grid().col(), 3);
    QVERIFY(s.LogSaved);
    // A load by path leaves SlogFound false; LoadStationSlog is the one expected to set it.
    QVERIFY(!s.SlogFound);
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestSlogReader::cellsShownFromSavedLog_data()
{
    // The line in the file is the grid row plus 1, because the header comes first. The field
    // equals the column in the main grid and is 18 more in the partner grid: field 30 is partner
    // column 12, field 21 is column 3.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("partner");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("shown");

    QTest::newRow("comment with ;") << 7 << 17 << "a;b" << false << 6 << 17 << " a;b";
    // For a sampled bottle MrkT is shown with two decimals and MrkS with three.
    QTest::newRow("MrkT of a sampled bottle") << 6 << 3 << "12.3" << false << 5 << 3 << "12.30";
    QTest::newRow("MrkS of a sampled bottle") << 6 << 4 << "33.5" << false << 5 << 4 << "33.500";
    QTest::newRow("titles row from the titles file") << 1 << 3 << "12.3" << false << 0 << 3
                                                    << "MrkT";
    QTest::newRow("MrkT without sample") << 26 << 3 << "12.3" << false << 25 << 3 << "12.3";
    QTest::newRow("DIC/pH") << 6 << 12 << "1001" << false << 5 << 12 << "1001";
    // The last cell of row 25 holds the status. An empty one becomes Saved, Saved becomes Updated,
    // and Updated stays. Only that word changes: a mark such as +Salt File is kept.
    QTest::newRow("status empty") << 26 << 17 << "" << false << 25 << 17 << "Sample Log Saved";
    QTest::newRow("status saved") << 26 << 17 << "Sample Log Saved" << false << 25 << 17
                                  << "Sample Log Updated";
    QTest::newRow("status with marks") << 26 << 17 << "Sample Logs Saved+Salt File" << false
                                       << 25 << 17 << "Sample Logs Updated+Salt File";
    QTest::newRow("status updated") << 26 << 17 << "Sample Log Updated" << false << 25 << 17
                                    << "Sample Log Updated";
    // The partner grid keeps its own status in column 12 of row 25, and it changes in the same
    // way.
    QTest::newRow("partner status empty") << 26 << 30 << "" << true << 25 << 12
                                          << "Sample Log Saved";
    QTest::newRow("partner status saved") << 26 << 30 << "NIVO Saved" << true << 25 << 12
                                          << "NIVO Updated";
    QTest::newRow("partner cell") << 9 << 21 << "x" << true << 8 << 3 << "x";
}

void TestSlogReader::cellsShownFromSavedLog()
{
    QFETCH(int, line);
    QFETCH(int, field);
    QFETCH(QString, written);
    QFETCH(bool, partner);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, shown);

    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setUp(t.s);
    // Row 0 always shows the titles of the titles file, not those of the log.
    t.s.ColTitles.set(3, "MrkT");
    // This is the name LoadStationSlog looks for: cruise 2611, station 007, then slog.csv.
    const QString path = kLogs + "2611007slog.csv";
    d.writeLines(path, savedLog("7", "A", {{{line, field}, written}}));
    QVERIFY(LoadStationSlog(t.s));
    const SampleLog& g = partner ? t.s.frmNIVO.SampleLog : t.s.grid();
    QCOMPARE(g.text(row, col), shown);
}

void TestSlogReader::olderLayoutSkipsDicPhColumn()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setUp(t.s);
    // The older layout has no DIC/pH column: everything from field 12 on sits one earlier.
    QStringList lines;
    // Without field 12 a bottle line has 30 fields: VORT moves from 13 to 12, the comment from 17
    // to 16, and partner column 0 from 18 to 17.
    for (const QString& line : savedLog("7", "A")) {
        QStringList f = line.split(QLatin1Char(','));
        f.removeAt(12);
        lines << f.join(QLatin1Char(','));
    }
    // In this layout field 17 holds the first partner title, where the newer one has BtlComments.
    // The loaded grid must still show BtlComments in column 17 of row 0.
    QStringList titles = lines[1].split(QLatin1Char(','));
    titles[17] = "Nisk";
    lines[1] = titles.join(QLatin1Char(','));
    const QString path = kLogs + "older.csv";
    d.writeLines(path, lines);

    QVERIFY(LoadSlogFile(t.s, path));
    const SampleLog& g = t.s.grid();
    QCOMPARE(g.text(4, 11), QStringLiteral("A4.11"));
    // Column 12 stays empty instead of taking the next field: file field 12 goes to column 13, and
    // partner column 1 comes from field 18 instead of 19.
    QCOMPARE(g.text(4, 12), QString());
    QCOMPARE(g.text(4, 13), QStringLiteral("A4.13"));
    QCOMPARE(g.text(4, 16), QStringLiteral("A4.16"));
    QCOMPARE(g.text(0, 17), QStringLiteral("BtlComments"));
    QCOMPARE(t.s.frmNIVO.SampleLog.text(4, 1), QStringLiteral("Ap4.1"));
    QCOMPARE(t.s.frmNIVO.SampleLog.text(4, 12), QStringLiteral("Ap4.12"));
}

void TestSlogReader::insuranceLogLinesGoToTheirBottles()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setUp(t.s);
    // More entries than one 27-line block; bottle 12 is the highest, bottle 3 the last.
    QList<QPair<int, QString>> entries = {{5, "11.1"}, {3, "12.2"}, {12, "9.9"}};
    // Bottles 1 to 4 in turn, with k.5 as the temperature. With the three entries above and the
    // two below that makes 31, so some lie past the first 27 lines of the file.
    for (int k = 0; k < 26; ++k)
        entries.append({1 + k % 4, QStringLiteral("%1.5").arg(k)});
    entries.append({5, "13.3"});
    entries.append({3, "14.4"});
    QStringList lines = insuranceLog(entries);
    // A copy of the last entry with field 0 emptied. Its sample number in field 1 is still 03, so
    // the line may only be left out if the bottle is taken from field 0.
    QStringList noBottle = lines.last().split(QLatin1Char(','));
    noBottle[0] = QString();
    lines.insert(4, noBottle.join(QLatin1Char(',')));
    const QString path = "C:\\SKEV\\2611007SLogI.csv";
    d.writeLines(path, lines);
    // Traces of an earlier log: a saved state, a status text and a cell in row 20. None of them
    // may outlast the load.
    t.s.LogSaved = true;
    t.s.grid().setText(25, 17, "Sample Log Saved");
    t.s.grid().setText(20, 6, "stale");

    // The mode has to be set before the load, as LoadSlogFile gets only the session and the path.
    t.s.LoadMode = "ILOG";
    QVERIFY(LoadSlogFile(t.s, path));
    const SampleLog& g = t.s.grid();
    // The last entry of a bottle wins: 13.3 replaces 11.1 for bottle 5, and 14.4 replaces the
    // earlier values for bottle 3.
    QCOMPARE(g.text(5, 6), QStringLiteral("13.3"));
    QCOMPARE(g.text(3, 6), QStringLiteral("14.4"));
    QCOMPARE(g.text(12, 6), QStringLiteral("9.9"));
    QCOMPARE(g.text(12, 7), QStringLiteral("I12.7"));
    // Bottle 4 comes up at k = 3, 7, 11, 15, 19 and 23, so 23.5 is its last value.
    QCOMPARE(g.text(4, 6), QStringLiteral("23.5"));
    QCOMPARE(g.text(7, 7), QString());  // no entry for bottle 7
    // Bottle 12 is the highest one in the file. The rows after it must be empty, including the
    // stale cell in row 20 and the status in row 25.
    for (int r = 13; r <= 25; ++r)
        for (int c = 0; c < 18; ++c)
            QVERIFY2(g.text(r, c).isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
    QCOMPARE(t.s.frmNIVO.SampleLog.text(12, 5), QStringLiteral("Ip12.5"));
    QCOMPARE(g.text(0, 6), QStringLiteral("O2 T"));
    QCOMPARE(t.s.header().text(ctl::ProcNumBox), QStringLiteral("007"));
    QVERIFY(!t.s.LogSaved);  // an insurance log was never saved: the next change asks
    // Only the line without a bottle number is counted; repeated bottles are not reported.
    QCOMPARE(t.s.status(), QStringLiteral("1 lines of ") + path
                               + QStringLiteral(" name no bottle 1-24 and were not loaded"));
}

void TestSlogReader::stationKeyFollowsLoadedLog_data()
{
    QTest::addColumn<QString>("proc");
    QTest::addColumn<int>("procNum");
    QTest::addColumn<QString>("cast3");

    // One to three digits are taken and padded to three; zero counts as a station number too.
    QTest::newRow("short number") << "12" << 12 << "012";
    QTest::newRow("three digits") << "045" << 45 << "045";
    QTest::newRow("zero") << "0" << 0 << "000";
    // From here on the text is no station number, so the session stays at station 7, where the
    // small cruise begins. Cast3 becomes part of file names, so a text such as ..\x must not get
    // into it.
    QTest::newRow("empty") << "" << 7 << "007";
    QTest::newRow("text") << "abc" << 7 << "007";
    QTest::newRow("four digits") << "1234" << 7 << "007";
    QTest::newRow("negative") << "-5" << 7 << "007";
    QTest::newRow("path") << "..\\x" << 7 << "007";
}

void TestSlogReader::stationKeyFollowsLoadedLog()
{
    QFETCH(QString, proc);
    QFETCH(int, procNum);
    QFETCH(QString, cast3);

    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setUp(t.s);
    const QString path = kLogs + "picked.csv";
    d.writeLines(path, savedLog(proc, "A"));
    QVERIFY(LoadSlogFile(t.s, path));
    QCOMPARE(t.s.ProcNum, procNum);
    QCOMPARE(t.s.Cast3, cast3);
    // The box shows the key in use, not the text of the file: a log with 1234 leaves 007 there.
    QCOMPARE(t.s.header().text(ctl::ProcNumBox), cast3);
}

void TestSlogReader::stationLoadStartsAfresh()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setUp(t.s);
    Session& s = t.s;
    d.writeLines(kLogs + "2611007slog.csv", savedLog("7", "A"));
    // Left over from another station. Row 40 lies past the 27 lines of the log and row 1 within
    // them, so both being empty afterwards shows that the data is cleared and not just written
    // over.
    s.LogData.set(40, 3, "old");
    s.LogData.set(1, 5, "old");
    s.StaInfo.set(20, "old");
    s.StaInfo.set(3, "old");
    s.O2DrawStart = "10:00";
    s.LoadMode = "MERGELOGS";  // left by "Load O2s" before the station change

    QVERIFY(LoadStationSlog(s));
    QCOMPARE(s.LoadMode, QStringLiteral("SLOG"));
    QCOMPARE(s.LogData.at(40, 3), QString());
    QCOMPARE(s.LogData.at(1, 5), QString());
    QCOMPARE(s.StaInfo.at(20), QString());
    QCOMPARE(s.StaInfo.at(3), QString());
    QCOMPARE(s.O2DrawStart, QString());
    // In the mode left by the merge this cell might not have been shown, so the load has to set
    // SLOG itself.
    QCOMPARE(s.grid().text(9, 8), QStringLiteral("A9.8"));  // shown, not merged
    QCOMPARE(s.SlogPath, kLogs + "2611007slog.csv");
    QVERIFY(s.SlogFound);
    QVERIFY(s.LogSaved);
}

void TestSlogReader::missingStationLogOffersDialog()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setUp(t.s);
    // Nothing is queued for the file dialog in the first call, which counts as cancelling it. The
    // grid must then stay as it was.
    t.s.grid().setText(3, 3, "keep");
    t.s.SlogPath = kLogs + "earlier.csv";

    QVERIFY(!LoadStationSlog(t.s));  // dialog cancelled
    QCOMPARE(t.prompts.texts(), QStringList{"Log file Q:\\2611\\LOGS\\2611007slog.csv not found!"});
    QCOMPARE(t.prompts.fileDialogs(), QStringList{"Q:\\2611\\LOGS\\|*.log"});
    QCOMPARE(t.s.grid().text(3, 3), QStringLiteral("keep"));
    QVERIFY(!t.s.LogSaved);

    const QString picked = kLogs + "2611006slog.csv";
    d.writeLines(picked, savedLog("6", "P"));
    // With a file queued, the second call misses the station log again but goes on with the picked
    // one.
    t.prompts.answerFile(picked);
    QVERIFY(LoadStationSlog(t.s));
    QCOMPARE(t.s.SlogPath, picked);
    QCOMPARE(t.s.grid().text(3, 5), QStringLiteral("P3.5"));
    // The session was at station 007; the key follows the log that was picked, not the one that
    // was looked for.
    QCOMPARE(t.s.Cast3, QStringLiteral("006"));
}

void TestSlogReader::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");  // "folder": a folder in the file's place
    QTest::addColumn<bool>("wasSaved");
    // The saved flag is tried with both values, because a failed read must neither set nor clear
    // it.
    QTest::newRow("empty file") << QByteArray() << true;
    // Lines with nothing but blanks count as no content, so this file gets the same message as an
    // empty one.
    QTest::newRow("blank lines") << QByteArray("  \r\n\r\n") << false;
    QTest::newRow("folder") << QByteArray("folder") << false;
}

void TestSlogReader::unreadableFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, wasSaved);

    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setUp(t.s);
    const QString path = kLogs + "bad.csv";
    // The word folder is only a signal from the data table: a folder takes the place of the file,
    // so the path exists but cannot be read as one.
    if (content == "folder")
        d.mkdir(path);
    else
        d.write(path, content);
    t.s.grid().setText(3, 3, "keep");
    t.s.LogSaved = wasSaved;
    t.s.LogData.set(1, 1, "base");

    // Calls the reading step directly, without the loaders around it, so the message and the
    // untouched session are its own doing.
    QVERIFY(!ReadSlogFile(t.s, t.s.SlogData, path));
    QCOMPARE(t.prompts.texts(), QStringList{"Cant find " + path});
    QCOMPARE(t.s.grid().text(3, 3), QStringLiteral("keep"));
    QCOMPARE(t.s.LogData.at(1, 1), QStringLiteral("base"));
    QCOMPARE(t.s.LogSaved, wasSaved);
}

void TestSlogReader::startUpShowsStationBefore()
{
    TempDrives d;
    // Entry 5 makes 12 the next station, so start-up has to look for the log of station 11.
    // FormLoad is run here in place of setUp.
    writeSmallCruise(d, {{5, "12"}});
    d.writeLines(kLogs + "2611011SLog.csv", savedLog("11", "E"));
    TestSession t;
    SetSampFormDesign(t.s);
    QVERIFY(FormLoad(t.s));
    QCOMPARE(t.s.SlogPath, kLogs + "2611011SLog.csv");

    QCOMPARE(t.s.header().text(ctl::ProcNumBox), QStringLiteral("011"));
    QCOMPARE(t.s.ProcNum, 11);
    QCOMPARE(t.s.Cast3, QStringLiteral("011"));
    QCOMPARE(t.s.grid().text(2, 9), QStringLiteral("E2.9"));
    QVERIFY(t.s.SlogFound);
    QVERIFY(t.s.LogSaved);
    // Other prompts are allowed at start-up; only a message about a missing file would be wrong.
    QVERIFY(t.prompts.texts().filter("not found").isEmpty());
    QVERIFY(t.s.header().isEnabled(ctl::BackButton));

    // Next station 2 with only station 1 saved: station 1 is on screen, and there is no station
    // before it to go back to.
    TempDrives d2;
    writeSmallCruise(d2, {{5, "2"}});
    d2.writeLines(kLogs + "2611001SLog.csv", savedLog("1", "F"));
    TestSession t2;
    SetSampFormDesign(t2.s);
    QVERIFY(FormLoad(t2.s));
    QCOMPARE(t2.s.header().text(ctl::ProcNumBox), QStringLiteral("001"));
    QVERIFY(!t2.s.header().isEnabled(ctl::BackButton));
}

void TestSlogReader::menuLoads_data()
{
    QTest::addColumn<bool>("insurance");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("dialog");
    // The menu dialogs open in the data folder, while a missing station log offers the LOGS
    // folder. The filter depends on the kind of log.
    QTest::newRow("sample log") << false << true << "Q:\\2611\\|*.log";
    QTest::newRow("sample log cancelled") << false << false << "Q:\\2611\\|*.log";
    QTest::newRow("insurance log") << true << true << "Q:\\2611\\|*I.csv";
    QTest::newRow("insurance log cancelled") << true << false << "Q:\\2611\\|*I.csv";
}

void TestSlogReader::menuLoads()
{
    QFETCH(bool, insurance);
    QFETCH(bool, chosen);
    QFETCH(QString, dialog);

    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setUp(t.s);
    // Both kinds use the same file name, ending in I.csv, so the menu item chosen has to decide
    // how the file is read, not the name.
    const QString path = kLogs + "2611009slogI.csv";
    d.writeLines(path, insurance ? insuranceLog({{2, "8.8"}}) : savedLog("9", "M"));
    t.s.SlogPath = kLogs + "earlier.csv";
    t.s.LoadMode = "LOG";
    t.s.grid().setText(2, 6, "keep");
    t.s.LogSaved = true;  // nothing to ask before the station is replaced
    if (chosen)
        t.prompts.answerFile(path);

    insurance ? mnuLoadILog_Click(t.s) : mnuload_Click(t.s);
    QCOMPARE(t.prompts.fileDialogs(), QStringList{dialog});
    // After a cancelled dialog the path, the mode and the grid must all be as before, so none of
    // them may change until a file is chosen.
    if (!chosen) {
        QCOMPARE(t.s.SlogPath, kLogs + "earlier.csv");
        QCOMPARE(t.s.LoadMode, QStringLiteral("LOG"));
        QCOMPARE(t.s.grid().text(2, 6), QStringLiteral("keep"));
        return;
    }
    QCOMPARE(t.s.SlogPath, path);
    QCOMPARE(t.s.LoadMode, insurance ? QStringLiteral("ILOG") : QStringLiteral("SLOG"));
    QCOMPARE(t.s.grid().text(2, 6), insurance ? QStringLiteral("8.8") : QStringLiteral("M2.6"));
    // A sample log read from disk counts as saved, an insurance log does not.
    QCOMPARE(t.s.LogSaved, !insurance);
}

// Lines of more fields than a saved log holds (33): each one is cut, and the crew hears of them
// once, with their count and the first one's number.
void TestSlogReader::damagedFileToldOnce_data()
{
    QTest::addColumn<bool>("insurance");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("told");
    // Five more fields make 31 + 5 = 36, three past the limit of 33.
    const QString tail = ",x,x,x,x,x";
    QStringList saved;  // saved into 12 times, every bottle and initials line damaged
    for (int record = 0; record < 12; ++record) {
        QStringList log = savedLog("9", "M");
        for (int i = 2; i < log.size(); ++i)
            log[i] += tail;
        saved << log;
    }
    QTest::newRow("saved log") << false << saved
        << "Cannot have commas in the initials box\r\n300 lines of Q:\\2611\\LOGS\\2611009x.csv have "
           "more fields, the first line 3; the rest of each was passed over.";
    QList<QPair<int, QString>> entries;
    // The 400 entries go round the 24 bottles more than 16 times, so bottle 24, which is checked
    // later, is among them.
    for (int k = 0; k < 400; ++k)
        entries << qMakePair(k % 24 + 1, QStringLiteral("%1.0").arg(k % 30));
    QStringList insurance = insuranceLog(entries);
    for (int i = 2; i < insurance.size(); ++i)
        insurance[i] += tail;
    // Cut to 40 characters, this copy has far fewer fields than the limit. It must not be counted,
    // so the total stays at 400.
    insurance.insert(5, insurance.at(4).left(40));  // one whole line among them
    QTest::newRow("insurance log") << true << insurance
        << "Cannot have commas in the initials box\r\n400 lines of Q:\\2611\\LOGS\\2611009x.csv have "
           "more fields, the first line 3; the rest of each was passed over.";
}

void TestSlogReader::damagedFileToldOnce()
{
    QFETCH(bool, insurance);
    QFETCH(QStringList, lines);
    QFETCH(QString, told);
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setUp(t.s);
    const QString path = kLogs + "2611009x.csv";
    d.writeLines(path, lines);
    // With the log marked as saved, no question comes before the load, and the prompt list can
    // hold just the one message.
    t.s.LogSaved = true;
    t.prompts.answerFile(path);
    insurance ? mnuLoadILog_Click(t.s) : mnuload_Click(t.s);
    // Comparing the whole list proves that the crew is told once, not once per line or per record.
    QCOMPARE(t.prompts.texts(), QStringList{told});
    // What the lines held up to the limit is loaded all the same.
    QCOMPARE(t.s.grid().text(24, 16), insurance ? QStringLiteral("I24.16") : QStringLiteral("M24.16"));
}

void TestSlogReader::oldSlogFolder_data()
{
    QTest::addColumn<QString>("logsPath");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "Q:\\2611\\LOGS\\" << "Q:\\2611\\SLOGS\\";
    // Only the last LOGS folder is replaced; the one higher up in the path stays.
    QTest::newRow("LOGS in the data path") << "Q:\\LOGS\\2611\\LOGS\\"
                                           << "Q:\\LOGS\\2611\\SLOGS\\";
    // The folder is found in either letter case, and the new name is written in capitals.
    QTest::newRow("lower case") << "Q:\\2611\\logs\\" << "Q:\\2611\\SLOGS\\";
}

void TestSlogReader::oldSlogFolder()
{
    QFETCH(QString, logsPath);
    QFETCH(QString, folder);
    TestSession t;
    // DataPath is the same for all data rows, yet one of them expects a folder under Q:\LOGS\, so
    // the result has to come from LogsPath.
    t.s.DataPath = "Q:\\2611\\";
    t.s.LogsPath = logsPath;
    t.s.CruiseId = "2611";
    t.s.Cast3 = "011";
    QCOMPARE(OldSlogFolder(t.s), folder);
    // The name is the cruise, the three-digit cast and slog.csv: 2611, 011 and the ending give
    // 2611011slog.csv. Only texts are put together, so no drive is set up.
    QCOMPARE(OldSlogPath(t.s), folder + "2611011slog.csv");
}

void TestSlogReader::clearGrids_data()
{
    QTest::addColumn<bool>("highlights");
    // The column type has to match the colour values that QCOMPARE gets later, hence the quint32
    // casts.
    QTest::addColumn<quint32>("evenColour");
    QTest::newRow("highlights") << true << quint32(colour::EvenRow);
    QTest::newRow("no highlights") << false << quint32(colour::Plain);
}

void TestSlogReader::clearGrids()
{
    QFETCH(bool, highlights);
    QFETCH(quint32, evenColour);
    TestSession t;
    SampleLog& g = t.s.grid();
    SampleLog& p = t.s.frmNIVO.SampleLog;
    // Fills the titles row as well, and gives the main grid a colour that clearing never leaves,
    // so a cell that was passed over shows up by text or by colour.
    for (int r = 0; r <= 25; ++r) {
        for (int c = 0; c < 18; ++c) {
            g.setText(r, c, "x");
            g.setColour(r, c, colour::Mistrip);
        }
        for (int c = 0; c < 13; ++c)
            p.setText(r, c, "x");
    }
    t.s.header().setChecked(ctl::HighlightsItem, highlights);

    ClearGrids(t.s);
    for (int r = 1; r <= 25; ++r) {
        for (int c = 0; c < 18; ++c) {
            QCOMPARE(g.text(r, c), QString());
            // Even rows are shaded only while highlights are on; odd rows are plain in both cases.
            // Row 2 is EvenRow or Plain, row 3 is Plain.
            QCOMPARE(g.colour(r, c), r % 2 == 0 ? evenColour : quint32(colour::Plain));
        }
        for (int c = 0; c < 13; ++c)
            QCOMPARE(p.text(r, c), QString());
    }
    // Clearing starts at row 1, so the titles stay.
    QCOMPARE(g.text(0, 4), QStringLiteral("x"));
    // The cursor ends on the last cell of the grid, row 25 and column 17.
    QCOMPARE(g.row(), 25);
    QCOMPARE(g.col(), 17);
    QCOMPARE(t.s.status(),
             QStringLiteral("Sta Info correct? Edit case #s & nut color then select O2 T 1st cell"));
}

// Runs without a GUI application; the forms are reached through the session alone. The moc include
// has to follow the class, which is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSlogReader)
#include "tst_slogreader.moc"
