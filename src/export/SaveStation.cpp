#include "export/SaveStation.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "export/ChlFile.h"
#include "export/StaCstFile.h"
#include "export/LineStaCheck.h"
#include "export/O2BoxFile.h"
#include "export/RetryOrWriteLocally.h"
#include "export/SaltFile.h"
#include "export/SampleLogFile.h"
#include "export/StationCsvFile.h"
#include "export/UnstorableStation.h"
#include "grid/SampleLogLayout.h"
#include "platform/Clock.h"
#include "platform/OutputFile.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Config.h"
#include "session/ProcBox.h"
#include "session/Session.h"
#include "session/StationKey.h"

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
    QString backedUpSlog;        // native path of a saved log whose dated copy exists already
    OutputFile slog, bottle, sampleId, pda;

    void reportFailure(const QString& path, const QString& error)
    {
        s.prompts.ask(UnableToWriteText(path, error) + QStringLiteral("The save was stopped; ")
                          + kNotSaved + QLatin1Char('.'),
                      QStringLiteral("Save failed"), Buttons::Ok, Icon::Critical);
    }

    // Everything this save opened is closed and put back as it was.
    void rollbackAll()
    {
        slog.rollback();
        bottle.rollback();
        sampleId.rollback();
        pda.rollback();
    }

    // One of the save's files: the data path's first, the local one after the crew's Cancel.
    NetworkWrite networkWrite(QString (*pathOf)(const Session&, bool), bool local)
    {
        NetworkWrite write;
        write.path = pathOf(s, false);
        write.localPath = pathOf(s, true);
        write.startLocal = local;
        return write;
    }
    // The local folders belong to the program folder: they are made when missing.
    void makeLocalFolders(const QString& path, bool local)
    {
        if (local)
            makeFoldersWithin(s.ProgramPath, path);
    }

    bool openSampleLog();
    bool openExport(OutputFile& file, QString (*pathOf)(const Session&, bool), bool& local,
                    const QString& createdStatus, const QString& fileLabel,
                    const QList<bool*>& switchedTogether);
};

bool SaveRun::openSampleLog()
{
    NetworkWrite write = networkWrite(&SampleLogFilePath, slogLocal);
    write.attempt = [this](const QString& path, bool local, QString& error) {
        makeLocalFolders(path, local);
        QString backup;
        OutputFile::Mode mode = OutputFile::Mode::Replace;
        if (fileExists(path) && nativePath(path) != backedUpSlog) {
            const Answer a = s.prompts.ask(path + QStringLiteral(" exists!  Overwrite? Y/N"),
                                           QStringLiteral("File Exists! Overwrite?"),
                                           Buttons::YesNo);
            if (a == Answer::Yes) {
                // The old log goes under its dated name as a copy: the live file is never
                // emptied while the save runs.
                backup = FreeBackupName(path + dateText + QLatin1Char('_') + timeText,
                                        QStringLiteral(".csv"));
            } else {
                // The reader of saved logs takes the last 27 lines: appending keeps the old
                // block in the file and still makes the new one the log.
                mode = OutputFile::Mode::Extend;
            }
        }
        return slog.open(path, mode, &error, backup) ? WriteOutcome::Written
                                                     : WriteOutcome::Failed;
    };
    // Cancel takes every file of the save to the local folder, from now on.
    write.retryPath = [this](const QString& path) {
        const Answer a = AskNetworkRetry(s.prompts, path, ReLoginWording::Ie);
        if (a == Answer::Cancel) {
            s.OfflineMode = true;
            slogLocal = bottleLocal = sampleIdLocal = pdaLocal = true;
        }
        ++failures;
        if (failures >= 2)
            s.prompts.message(QStringLiteral("Be sure the mrk, hdr, & nav files are in the ")
                              + s.DataPath + QStringLiteral(" dir."));
        return a != Answer::Cancel;
    };
    // Nowhere left to go: the local folder is the fallback.
    write.localFailed = [this](const QString& path, const QString& error) {
        reportFailure(path, error);
    };
    return RetryOrWriteLocally(s.prompts, write) == WriteOutcome::Written;
}

bool SaveRun::openExport(OutputFile& file, QString (*pathOf)(const Session&, bool), bool& local,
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

    NetworkWrite write = networkWrite(pathOf, local);
    write.attempt = [&](const QString& path, bool onLocal, QString& error) {
        makeLocalFolders(path, onLocal);
        if (!createdStatus.isEmpty() && !fileExists(path))
            s.setStatus(createdStatus);
        return file.open(path, OutputFile::Mode::Append, &error) ? WriteOutcome::Written
                                                                 : WriteOutcome::Failed;
    };
    // Retry is offered three times; once offline the save asks no more, it writes locally.
    write.retryPath = [&](const QString& path) {
        if (!s.OfflineMode) {
            if (AskNetworkRetry(s.prompts, path, ReLoginWording::Ie) == Answer::Retry) {
                ++failures;
                if (failures <= 3)
                    return true;
                // enough retries: write locally, as Cancel does
            }
            s.OfflineMode = true;
            switchLocal();
            ++failures;
            if (failures >= 2)
                s.prompts.message(programHint);
            return false;
        }
        switchLocal();
        ++failures;
        if (failures >= 2)
            s.prompts.message(localHint());
        return false;
    };
    write.localFailed = [&](const QString& path, const QString& error) {
        s.prompts.message(localHint());
        reportFailure(path, error);
    };
    return RetryOrWriteLocally(s.prompts, write) == WriteOutcome::Written;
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

QStringList WriteLaboratoryFiles(Session& s)
{
    // Salt, O2 box, station csv and casts list, station/cast entry, printout, chlorophyll.
    QStringList notWritten;
    s.setStatus(QStringLiteral("Saving Salt Base file..."));
    if (!SaveSaltFile(s))
        notWritten << QStringLiteral("salt");
    s.setStatus(QStringLiteral("Saving O2 Box file..."));
    if (!SaveO2BoxFile(s))
        notWritten << QStringLiteral("O2 box");
    s.setStatus(QStringLiteral("Saving new csv file..."));
    // The two files are written together or not at all.
    if (!(s.OfflineMode ? ExportStationCsvsLocal(s) : ExportStationCsvs(s)))
        notWritten << QStringLiteral("station csv") << QStringLiteral("casts list");
    s.setStatus(QStringLiteral("Saving stacst entry..."));
    if (!(s.OfflineMode ? SaveStaCstLocal(s) : SaveStaCst(s)))
        notWritten << QStringLiteral("StaCst");
    if (!s.OfflineMode) {
        s.setStatus(QStringLiteral("Printing Sample Log..."));
        if (s.printWindow && !s.printWindow(false).isEmpty())
            notWritten << QStringLiteral("printout");
    }
    s.setStatus(kSavingChlStatus);
    notWritten += SaveChlFile(s);
    return notWritten;
}

QString SaveEndStatus(const QStringList& notWritten, const QString& sheetNotice)
{
    QString status = kAllSaved;
    if (!notWritten.isEmpty()) {
        QStringList names = notWritten;
        names.removeDuplicates();  // SKEV.cfg is written twice by a save
        status = QStringLiteral("Log saved; NOT saved: ") + names.join(QStringLiteral(", "));
    }
    if (!sheetNotice.isEmpty())
        status += QLatin1Char(' ') + sheetNotice;
    return status;
}

SaveResult SaveStation(Session& s, const QString& backedUpSlog)
{
    PathLookupScope paths;  // the folders are read once for the whole save
    ClearOnExit clearFormOnly{s.SaveFormOnly};
    const bool formOnly = s.SaveFormOnly;
    auto stepDone = [&s](SaveStep step) {
        if (s.afterSaveStep)
            s.afterSaveStep(step);
    };
    // Nothing is ever filed under a Proc# that names no station.
    if (RefuseNonStationProcBox(s))
        return SaveResult::Cancelled;

    // A log already saved, or no station to file it under, ends the save here; otherwise the
    // crew confirms and the line and station are checked.
    if (s.LogSaved || (!formOnly && numericValue(s.Cast3) <= 0)) {
        if (s.LogSaved) {
            s.setStatus(kAllSaved);
            return SaveResult::AlreadySaved;
        }
        s.setStatus(kNotSaved);
        return SaveResult::NoStation;
    }
    // Text the files cannot hold would reach them changed: the crew hears which box it is
    // before anything is asked or written.
    if (RefuseUnstorableStation(s, QStringLiteral("The save was stopped; ") + kNotSaved + QLatin1Char('.'))) {
        s.setStatus(kNotSaved);
        return SaveResult::Failed;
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

    // The station key, and the date and time that name this save's backups.
    SyncStationKey(s);
    padCast3(s);
    SaveRun run(s);
    const QDateTime now = s.clock.now();
    run.dateText = dateStamp(now);
    run.timeText = QLocale::c().toString(now.time(), QStringLiteral("HHmm"));
    if (!backedUpSlog.isEmpty())
        run.backedUpSlog = nativePath(backedUpSlog);

    // The lines are built before any file is touched: the grid does not change while the
    // files are open.
    const QStringList slogLines = SampleLogLines(s);
    const ExportRecords records = BuildExportRecords(s);

    // Open the four files, each with its own failure handling. The saved log is still the old
    // one on disk until the writes below have its new content complete.
    bool opened = run.openSampleLog();
    if (opened) {
        stepDone(SaveStep::SampleLogOpen);
        opened = run.openExport(run.bottle, &BottleFilePath, run.bottleLocal,
                                QStringLiteral("Saving sample log to csv files..."),
                                QStringLiteral("casts.csv"), {&run.sampleIdLocal})
            && run.openExport(run.sampleId, &SampleIdFilePath, run.sampleIdLocal, QString(),
                              QStringLiteral("SampID.csv"), {});
    }
    if (opened) {
        stepDone(SaveStep::BottleExportsOpen);
        opened = run.openExport(run.pda, &PdaFilePath, run.pdaLocal,
                                QStringLiteral("Saving PDA sample log to csv file..."),
                                QStringLiteral("_PDA.csv"), {});
    }
    if (!opened) {
        run.rollbackAll();
        s.setStatus(kNotSaved);
        return SaveResult::Failed;
    }
    stepDone(SaveStep::PdaExportOpen);

    // Write them; a failure now puts every file back as it was. The saved log takes its new
    // content in one step, before the exports (appended in place) are closed.
    auto withHeader = [](const OutputFile& f, const QString& header, const QStringList& lines) {
        return f.created() ? QStringList{header} + lines : lines;
    };
    struct Pending {
        OutputFile& file;
        QStringList lines;
    };
    const Pending writes[] = {
        {run.slog, slogLines},
        {run.bottle, withHeader(run.bottle, BottleHeaderLine(), records.bottle)},
        {run.sampleId, withHeader(run.sampleId, BottleHeaderLine(), records.sampleId)},
        {run.pda, withHeader(run.pda, PdaHeaderLine(), records.pda)},
    };
    auto fail = [&](const QString& path, const QString& error) {
        run.rollbackAll();
        run.reportFailure(path, error);
        s.setStatus(kNotSaved);
        return SaveResult::Failed;
    };
    QString error;
    for (const Pending& w : writes)
        if (!w.file.write(w.lines, &error))
            return fail(w.file.path(), error);
    if (!run.slog.commit(&error))
        return fail(run.slog.path(), error);
    for (OutputFile* f : {&run.bottle, &run.sampleId, &run.pda})
        f->commit();

    MarkGridSaved(s);
    s.grid().setCurrent(kFirstBottleRow, ColFlask);
    s.LogSaved = true;
    QStringList notWritten;
    if (!SaveConfig(s))
        notWritten << QStringLiteral("SKEV.cfg");
    stepDone(SaveStep::FilesWritten);

    // A form-only save (or the partner window's) stops with the sample log and exports.
    QString sheetNotice;
    if (!formOnly && !s.NivoSave) {
        notWritten += WriteLaboratoryFiles(s);
        sheetNotice = s.ChlSheet.notice();
    }
    stepDone(SaveStep::LaboratoryFilesDone);

    s.setStatus(SaveEndStatus(notWritten, sheetNotice));
    return SaveResult::Saved;
}

}  // namespace skev
