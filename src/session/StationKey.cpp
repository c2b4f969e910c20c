/*
 * Writes the station's number and its text key, together or one at a time, so a caller chooses
 * when the two may differ.
 */
#include "session/StationKey.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "session/ControlNames.h"
#include "session/Session.h"

namespace skev {

StationKey stationKey(const Session& s)
{
    return {s.ProcNum, s.Cast3};
}

void setStationKey(Session& s, const StationKey& key)
{
    s.ProcNum = key.procNum;
    s.Cast3 = key.cast3;
}

void setStationKey(Session& s, int station)
{
    s.ProcNum = station;
    s.Cast3 = formatNumber(station, QStringLiteral("000"));
}

void setCast3(Session& s, double station)
{
    s.Cast3 = formatNumber(station, QStringLiteral("000"));
}

void setCast3Text(Session& s, const QString& key)
{
    s.Cast3 = key;
}

void procNumFollowsCast3(Session& s)
{
    s.ProcNum = roundHalfEven(numericValue(s.Cast3));
}

void SyncStationKey(Session& s)
{
    const double proc = numericValue(s.header().text(ctl::ProcNumBox));
    // Numbers are compared, not texts: box "7" leaves Cast3 "007" alone, while box "12" turns it
    // into "012".
    if (numericValue(s.Cast3) != proc)
        setCast3(s, proc);
}

void padCast3(Session& s)
{
    // A key "7" becomes "007".
    PadText(s.Cast3, 3, QStringLiteral("L"), QStringLiteral("0"));
}

}  // namespace skev
