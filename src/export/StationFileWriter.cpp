#include "export/StationFileWriter.h"

#include "export/OverwriteQuestion.h"
#include "export/SampleLogFile.h"
#include "platform/OutputFile.h"
#include "platform/TextFile.h"
#include "session/Session.h"

namespace skev {

namespace {

// One try at a path; a failure leaves the old file as it was.
WriteOutcome writeOnce(Session& s, const StationFileJob& job, const QString& path, QString& error)
{
    OutputFile::Mode mode = OutputFile::Mode::Replace;
    QString backup;
    if (fileExists(path)) {
        const Overwrite a = AskOverwriteOrAppend(s.prompts, path);
        if (a == Overwrite::Cancel)
            return WriteOutcome::Cancelled;
        if (a == Overwrite::Replace) {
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
    const bool written = file.open(path, mode, &error, backup) && file.write(job.lines, &error)
        && file.commit(&error);
    return written ? WriteOutcome::Written : WriteOutcome::Failed;
}

}  // namespace

WriteOutcome WriteStationFile(Session& s, const StationFileJob& job)
{
    NetworkWrite write;
    write.path = job.path;
    write.localPath = job.fallbackPath;
    write.wording = job.wording;
    write.attempt = [&](const QString& path, bool, QString& error) {
        return writeOnce(s, job, path, error);
    };
    write.localFailed = [&](const QString& path, const QString& error) {
        s.prompts.ask(UnableToWriteText(path, error) + QStringLiteral("The ") + job.label
                          + QStringLiteral(" was NOT saved."),
                      QStringLiteral("File not saved"), Buttons::Ok, Icon::Critical);
        s.setStatus(QStringLiteral("The ") + job.label + QStringLiteral(" was NOT saved"));
    };
    return RetryOrWriteLocally(s.prompts, write);
}

}  // namespace skev
