#pragma once
#include <QList>
#include <optional>

namespace skev {

struct Session;
class SampleLog;

// A group of the productivity cast's file: its number (from 1, in file order) and the bottle
// row it names, 0 when that is no bottle 1-24 (such a group marks nothing).
struct ProdoMark {
    int number;
    int row;
};

// The complete groups of the station's productivity file (DataPath + "Prodo\\PRD" + Cast3):
// two header lines, then three lines a bottle, the bottle in the first three characters of
// the group's third line. An incomplete last group is no group. nullopt without a file.
std::optional<QList<ProdoMark>> ReadProdoMarks(const Session& s);

// The Prodo cell of a group's bottle: green, and the group's number + "ABC". Returns false for
// a group that names no bottle.
bool MarkProdoCell(SampleLog& grid, const ProdoMark& mark);

}  // namespace skev
