#pragma once
#include "common/TextTable.h"

#include <QString>

// The casts list: the cruise-wide table of casts, one line per station export, appended by
// the station csv export in the same pass over the grid.
namespace skev {

struct Session;

// The header line (63 fields, no comma at the end), written when the file is created.
QString CastsListHeaderLine();

// The data path's casts list, or (local) the local cruise folder's; and the fallback after
// Cancel on a network failure.
QString CastsListPath(const Session& s, bool local);
QString CastsListFallbackPath(const Session& s);

// Blank, the ship's two-letter code, blank for the first row whose key the upper-cased
// vessel text contains; 4 blanks when none does.
QString ShipCodeField(const QString& vessel);

// Fields 1 to 7 of the station's line (cruise, ship, line, station, leg, Proc#, event), each
// followed by its ",".
QString CastsStationPrefix(const Session& s);

// The six productivity fields (8 to 13 of the productivity record) joined with ",".
QString ProdoGroup(const TextList& prodoFields);

// One line of the casts list: the prefix, the cast type box as it is now, CastEvents rows 1-3,
// the total bottle count and, for a PRODO cast, the productivity group (one empty field when
// there is none); ends with a comma.
QString CastsListLine(const Session& s, const QString& prefix, const QString& totalBottles,
                      const QString& prodoGroup);

// The check of a bottle whose Prodo cell is filled on a cast not typed PRODO: asks to change
// the cast type; Yes sets it and, when the productivity file exists, reads it into prodoGroup.
// Returns true when a casts line is to follow this bottle (the file was read).
bool CheckProdoCastType(Session& s, int row, const QString& prodoPath, QString& prodoGroup);

}  // namespace skev
