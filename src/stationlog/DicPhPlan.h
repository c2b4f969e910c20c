#pragma once
#include <QString>

namespace skev {

struct Session;

// The DIC/pH scheme of a station by its line and station texts ("9DIC41", "10DIC", "030PH",
// ...); the empty text when the station has none.
QString DicPhScheme(const QString& lineText, const QString& stationText);

// Marks the bottles of a freshly laid-out station that are to be sampled for DIC and pH: by
// the station's scheme and the depth windows, a colour in the DIC/pH column and a mark in the
// comment. Marking stops at the first bottle without a depth; a bottle within 4 m (2 m at the
// surface) of the last marked one is not marked again. Leaves the current column at Depth.
void MarkDicPhPlan(Session& s);

}  // namespace skev
