/*
 * Runs a file write that falls back from the data path to a local one, and words the messages for
 * its failures. The caller supplies the actual write as a callback; the loop only picks the path
 * and decides whether to go on.
 */
#include "export/RetryOrWriteLocally.h"

namespace skev {

Answer AskNetworkRetry(Prompts& prompts, const QString& path, ReLoginWording wording)
{
    const QString reLogin = wording == ReLoginWording::Ie ? QStringLiteral("(ie re-login)")
                                                          : QStringLiteral("(re-login)");
    return prompts.ask(QStringLiteral("Unable to write to ") + path
                           + QStringLiteral(". Fix network path ") + reLogin
                           + QStringLiteral(" then select Retry; Cancel will write locally"),
                       QStringLiteral("Fix network path then retry"), Buttons::RetryCancel,
                       Icon::Critical);
}

QString UnableToWriteText(const QString& path, const QString& error)
{
    QString text = QStringLiteral("Unable to write to ") + path + QStringLiteral(". ");
    if (!error.isEmpty())
        text += QLatin1Char('(') + error + QStringLiteral(") ");
    return text;
}

// attempt and localFailed must be set, as they are called unchecked; only retryPath may be left
// empty. Once local is true it stays so, which ends the loop after one more try at most.
WriteOutcome RetryOrWriteLocally(Prompts& prompts, const NetworkWrite& write)
{
    bool local = write.startLocal;
    for (;;) {
        const QString& path = local ? write.localPath : write.path;
        QString error;
        const WriteOutcome outcome = write.attempt(path, local, error);
        // Cancelled ends the loop too: the crew's no must not lead to a local copy.
        if (outcome != WriteOutcome::Failed)
            return outcome;
        if (local) {
            // Offering the same box again would leave the crew no way out.
            write.localFailed(path, error);
            return WriteOutcome::Failed;
        }
        local = write.retryPath ? !write.retryPath(path)
                                : AskNetworkRetry(prompts, path, write.wording) != Answer::Retry;
    }
}

}  // namespace skev
