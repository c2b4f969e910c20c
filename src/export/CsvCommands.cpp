#include "export/CsvCommands.h"

#include "common/Numbers.h"
#include "export/StationCsvFile.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"
#include "session/StationKey.h"
#include "stationlog/BaseLogReader.h"
#include "stationlog/SlogReader.h"

namespace skev {

namespace {

constexpr int kLastStation = 100;
constexpr int kShowMs = 5000;

QString stationSlogPath(const Session& s, int station)
{
    return s.LogsPath + s.CruiseId + formatNumber(station, QStringLiteral("000"))
        + QStringLiteral("slog.csv");
}

// Tells the window when the loop starts and ends, whichever way it ends.
class ProgressRun {
public:
    ProgressRun(RegenProgress* p, int stations) : p_(p)
    {
        if (p_)
            p_->started(stations);
    }
    ~ProgressRun()
    {
        if (p_)
            p_->finished();
    }
    void station(int number, int stations)
    {
        if (p_)
            p_->station(number, stations);
    }
    void statusSet()
    {
        if (p_)
            p_->statusSet();
    }

private:
    RegenProgress* p_;
};

}  // namespace

int RegenStationCsvs(Session& s, RegenProgress* progress)
{
    // Counted first so the window can say "station k of n"; the loop itself looks again.
    int stations = 0;
    {
        PathLookupScope paths;
        for (int station = 1; station <= kLastStation; ++station)
            stations += fileExists(stationSlogPath(s, station)) ? 1 : 0;
    }
    ProgressRun run(progress, stations);

    int exported = 0;
    int found = 0;  // saved logs met
    int loaded = 0;  // of them read
    int withoutBaseLog = 0;
    // The keys of the station on screen, so they still name it after the loop.
    QString shownCast3 = s.Cast3, shownSlogPath = s.SlogPath;
    for (int station = 1; station <= kLastStation; ++station) {
        setCast3(s, station);
        s.SlogPath = stationSlogPath(s, station);
        if (!fileExists(s.SlogPath))
            continue;
        ++found;
        run.station(found, qMax(stations, found));
        s.setStatus(QStringLiteral("Loading ") + s.SlogPath);
        run.statusSet();
        // A log that cannot be read would leave the previous station on screen, and
        // exporting that would put its lines under this station's name.
        if (!LoadStationSlog(s))
            continue;
        ++loaded;
        // The saved log holds the CTD's temperatures and salinities rounded to the grid's
        // places; the export takes them from the base log, as the save did.
        if (!ReadBaseLogValues(s))
            ++withoutBaseLog;
        shownCast3 = s.Cast3;
        shownSlogPath = s.SlogPath;
        run.statusSet();
        if (s.wait)
            s.wait(kShowMs);
        {
            PathLookupScope paths;
            if (ExportStationCsvs(s))
                ++exported;
        }
        run.statusSet();
        shownCast3 = s.Cast3;  // the export makes the key follow the Proc# box
    }
    setCast3Text(s, shownCast3);
    s.SlogPath = shownSlogPath;
    if (withoutBaseLog > 0) {
        s.setStatus(QStringLiteral("%1 of %2 stations had no base log: their T and S are the grid's")
                        .arg(withoutBaseLog)
                        .arg(loaded));
    }
    return exported;
}

bool mnuCSV_Click(Session& s)
{
    PathLookupScope paths;
    if (ExportStationCsvs(s))
        return true;
    // Whatever the last save said is no longer the news.
    s.setStatus(QStringLiteral("Casts & Sta.csvs NOT saved"));
    return false;
}

}  // namespace skev
