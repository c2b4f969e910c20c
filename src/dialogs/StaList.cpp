/*
 * Loads the station list file into s.StaTable and copies it to the reference grid. The file is
 * read in full before the grid gets titles and rows, so a missing or unfit file leaves the grid
 * without them.
 */
#include "dialogs/StaList.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "platform/TextFile.h"
#include "session/Config.h"
#include "session/Session.h"

namespace skev {

namespace {

constexpr int kFields = 7;
constexpr int kStationRows = 115;
constexpr int kShownRows = 113;

void LayOutStaGrid(SampleLog& g)
{
    g.resize(kStationRows, kFields);
    const int widths[kFields] = {600, 800, 1000, 1200, 1200, 1500, 800};
    const char* titles[kFields] = {"Order", "Line", "Sta", "DLat", "DLon", "StaType", "BotD"};
    for (int c = 0; c < kFields; ++c) {
        g.setColWidth(c, widths[c]);
        g.setText(0, c, QLatin1String(titles[c]));
    }
}

// Returns false when the file does not keep to the table's bounds; the rows read so far stay.
bool ReadStations(const QStringList& lines, TextTable& table)
{
    int row = 0;
    // Starts at 1 because the first line of the file is skipped as its heading.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Lines of four characters or fewer once trimmed are passed over and use up no table row.
        if (trimBlanks(lines[i]).size() <= 4)
            continue;
        TextList fields(kFields);
        int last = 0;
        SplitCsvNoSpaces(lines[i], fields, last);
        // last is the index of the final field, so seven fields give 6 and pass. Table row 0 stays
        // unused.
        if (last >= kFields || row + 1 >= table.rows())
            return false;
        ++row;
        for (int f = 0; f <= last; ++f)
            table.set(row, f, fields[f]);
    }
    return true;
}

}  // namespace

QString StationListFile(Session& s)
{
    if (trimBlanks(s.Holdcfg[CfgStationList]).isEmpty())
        return s.ProgramPath + QStringLiteral("StationList113.csv");
    // An empty name gives an empty path, at which LoadStaList stops; only a blank configuration
    // line falls back to the default list.
    const QString name = ConfigFileName(s, CfgStationList);
    return name.isEmpty() ? QString() : s.ProgramPath + trimBlanks(name);
}

void LoadStaList(Session& s)
{
    s.StaTable.clear();
    SampleLog& g = s.frmStaList.SampleLog;
    g.resize(kStationRows, kFields);
    // Set before the file is looked for, so the form counts as loaded even without a list.
    s.frmStaList.loaded = true;
    const QString path = StationListFile(s);
    if (path.isEmpty() || !fileExists(path))
        return;
    const auto lines = readLines(path);
    if (!lines || !ReadStations(*lines, s.StaTable))
        return;
    LayOutStaGrid(g);
    for (int r = 1; r <= kShownRows; ++r) {
        // The order number is the row's own, not the file's. Fields 0 to 5 move one column right
        // to make room, and field 6 stays in the table only.
        g.setText(r, 0, formatNumber(r, QStringLiteral("00")));
        for (int c = 0; c <= 5; ++c)
            g.setText(r, c + 1, s.StaTable.at(r, c));
    }
}

void StaList_Close(Session& s)
{
    s.frmStaList.hide();
}

}  // namespace skev
