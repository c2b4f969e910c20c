#pragma once
#include <QString>

// The station csv: the cruise database's fixed-width export of one station, one line per
// sampled bottle, written together with the station's line(s) of the casts list.
namespace skev {

struct Session;

// isStandard (set to false first) becomes true when the depth text, as a number rounded to
// a whole metre with halves to the even neighbour, is one of the 53 standard depths.
void IsStandardDepth(const QString& depthText, bool& isStandard);
bool IsStandardDepth(const QString& depthText);

// The header line (92 fields, no comma at the end), written when the file is created.
QString StationCsvHeaderLine();

// The cruise code of the exports: the Expedition box upper-cased, every "VELAMOR " removed,
// padded left with "0" to 4.
QString ExportCruiseCode(const Session& s);
// The Sta box by the station rule: 60 -> " 6000", 60.0 -> " 60.0", 100 -> "00100".
QString ExportStationText(const QString& sta);

// Where the station csv goes: the data path's csv folder, or (local) the local cruise folder's;
// the fallback after Cancel on a network failure; and the backup name of an overwritten file
// ("\csv\" -> "\csv\bak\", then "DD-MMM-YYYY_HHMM.skev" appended) before a free name is sought.
QString StationCsvPath(const Session& s, bool local);
QString StationCsvFallbackPath(const Session& s);
QString StationCsvBackupStem(const QString& path, const QString& date, const QString& hhmm);

// The flags of a bottle (Prodo cell and comment words), at least 6 characters, and its
// record code (3, 5, 6 or 9).
QString BottleFlags(const QString& prodoCell, const QString& comment);
int RecordCode(const QString& comment, const QString& drawTemperature);

// The station csv line of grid row (1-24) as the grid, header boxes and LogData hold it.
QString StationCsvBottleLine(const Session& s, int row);

// The export under the data path (the save when online, "Save CSVs Only", the regenerate-all
// loop): network failures offer Retry or Cancel, Cancel writing to the local fallback names.
// Sets status panel 1 to "Casts & Sta.csvs saved" on success. Returns false when nothing was
// written (Cancel on the overwrite question, a failure given up on); both files are then as
// before.
bool ExportStationCsvs(Session& s, const QString& unused = QString());
// The same export into the local cruise folder (the save when offline); a failure is reported
// and ends it.
bool ExportStationCsvsLocal(Session& s, const QString& unused = QString());

}  // namespace skev
