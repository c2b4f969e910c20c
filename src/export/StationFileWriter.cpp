#include "export/StationFileWriter.h"

#include "export/SampleLogFile.h"
#include "platform/OutputFile.h"
#include "platform/TextFile.h"
#include "session/Session.h"

namespace skev {

namespace {

// One attempt at a path: false with an error text when the file could not be written; the
// old file is then as it was.
bool writeOnce(Session& s, const StationFileJob& job, const QString& path, bool& cancelled,
               QString& error)
{
    cancelled = false;
    OutputFile::Mode mode = OutputFile::Mode::Replace;
    QString backup;
    if (fileExists(path)) {
        const Answer a = s.prompts.ask(
            path + QStringLiteral(" exists! Do you want to overwrite? Y/N/Cancel (No will append)"),
            QStringLiteral("File(s) Exist!"), Buttons::YesNoCancel);
        if (a == Answer::Cancel) {
            cancelled = true;
            return false;
        }
        if (a == Answer::Yes) {
            // A second replace within the same minute must not meet its own backup: the next
            // free name ("a", "b", ...) keeps every old copy.
            backup = FreeBackupName(path + job.backupSuffix, QString());
        } else {
            mode = OutputFile::Mode::Append;
        }
    }
    // The program folder's own folders are made when missing; the data path's never are.
    makeFoldersWithin(s.ProgramPath, path);
    OutputFile file;
    return file.open(path, mode, &error, backup) && file.write(job.lines, &error)
        && file.commit(&error);
}

}  // namespace

StationFileResult WriteStationFile(Session& s, const StationFileJob& job, QString* writtenPath)
{
    QString path = job.path;
    bool onFallback = false;
    for (;;) {
        bool cancelled = false;
        QString error;
        if (writeOnce(s, job, path, cancelled, error)) {
            if (writtenPath)
                *writtenPath = path;
            return StationFileResult::Written;
        }
        if (cancelled)
            return StationFileResult::Cancelled;
        if (onFallback) {
            // The local name failed as well: say so once and end, rather than offer the same
            // box again with no way out.
            QString text = QStringLiteral("Unable to write to ") + path + QStringLiteral(". ");
            if (!error.isEmpty())
                text += QLatin1Char('(') + error + QStringLiteral(") ");
            text += QStringLiteral("The ") + job.label + QStringLiteral(" was NOT saved.");
            s.prompts.ask(text, QStringLiteral("File not saved"), Buttons::Ok, Icon::Critical);
            s.setStatus(QStringLiteral("The ") + job.label + QStringLiteral(" was NOT saved"));
            return StationFileResult::Failed;
        }
        if (job.networkBox(s.prompts, path) != Answer::Retry) {
            path = job.fallbackPath;
            onFallback = true;
        }
    }
}

}  // namespace skev
