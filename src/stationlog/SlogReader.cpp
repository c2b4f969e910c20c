#include "stationlog/SlogReader.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "platform/Prompts.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "session/CsvFields.h"
#include "session/Session.h"
#include "session/StationStamps.h"
#include "session/StationKey.h"
#include "stationlog/BaseLogReader.h"
#include "stationlog/MergeOldSlog.h"

#include <QStringList>

namespace skev {

namespace {

constexpr int kBlockLines = 27;       // header, titles, 24 bottles, initials row
constexpr int kPartnerStatusCol = 12;

const QString kSlogMode = QStringLiteral("SLOG");
const QString kIlogMode = QStringLiteral("ILOG");
const QString kMergeMode = QStringLiteral("MERGELOGS");

QString text1(int i) { return indexed(ctl::HeaderTexts, i); }
QString combo1(int i) { return indexed(ctl::HeaderCombos, i); }

void reportNotFound(Session& s, const QString& path)
{
    s.prompts.message(QStringLiteral("Log file ") + path + QStringLiteral(" not found!"));
}

// The bottle an insurance log line belongs to (its Niskin field), 0 when it names none of
// the 24 rows.
int bottleOf(const QString& niskin)
{
    const double value = numericValue(niskin);
    if (value <= 0)
        return 0;
    const int bottle = roundHalfEven(value);
    return isBottleRow(bottle) ? bottle : 0;
}

// A saved log: one line per row, a non-blank line after a full block of 27 starting the next
// block, so a file that was saved into more than once yields its last record. Blank lines
// after a block are passed over.
void fillSavedLog(TextTable& table, const QStringList& lines, FieldLimitLines& cut)
{
    int row = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (row >= kBlockLines) {
            if (trimBlanks(line).isEmpty())
                continue;
            table.clear();
            row = 0;
        }
        ParseCsvLine(line, table, row, cut, int(i) + 1);
        ++row;
    }
}

// An insurance log: the header record, the titles, then one line per completed entry in the
// order of entry. Each entry goes to its bottle's row (bottle b in row b + 1, as in a saved
// log), so the newest line of a bottle is the one kept and no line ever lands on another
// bottle, however many entries the file holds. Returns the number of lines that name no
// bottle and so could not be placed.
int fillInsuranceLog(TextTable& table, const QStringList& lines, FieldLimitLines& cut)
{
    int unplaced = 0;
    TextTable entry(1, table.cols());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (i < 2) {
            ParseCsvLine(line, table, int(i), cut, int(i) + 1);
            continue;
        }
        if (trimBlanks(line).isEmpty())
            continue;
        entry.clear();
        ParseCsvLine(line, entry, 0, cut, int(i) + 1);
        const int bottle = bottleOf(entry.at(0, 0));
        if (bottle == 0) {
            ++unplaced;
            continue;
        }
        table.clearRow(bottle + 1);
        for (int c = 0; c < table.cols(); ++c)
            table.set(bottle + 1, c, entry.at(0, c));
    }
    return unplaced;
}

// Makes Proc#, ProcNum and Cast3 name one station. Only a whole number 0-999 may become the
// key (it is part of every per-station file name); anything else keeps the station as it was.
void takeStationKey(Session& s, const QString& proc)
{
    if (isStationNumber(proc)) {
        setStationKey(s, int(numericValue(proc)));
    }
    s.header().setText(text1(0), s.Cast3);
}

QString savedStatus(const QString& status)
{
    QString t = status;
    return t.replace(QStringLiteral("Saved"), QStringLiteral("Updated"));
}

}  // namespace

QString StationSlogPath(const Session& s)
{
    return s.LogsPath + s.CruiseId + s.Cast3 + QStringLiteral("slog.csv");
}

QString OldSlogFolder(const Session& s)
{
    const QString logs = QStringLiteral("LOGS\\");
    const QString& p = s.LogsPath;
    if (p.endsWith(logs, Qt::CaseInsensitive))
        return p.left(p.size() - logs.size()) + QStringLiteral("SLOGS\\");
    return s.DataPath + QStringLiteral("SLOGS\\");
}

QString OldSlogPath(const Session& s)
{
    return OldSlogFolder(s) + s.CruiseId + s.Cast3 + QStringLiteral("slog.csv");
}

void ClearGrids(Session& s)
{
    SampleLog& g = s.grid();
    const bool highlights = s.header().isChecked(ctl::HighlightsItem);
    for (int r = kFirstBottleRow; r <= kInitialsRow; ++r) {
        const quint32 back = highlights && r % 2 == 0 ? colour::EvenRow : colour::Plain;
        for (int c = 0; c < kSampleCols; ++c) {
            g.setText(r, c, QString());
            g.setColour(r, c, back);
        }
    }
    SampleLog& partner = s.frmNIVO.SampleLog;
    for (int r = kFirstBottleRow; r <= kInitialsRow; ++r)
        for (int c = 0; c < kPartnerCols; ++c)
            partner.setText(r, c, QString());
    g.setCurrent(kInitialsRow, ColBtlComments);
    s.setStatus(QStringLiteral("Sta Info correct? Edit case #s & nut color then select O2 T 1st cell"));
}

namespace {

// Reads SlogPath as a plain saved log; when it is missing the crew is told and may pick
// another file. A station change always shows the station's log: a merge or insurance-log mode
// left by an earlier command must not turn it into a merge or an unsaved log.
bool readSavedLogAtSlogPath(Session& s)
{
    PathLookupScope paths;  // the folders are read once for the whole load
    if (fileExists(s.SlogPath)) {
        s.SlogFound = true;
    } else {
        reportNotFound(s, s.SlogPath);
        const std::optional<QString> chosen =
            s.prompts.openFile(s.LogsPath, QStringLiteral("*.log"));
        if (!chosen || chosen->isEmpty())
            return false;
        s.SlogPath = *chosen;
    }
    s.LoadMode = kSlogMode;
    return ReadSlogFile(s, s.SlogData, s.SlogPath);
}

}  // namespace

bool LoadStationSlog(Session& s)
{
    s.SlogPath = StationSlogPath(s);
    return readSavedLogAtSlogPath(s);
}

bool LoadStartSlog(Session& s)
{
    return readSavedLogAtSlogPath(s);
}

bool LoadSlogFile(Session& s, const QString& path)
{
    PathLookupScope paths;  // the folders are read once for the whole load
    if (!fileExists(path)) {
        reportNotFound(s, path);
        return false;
    }
    s.SlogFound = false;
    return ReadSlogFile(s, s.SlogData, path);
}

bool ReadSlogFile(Session& s, TextTable& table, const QString& path)
{
    PathLookupScope paths;  // the folders are read once for the whole load
    s.BottleCount = 0;
    const std::optional<QStringList> lines = readLines(path);
    bool anyText = false;
    if (lines) {
        for (const QString& line : *lines)
            anyText = anyText || !trimBlanks(line).isEmpty();
    }
    if (!anyText) {
        s.prompts.message(QStringLiteral("Cant find ") + path);
        return false;
    }

    table.clear();
    const bool insurance = s.LoadMode == kIlogMode;
    int unplaced = 0;
    FieldLimitLines cut;
    if (insurance)
        unplaced = fillInsuranceLog(table, *lines, cut);
    else
        fillSavedLog(table, *lines, cut);
    cut.tell(s.prompts, path);

    if (s.LoadMode == kMergeMode) {
        MergeOldSlog(s, table);
        s.LogSaved = false;  // the station on screen now differs from any saved copy of it
        return true;
    }

    // A new station on screen: nothing of the one before may reach its exports.
    ClearStationData(s);
    ClearStationStamps(s);
    ShowSampleLog(s, table);
    s.LogSaved = !insurance;
    if (unplaced > 0) {
        s.setStatus(QStringLiteral("%1 lines of ").arg(unplaced) + path
                    + QStringLiteral(" name no bottle 1-24 and were not loaded"));
    }
    return true;
}

void ShowSampleLog(Session& s, TextTable& table)
{
    SampleLog& g = s.grid();
    SampleLog& partner = s.frmNIVO.SampleLog;
    FormControls& h = s.header();
    const bool insurance = s.LoadMode == kIlogMode;

    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r)
        for (int c = 0; c < kSampleCols; ++c)
            g.setText(r, c, QString());

    const QString procField = table.at(0, 0);
    QString proc = procField;
    if (proc.size() < 3)
        PadText(proc, 3, QStringLiteral("L"), QStringLiteral("0"));
    table.set(0, 0, proc);
    // An empty Proc# field would pad to "000"; it names no station, so the key stays.
    takeStationKey(s, trimBlanks(procField).isEmpty() ? QString() : proc);
    h.setText(text1(9), table.at(0, 1));
    for (int i = 1; i <= 7; ++i)
        h.setText(text1(i), table.at(0, i + 1));
    for (int i = 0; i <= 6; ++i)
        h.setText(combo1(i), table.at(0, i + 9));

    for (int r = kFirstBottleRow; r <= kInitialsRow; ++r) {
        g.setColour(r, ColNiskin, colour::LoggedBottle);
        g.setColour(r, ColSample, colour::LoggedBottle);
    }

    const int shift = table.at(1, 17).contains(QStringLiteral("Nisk")) ? 1 : 0;
    int lastBottle = 0;
    for (int i = 1; i <= kBlockLines - 1; ++i) {
        int gridRow = i - 1;
        if (insurance && numericValue(table.at(i, 0)) > 0) {
            const int bottle = bottleOf(table.at(i, 0));
            if (bottle == 0)
                continue;  // no such bottle row: the line is not shown anywhere
            gridRow = bottle;
            lastBottle = qMax(lastBottle, bottle);
        }
        double sampleNumber = 0;
        for (int j = 0; j <= ColBtlComments - shift; ++j) {
            const int col = j <= ColProdo ? j : j + shift;
            const QString field = table.at(i, j);
            QString cell = field;
            if (field.contains(QLatin1Char(';'))) {
                cell = QLatin1Char(' ') + field;
            } else if (j == ColSample && i > 1) {
                sampleNumber = numericValue(field);
            } else if (j == ColMrkT && numericValue(field) > 0 && sampleNumber > 0) {
                cell = formatNumber(numericValue(field), QStringLiteral("0.00"));
            } else if (j == ColMrkS && numericValue(field) > 0 && sampleNumber > 0) {
                cell = formatNumber(numericValue(field), QStringLiteral("00.000"));
            }
            g.setText(gridRow, col, cell);
        }
        for (int j = 1; j < kPartnerCols; ++j)
            partner.setText(gridRow, j, table.at(i, kSampleCols - shift + j));
    }

    const QString caption = table.at(0, 2) + QStringLiteral(": Sta ") + table.at(0, 9)
                            + QLatin1Char(' ') + table.at(0, 10);
    h.setText(ctl::Caption, caption + QStringLiteral(" Sample Log"));

    // Rows after the highest bottle the insurance log holds carry nothing of this station.
    if (insurance && lastBottle < kLastBottleRow) {
        for (int r = lastBottle + 1; r <= kInitialsRow; ++r)
            for (int c = 0; c < kSampleCols; ++c)
                g.setText(r, c, QString());
    }

    // The status cells: a log read back from its saved file says so. An insurance log was
    // never saved, so an empty status stays empty.
    const QString mainStatus = g.text(kInitialsRow, ColBtlComments);
    if (!mainStatus.isEmpty())
        g.setText(kInitialsRow, ColBtlComments, savedStatus(mainStatus));
    else if (!insurance)
        g.setText(kInitialsRow, ColBtlComments, QStringLiteral("Sample Log Saved"));
    const QString partnerStatus = partner.text(kInitialsRow, kPartnerStatusCol);
    if (!partnerStatus.isEmpty())
        partner.setText(kInitialsRow, kPartnerStatusCol, savedStatus(partnerStatus));
    else if (!insurance)
        partner.setText(kInitialsRow, kPartnerStatusCol, QStringLiteral("Sample Log Saved"));

    for (int c = 0; c < kSampleCols; ++c)
        g.setText(0, c, s.ColTitles[c]);

    g.setCurrent(2, ColMrkT);
    partner.setCurrent(2, 2);
    s.frmNIVO.controls.setText(ctl::Caption, caption + QStringLiteral(" NIVO Sample Log"));
    h.setText(ctl::NextButton, QStringLiteral("NEXT"));
}

bool LoadOldStationSlog(Session& s)
{
    const QString path = OldSlogPath(s);
    if (!fileExists(path))
        return false;
    s.LoadMode = kMergeMode;
    return ReadSlogFile(s, s.SlogData, path);
}

}  // namespace skev
