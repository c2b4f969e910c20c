#include "export/SaveCommands.h"

#include "common/Numbers.h"
#include "export/SampleLogFile.h"
#include "grid/SampleLogLayout.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/ButtonsCommonEnd.h"
#include "session/Session.h"

#include <QLocale>

namespace skev {

namespace {

// The path without its file name's extension; a "." in a folder name does not count.
QString withoutExtension(const QString& path)
{
    const qsizetype nameStart =
        qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > nameStart ? path.left(dot) : path;
}

}  // namespace

SaveResult mnuSave_Click(Session& s)
{
    s.NivoSave = false;
    s.LogSaved = false;
    return SaveStation(s);
}

SaveResult mnuSaveOnlyForm_Click(Session& s)
{
    s.SaveFormOnly = true;
    QString copiedTo;
    const QString slogPath = s.SlogPath;
    if (s.LogSaved
        && s.prompts.ask(QStringLiteral("Do you want to save this form? Y/N"),
                         QStringLiteral("Save the form?"), Buttons::YesNo)
            == Answer::Yes) {
        s.LogSaved = false;
        if (!slogPath.isEmpty() && fileExists(slogPath)) {
            const QDateTime now = s.clock.now();
            const QString backup = FreeBackupName(
                withoutExtension(slogPath) + QLocale::c().toString(now.date(), QStringLiteral("ddMMMyy"))
                    + QLatin1Char('_') + QLocale::c().toString(now.time(), QStringLiteral("HHmmss")),
                QStringLiteral(".csv"));
            // The old log gets its dated name as a copy and keeps its own place until the
            // save has written the new one whole.
            if (copyFile(slogPath, backup))
                copiedTo = backup;
        }
    }
    const SaveResult r = SaveStation(s, copiedTo.isEmpty() ? QString() : slogPath);
    // A save that did not complete left the log as it was: its copy is not a backup of anything.
    if (r != SaveResult::Saved && !copiedTo.isEmpty())
        removeFile(copiedTo);
    return r;
}

SaveResult SaveButton_Click(Session& s)
{
    const SaveResult r = SaveStation(s);
    ButtonsCommonEnd(s);
    return r;
}

SaveResult SaveOnF2(Session& s)
{
    return SaveStation(s);
}

bool SaveBeforeChanging(Session& s)
{
    if (s.LogSaved)
        return true;
    switch (s.prompts.ask(QStringLiteral("Save this log before changing? Y/N/Cancel"),
                          QStringLiteral("Save Current Log?"), Buttons::YesNoCancel)) {
    case Answer::Yes:
        return SaveAllowsLeaving(SaveStation(s));
    case Answer::No:
        return true;
    default:
        return false;
    }
}

}  // namespace skev
