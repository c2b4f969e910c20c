#include "stationlog/SlogMenus.h"

#include "platform/Prompts.h"
#include "session/Session.h"
#include "stationlog/SlogReader.h"

namespace skev {

namespace {

// A cancelled dialog loads nothing, even when an earlier load left a file name behind.
void loadChosen(Session& s, const QString& pattern, const QString& mode)
{
    const std::optional<QString> chosen = s.prompts.openFile(s.DataPath, pattern);
    if (!chosen || chosen->isEmpty())
        return;
    s.SlogPath = *chosen;
    s.LoadMode = mode;
    LoadSlogFile(s, s.SlogPath);
}

}  // namespace

void mnuload_Click(Session& s)
{
    loadChosen(s, QStringLiteral("*.log"), QStringLiteral("SLOG"));
}

void mnuLoadILog_Click(Session& s)
{
    loadChosen(s, QStringLiteral("*I.csv"), QStringLiteral("ILOG"));
}

}  // namespace skev
