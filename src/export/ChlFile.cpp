/*
 * Writes a station's chlorophyll file from the sample grid, the filtration volumes and the
 * settings, then has the sheet made and the configuration saved. SaveChlFile() drives the rest: it
 * hands RetryOrWriteLocally() an attempt that asks about an existing file, backs it up, builds the
 * lines and writes them. What it leaves in the session (ChlOverwritten, ChlVial) steers the vial
 * numbering in MakeChlSheet(), so these are set before that call.
 */
#include "export/ChlFile.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "export/ChlSheet.h"
#include "export/OverwriteQuestion.h"
#include "export/RetryOrWriteLocally.h"
#include "export/SampleLogFile.h"
#include "export/SaveStation.h"
#include "grid/SampleLogLayout.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Config.h"
#include "session/Session.h"
#include "session/StationKey.h"
#include "stationlog/BaseLogFields.h"

#include <QLocale>

namespace skev {

namespace {

constexpr int kChlColumn = ColChl;
// MakeChlSheet() adds its "+Form" to this same cell, so a full save ends in "+Chl File+Form".
constexpr int kStatusRow = kInitialsRow;
constexpr int kStatusCol = ColBtlComments;

// The index is the line number in chl.cfg, so entry 0 belongs to no line. Entry 3 is the volume
// for bottles without one of their own.
const char* const kDefaultSettings[11] = {
    "", "", "TOLVAN", "138", "8", "0.00 0.00 0.00 0.00", "0.00 0.00 0.00 0.00", "0.017", "2.075",
    "", ""};

void appendStatusMark(Session& s, const QString& mark)
{
    s.grid().setText(kStatusRow, kStatusCol, s.grid().text(kStatusRow, kStatusCol) + mark);
}

// The sample field: the Sample cell, or the row number when it holds no number, two wide.
QString sampleField(const Session& s, int row)
{
    QString sample = trimBlanks(s.frmSampForm.SampleLog.text(row, ColSample));
    // A cell of "0" counts as no number too. With the padding below, "5" gives "05", and an empty
    // cell in row 12 gives "12".
    if (numericValue(sample) == 0)
        sample = QString::number(row);
    if (sample.size() < 2)
        sample.prepend(QLatin1Char('0'));
    return sample;
}

}  // namespace

QString ChlFilePath(const Session& s)
{
    if (s.OfflineMode)
        return s.ProgramPath + s.CruiseId + QStringLiteral("\\Chl\\CHL") + s.Cast3;
    return s.DataPath + QStringLiteral("Chl\\CHL") + s.Cast3;
}

QString ChlFallbackPath(const Session& s)
{
    // No separator follows CruiseId: the cruise becomes part of the file name, and the file lies
    // in the program folder itself.
    return s.ProgramPath + s.CruiseId + QStringLiteral("CHL") + s.Cast3;
}

bool HasChlSample(const Session& s, int row)
{
    // The one test for a sample, shared by the count in the file, its sample lines and the vial
    // numbers of the sheet, so the three agree. The text is not trimmed: a cell holding just
    // blanks counts.
    return !s.frmSampForm.SampleLog.text(row, kChlColumn).isEmpty();
}

void ReadChlVolumes(Session& s, TextList& volumes, bool& found)
{
    const QString path = s.ProgramPath + QStringLiteral("chlfiltvol.txt");
    if (!fileExists(path)) {
        s.prompts.message(QStringLiteral("Unable to find ") + s.ProgramPath
                          + QStringLiteral("chlfiltvol.txt file (chl sample volumes)! Using 138ml..."));
        return;
    }
    found = false;
    const auto lines = readLines(path);
    if (!lines) {
        s.prompts.message(QStringLiteral("Can't read ") + path);
        return;
    }
    // Moves on only when a value is stored, so a blank line leaves no gap: "140", a blank line and
    // "137" go to bottles 1 and 2. Callers look the values up by grid row, so the order in the
    // file must be the order of the bottles.
    int entry = 1;
    for (const QString& line : *lines) {
        QString value = trimBlanks(line);
        if (value.isEmpty())
            continue;
        // One value per bottle position: lines past the 24th have no bottle.
        if (entry > 24)
            break;
        PadText(value, 3, QStringLiteral("L"), QStringLiteral(" "));
        volumes.set(entry++, value);
        found = true;
    }
}

TextList ReadChlSettings(Session& s)
{
    TextList settings(11);
    // Filled first, so each early return below still gives a full set. With a file of six lines,
    // entries 7 and 8 stay "0.017" and "2.075"; a line that is present but empty replaces its
    // default with empty text.
    for (int i = 0; i <= 10; ++i)
        settings.set(i, QString::fromLatin1(kDefaultSettings[i]));
    const QString path = s.DataPath + QStringLiteral("Chl\\chl.cfg");
    if (!fileExists(path))
        return settings;
    const auto lines = readLines(path);
    if (!lines) {
        s.prompts.message(QStringLiteral("Can't read ") + path
                          + QStringLiteral(", using the default chl settings..."));
        return settings;
    }
    // The file's lines as read; a short file keeps the defaults of the lines it lacks.
    for (int i = 1; i <= 10 && i <= int(lines->size()); ++i)
        settings.set(i, lines->at(i - 1));
    return settings;
}

QStringList ChlFileLines(const Session& s, const TextList& settings, const TextList& volumes,
                         bool volumesFound)
{
    const FormControls& h = s.frmSampForm.controls;
    const SampleLog& g = s.frmSampForm.SampleLog;
    QStringList lines;
    lines << h.text(ctl::LineCombo) + QLatin1Char(' ') + h.text(ctl::StaCombo);
    lines << settings[2] << settings[5] << settings[6];
    // Counted in a pass of its own, as the number stands in the fifth header line, ahead of the
    // samples.
    int count = 0;
    for (int row = kFirstBottleRow; row <= kLastBottleRow; ++row)
        count += HasChlSample(s, row) ? 1 : 0;
    lines << s.Cast3 + QLatin1Char(' ') + numberText(count) + QLatin1Char(' ') + settings[7]
                 + QLatin1Char(' ') + settings[8];

    for (int row = kFirstBottleRow; row <= kLastBottleRow; ++row) {
        if (!HasChlSample(s, row))
            continue;
        // This number also picks the row of LogData below, so the base value follows the Sample
        // cell and not the grid row where the two differ.
        const QString sample = sampleField(s, row);
        QString depth = numberText(roundHalfEven(numericValue(trimBlanks(g.text(row, ColDepth)))));
        PadText(depth, 5, QStringLiteral("L"), QStringLiteral(" "));
        // With three volumes in the file, a sample in row 4 takes settings[3], as does a row whose
        // volume is zero.
        const QString volume = volumesFound && numericValue(volumes[row]) != 0 ? volumes[row]
                                                                                : settings[3];
        // A sample number beyond the base log's rows has no marker value: the table gives "".
        const QString baseValue =
            s.LogData.at(roundHalfEven(numericValue(sample)), LogVoltage2);
        // Sample 5 at depth 100 with the default settings gives "2  05  100  138 8  " and then the
        // base value. The widths come from the padding above.
        lines << QStringLiteral("2  ") + sample + depth + QStringLiteral("  ") + volume
                     + QLatin1Char(' ') + settings[4] + QStringLiteral("  ") + baseValue;
    }
    return lines;
}

QStringList SaveChlFile(Session& s)
{
    // Comes before the paths are built, since both contain Cast3.
    SyncStationKey(s);
    // A value left from an earlier save would make MakeChlSheet() set the vial counter back for a
    // file that was not replaced.
    s.ChlOverwritten = false;
    s.ChlSheet = ChlSheetOutcome();  // this save's sheet, once it is tried
    // The clock is read once, so the date and time in the suffix belong to the same moment.
    const QDateTime now = s.clock.now();
    const QString suffix = QLocale::c().toString(now.date(), QStringLiteral("ddMMMyy"))
        + QLatin1Char('_') + QLocale::c().toString(now.time(), QStringLiteral("HHmm"));

    // The volumes and settings are read once the crew has said the file may be written.
    TextList volumes(25);
    QStringList lines;
    bool linesBuilt = false;
    // The attempt can run more than once, after a Retry or for the local path. Building the lines
    // once keeps a missing volumes file from being reported at each try.
    auto buildLines = [&] {
        if (linesBuilt)
            return;
        bool found = false;
        ReadChlVolumes(s, volumes, found);
        lines = ChlFileLines(s, ReadChlSettings(s), volumes, found);
        linesBuilt = true;
    };

    NetworkWrite write;
    write.path = ChlFilePath(s);
    write.localPath = ChlFallbackPath(s);
    // The lambda holds references to locals of this function, so it must not be kept beyond this
    // call.
    write.attempt = [&](const QString& path, bool, QString& error) {
        // The program folder's own Chl folder is made when missing.
        makeFoldersWithin(s.ProgramPath, path);
        // Stays Replace when there is no file yet; no question is asked and no backup is made
        // then.
        WriteMode mode = WriteMode::Replace;
        QString backup;
        if (fileExists(path)) {
            const Overwrite a = AskOverwriteOrAppend(s.prompts, path);
            if (a == Overwrite::Cancel)
                return WriteOutcome::Cancelled;
            if (a == Overwrite::Replace) {
                // A backup of the same minute is never overwritten. It is a copy: the file
                // itself is replaced only by its complete new content.
                backup = FreeBackupName(path + suffix, QString());
                // Without its backup the old file is not touched: the attempt fails before
                // anything is written.
                if (!copyFile(path, backup, &error))
                    return WriteOutcome::Failed;
            } else {
                // The new lines, header included, go after the old content, and no backup is made.
                mode = WriteMode::Append;
            }
        }
        buildLines();
        if (writeLines(path, lines, mode, &error)) {
            // A backup name exists only after the Replace answer, so appending or creating the
            // file leaves this false.
            s.ChlOverwritten = !backup.isEmpty();
            return WriteOutcome::Written;
        }
        // The old file never left its place: a copy of it is no backup.
        if (!backup.isEmpty())
            removeFile(backup);
        return WriteOutcome::Failed;
    };
    write.localFailed = [&](const QString& path, const QString&) {
        s.prompts.ask(QStringLiteral("Unable to write to ") + path
                          + QStringLiteral(". The Chl file was NOT saved."),
                      QStringLiteral("Chl file not saved"), Buttons::Ok, Icon::Critical);
        s.setStatus(QStringLiteral("Chl file NOT saved"));
    };
    // Cancelled or failed: nothing written, no sheet, no configuration rewrite.
    if (RetryOrWriteLocally(s.prompts, write) != WriteOutcome::Written)
        return QStringList{QStringLiteral("Chl file")};

    int count = 0;
    for (int row = kFirstBottleRow; row <= kLastBottleRow; ++row)
        count += HasChlSample(s, row) ? 1 : 0;
    // Needed by MakeChlSheet(), which takes it off the stored counter after a replacement: with a
    // counter of 40 and 6 samples it goes back to 34, and the first vial is 35.
    s.ChlVial = count;
    appendStatusMark(s, QStringLiteral("+Chl File"));

    // Has to run before SaveConfig(), because it puts the new vial counter into Holdcfg. A sheet
    // that can't be made is told through s.ChlSheet, not in the returned list, and the
    // configuration is still saved.
    MakeChlSheet(s, volumes);
    QStringList notWritten;
    if (!SaveConfig(s))
        notWritten << QStringLiteral("SKEV.cfg");
    return notWritten;
}

}  // namespace skev
