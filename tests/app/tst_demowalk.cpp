// The demo cruise walked the way a new user walks it, in the real window: start-up on station
// 001, F2, NEXT to 002, F2, NEXT to 003, F2. Each save writes its own station's line, station,
// date, time, position and event number into every file that carries them, never those of the
// station before.
#include "app/SampFormWindow.h"
#include "support/RecordingSpreadsheet.h"
#include "support/StationWindow.h"

#include <QPushButton>
#include <QTest>

#include <cmath>
#include <optional>

using namespace skev;
using namespace skev::test;

namespace {

using Files = QMap<QString, QByteArray>;

const QString kSaveData = QStringLiteral("Do you want to save the SampleLog & base files?");
const QString kAllSaved = QStringLiteral("All files saved/printed...");

struct Position {
    double lat, lon;
};

// What a record says of its station: every file names its Proc#; the rest only where the file
// carries it.
struct Said {
    QString proc;
    std::optional<QString> line, sta, event, date, time;
    std::optional<Position> position;
};

// Each cast's CTD AT DEPTH line in the ship's event log.
const Said kStations[] = {
    {"001", "86.7", "35.0", "0005", "05-Nov-2026", "01:52:40", Position{33.82304, -118.62818}},
    {"002", "86.7", "33.0", "0008", "05-Nov-2026", "04:49:05", Position{33.88932, -118.49081}},
    {"003", "90.0", "30.0", "0011", "05-Nov-2026", "10:18:55", Position{33.41820, -117.90616}},
};

// The part of a file that one save wrote: a file made (or remade) by the save whole, a
// cruise-wide file only what the save appended to it.
struct Share {
    QStringList lines;
    bool fromStart = false;  // the save made the file, so its header line (if any) is in here
};

Share shareOf(const Files& before, const Files& after, const QString& path)
{
    const QByteArray now = after.value(path);
    const QByteArray was = before.value(path);
    Share s;
    QByteArray bytes = now;
    if (before.contains(path) && now.startsWith(was))
        bytes = now.mid(was.size());
    else
        s.fromStart = true;
    s.lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return s;
}

QStringList fields(const QString& line)
{
    QStringList out = line.split(QLatin1Char(','));
    for (QString& f : out)
        f = f.trimmed();
    return out;
}

// Degrees and minutes "3349.4N" / "11837.7W" as the station/cast records write them.
double degreesMinutes(const QString& degrees, const QString& minutesAndHemisphere)
{
    const double value = degrees.toDouble() + minutesAndHemisphere.chopped(1).toDouble() / 60;
    const QChar h = minutesAndHemisphere.back();
    return (h == QLatin1Char('S') || h == QLatin1Char('W')) ? -value : value;
}

// "051126" -> "05-Nov-2026"
QString ddmmyy(const QString& text)
{
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int month = text.mid(2, 2).toInt();
    if (month < 1 || month > 12)
        return text;
    return text.left(2) + QLatin1Char('-') + QLatin1String(months[month - 1])
        + QStringLiteral("-20") + text.mid(4, 2);
}

// One reader per written file: the records of a station's share, each with what it says.
using Reader = QList<Said> (*)(const Share&);

QStringList records(const Share& s, bool headerLine)
{
    return headerLine && s.fromStart ? s.lines.mid(1) : s.lines;
}

QList<Said> savedLog(const Share& s)
{
    const QStringList f = fields(s.lines.value(0));
    if (f.size() < 11)
        return {};
    return {{f[0], f[9], f[10], f[1], f[5], f[6], Position{f[7].toDouble(), f[8].toDouble()}}};
}

// The bottle and sample-id exports begin alike.
QList<Said> bottleExport(const Share& s)
{
    QList<Said> out;
    for (const QString& line : records(s, true)) {
        const QStringList f = fields(line);
        out << Said{f.value(0), f.value(3), f.value(4), f.value(1), {}, {},
                    Position{f.value(5).toDouble(), f.value(6).toDouble()}};
    }
    return out;
}

QList<Said> stationCsv(const Share& s)
{
    QList<Said> out;
    for (const QString& line : records(s, true)) {
        const QStringList f = fields(line);
        out << Said{f.value(3), f.value(1), f.value(2), f.value(4), f.value(5), f.value(6), {}};
    }
    return out;
}

// The casts list's at-depth date and position are the CTD's own (its longitude positive west).
QList<Said> castsList(const Share& s)
{
    QList<Said> out;
    for (const QString& line : records(s, true)) {
        const QStringList f = fields(line);
        out << Said{f.value(5), f.value(2), f.value(3), f.value(6), f.value(13).left(11), {},
                    Position{f.value(15).toDouble(), -f.value(16).toDouble()}};
    }
    return out;
}

QList<Said> lineStaThenKey(const Share& s, int keyLine)
{
    const QStringList lineSta = s.lines.value(0).split(QLatin1Char(' '));
    Said said;
    said.line = lineSta.value(0);
    said.sta = lineSta.value(1);
    said.proc = s.lines.value(keyLine).section(QLatin1Char(' '), 0, 0);
    return {said};
}

QList<Said> saltFile(const Share& s) { return lineStaThenKey(s, 2); }
QList<Said> chlFile(const Share& s) { return lineStaThenKey(s, 4); }

QList<Said> o2Box(const Share& s)
{
    const QString first = s.lines.value(0);
    if (!first.endsWith(QLatin1String("01")))
        return {};
    Said said;
    said.proc = first.chopped(2);
    return {said};
}

// Record 01 is the start of the cast, record 02 the rosette at depth: only 02 holds the
// at-depth position.
QList<Said> staCst(const Share& s)
{
    QList<Said> out;
    for (const QString& r : records(s, true)) {
        Said said;
        said.proc = r.mid(5, 5).trimmed();
        said.date = ddmmyy(r.mid(15, 6));
        said.line = r.mid(69, 4).trimmed();
        said.sta = r.mid(73, 6).trimmed();
        if (r.mid(10, 5).trimmed() == QLatin1String("02"))
            said.position = Position{degreesMinutes(r.mid(26, 2), r.mid(28, 5)),
                                     degreesMinutes(r.mid(33, 3), r.mid(36, 5))};
        out << said;
    }
    return out;
}

struct WrittenFile {
    const char* name;
    QString path;        // below the drives' root; %1 is the station key
    Reader read;
    QList<int> records;  // how many records the saves of stations 001, 002, 003 write
    // How far its positions may lie from the event log's, in degrees: none for a copy of the
    // header; the CTD's own fix as the file writes it for the files made from the CTD's files.
    double precision;
};

// The sample-id export takes each station's initials row. The ancillary cast 003 has no sample
// numbers, so it exports no bottle, station csv or casts records.
const QList<WrittenFile> kFiles = {
    {"saved log", "/Q/2611/LOGS/2611%1SLog.csv", savedLog, {1, 1, 1}, 0},
    {"bottle export", "/Q/2611/csv/2611BTL.csv", bottleExport, {24, 24, 0}, 0},
    {"sample-id export", "/Q/2611/csv/2611SampID.csv", bottleExport, {1, 1, 1}, 0},
    {"station csv", "/Q/2611/csv/2611%1.csv", stationCsv, {24, 24, 0}, 0},
    {"casts list", "/Q/2611/csv/2611casts.csv", castsList, {1, 1, 0}, 1e-4},
    {"salt", "/Q/2611/salt/salt%1", saltFile, {1, 1, 1}, 0},
    {"O2 box", "/Q/2611/O2/%102.box", o2Box, {1, 1, 1}, 0},
    {"Chl file", "/Q/2611/Chl/CHL%1", chlFile, {1, 1, 1}, 0},
    {"StaCst", "/Q/2611/stacst/stacst", staCst, {2, 2, 2}, 0.05 / 60},
};

}  // namespace

Q_DECLARE_METATYPE(WrittenFile)

class TestDemoWalk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachStepAsksOnlyToSave();
    void filesCarryTheirStation_data();
    void filesCarryTheirStation();
    void sheetCarriesItsStation();

private:
    TempDrives d_;
    QList<Files> before_, after_;  // the drives around each station's save
    QList<QStringList> saveAsked_, nextAsked_;
    QStringList status_;
    QList<QPair<QString, QString>> sheet_;  // the sheet's line-and-station and Proc# cells
};

void TestDemoWalk::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty(), "run through ctest");
    d_.copyDemo();
    StationWindow w;
    RecordingSpreadsheet sheet;  // the chlorophyll sheet's cells, without the office
    w.s().spreadsheet = &sheet;
    auto* next = w.window->findChild<QPushButton*>(QStringLiteral("Command1(1)"));
    QVERIFY(next);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            w.t.prompts.clear();
            next->click();
            nextAsked_ << w.t.prompts.texts();
        }
        QCOMPARE(w.s().Cast3, kStations[i].proc);
        before_ << d_.files();
        w.t.prompts.clear();
        w.t.prompts.answer(Answer::Yes);
        w.key(Qt::Key_F2);
        saveAsked_ << w.t.prompts.texts();
        status_ << w.s().status();
        after_ << d_.files();
        sheet_ << qMakePair(sheet.cell(4, 3), sheet.cell(3, 10));
    }
}

// The stations' base logs are where NEXT looks, and every save finds its folders and its
// station's position agreeing with its line and station.
void TestDemoWalk::eachStepAsksOnlyToSave()
{
    QCOMPARE(nextAsked_, (QList<QStringList>{{}, {}}));
    QCOMPARE(saveAsked_, (QList<QStringList>{{kSaveData}, {kSaveData}, {kSaveData}}));
    QCOMPARE(status_, (QStringList{kAllSaved, kAllSaved, kAllSaved}));
}

void TestDemoWalk::filesCarryTheirStation_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<WrittenFile>("file");
    for (int i = 0; i < 3; ++i)
        for (const WrittenFile& f : kFiles)
            QTest::addRow("%s %s", qPrintable(kStations[i].proc), f.name) << i << f;
}

void TestDemoWalk::filesCarryTheirStation()
{
    QFETCH(int, station);
    QFETCH(WrittenFile, file);
    const Said& want = kStations[station];
    const QString path = QString(file.path).replace(QLatin1String("%1"), want.proc);
    QVERIFY2(after_[station].contains(path), qPrintable(path));
    const QList<Said> said = file.read(shareOf(before_[station], after_[station], path));
    QCOMPARE(said.size(), file.records.at(station));
    for (const Said& r : said) {
        QCOMPARE(r.proc, want.proc);
        if (r.line)
            QCOMPARE(*r.line, *want.line);
        if (r.sta)
            QCOMPARE(*r.sta, *want.sta);
        if (r.event)
            QCOMPARE(*r.event, *want.event);
        if (r.date)
            QCOMPARE(*r.date, *want.date);
        if (r.time)
            QCOMPARE(*r.time, *want.time);
        if (r.position) {
            const double tolerance = file.precision + 1e-9;  // a decimal text read as a double
            QVERIFY2(std::abs(r.position->lat - want.position->lat) <= tolerance,
                     qPrintable(QString::number(r.position->lat, 'f', 6)));
            QVERIFY2(std::abs(r.position->lon - want.position->lon) <= tolerance,
                     qPrintable(QString::number(r.position->lon, 'f', 6)));
        }
    }
}

void TestDemoWalk::sheetCarriesItsStation()
{
    QCOMPARE(sheet_, (QList<QPair<QString, QString>>{{"86.7 35.0", "001"},
                                                      {"86.7 33.0", "002"},
                                                      {"90.0 30.0", "003"}}));
}

QTEST_MAIN(TestDemoWalk)
#include "tst_demowalk.moc"
