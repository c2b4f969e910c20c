#pragma once
#include <QtGlobal>

// Cell back colours of the sample log, BBGGRR (red in the low byte). Each carries sample state.
namespace skev::colour {

constexpr quint32 EvenRow = 0xE0E0E0;       // highlight of even bottle rows
constexpr quint32 Plain = 0xFFFFFF;
constexpr quint32 Prodo = 0x80FF80;         // productivity bottle, Prodo cell holds "ABC"
constexpr quint32 ChlFilled = 0x00C000;     // filled Chl cell of an even row after Row Highlights
constexpr quint32 LoggedBottle = 0xFFFFC0;  // Niskin and Sample of a loaded or saved log
constexpr quint32 DicPlanA = 0xFFC0C0;
constexpr quint32 DicPlanB = 0xFF80FF;
constexpr quint32 SaltOnly = 0x80C0FF;
constexpr quint32 Mistrip = 0x8080FF;
constexpr quint32 TestBottle = 0x80FFFF;
constexpr quint32 NoSamples = 0xC0C0C0;
constexpr quint32 ChlMax = 0xC0FFC0;
constexpr quint32 SchemeMark = 0xFFC0FF;
constexpr quint32 Saved = 0x00FFFF;

}  // namespace skev::colour
