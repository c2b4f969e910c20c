#pragma once
#include <QString>

namespace skev {

struct Session;

// The letter codes of the partner header's option groups, as the insurance log and the saved
// sample log carry them; an option group with no button selected gives the empty text.
QString NivoCastTypeCode(const Session& s);            // "A" + cast number (SCCOOS), "B", "C"
QString NivoTocCode(const Session& s);                 // "A", "B", "C"
QString NivoPrpoosCode(const Session& s, bool withEventNumber);  // "A"[+ event], "B", "C", "D"
QString NivoLugolsCode(const Session& s);              // "A" + bottle, "B"

}  // namespace skev
