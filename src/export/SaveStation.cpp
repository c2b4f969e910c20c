#include "export/SaveStation.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "export/ChlFile.h"
#include "export/ExportFile.h"
#include "export/StaCstFile.h"
#include "export/LineStaCheck.h"
#include "export/NetworkRetryBox.h"
#include "export/O2BoxFile.h"
#include "export/SaltFile.h"
#include "export/SampleLogFile.h"
#include "export/StationCsvFile.h"
#include "grid/SampleLogLayout.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "session/Config.h"
#include "session/Session.h"

#include <QLocale>

namespace skev {

namespace {

const QString kAllSaved = QStringLiteral("All files saved/printed...");
const QString kNotSaved = QStringLiteral("Log NOT saved");

// Clears a one-save flag on every way out of the save.
struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

// One save's files, where each goes now, and the failure count all steps share.
struct SaveRun {
    explicit SaveRun(Session& session) : s(session) {}
    Session& s;
    int failures = 0;
    bool slogLocal = false, bottleLocal = false, sampleIdLocal = false, pdaLocal = false;
    QString dateText, timeText;  // the backup suffix, taken once per save
    ExportFile slog, bottle, sampleId, pda;
    QString slogBackup;  // where the old saved log went, to be put back if the save fails

    Answer networkBox(const QString& path)
    {
        return AskNetworkRetryIe(s.prompts, path);
    }

    void reportFailure(const QString& path, const QString& error)
    {
        QString text = QStringLiteral("Unable to write to ") + path + QStringLiteral(". ");
        if (!error.isEmpty())
            text += QLatin1Char('(') + error + QStringLiteral(") ");
        text += QStringLiteral("The save was stopped; ") + kNotSaved + QLatin1Char('.');
        s.prompts.ask(text, QStringLiteral("Save failed"), Buttons::Ok, Icon::Critical);
    }

    void restoreSampleLog()
    {
        slog.rollback();
        if (!slogBackup.isEmpty()) {
            renameFile(slogBackup, slog.path());
            slogBackup.clear();
        }
    }

    // Everything this save opened is closed and put back as it was.
    void rollbackAll()
    {
        restoreSampleLog();
        bottle.rollback();
        sampleId.rollback();
        pda.rollback();
    }

    bool openSampleLog();
    bool openExport(ExportFile& file, QString (*pathOf)(const Session&, bool), bool& local,
                    const QString& createdStatus, const QString& fileLabel,
                    const QList<bool*>& switchedTogether);
};

bool SaveRun::openSampleLog()
{
    for (;;) {
        const QString path = SampleLogFilePath(s, slogLocal);
        QString error;
        bool ok = true;
        ExportFile::Mode mode = ExportFile::Mode::Replace;
        if (fileExists(path)) {
            const Answer a = s.prompts.ask(path + QStringLiteral(" exists!  Overwrite? Y/N"),
                                           QStringLiteral("File Exists! Overwrite?"),
                                           Buttons::YesNo);
            if (a == Answer::Yes) {
                const QString backup =
                    FreeBackupName(path + dateText + QLatin1Char('_') + timeText, QStringLiteral(".csv"));
                ok = renameFile(path, backup, &error);
                if (ok)
                    slogBackup = backup;
            } else {
                // The reader of saved logs takes the last 27 lines: appending keeps the old
                // block in the file and still makes the new one the log.
                mode = ExportFile::Mode::Append;
            }
        }
        if (ok && slog.open(path, mode, &error))
            return true;
        restoreSampleLog();

        if (slogLocal) {
            // Nowhere left to go: the local folder is the fallback.
            reportFailure(path, error);
            return false;
        }
        const Answer a = networkBox(path);
        if (a == Answer::Cancel) {
            s.OfflineMode = true;
            slogLocal = bottleLocal = sampleIdLocal = pdaLocal = true;
        }
        ++failures;
        if (failures >= 2)
            s.prompts.message(QStringLiteral("Be sure the mrk, hdr, & nav files are in the ")
                              + s.DataPath + QStringLiteral(" dir."));
    }
}

bool SaveRun::openExport(ExportFile& file, QString (*pathOf)(const Session&, bool), bool& local,
                         const QString& createdStatus, const QString& fileLabel,
                         const QList<bool*>& switchedTogether)
{
    const QString programHint = QStringLiteral("Be sure the ") + fileLabel
        + QStringLiteral(" can write to the ") + s.ProgramPath + QStringLiteral(" dir.");
    auto localHint = [&] {
        if (fileLabel == QLatin1String("casts.csv"))
            return QStringLiteral("Be sure the casts.csv can write to ") + LocalCastsListPath(s);
        return QStringLiteral("Be sure the ") + fileLabel + QStringLiteral(" can write to the ")
            + pathOf(s, true);
    };
    auto switchLocal = [&] {
        local = true;
        for (bool* other : switchedTogether)
            *other = true;
    };

    for (;;) {
        const QString path = pathOf(s, local);
        if (!createdStatus.isEmpty() && !fileExists(path))
            s.setStatus(createdStatus);
        QString error;
        if (file.open(path, ExportFile::Mode::Append, &error))
            return true;

        if (!s.OfflineMode) {
            Answer a = networkBox(path);
            if (a == Answer::Retry) {
                ++failures;
                if (failures <= 3)
                    continue;
                a = Answer::Cancel;  // enough retries: write locally
            }
            s.OfflineMode = true;
            switchLocal();
            ++failures;
            if (failures >= 2)
                s.prompts.message(programHint);
            continue;
        }
        if (!local) {
            switchLocal();
            ++failures;
            if (failures >= 2)
                s.prompts.message(localHint());
            continue;
        }
        s.prompts.message(localHint());
        reportFailure(path, error);
        return false;
    }
}

QString dateStamp(const QDateTime& now)
{
    return QLocale::c().toString(now.date(), QStringLiteral("ddMMMyy"));
}

}  // namespace

bool SaveAllowsLeaving(SaveResult r)
{
    return r == SaveResult::Saved || r == SaveResult::AlreadySaved || r == SaveResult::NoStation
        || r == SaveResult::Declined;
}

void SyncStationKey(Session& s)
{
    const double proc = numericValue(s.header().text(QStringLiteral("Text1(0)")));
    if (numericValue(s.Cast3) != proc)
        s.Cast3 = formatNumber(proc, QStringLiteral("000"));
}

void WriteLaboratoryFiles(Session& s)
{
    // Salt, O2 box, station csv and casts list, station/cast entry, printout, chlorophyll.
    s.setStatus(QStringLiteral("Saving Salt Base file..."));
    SaveSaltFile(s);
    s.setStatus(QStringLiteral("Saving O2 Box file..."));
    SaveO2BoxFile(s);
    s.setStatus(QStringLiteral("Saving new csv file..."));
    if (s.OfflineMode)
        ExportStationCsvsLocal(s);
    else
        ExportStationCsvs(s);
    s.setStatus(QStringLiteral("Saving stacst entry..."));
    if (s.OfflineMode)
        SaveStaCstLocal(s);
    else
        SaveStaCst(s);
    if (!s.OfflineMode) {
        s.setStatus(QStringLiteral("Printing Sample Log..."));
        if (s.printWindow)
            s.printWindow(false);
    }
    s.setStatus(QStringLiteral("Saving Chl Base file..."));
    SaveChlFile(s);
}

SaveResult SaveStation(Session& s)
{
    PathLookupScope paths;  // the folders are read once for the whole save
    ClearOnExit clearFormOnly{s.SaveFormOnly};
    const bool formOnly = s.SaveFormOnly;

    // 1-2. Entry decision, confirmation and the line and station check.
    if (s.LogSaved || (!formOnly && numericValue(s.Cast3) <= 0)) {
        if (s.LogSaved) {
            s.setStatus(kAllSaved);
            return SaveResult::AlreadySaved;
        }
        s.setStatus(kNotSaved);
        return SaveResult::NoStation;
    }
    if (!formOnly) {
        const Answer a = s.prompts.ask(QStringLiteral("Do you want to save the SampleLog & base files?"),
                                       QStringLiteral("Save Data?"), Buttons::YesNoCancel);
        if (a != Answer::Yes) {
            s.setStatus(kNotSaved);
            return a == Answer::No ? SaveResult::Declined : SaveResult::Cancelled;
        }
        if (CheckLineSta(s) == LineStaCheck::Cancelled) {
            s.setStatus(kNotSaved);
            return SaveResult::Cancelled;
        }
        s.setStatus(QStringLiteral("Saving sample log files..."));
    }

    // 3. Station key and the backup suffix of this save.
    SyncStationKey(s);
    PadText(s.Cast3, 3, QStringLiteral("L"), QStringLiteral("0"));
    SaveRun run(s);
    const QDateTime now = s.clock.now();
    run.dateText = dateStamp(now);
    run.timeText = QLocale::c().toString(now.time(), QStringLiteral("HHmm"));

    // The lines are built before any file is touched: the grid does not change while the
    // files are open.
    const QStringList slogLines = SampleLogLines(s);
    const ExportRecords records = BuildExportRecords(s);

    // 4-6. Open the four files, each step with its own failure handling.
    const bool opened = run.openSampleLog()
        && run.openExport(run.bottle, &BottleFilePath, run.bottleLocal,
                          QStringLiteral("Saving sample log to csv files..."),
                          QStringLiteral("casts.csv"), {&run.sampleIdLocal})
        && run.openExport(run.sampleId, &SampleIdFilePath, run.sampleIdLocal, QString(),
                          QStringLiteral("SampID.csv"), {})
        && run.openExport(run.pda, &PdaFilePath, run.pdaLocal,
                          QStringLiteral("Saving PDA sample log to csv file..."),
                          QStringLiteral("_PDA.csv"), {});
    if (!opened) {
        run.rollbackAll();
        s.setStatus(kNotSaved);
        return SaveResult::Failed;
    }

    // 7. Write them; a failure now puts every file back as it was.
    auto withHeader = [](const ExportFile& f, const QString& header, const QStringList& lines) {
        return f.created() ? QStringList{header} + lines : lines;
    };
    struct Pending {
        ExportFile& file;
        QStringList lines;
    };
    const Pending writes[] = {
        {run.slog, slogLines},
        {run.bottle, withHeader(run.bottle, BottleHeaderLine(), records.bottle)},
        {run.sampleId, withHeader(run.sampleId, BottleHeaderLine(), records.sampleId)},
        {run.pda, withHeader(run.pda, PdaHeaderLine(), records.pda)},
    };
    for (const Pending& w : writes) {
        QString error;
        if (!w.file.write(w.lines, &error)) {
            const QString path = w.file.path();
            run.rollbackAll();
            run.reportFailure(path, error);
            s.setStatus(kNotSaved);
            return SaveResult::Failed;
        }
    }
    for (const Pending& w : writes)
        w.file.close();

    MarkGridSaved(s);
    s.grid().setCurrent(1, ColFlask);
    s.LogSaved = true;
    SaveConfig(s);

    // 8. A form-only save (or the partner window's) stops with the sample log and exports.
    if (!formOnly && !s.NivoSave)
        WriteLaboratoryFiles(s);

    // 9.
    s.setStatus(kAllSaved);
    return SaveResult::Saved;
}

}  // namespace skev
