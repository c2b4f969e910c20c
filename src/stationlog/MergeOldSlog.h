#pragma once
#include "common/TextTable.h"

namespace skev {

struct Session;

// Copies what the crew wrote into an older-layout saved log (no MrkT and MrkS columns) into the
// station on screen: the header's Type, O2 case, salt case and nutrient rack; each bottle's
// flask and O2 draw temperature (values above 0), DIC/pH entry and comment; and the initials
// row. The rest of the grid, the partner grid and the captions stay as they are.
// table holds the old file's lines: row 0 the header, rows 1-26 its lines 2-27.
void MergeOldSlog(Session& s, const TextTable& table);

// The comment an old log's comment field gives, or nothing when the cell is to be left alone.
// Old comments that start with a number carry a 14-character temperature and time prefix,
// which is dropped with the ";" that follows it.
bool MergedComment(const QString& oldComment, QString& comment);

}  // namespace skev
