#include "stationlog/BaseLogReader.h"

#include "common/TextFields.h"
#include "platform/Prompts.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "session/CsvFields.h"
#include "session/Session.h"
#include "session/StationKey.h"
#include "stationlog/BaseLogFile.h"
#include "stationlog/EventLines.h"

#include <QStringList>

namespace skev {

namespace {

const QString kFindTitle = QStringLiteral("Unable to find SKEV Base File!");
const QString kReadTitle = QStringLiteral("Unable to read SKEV Base File!");

void reportUnreadable(Session& s, const QString& path)
{
    s.prompts.ask(QStringLiteral("Unable to read SKEV base file ") + path
                      + QStringLiteral(", fix/find and rerun..."),
                  kReadTitle, Buttons::Ok, Icon::Warning);
}

// Fills LogData from the lines of a base log and returns the marker count.
//
// Only a first line that begins with a blank is the row-0 line of the cast's header values;
// any other first line is the station header line the writer puts in front of a new file (it
// has ",," at characters 5-6 and so is never taken as a header either), and the next line is
// row 0. Taking that header line as row 0 would shift every mark down one row and count one
// bottle too many.
int fillLogRows(Session& s, const QStringList& lines, const QString& path)
{
    FieldLimitLines cut;
    int row = 0;
    if (lines.value(0).startsWith(QLatin1Char(' '))) {
        ParseCsvLine(lines.at(0), s.LogData, row, cut, 1);
        ++row;
    }
    const int lastRow = s.LogData.rows() - 1;
    bool truncated = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (row > lastRow) {
            truncated = true;
            break;
        }
        ParseCsvLine(lines.at(i), s.LogData, row, cut, int(i) + 1);
        ++row;  // a line too short for the parser still takes its row
    }
    cut.tell(s.prompts, path);
    if (truncated) {
        s.setStatus(QStringLiteral("Only the first %1 data lines of ").arg(lastRow + 1) + path
                    + QStringLiteral(" were read."));
    }
    return qMax(0, row - 1);
}

// Fills LogData and StaInfo from the lines of a base log and returns the marker count. The
// first line always goes to the station header parser as well.
int fillFromLines(Session& s, const QStringList& lines, const QString& path, bool resetFlag)
{
    QString header = lines.value(0);  // the parser may replace its argument by the events file's line
    ParseStationHeader(s, header, s.StaInfo);
    if (resetFlag)
        s.NoAtDepthEvent = false;
    return fillLogRows(s, lines, path);
}

}  // namespace

void ClearStationData(Session& s)
{
    // All 41 rows: a longer (appended) log of the station before must leave nothing behind.
    s.LogData.clear();
    s.FlaskList.clear();
    s.StaInfo.clear();
}

bool LoadBaseLog(Session& s)
{
    PathLookupScope paths;  // the folders are read once for the whole load
    if (s.Cast3.size() < 3)
        padCast3(s);
    const QString path = baseLogReadPath(s);

    ClearStationData(s);
    s.BaseLogLoaded = false;
    s.BottleCount = 0;

    while (!fileExists(path)) {
        if (s.CreateLogMode)
            return false;  // the hand-made log is in charge
        s.OfflineMode = true;
        const Answer a = s.prompts.ask(
            QStringLiteral("SKEV base file ") + path + QStringLiteral(" not found!\r\n")
                + QStringLiteral("If <CTRL><ALT>B was run, try reconnecting to drive Q:, then "
                                 "click [Retry]. [Cancel] to Create Log or manually find the log "
                                 "file"),
            kFindTitle, Buttons::RetryCancel, Icon::Warning);
        if (a == Answer::Retry)
            continue;
        s.CreateLogMode = true;
        s.BaseFileFound = false;
        if (s.showCreateLog)
            s.showCreateLog();
        return false;
    }

    s.OfflineMode = false;
    s.BaseFileFound = true;
    s.CreateLogMode = false;

    const std::optional<QStringList> lines = readLines(path);
    if (!lines || lines->isEmpty()) {
        reportUnreadable(s, path);
        return false;
    }
    s.BottleCount = fillFromLines(s, *lines, path, true);
    s.BaseLogLoaded = true;
    return true;
}

bool ReadBaseLogValues(Session& s)
{
    PathLookupScope paths;
    s.LogData.clear();
    const QString path = baseLogReadPath(s);
    if (!fileExists(path))
        return false;
    const std::optional<QStringList> lines = readLines(path);
    if (!lines || lines->isEmpty())
        return false;
    fillLogRows(s, *lines, path);
    return true;
}

bool LoadBackupLog(Session& s, const QString& path)
{
    PathLookupScope paths;  // the folders are read once for the whole load
    // A log picked by hand replaces whatever station was in the tables, in full.
    s.LogData.clear();
    s.StaInfo.clear();
    s.BaseLogLoaded = false;
    s.BottleCount = 0;

    if (!fileExists(path)) {
        s.prompts.ask(QStringLiteral("Can't find ") + path + QStringLiteral(", fix/find and rerun..."),
                      kFindTitle, Buttons::Ok, Icon::Warning);
        return false;
    }
    const std::optional<QStringList> lines = readLines(path);
    if (!lines || lines->isEmpty()) {
        reportUnreadable(s, path);
        return false;
    }
    s.BottleCount = fillFromLines(s, *lines, path, false);
    s.BaseLogLoaded = true;
    return true;
}

}  // namespace skev
