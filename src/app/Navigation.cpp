/*
 * Moves the crew from station to station and answers the header's buttons, boxes and combo boxes.
 * A move first calls LeaveStation, which may save or refuse, then takes a StationOnScreen
 * snapshot, and only then changes the station key and the grids; a saved log that fails to load is
 * undone from that snapshot. A saved log is preferred, and the base log is read when there is
 * none. Most button paths finish in ButtonsCommonEnd, but a refused or failed move returns before
 * it.
 */
#include "app/Navigation.h"

#include "app/FormLoad.h"
#include "app/LeaveStation.h"
#include "common/Numbers.h"
#include "export/SaveCommands.h"
#include "export/SaveStation.h"
#include "grid/SampleLogLayout.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/ButtonsCommonEnd.h"
#include "session/Captions.h"
#include "session/ProcBox.h"
#include "session/Session.h"
#include "session/StationKey.h"
#include "session/StationOnScreen.h"
#include "session/StationStamps.h"
#include "stationlog/BaseLogDisplay.h"
#include "stationlog/BaseLogReader.h"
#include "stationlog/CtdImport.h"
#include "stationlog/NivoForm.h"
#include "stationlog/O2Flasks.h"
#include "stationlog/ProdoMarks.h"
#include "stationlog/SlogReader.h"

namespace skev {

namespace {

const QString& kProcBox = ctl::ProcNumBox;

double procBoxValue(const Session& s)
{
    // Read from the box, not from ProcNum: the button moves count from what Proc# shows.
    return numericValue(s.frmSampForm.controls.text(kProcBox));
}

// The base log of the station on screen, shown with the partner form laid out anew.
void showLoadedBaseLog(Session& s)
{
    // The partner form is unloaded before the base log is shown and loaded after it, the same
    // order the backup log command uses.
    UnloadNivoForm(s);
    ShowBaseLog(s, s.BottleCount);
    LoadNivoForm(s);
}

// A station without saved log: its base log is read afresh.
bool loadBaseLogOfStation(Session& s)
{
    // Cleared before reading, so a station whose base log cannot be read does not keep the
    // previous station's data and stamps.
    ClearStationData(s);
    ClearStationStamps(s);
    return LoadBaseLog(s);
}

// The station's saved log; when it cannot be loaded the station that was on screen is put back.
bool loadSavedLogOrStay(Session& s, const StationOnScreen& onScreen)
{
    if (LoadStationSlog(s))
        return true;
    // The caller has already changed the key, and mostly the grids, by now. False tells the button
    // handlers to return at once, without the common step.
    onScreen.restore(s);
    return false;
}

// Steps to the station before the one in Proc#, from its saved log only; a base log is never tried
// here. Proc# 2 goes to 1, while 1 or less loads nothing and only runs the common step.
void Back_Click(Session& s)
{
    const bool wasSaved = s.LogSaved;
    if (!LeaveStation(s, LeaveQuestion::SaveBeforeChanging))
        return;
    // Must come after LeaveStation, which can put a held value back into the grid, and before the
    // key and grids change, or a restore would bring back the wrong state.
    const StationOnScreen onScreen(s);
    if (wasSaved)
        s.LogSaved = false;
    const double proc = procBoxValue(s);
    if (proc > 1) {
        setStationKey(s, roundHalfEven(proc - 1));
        s.header().setText(kProcBox, s.Cast3);
        ClearGrids(s);
        ClearStationData(s);
        if (!loadSavedLogOrStay(s, onScreen))
            return;
    }
    s.header().setText(ctl::NextButton, QStringLiteral("NEXT"));
    ButtonsCommonEnd(s);
}

// Goes to the station after the one in Proc#: 12 leads to 13. Its saved log is loaded if the file
// exists, otherwise its base log. With neither, or while a log is made by hand, the grids stay
// cleared and the button's caption decides what the next click does.
void Next_Click(Session& s)
{
    FormControls& h = s.header();
    if (!LeaveStation(s, LeaveQuestion::SaveStation))
        return;
    const StationOnScreen onScreen(s);
    s.LogSaved = false;
    s.NavPositionRead = false;
    const double proc = procBoxValue(s);
    if (proc < 0) {
        ButtonsCommonEnd(s);
        return;
    }
    ClearStationData(s);
    setStationKey(s, roundHalfEven(proc + 1));
    h.setText(kProcBox, s.Cast3);
    ClearGrids(s);
    s.SlogPath = StationSlogPath(s);
    if (fileExists(s.SlogPath)) {
        s.setStatus(QStringLiteral("Loading ") + s.SlogPath);
        if (!loadSavedLogOrStay(s, onScreen))
            return;
    } else if (loadBaseLogOfStation(s) && !s.CreateLogMode) {
        showLoadedBaseLog(s);
        SetCaptionsFromStationHeader(s);
        s.setStatus(QStringLiteral("Loading CTDatDepth info..."), 5);
    } else {
        h.setText(ctl::NextButton,
                  s.ProcNum <= 1 ? QStringLiteral("LOAD") : QStringLiteral("NEXT"));
    }
    ButtonsCommonEnd(s);
}

// Runs when the button reads LOAD. It also advances by one, so Proc# 0 loads station 1. Unlike
// NEXT, it builds a log when no base log can be read.
void Load_Click(Session& s)
{
    FormControls& h = s.header();
    if (!LeaveStation(s, LeaveQuestion::SaveBeforeChanging))
        return;
    const StationOnScreen onScreen(s);
    s.LogSaved = false;
    setStationKey(s, roundHalfEven(procBoxValue(s) + 1));
    h.setText(kProcBox, s.Cast3);
    s.SlogPath = StationSlogPath(s);
    if (!fileExists(s.SlogPath)) {
        // The base log is read even while a log is made by hand, because the call comes first in
        // the condition; in that mode its result is not shown and BuildBaseLog runs instead.
        if (!loadBaseLogOfStation(s) || s.CreateLogMode) {
            BuildBaseLog(s);
        } else {
            h.setEnabled(ctl::SaveButton, true);
            showLoadedBaseLog(s);
            h.setText(ctl::NextButton, QStringLiteral("NEXT"));
            s.LogSaved = false;
        }
    } else {
        if (!loadSavedLogOrStay(s, onScreen))
            return;
        h.setText(ctl::NextButton, QStringLiteral("NEXT"));
    }
    ButtonsCommonEnd(s);
}

// Loads the station typed into Proc#. The box goes back to the station on screen whenever the
// crew does not go on, so no later save can write this station under the typed number.
void jumpToTypedStation(Session& s, bool fromEnter)
{
    FormControls& h = s.header();
    const QString typed = h.text(kProcBox);
    const QString onScreen = s.Cast3;
    if (RefuseNonStationProcBox(s))
        return;
    const int target = roundHalfEven(numericValue(typed));
    // The number on screen typed again asks nothing and reloads nothing.
    if (target == s.ProcNum)
        return;
    h.setText(kProcBox, onScreen);  // a save now is the save of the station on screen
    const Answer a = fromEnter
        ? s.prompts.ask(QStringLiteral("Do you want to load Sample Log ") + typed + QStringLiteral("? Y/N"),
                        QStringLiteral("Load Sample Log ") + typed + QStringLiteral("?"),
                        Buttons::YesNo, Icon::Warning)
        : s.prompts.ask(QStringLiteral("Changing Proc#, load new sample log? Y/N"),
                        QStringLiteral("Load new Station?"), Buttons::YesNo, Icon::Warning);
    if (a != Answer::Yes || !LeaveStation(s, LeaveQuestion::SaveBeforeChanging))
        return;
    const StationOnScreen before(s);
    // Has to precede setStationKey: Cast3 still names the station being left.
    if (fromEnter)
        s.setStatus(QStringLiteral("Changed from Sample Log ") + s.Cast3 + QStringLiteral(" to ")
                    + typed + QStringLiteral("   "));
    h.setText(kProcBox, typed);
    setStationKey(s, target);
    ClearGrids(s);
    s.SlogPath = StationSlogPath(s);
    if (fileExists(s.SlogPath)) {
        // The result is not needed, since nothing follows; on failure the restore has already been
        // done.
        loadSavedLogOrStay(s, before);
    } else if (loadBaseLogOfStation(s)) {
        ShowBaseLog(s, s.BottleCount);
        if (fromEnter)
            ShowNivoDepths(s, s.BottleCount);
    }
}

// Marks the cells listed for this cast and notes it in each bottle's comment. An empty comment
// becomes "Prodo;", "leak" becomes "leak;Prodo;", and one already holding "Prodo" is left alone,
// so choosing PRODO twice adds nothing. The cast type is set on both forms even when no marks can
// be read.
void markProdoCast(Session& s)
{
    setStationKey(s, s.ProcNum);
    if (const auto marks = ReadProdoMarks(s)) {
        SampleLog& g = s.grid();
        for (const ProdoMark& m : *marks) {
            if (!MarkProdoCell(g, m))
                continue;
            const QString comment = g.text(m.row, ColBtlComments);
            if (comment.isEmpty())
                g.setText(m.row, ColBtlComments, QStringLiteral("Prodo;"));
            else if (!comment.contains(QStringLiteral("Prodo")))
                g.setText(m.row, ColBtlComments, comment + QStringLiteral(";Prodo;"));
        }
    }
    s.header().setText(ctl::CastTypeCombo, QStringLiteral("PRODO"));
    s.frmNIVO.controls.setText(ctl::CastTypeCombo, QStringLiteral("PRODO"));
}

void copyStationToPartner(Session& s)
{
    SetStationCaptions(s);
    for (const QString* box : {&ctl::LineCombo, &ctl::StaCombo})
        s.frmNIVO.controls.setText(*box, s.header().text(*box));
}

// Returns false when the click ends before the common step.
bool Line_Click(Session& s)
{
    FormControls& h = s.header();
    // The station list's file name is the line without its dots: "93.3" reads Line933.txt in
    // ProgramPath. The name is built from box text, hence the plain file name check before it is
    // opened.
    QString line = trimBlanks(h.text(ctl::LineCombo));
    line.remove(QLatin1Char('.'));
    const QString name = QStringLiteral("Line") + line + QStringLiteral(".txt");
    const QString path = s.ProgramPath + name;
    if (isPlainFileName(name) && fileExists(path)) {
        const auto lines = readLines(path);
        if (!lines) {
            s.prompts.message(QStringLiteral("There is some problem reading in the file: ") + path);
            return false;
        }
        QStringList stations;
        for (const QString& l : *lines)
            if (!trimBlanks(l).isEmpty())
                stations << l;
        h.setItems(ctl::StaCombo, stations);
    }
    // Without a list file the combo keeps its old items and the first of those is chosen; an empty
    // list gives empty text.
    h.setText(ctl::StaCombo, h.items(ctl::StaCombo).value(0));
    if (h.text(ctl::Caption).contains(h.text(ctl::LineCombo)))
        return false;
    copyStationToPartner(s);
    return true;
}

bool Sta_Click(Session& s)
{
    // A station the caption already shows needs no update. Empty text counts as contained, so an
    // empty box ends the click here too.
    if (s.header().text(ctl::Caption).contains(s.header().text(ctl::StaCombo)))
        return false;
    copyStationToPartner(s);
    return true;
}

// While a log is built by hand, the reference station table gives the position of the
// station chosen.
void positionFromStationTable(Session& s)
{
    if (!s.CreateLogMode)
        return;
    FormControls& h = s.header();
    const QString line = trimBlanks(h.text(ctl::LineCombo));
    const QString sta = trimBlanks(h.text(ctl::StaCombo));
    // Line and station must match as text once trimmed, so "93.3" does not find "93.30". The
    // search does not stop at a match: the last matching row wins. Longitudes are stored without
    // sign, so 120.5 is shown as -120.5.
    for (int r = 1; r <= 113; ++r) {
        if (trimBlanks(s.StaTable.at(r, 0)) == line && trimBlanks(s.StaTable.at(r, 1)) == sta) {
            h.setText(ctl::LatBox, s.StaTable.at(r, 2));
            h.setText(ctl::LonBox, QStringLiteral("-") + s.StaTable.at(r, 3));
        }
    }
}

}  // namespace

void Command1_Click(Session& s, int index)
{
    switch (index) {
    case 0:
        Back_Click(s);
        return;
    case 1: {
        // The caption is the button's state: NEXT and LOAD are matched exactly, so whoever changes
        // that text changes what the click does.
        const QString caption = s.header().text(ctl::NextButton);
        if (caption == QLatin1String("NEXT"))
            Next_Click(s);
        else if (caption == QLatin1String("LOAD"))
            Load_Click(s);
        else
            ButtonsCommonEnd(s);
        return;
    }
    case 2:
        SaveButton_Click(s);
        return;
    case 3:
        LoadOldStationSlog(s);
        ButtonsCommonEnd(s);
        return;
    default:
        return;
    }
}

void Combo1_Click(Session& s, int index)
{
    FormControls& h = s.header();
    // Cases 0 and 1 return early when the caption already shows the choice; other indexes, even
    // those without a case, go on to the position lookup.
    switch (index) {
    case 0:
        if (!Line_Click(s))
            return;
        break;
    case 1:
        if (!Sta_Click(s))
            return;
        break;
    case 2:
        if (upper(h.text(ctl::CastTypeCombo)) == QLatin1String("PRODO"))
            markProdoCast(s);
        break;
    case 4:
        s.O2CaseChosen = true;
        AssignO2Flasks(s, h.text(ctl::O2CaseCombo));
        break;
    case 6:
        s.grid().setCurrent(kInitialsRow, ColBtlComments);
        s.setStatus(QStringLiteral("Sample Cases & Nut Color Selected; Log NOT SAVED"));
        break;
    default:
        break;
    }
    positionFromStationTable(s);
}

void Text1_Enter(Session& s, int index)
{
    if (index == 0)
        jumpToTypedStation(s, true);
    else if (index == 3)
        s.frmNIVO.controls.setText(ctl::LegBox, s.header().text(ctl::LegBox));
}

void Text1_LostFocus(Session& s, int index)
{
    if (index == 0) {
        // The second test sends on text that rounds to the current number but is no station
        // number, so that the refusal in jumpToTypedStation still runs.
        if (roundHalfEven(procBoxValue(s)) != s.ProcNum || !isStationNumber(s.header().text(kProcBox)))
            jumpToTypedStation(s, false);
    } else if (index == 3) {
        const QString leg = s.header().text(ctl::LegBox);
        if (s.frmNIVO.controls.text(ctl::LegBox) != leg)
            s.frmNIVO.controls.setText(ctl::LegBox, leg);
    }
}

}  // namespace skev
