#pragma once
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// The crash copy of the crew's entries: ProgramPath + CruiseId + Cast3 + "SLogI.csv", one
// header record, the column titles, then one line per completed entry (a bottle may appear
// many times; its last line is the newest). Empty when Cast3 is no station key (whole number
// 0-999), so no other text ever becomes part of the file name.
QString InsuranceLogPath(const Session& s);

// The 27 fields of the station header record: the main header boxes, then the partner
// header's values and letter codes.
QStringList InsuranceHeaderFields(const Session& s);

// The 31 fields of one grid row: main columns 0-17, then partner columns 0-12.
QStringList InsuranceRowFields(const Session& s, int row);

// Row 0 takes the station key from the Proc# box and starts the station's file (header and
// titles) when it has none yet; an existing file is kept as it is. Rows 1-24 append that
// bottle's line, starting the file first when it is missing. Any other row, or a Proc# that
// is no station key, writes nothing. The grid's cursor is not moved. A failed write is shown
// in status panel 1.
void WriteInsuranceLog(Session& s, int row);

// Reads an insurance log into SlogI (emptied first; line 1, the header, is skipped; a later
// line for a bottle replaces an earlier one) and copies its O2 T, Prodo, DIC/pH and
// BtlComments values into bottle rows 1-24 of the grid; blank values leave the cell alone.
void RestoreInsuranceLog(Session& s, const QString& path);

}  // namespace skev
