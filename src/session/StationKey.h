#pragma once
#include <QString>

namespace skev {

struct Session;

// The station on screen is named three times: ProcNum, Cast3 (the same number as "000", part of
// every per-station file name) and the Proc# box. ProcNum and Cast3 are written here only; each
// writer says which of them it changes, and none of them writes the box.
struct StationKey {
    int procNum = 0;
    QString cast3 = QStringLiteral("000");
};

// Both keys as they are, to be put back unchanged by setStationKey.
StationKey stationKey(const Session& s);
void setStationKey(Session& s, const StationKey& key);

// ProcNum := station, Cast3 := station as "000".
void setStationKey(Session& s, int station);

// Cast3 := station as "000"; ProcNum keeps its value.
void setCast3(Session& s, double station);
// Cast3 := key exactly as given (a key taken from a file name); ProcNum keeps its value.
void setCast3Text(Session& s, const QString& key);

// ProcNum := the whole number nearest Cast3's value; Cast3 keeps its text.
void procNumFollowsCast3(Session& s);

// Cast3 follows the Proc# box ("000") when their numbers differ; ProcNum keeps its value.
// Every writer calls it first.
void SyncStationKey(Session& s);

// Cast3 padded on the left with "0" to three characters.
void padCast3(Session& s);

}  // namespace skev
