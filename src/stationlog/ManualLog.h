#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

class QObject;

namespace skev {

struct Session;

// The hand-made log of a station without CTD files (frmCreateLog, "Create Sample Log"): the
// crew sets the station number, the bottle count, the deepest bottle and a cast type, and the
// main grid is filled with standard depths, placeholder temperatures and salinities and the
// station header. Its store is s.frmCreateLog.controls:
//   Text1 instructions; Text2(0) bottles, Text2(1) depth table type 1-5, Text2(2) deepest
//   bottle (m), Text2(3) Proc#, Text2(4) data path; Option1(0) ROS, (1) PRODO, (2) SCCOOS,
//   (3) 12 Bottles; Check1(0) Extra 10m, (1) Include Stnd Depths, (2) Add Nutrients;
//   Command1(0) Create Log, Command1(1) Cancel, Command2 ".log Path".

// The instructions shown in Text1, lines joined with CR LF.
QString CreateLogInstructions();

// The standard depths of a depth table type (1-5) as text, positions 0 to 21 (0 unused, and
// position 1 stands for the deepest bottle); the Extra 10m and SCCOOS endings are applied.
// A type outside 1-5 gives an empty table.
QStringList StandardDepthTable(int type, bool extra10m, bool sccoos, int bottles);

// Day of the year of `date` ("000"), ".", and the clock's time as HHMMSS; timeText receives
// that time as HHMMSS and number the result. Returns the result (DDD.HHMMSS).
QString MakeEventNumber(Session& s, const QDate& date, QString& number, QString& timeText);

// Builds the hand-made log from the dialog's boxes into the main grid and header (Create Log).
// The grid is cleared first and its odd rows turned white. Returns false when the bottle count
// is not above 0 (the grid is then only cleared).
bool CreateLogByHand(Session& s);

// Runs the dialog's load step each time s.frmCreateLog is shown, so it always starts from the
// station on screen; context owns the connection.
void WatchCreateLogForm(Session& s, QObject* context);

namespace createlog {

void Form_Load(Session& s);
void Check1_Click(Session& s, int index);   // 0 Extra 10m: one bottle more or less
void Option1_Click(Session& s, int index);  // selects the option and applies its rule
void Text2_LostFocus(Session& s, int index);  // 4: a new data path
// 0 Create Log (once the station on screen is left, Session::leaveStation), 1 Cancel (ends
// create-log mode).
void Command1_Click(Session& s, int index);
void Command2_Click(Session& s);              // ".log Path": opens frmPath

}  // namespace createlog

}  // namespace skev
