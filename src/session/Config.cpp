/*
 * Moves the configuration between its file, the Holdcfg entries and the session's derived values.
 * ReadConfigFile fills Holdcfg by position, ConfigIsComplete tests it for gaps, and
 * DeriveConfigValues turns the entries into names, the station key and folder paths. Saving goes
 * the other way: SaveConfig updates the counters in Holdcfg and hands the entries to
 * WriteConfigFile.
 */
#include "session/Config.h"

#include "common/Numbers.h"
#include "grid/DicNumbers.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"
#include "session/StationKey.h"

namespace skev {

bool ReadConfigFile(const QString& path, TextList& holdcfg)
{
    const auto lines = readLines(path);
    if (!lines)
        return false;
    // Cleared only once the file has been read, so a failed read keeps the entries already held.
    holdcfg.clear();
    int n = 1;
    for (const QString& line : *lines) {
        const QString value = trimBlanks(line);
        // A blank line does not advance n, so the values after it move up: the lines "A", "" and
        // "B" become entries 1 and 2.
        if (!value.isEmpty() && n <= kConfigLineCount)
            holdcfg.set(n++, value);
    }
    return true;
}

bool ConfigIsComplete(Session& s, const QString& path)
{
    // Counts up to the first empty entry, so a gap at entry 5 reports 4 lines even when later
    // entries are filled.
    int lines = 0;
    while (lines < kConfigLineCount && !s.Holdcfg[lines + 1].isEmpty())
        ++lines;
    if (lines == kConfigLineCount)
        return true;
    if (lines == 0)
        s.prompts.message(path + QStringLiteral(" is empty, fix/find and rerun..."));
    else
        s.prompts.message(path + QStringLiteral(" has only %1 of the 23 lines the program needs, "
                                                "fix/find and rerun...")
                                     .arg(lines));
    return false;
}

QString withBackslash(const QString& value)
{
    return trimBlanks(value).endsWith(QLatin1Char('\\')) ? value : value + QLatin1Char('\\');
}

bool DeriveConfigValues(Session& s)
{
    const TextList& h = s.Holdcfg;
    s.ProjectName = h[CfgProjectName];
    s.CruiseId = h[CfgCruiseId];
    // An empty id passes this test. A refused one returns before the station key and the paths are
    // set, so those keep their earlier values.
    if (!s.CruiseId.isEmpty() && !isPlainFileName(s.CruiseId)) {
        s.prompts.message(QStringLiteral("The cruise id \"%1\" in %2 cannot be part of a file "
                                         "name (no \\ / : or ..), fix/find and rerun...")
                              .arg(s.CruiseId, kConfigPath));
        s.CruiseId.clear();
        s.Cruise4.clear();
        return false;
    }
    s.Cruise4 = s.CruiseId.left(4);
    s.ShipName = h[CfgShipName];
    s.CruiseLeg = h[CfgCruiseLeg];
    setStationKey(s, roundHalfEven(numericValue(h[CfgNextStation])));
    s.DataPath = withBackslash(h[CfgDataPath]);
    // Built on the DataPath set just above, whose ending backslash it needs: "D:\CRUISE" gives
    // "D:\CRUISE\" and then "D:\CRUISE\LOGS\".
    s.LogsPath = s.DataPath + QStringLiteral("LOGS\\");
    s.ProgramPath = withBackslash(h[CfgProgramPath]);
    s.EventsPath = withBackslash(h[CfgEventsPath]);
    s.AtDepthPath = withBackslash(h[CfgAtDepthPath]);
    return true;
}

QStringList configLines(const TextList& holdcfg)
{
    QStringList lines;
    for (int k = 1; k <= kConfigLineCount; ++k)
        lines << holdcfg[k];
    return lines;
}

bool WriteConfigFile(const QString& path, const QStringList& lines23, QString* error)
{
    // Extra lines are cut and missing ones padded with empty text, so the list written has one
    // line for each position.
    QStringList lines = lines23.mid(0, kConfigLineCount);
    while (lines.size() < kConfigLineCount)
        lines << QString();
    return writeLinesAtomic(path, lines, error);
}

namespace {

// A click may set the DIC/pH counter back to renumber the station's bottles; the next station
// still counts on from the highest number this one holds, so no number is drawn twice in the
// cruise. LastDicNum, which the DIC/pH dialog counts on from first, goes along.
void keepDicCounterAboveStation(Session& s)
{
    const std::optional<qint64> highest = HighestDicNumber(s.grid());
    if (!highest)
        return;
    const QString text = QString::number(*highest);
    // The entry is only raised: with 118 as the highest on the grid, 97 becomes 118 while 120
    // stays.
    if (numericValue(s.Holdcfg[CfgLastDicNumber]) < *highest)
        s.Holdcfg.set(CfgLastDicNumber, text);
    // An empty LastDicNum stays empty; only a value already set is raised.
    if (!s.LastDicNum.isEmpty() && numericValue(s.LastDicNum) < *highest)
        s.LastDicNum = text;
}

}  // namespace

bool SaveConfig(Session& s)
{
    keepDicCounterAboveStation(s);
    if (!fileExists(kConfigPath)) {
        s.prompts.message(QStringLiteral("Unable to find cfg file ") + kConfigPath);
        return false;
    }
    // The number comes from the box on screen, not from the entry held: "041" in the box stores
    // "042".
    const int next = roundHalfEven(numericValue(s.header().text(ctl::ProcNumBox))) + 1;
    s.Holdcfg.set(CfgNextStation, formatNumber(next, QStringLiteral("000")));
    QString error;
    // Holdcfg already has the new values here, so after a failed write memory is ahead of the
    // file.
    if (!WriteConfigFile(kConfigPath, configLines(s.Holdcfg), &error)) {
        s.prompts.message(QStringLiteral("Unable to write to ") + kConfigPath + QStringLiteral(" ") + error);
        return false;
    }
    return true;
}

bool SetConfigCounter(Session& s, ConfigLine line, const QString& value)
{
    if (!DicCounterValue(value))
        return false;
    s.Holdcfg.set(line, trimBlanks(value));
    return true;
}

QString ConfigFileName(Session& s, int line)
{
    const QString name = s.Holdcfg[line];
    // An empty result has two sources: an entry that is empty, which brings no message, and a name
    // that was refused, which does.
    return FileNameFits(s, name, line, kConfigPath) ? name : QString();
}

bool FileNameFits(Session& s, const QString& name, int line, const QString& configPath)
{
    if (name.isEmpty() || isPlainFileName(name))
        return true;
    s.prompts.message(QStringLiteral("\"%1\" (line %2 of %3) is not a file name of the program "
                                     "folder, fix/find and rerun...")
                          .arg(name)
                          .arg(line)
                          .arg(configPath));
    return false;
}

}  // namespace skev
