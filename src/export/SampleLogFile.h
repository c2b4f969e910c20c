#pragma once
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// The saved sample log of a station and the cruise-wide bottle, sample-id and PDA exports,
// built from the main grid, the station header boxes and the partner columns.

// Where each file goes: on the data path, or (local) in the program folder.
QString SampleLogFilePath(const Session& s, bool local);
QString BottleFilePath(const Session& s, bool local);
QString SampleIdFilePath(const Session& s, bool local);
QString PdaFilePath(const Session& s, bool local);
// The casts list in the local csv folder, named by the hint of a failing local export.
QString LocalCastsListPath(const Session& s);

// Header lines of the exports, written when a file is created.
QString BottleHeaderLine();  // also the sample-id export's
QString PdaHeaderLine();

// The 27 lines of the saved sample log: the header record, then grid rows 0 to 25.
QString SampleLogHeaderRecord(const Session& s);
QString SampleLogRowLine(const Session& s, int row);
QStringList SampleLogLines(const Session& s);

// One grid row in the bottle (and sample-id) layout, and in the PDA layout.
QString BottleRecord(const Session& s, int row);
QString PdaRecord(const Session& s, int row);

// The records one save adds: bottle rows up to the first bottle without a sample number, the
// PDA rows among them, and the initials row for the sample-id export.
struct ExportRecords {
    QStringList bottle;
    QStringList pda;
    QStringList sampleId;
};
ExportRecords BuildExportRecords(const Session& s);

// The grid after a save: Niskin cells of rows 1-25 and Sample cells of rows 0-25 in the saved
// colour, the save-status cell (row 25, column 17) "Sample Logs Saved" or its "Saved" marks
// turned to "Updated", in the save-status colour.
void MarkGridSaved(Session& s);

// A name for a backup that no file has yet: stem + ext, else stem + "a" + ext, "b", ...
QString FreeBackupName(const QString& stem, const QString& ext);

// Text for a comma-separated field: a "," would start a new field, so it becomes ";".
QString csvField(const QString& text);
// A header box's text as a comma-separated field.
QString csvBox(const Session& s, const QString& controlName);
// n blanks (none for n below 1): the fixed-width exports' empty fields.
QString blanks(int n);

}  // namespace skev
