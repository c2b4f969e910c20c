#pragma once
#include "common/TextTable.h"
#include "grid/SampleLogLayout.h"
#include "session/ChlSheetOutcome.h"
#include "session/FormDesigns.h"
#include "session/FormControls.h"
#include "session/SaveStep.h"
#include "session/StationState.h"
#include <QDateTime>
#include <QString>
#include <functional>

namespace skev {

class Prompts;
class Clock;
class Spreadsheet;

inline const QString kConfigPath = QStringLiteral("C:\\SKEV\\SKEV.cfg");
inline const QString kNivoConfigPath = QStringLiteral("C:\\SKEV\\NIVO.cfg");

// A form as the subsystems see it: its controls and, for the two log forms, its grid.
struct Form {
    Form(int rows, int cols) : SampleLog(rows, cols) {}
    skev::SampleLog SampleLog;
    FormControls controls;
    bool loaded = false;
    bool visible = false;  // a dialog opened without blocking the main window is on screen

    // The grid cell a dialog opened from the grid works on, fixed when it opens: the crew may
    // click elsewhere while it stays open. Row -1 while it was opened for no cell.
    int cellRow = -1;
    int cellCol = -1;

    // Shows or hides a dialog: the pseudo-control "Form" tells its widget.
    void show() { setShown(true); }
    void showFor(int row, int col)
    {
        cellRow = row;
        cellCol = col;
        setShown(true);
    }
    void hide()
    {
        cellRow = cellCol = -1;
        setShown(false);
    }
    void setShown(bool on)
    {
        visible = on;
        controls.setVisible(ctl::FormShown, on);
    }
};

// Waits ms milliseconds in the event loop, so the window stays painted and its timers run.
void waitInEventLoop(int ms);

// Everything the subsystems share: the station on screen (its base), the configuration and what
// is derived from it, the flags that tell what the next load or save does, and the forms.
// Start-up builds one; every subsystem takes it by reference; tests build a fresh one.
struct Session : StationState {
    Session(Prompts& p, Clock& c) : prompts(p), clock(c) { DeclareFormDesigns(*this); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Prompts& prompts;
    Clock& clock;

    // Configuration lines 1..23 at their own indexes.
    TextList Holdcfg{26};
    QString ProjectName, CruiseId, Cruise4, ShipName, CruiseLeg;
    QString DataPath, LogsPath, ProgramPath, EventsPath, AtDepthPath;
    bool ShipIsFirstVessel = false;

    TextList ColTitles{21};
    QString AtDepthFile;  // AtDepthPath (configuration line 9) + CruiseId + "CTDATDEPTH.csv"
    QString PrevCast3;    // the station before Cast3, "001" at the first

    TextTable StaTable{116, 7};  // the cruise's reference stations
    int SaltCounter = 0;   // last salt number used in 12-bottle sampling, kept while running
    TextList NivoCfg{26};  // the partner configuration's lines 1..25

    // What the next load or save does.
    bool O2TripOrder = false;
    bool CreateLogMode = false;
    bool SaveFormOnly = false;
    bool CsvWritten = false;
    bool OfflineMode = false;
    bool NivoSave = false;
    bool LogBuiltAtStart = false;

    // Key entry in the grid: the cell Enter was pressed on, and the last DIC/pH bottle number
    // typed.
    int SavedRow = 0;
    int SavedCol = 0;
    QString LastDicNum;

    // Mouse editing of the grid: the text a double-click picked up for the next paste (empty
    // when nothing is held) and the cell it came from; it pastes only into a cell of that
    // column (gridedit/HeldValue.h). The source is kept apart from SavedRow/SavedCol, which Enter
    // and other clicks move, so a swap never lands elsewhere.
    QString GridClip;
    int GridClipRow = 0;
    int GridClipCol = 0;


    // The chlorophyll writer and its sheet: whether this call replaced the station's file, the
    // station's sample count, the last sheet's path, what became of the sheet in the last
    // chlorophyll save (reset as that save starts), and the spreadsheet application to drive
    // (null: the installed one; tests put a recording fake here).
    bool ChlOverwritten = false;
    int ChlVial = 0;
    QString ChlFormPath;
    ChlSheetOutcome ChlSheet;
    Spreadsheet* spreadsheet = nullptr;

    // Set by the main window: the hand-made log form, opened when the crew gives up on a
    // missing base log, and the display of a base log just read. Empty means nothing to show.
    std::function<void()> showCreateLog;
    // Set by the main window: the way off the station on screen (app/LeaveStation.h) for the
    // forms of the layers below it that replace the station; false when it must stay. Empty:
    // nothing to ask.
    std::function<bool()> leaveStation;
    // The pause of the regenerate-all loop between loading a station and exporting it, spent in
    // the event loop; tests put a counter or a shorter wait here.
    std::function<void(int ms)> wait = [](int ms) { waitInEventLoop(ms); };
    QString HelpFile;

    // Tests look at the files on disk as a save leaves them after each of its steps, which is
    // what a crash at that moment would leave (session/SaveStep.h). Empty in the program.
    std::function<void(SaveStep step)> afterSaveStep;

    // Set by the main window: prints an image of it (landscape or portrait, in colour); the
    // empty text on success, else the printer's error. Empty hook: nothing to print.
    std::function<QString(bool landscape)> printWindow;
    // Set by the main window: loads it anew on the same window, as at program start (the
    // configuration editor's restart); false when the station on screen had to stay.
    std::function<bool()> restartMainWindow;
    bool CruiseTyped = false;  // a key was typed into the configuration editor's Study box

    // The crew's command in progress (session/CommandScope.h), and what the main window does
    // once it has ended.
    bool CommandRunning = false;
    std::function<void()> afterCommand;

    // The forms. frmNIVO is never shown: it is the store of the partner programme's columns.
    Form frmSampForm{kSampleRows, kSampleCols};
    Form frmNIVO{kSampleRows, kPartnerCols};
    Form frmInitials{0, 0};
    Form frmNIVOInitials{0, 0};
    Form frmChangeCols{0, 0};
    Form frmStaList{115, 7};  // its grid is msfStalst, the station table as shown
    Form frmEditCfg{0, 0};
    Form frmCreateLog{0, 0};
    Form frmPath{0, 0};  // the data path and log picker of the hand-made log dialog
    Form frmBottleOpt{0, 0};
    Form frmAddDICpH{0, 0};
    Form frmComments{0, 0};
    // frmBottleOpt: how many scheme captions bottles.txt gave (the active scheme buttons).
    int BottleSchemeCount = 0;
    // frmAddDICpH: the number of samples at its load, and the last-bottle text when a box
    // was clicked; a change of either recomputes the offered bottle numbers.
    int DICSCnt = 0;
    QString DICbNum;

    // The station on screen's own state (session/StationState.h).
    StationState& station() { return *this; }
    const StationState& station() const { return *this; }

    // The main window's header boxes, by their control names.
    FormControls& header() { return frmSampForm.controls; }
    SampleLog& grid() { return frmSampForm.SampleLog; }
    void setStatus(const QString& text, int panel = 1);
    QString status(int panel = 1) const;
};

QString statusPanel(int panel);  // "StatusBar1.Panel(1)"

}  // namespace skev
