/*
 * Looks a vessel up by scanning a fixed table in order, comparing upper-cased text with each row's
 * key.
 */
#include "stationlog/VesselTable.h"

#include "common/Numbers.h"

namespace skev {

const QVector<VesselRow>& vesselTable()
{
    // Built once, on the first call, and never changed, so row pointers from findVessel stay valid
    // between calls.
    static const QVector<VesselRow> rows{
        {QStringLiteral("ALDER"), QStringLiteral("ALDER BAY"), QStringLiteral("AB")},
        {QStringLiteral("BRANT"), QStringLiteral("BRANT ISLE"), QStringLiteral("BI")},
        {QStringLiteral("CORVID"), QStringLiteral("CORVID STAR"), QStringLiteral("CS")},
        {QStringLiteral("DUNLIN"), QStringLiteral("DUNLIN"), QStringLiteral("DU")},
        {QStringLiteral("EGRET"), QStringLiteral("EGRET"), QStringLiteral("EG")},
        {QStringLiteral("FULMAR"), QStringLiteral("FULMAR POINT"), QStringLiteral("FP")},
        {QStringLiteral("GANNET"), QStringLiteral("GANNET"), QStringLiteral("GA")},
    };
    return rows;
}

const VesselRow* findVessel(const QString& text)
{
    const QString key = upper(text);
    for (const VesselRow& row : vesselTable()) {
        // The key may sit anywhere: "Corvid Brant" gives the BRANT row, which stands earlier, and
        // empty text matches none.
        if (key.contains(row.matchKey))
            return &row;
    }
    return nullptr;
}

}  // namespace skev
