/*
 * Fills the main grid and the station header with a placeholder log taken from the boxes of the
 * Create Sample Log form, and handles the clicks and edits on that form. Showing the form runs
 * createlog::Form_Load, which sets the starting values. The option, check and text handlers then
 * adjust the boxes, and Command1_Click checks the Proc#, leaves the station on screen and calls
 * CreateLogByHand. That function reads the same boxes back, takes its depths from
 * StandardDepthTable and its event number from MakeEventNumber, so the boxes themselves carry the
 * choices from step to step.
 */
#include "stationlog/ManualLog.h"

#include "common/Numbers.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Config.h"
#include "session/Session.h"
#include "session/StationKey.h"
#include "stationlog/O2Flasks.h"
#include "stationlog/PathPicker.h"

#include <QLocale>
#include <QObject>

namespace skev {

namespace {

const QString kTitle = QStringLiteral("Create Sample Log");
constexpr int kOptions = 4;
// These are the option indexes themselves, passed to selectOption and compared with
// selectedOption, so their order must match the form's.
constexpr int kOptRos = 0, kOptProdo = 1, kOptSccoos = 2, kOpt12 = 3;

QString box(int i) { return indexed(ctl::createLog::SettingBoxes, i); }
QString option(int i) { return indexed(ctl::createLog::CastOptions, i); }
QString check(int i) { return indexed(ctl::createLog::ExtraChecks, i); }

FormControls& form(Session& s) { return s.frmCreateLog.controls; }

// The text of box i as a whole number; a half goes to the even neighbour, so 12.5 gives 12 and
// 13.5 gives 14.
int boxNumber(Session& s, int i)
{
    return roundHalfEven(numericValue(form(s).text(box(i))));
}

// Positions 1-21 of the five depth tables; position 1 stands for the deepest bottle.
const QList<QStringList>& depthColumns()
{
    // Types 1 to 3 have 20 entries and types 4 and 5 have 12; StandardDepthTable finds the shallow
    // end from that length. The leading "2" only holds position 1, because CreateLogByHand uses
    // the typed maximum depth there. The list is built on the first call and shared afterwards.
    static const QList<QStringList> columns = {
        {"2", "440", "380", "320", "270", "230", "200", "170", "140", "120", "100", "85", "70",
         "60", "50", "40", "30", "20", "10", "2"},
        {"2", "440", "380", "320", "270", "230", "200", "170", "140", "125", "112", "100", "87",
         "75", "62", "50", "40", "25", "10", "2"},
        {"2", "440", "380", "320", "270", "230", "195", "175", "160", "150", "140", "130", "120",
         "110", "100", "80", "60", "40", "20", "2"},
        {"2", "380", "270", "200", "140", "120", "100", "70", "50", "20", "10", "2"},
        {"2", "380", "270", "200", "140", "125", "100", "87", "62", "25", "10", "2"},
    };
    return columns;
}

void setBottles(Session& s, const QString& text) { form(s).setText(box(0), text); }

}  // namespace

QString CreateLogInstructions()
{
    const QStringList lines = {
        QStringLiteral("Use the [.log Path] button to find a missing/misnumbered .log file, "),
        QStringLiteral("OR create a sample form using the boxes & button below:"),
        QStringLiteral("set Proc#, Max Depth, Num of Bottles, & CastType. "),
        QStringLiteral("After SKEV builds the log, add the Station zInfo: "),
        QStringLiteral("Line + Sta will enter Lat-Lon and PST Date-Time."),
        QStringLiteral("Continue normally - setting sampling parameters, Case #s, Nut Color. "),
        QStringLiteral("Fill in O2 draw temps - Before saving, be sure the Datapath is a local drive, "
                       "the Proc# correct, & "),
        QStringLiteral("Change DATAPATH to local directory if the network is down."),
        QStringLiteral("selecting "),
        QStringLiteral("change the default printer to PDF."),
    };
    return lines.join(QStringLiteral("\r\n"));
}

// Lays the type's column into positions 1 and up, then overwrites its shallow end. The SCCOOS
// ending is applied last, so it wins where both endings touch position 20.
QStringList StandardDepthTable(int type, bool extra10m, bool sccoos, int bottles)
{
    // 22 places, because the longest result, 20 depths plus the extra bottle, reaches index 21.
    QStringList table(22);
    // With all places empty, CreateLogByHand gives a depth to bottle 1 only.
    if (type < 1 || type > depthColumns().size())
        return table;
    const QStringList& column = depthColumns().at(type - 1);
    for (int i = 0; i < column.size(); ++i)
        table[i + 1] = column.at(i);
    const int last = int(column.size());  // 20 for the 24-bottle types, 12 for the 12-bottle ones
    if (extra10m) {
        // The final 2 m bottle moves one place on and 10 takes its old place: type 1 then ends 10,
        // 10, 2 at positions 19 to 21, and type 3 ends 20, 10, 2.
        table[last] = QStringLiteral("10");
        table[last + 1] = QStringLiteral("2");
    }
    if (sccoos && type == 1) {
        QStringList end;
        if (bottles >= 5)
            end = {"20", "15", "10", "05", "02"};
        else if (bottles == 4)
            end = {"15", "10", "05", "02"};
        else if (bottles == 3)
            end = {"10", "05", "02"};
        // The ending is aligned to finish at position 20: four depths fill 17 to 20. Below three
        // bottles the list is empty and the column stays as it is. A 2 at position 21, put there
        // for the extra bottle, is not touched.
        for (int i = 0; i < end.size(); ++i)
            table[20 - int(end.size()) + 1 + i] = end.at(i);
    }
    return table;
}

// 1 February at 03:15:07 gives 032.031507. The day comes from date but the time from the session
// clock, so the caller must pass today's date for the two to belong together.
QString MakeEventNumber(Session& s, const QDate& date, QString& number, QString& timeText)
{
    timeText = s.clock.now().time().toString(QStringLiteral("HHmmss"));
    number = formatNumber(date.dayOfYear(), QStringLiteral("000")) + QLatin1Char('.') + timeText;
    return number;
}

// Works in a fixed order: clear the bottle and initials rows, read the form, list the depths, fill
// one row per bottle, then set the header, the counts and the flasks. It does not ask about
// unsaved work, so Command1_Click leaves the old station before calling it.
bool CreateLogByHand(Session& s)
{
    SampleLog& g = s.grid();
    FormControls& f = form(s);
    FormControls& h = s.header();
    // The odd rows turn white here, when the log is built, not when the form opens: a form
    // opened and cancelled leaves the colours of the station on screen (its DIC/pH plan) alone.
    for (int r = kFirstBottleRow; r <= kInitialsRow; ++r) {
        for (int c = 0; c < kSampleCols; ++c) {
            g.setText(r, c, QString());
            if (r % 2 == 1)
                g.setColour(r, c, colour::Plain);
        }
    }

    const int chosen = f.selectedOption(ctl::createLog::CastOptions, kOptions);
    const int bottlesTyped = boxNumber(s, 0);
    const QString maxDepth = trimBlanks(f.text(box(2)));
    const QStringList table = StandardDepthTable(boxNumber(s, 1), f.isChecked(check(0)),
                                                 chosen == kOptSccoos, bottlesTyped);
    // Returning here keeps the former bottle count, header texts and station key.
    if (bottlesTyped <= 0)
        return false;

    // The grid holds 24 bottles: a larger count would name bottles that have no row.
    const int bottles = qMin(bottlesTyped, kLastBottleRow);
    s.NBottles = bottles;
    const double deepest = numericValue(maxDepth);
    QStringList depths = {maxDepth};
    for (int p = 1; p < table.size(); ++p) {
        const QString d = trimBlanks(table.at(p));
        // Keeps the depths shallower than the deepest bottle, in table order; an equal one is
        // dropped so that it does not appear twice. A maximum of 200 with type 1 gives 200, 170,
        // 140 and so on down to 2, which is 14 depths, and bottles after the 14th get a blank
        // depth.
        if (p > 1 && !d.isEmpty() && numericValue(d) < deepest)
            depths << d;
    }

    const bool twelve = chosen == kOpt12;
    const bool nutrients = f.isChecked(check(2));
    const bool shallowCast = chosen == kOptSccoos;
    // Starting as true switches the phyto mark off for 12-bottle and SCCOOS casts. Otherwise the
    // first depth between 7 and 15 m takes it, so a second 10 m bottle gets none.
    bool phytoPlaced = twelve || shallowCast;
    for (int n = 1; n <= bottles; ++n) {
        const QString number = formatNumber(n, QStringLiteral("00"));
        const QString depth = depths.value(n - 1);
        g.setText(n, ColNiskin, number);
        g.setText(n, ColSample, number);
        g.setText(n, ColDepth, depth);
        // Placeholders that warm and freshen with the bottle number: bottle 1 gets 6.67 and
        // 34.433, bottle 24 gets 22.00 and 32.900. The divisors are floating-point, because
        // whole-number division would flatten the steps.
        g.setText(n, ColMrkT, formatNumber(n / 1.5 + 6, QStringLiteral("0.00")));
        g.setText(n, ColMrkS, formatNumber(34.5 - n / 15.0, QStringLiteral("00.000")));
        s.frmNIVO.SampleLog.setText(n, 0, number);

        // The default sampling of a CTD cast, as far as placeholder depths allow.
        if (!twelve || n == 1 || n == bottles)
            g.setText(n, ColSalt, number);
        if (nutrients)
            g.setText(n, ColNuts, number);
        const double value = numericValue(depth);
        if (!depth.isEmpty() && value < 206)
            g.setText(n, ColChl, number);
        if (!phytoPlaced && !depth.isEmpty() && value > 7 && value < 15) {
            g.setText(n, ColPhyto, number);
            phytoPlaced = true;
        }
    }
    // The clearing loop also wiped the initials row, so its label is written again.
    g.setText(kInitialsRow, ColSample, QStringLiteral("Init."));

    // The 12 Bottles choice has no cast type of its own and is written as ROS.
    const QString castType = chosen == kOptProdo    ? QStringLiteral("PRODO")
                             : chosen == kOptSccoos ? QStringLiteral("SCCOOS")
                                                    : QStringLiteral("ROS");
    h.setText(ctl::CastTypeCombo, castType);
    s.frmNIVO.controls.setText(ctl::CastTypeCombo, castType);

    // The station key follows the box only when it is a station number: it names files.
    const QString proc = trimBlanks(f.text(box(3)));
    // The box takes the typed text even when it is no station number; only the key is held back.
    // Command1_Click refuses such text beforehand, so the test matters to other callers.
    h.setText(ctl::ProcNumBox, proc);
    if (isStationNumber(proc)) {
        setStationKey(s, roundHalfEven(numericValue(proc)));
    }
    const QDateTime now = s.clock.now();
    QString eventNumber, eventTime;
    MakeEventNumber(s, now.date(), eventNumber, eventTime);
    // values and boxes run in parallel: box 0 gets the Proc#, 4 the date, 5 the time and 9 the
    // event number, while 6 and 7 are blanked so that nothing of the former station stays there.
    // The C locale keeps the month names English on any computer.
    const QStringList values = {proc,
                                QLocale::c().toString(now.date(), QStringLiteral("dd-MMM-yyyy")),
                                now.time().toString(QStringLiteral("HH:mm:ss")), QString(),
                                QString(), eventNumber};
    const QList<int> boxes = {0, 4, 5, 6, 7, 9};
    for (int i = 0; i < boxes.size(); ++i) {
        const QString name = indexed(ctl::HeaderTexts, boxes.at(i));
        h.setText(name, values.at(i));
        s.frmNIVO.controls.setText(name, values.at(i));
    }

    s.CreatedBottles = s.NBottles;
    s.BottleCount = bottles;
    s.LogSaved = false;  // a new log: the next station change must offer to save it
    // The form has no box for the O2 case, so the one already chosen in the header is used.
    AssignO2Flasks(s, h.text(ctl::O2CaseCombo));
    g.setCurrent(kFirstBottleRow, ColFlask);

    s.prompts.message(QStringLiteral("Change Line and Sta to add latitude-longitude;\r\n"
                                     "For prodo - change the casttype then double-click the prodo "
                                     "column to annotate.\r\n"
                                     "The depths, Ts & Ss are generic placeholder values"));
    return true;
}

void WatchCreateLogForm(Session& s, QObject* context)
{
    // Changes to other controls are ignored, so the texts Form_Load sets do not start it again,
    // and the visible test ignores the form being hidden. The lambda holds s by reference, so the
    // Session must outlive the connection.
    QObject::connect(&s.frmCreateLog.controls, &FormControls::changed, context,
                     [&s](const QString& name) {
                         if (name == ctl::FormShown && s.frmCreateLog.visible)
                             createlog::Form_Load(s);
                     });
}

namespace createlog {

// Starts with depth table 1, 515 m and 20 bottles, or with 12 bottles and no nutrients when the
// configured bottle sampling is 12. The main form is hidden here, so both ways out in
// Command1_Click have to show it again.
void Form_Load(Session& s)
{
    FormControls& f = form(s);
    f.setText(ctl::Caption, kTitle);
    f.setText(ctl::createLog::InstructionsBox, CreateLogInstructions());
    setBottles(s, QStringLiteral("20"));
    f.setText(box(1), QStringLiteral("1"));
    f.setText(box(2), QStringLiteral("515"));
    f.setText(box(3), formatNumber(numericValue(s.Cast3), QStringLiteral("000")));
    const bool twelve = numericValue(s.Holdcfg[CfgBottleSampling]) == 12;
    f.selectOption(ctl::createLog::CastOptions, twelve ? kOpt12 : kOptRos, kOptions);
    if (twelve)
        setBottles(s, QStringLiteral("12"));
    f.setChecked(check(0), false);
    f.setChecked(check(2), !twelve);
    f.setText(box(4), s.DataPath);
    s.frmCreateLog.loaded = true;
    s.frmSampForm.hide();
}

// Expects the check box to have changed already: ticking turns 20 into 21, clearing turns 21 into
// 20. This keeps the count in step with the place StandardDepthTable adds; without it the last 2 m
// depth would have no bottle.
void Check1_Click(Session& s, int index)
{
    if (index != 0)
        return;
    const int bottles = boxNumber(s, 0) + (form(s).isChecked(check(0)) ? 1 : -1);
    setBottles(s, formatNumber(bottles, QStringLiteral("00")));
}

void Option1_Click(Session& s, int index)
{
    FormControls& f = form(s);
    f.selectOption(ctl::createLog::CastOptions, index, kOptions);
    // Only the 12 Bottles choice sets the count at once: the ROS question below must still see
    // a count of 12 that this choice left, and PRODO changes nothing until Create Log.
    if (index == kOpt12)
        setBottles(s, f.isChecked(option(kOpt12)) ? QStringLiteral("12") : QStringLiteral("20"));
    if (index == kOptSccoos) {
        s.prompts.message(QStringLiteral("Be sure to set the maximum bottle depth; expecting ~20m..."));
        // StandardDepthTable applies the SCCOOS endings to type 1 only, so the type is set along
        // with the depth.
        f.setText(box(1), QStringLiteral("1"));
        f.setText(box(2), QStringLiteral("20"));
        setBottles(s, QStringLiteral("4"));
        f.setChecked(check(0), true);
    } else if (index == kOptRos) {
        // A 12 in either the configuration or the box brings the question. Yes also changes the
        // setting held in the Session, so the next Form_Load starts with 20 bottles; any other
        // answer leaves count and setting alone, with ROS still selected.
        if (numericValue(s.Holdcfg[CfgBottleSampling]) == 12 || boxNumber(s, 0) == 12) {
            if (s.prompts.ask(QStringLiteral("Bottle Setting is currently 12, switch to 20+ bottles? Y/N"),
                              QStringLiteral("Set for 12, switch to 24?"), Buttons::YesNo)
                == Answer::Yes) {
                setBottles(s, QStringLiteral("20"));
                s.Holdcfg.set(CfgBottleSampling, QStringLiteral("24"));
                f.setText(box(1), QStringLiteral("1"));
            }
        }
    }
}

void Text2_LostFocus(Session& s, int index)
{
    if (index != 4)
        return;
    FormControls& f = form(s);
    const QString typed = trimBlanks(f.text(box(4)));
    if (typed == s.DataPath || typed.isEmpty())
        return;
    // Every output path is the data path followed by a folder name: it must end in "\" and
    // the folder must be there (no folder is ever created).
    const QString path = withTrailingBackslash(typed);
    if (!folderExists(path)) {
        s.prompts.ask(QStringLiteral("Can't find ") + path + QStringLiteral(", fix/find and rerun..."),
                      kTitle, Buttons::Ok, Icon::Warning);
        f.setText(box(4), s.DataPath);
        return;
    }
    s.DataPath = path;
    // The box takes the form with the backslash, so leaving it again finds it equal to s.DataPath
    // and stops early.
    if (f.text(box(4)) != path)
        f.setText(box(4), path);
}

void Command1_Click(Session& s, int index)
{
    if (index == 0) {
        const QString proc = trimBlanks(form(s).text(box(3)));
        // Checked before leaveStation, so a refused Proc# leaves the station on screen untouched
        // and this form open.
        if (!isStationNumber(proc)) {
            s.prompts.ask(QStringLiteral("Proc# ") + proc
                              + QStringLiteral(" is not a station number (0 to 999); fix it and "
                                               "click [Create Log] again."),
                          kTitle, Buttons::Ok, Icon::Warning);
            return;
        }
        // The hand-made log replaces the station on screen, which is left first.
        if (s.leaveStation && !s.leaveStation())
            return;
        // The main window first: the program never has no window on screen.
        s.frmSampForm.show();
        s.frmCreateLog.hide();
        CreateLogByHand(s);
    } else if (index == 1) {
        // Cancel ends the hand-made log: a later station without base log is asked about again.
        s.CreateLogMode = false;
        s.frmSampForm.show();
        s.frmCreateLog.hide();
    }
}

void Command2_Click(Session& s)
{
    pathform::Form_Load(s);
    s.frmPath.show();
}

}  // namespace createlog

}  // namespace skev
