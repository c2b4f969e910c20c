#include "export/CsvCommands.h"

#include "common/Numbers.h"
#include "export/StationCsvFile.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"
#include "stationlog/SlogReader.h"

namespace skev {

int RegenStationCsvs(Session& s)
{
    int exported = 0;
    // The keys of the station on screen, so they still name it after the loop.
    QString shownCast3 = s.Cast3, shownSlogPath = s.SlogPath;
    for (int station = 1; station <= 100; ++station) {
        s.Cast3 = formatNumber(station, QStringLiteral("000"));
        s.SlogPath = s.LogsPath + s.CruiseId + s.Cast3 + QStringLiteral("slog.csv");
        if (!fileExists(s.SlogPath))
            continue;
        s.setStatus(QStringLiteral("Loading ") + s.SlogPath);
        // A log that cannot be read would leave the previous station on screen, and
        // exporting that would put its lines under this station's name.
        if (!LoadStationSlog(s))
            continue;
        shownCast3 = s.Cast3;
        shownSlogPath = s.SlogPath;
        if (s.wait)
            s.wait(5000);
        if (ExportStationCsvs(s))
            ++exported;
        shownCast3 = s.Cast3;  // the export makes the key follow the Proc# box
    }
    s.Cast3 = shownCast3;
    s.SlogPath = shownSlogPath;
    return exported;
}

bool mnuCSV_Click(Session& s)
{
    return ExportStationCsvs(s);
}

int mnuRegen_Click(Session& s)
{
    if (s.prompts.ask(QStringLiteral("The will regenerate ALL the sta.csvs & casts.csv entries! "
                                     "You Sure? Y/N"),
                      QStringLiteral("Do you want to overwrite all the sta.csvs & casts.csv?"),
                      Buttons::YesNo, Icon::Critical)
        != Answer::Yes)
        return 0;
    return RegenStationCsvs(s);
}

}  // namespace skev
