#pragma once
#include <QString>
#include <QVector>

// The one table of vessels the program knows. The CTD header reader, start-up's first-vessel
// test, the station/cast entry and the casts list all use these rows, in this order.
namespace skev {

struct VesselRow {
    QString matchKey;  // a word of the vessel's name, upper case
    QString fullName;
    QString code;      // two letters
};

// The rows, tested in order: the first whose key a text contains wins.
const QVector<VesselRow>& vesselTable();

// The first row whose match key the upper-cased text contains; nullptr when none does.
const VesselRow* findVessel(const QString& text);

}  // namespace skev
