/*
 * Prepares the partner form: LoadNivoForm sets its captions, lists, titles and grid from NIVO.cfg
 * and other list files, copies the station from the main header, then sets options from the
 * protocol file and mirrors the Prodo marks. The loaded flag keeps this from running again until
 * UnloadNivoForm blanks the controls and clears the flag. The steps pass values to each other
 * through the control store in the Session, so their order matters.
 */
#include "stationlog/NivoForm.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "grid/SampleLog.h"
#include "grid/SampleLogLayout.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/ComboLists.h"
#include "session/Config.h"
#include "session/ListFiles.h"
#include "session/Session.h"
#include "stationlog/BaseLogDisplay.h"

namespace skev {

namespace {

constexpr int kNivoTitles = 16;
constexpr int kProtocolFields = 7;

const QString kForm = QStringLiteral("NIVO");

// The header as the form was designed: the option groups with their captions and defaults.
void ApplyNivoDesign(FormControls& f)
{
    // The place in each array is the option index. ReadStationProtocol selects by the same
    // numbers, so moving a caption means changing its branch there too.
    const char* castTypes[] = {"SCCOOS", "CARDINAL", "ROS"};
    for (int i = 0; i < 3; ++i)
        f.setText(indexed(ctl::nivo::CastTypeOptions, i), QLatin1String(castTypes[i]));
    f.selectOption(ctl::nivo::CastTypeOptions, 2, 3);
    f.setText(ctl::nivo::SccoosCastBox, QStringLiteral("1"));

    const char* toc[] = {"NIVO Depth", "Normal Line", "Full Profile"};
    const char* tocTips[] = {"Sample NIVO Standard Depths", "Follow Map Guideline",
                             "Sample All Bottles"};
    for (int i = 0; i < 3; ++i) {
        f.setText(indexed(ctl::nivo::TocOptions, i), QLatin1String(toc[i]));
        f.setToolTip(indexed(ctl::nivo::TocOptions, i), QLatin1String(tocTips[i]));
    }
    f.selectOption(ctl::nivo::TocOptions, 0, 3);

    const char* prpoos[] = {"Yes", "No", "Cancelled-Wea", "Cancelled-Time"};
    for (int i = 0; i < 4; ++i)
        f.setText(indexed(ctl::nivo::PrpoosOptions, i), QLatin1String(prpoos[i]));
    f.selectOption(ctl::nivo::PrpoosOptions, 1, 4);
    f.setText(ctl::nivo::PrpoosEventBox, QString());

    f.setText(indexed(ctl::nivo::LugolsOptions, 0), QStringLiteral("Yes"));
    f.setText(indexed(ctl::nivo::LugolsOptions, 1), QStringLiteral("No"));
    f.selectOption(ctl::nivo::LugolsOptions, 0, 2);
    f.setText(ctl::nivo::LugolsBottleBox, QString());
    f.setText(ctl::nivo::ChlMaxBox, QString());
}

// NIVO.cfg's non-blank lines, trimmed, at 1..25; further lines do not fit and are left out.
bool ReadNivoConfig(Session& s)
{
    const auto lines = readLines(kNivoConfigPath);
    if (!lines)
        return false;
    // Cleared only after the file has been read, so a failed read keeps the former settings.
    s.NivoCfg.clear();
    int n = 0;
    for (const QString& line : *lines) {
        const QString value = trimBlanks(line);
        // Blank lines are not counted, so the line numbers used below (5, 10, 15) count non-blank
        // lines. Adding a blank line changes nothing, but removing an entry shifts all those after
        // it.
        if (!value.isEmpty() && n < s.NivoCfg.size() - 1)
            s.NivoCfg.set(++n, value);
    }
    return true;
}

// A list file named on a line of NIVO.cfg, in the program folder; empty when the name would
// reach another folder (the crew is told, as for SKEV.cfg's names).
QString nivoListPath(Session& s, int line)
{
    if (!FileNameFits(s, s.NivoCfg[line], line, kNivoConfigPath))
        return QString();
    return s.ProgramPath + s.NivoCfg[line];
}

// Sets up the drawer dialog on the first call only; UnloadNivoForm does not reset this dialog, so
// later calls return at once.
void LoadDrawerDialog(Session& s, const QString& initialsPath)
{
    if (s.frmNIVOInitials.loaded)
        return;
    FormControls& d = s.frmNIVOInitials.controls;
    d.setText(ctl::Caption, QStringLiteral("NIVO Sample Drawers"));
    for (int i = 0; i < ctl::initials::kPartnerDrawers; ++i)
        d.setVisible(indexed(ctl::initials::DrawerChecks, i), true);
    s.frmNIVOInitials.loaded = true;
    if (!initialsPath.isEmpty())
        LoadNivoInitials(s, initialsPath);
}

// Leaves the control blank but shown and enabled, so one that was hidden or disabled is usable
// when the form is loaded again.
void resetControl(FormControls& f, const QString& control)
{
    f.setText(control, QString());
    f.clearItems(control);
    f.setEnabled(control, true);
    f.setVisible(control, true);
    f.setChecked(control, false);
    f.setToolTip(control, QString());
}

}  // namespace

void LayOutNivoGrid(SampleLog& grid)
{
    // One width for each of the 13 columns. If kPartnerCols grows, the new columns get width 0
    // until a value is added here.
    static const int widths[kPartnerCols] = {400, 600, 640, 600, 600, 600, 700,
                                          700, 580, 580, 580, 600, 2000};
    if (grid.Rows() != kSampleRows || grid.Cols() != kPartnerCols)
        grid.resize(kSampleRows, kPartnerCols);
    for (int c = 0; c < kPartnerCols; ++c)
        grid.setColWidth(c, widths[c]);
}

void LoadNivoForm(Session& s)
{
    if (s.frmNIVO.loaded)
        return;
    // Set before the configuration is read, so a missing or unreadable NIVO.cfg is reported once
    // and not at every call until the form is unloaded. The form then has only its design captions
    // and defaults.
    s.frmNIVO.loaded = true;
    FormControls& f = s.frmNIVO.controls;
    ApplyNivoDesign(f);

    if (!fileExists(kNivoConfigPath)) {
        s.prompts.message(QStringLiteral("Unable to find ") + kNivoConfigPath);
        return;
    }
    if (!ReadNivoConfig(s)) {
        s.prompts.message(QStringLiteral("Can't read ") + kNivoConfigPath);
        return;
    }
    s.ProjectName = s.Holdcfg[CfgProjectName];
    // The cruise id becomes part of file names, so a value that is no plain file name is not taken
    // over. ExpeditionBox below shows the configured text either way.
    if (isPlainFileName(s.Holdcfg[CfgCruiseId]))
        s.CruiseId = s.Holdcfg[CfgCruiseId];

    TextList titles(kNivoTitles);
    const QString titlesPath = nivoListPath(s, 10);
    // When the name is refused, titles stays blank and the title row is written empty.
    if (!titlesPath.isEmpty())
        ReadListFile(titlesPath, titles, s.prompts);
    const QString initialsPath = nivoListPath(s, 15);
    SampleLog& g = s.frmNIVO.SampleLog;
    LayOutNivoGrid(g);
    for (int c = 0; c < kPartnerCols; ++c)
        g.setText(kTitleRow, c, titles[c]);
    g.setText(kInitialsRow, 1, QStringLiteral("Init."));

    f.setText(ctl::ExpeditionBox, s.Holdcfg[CfgCruiseId]);
    f.setText(ctl::VesselBox, s.Holdcfg[CfgShipName]);
    f.setText(ctl::LegBox, s.Holdcfg[CfgCruiseLeg]);

    LoadDrawerDialog(s, initialsPath);

    for (int i = 2; i <= 6; ++i)
        f.clearItems(indexed(ctl::HeaderCombos, i));
    FillComboFromFile(s, s.ProgramPath + QStringLiteral("CastType.txt"), 2, 0, kForm);
    f.setItems(ctl::nivo::CastNumCombo, {QStringLiteral("1"), QStringLiteral("2"),
                                             QStringLiteral("3")});
    f.setText(ctl::nivo::CastNumCombo, QStringLiteral("1"));
    FillComboFromFile(s, s.ProgramPath + QStringLiteral("NIVOstatus.txt"), 4, 0, kForm);
    FillComboFromFile(s, s.ProgramPath + QStringLiteral("NIVOstatus.txt"), 5, 0, kForm);
    f.setItems(ctl::nivo::StationTypeCombo, {QStringLiteral("1"), QStringLiteral("2"),
                                             QStringLiteral("3"), QStringLiteral("Mod3")});
    f.setText(ctl::nivo::StationTypeCombo, QStringLiteral("1"));

    f.setText(ctl::ProcNumBox, s.NivoCfg[5]);

    // LoadDrawerDialog reads this list only the first time; this call renews the drawer names when
    // the form is loaded again.
    if (!initialsPath.isEmpty())
        LoadNivoInitials(s, initialsPath);
    ShowNivoDepths(s, s.BottleCount);
    g.setCurrent(g.row(), 1);

    // Must come before ReadStationProtocol, which looks the station up by this form's own Line and
    // Sta boxes.
    const FormControls& h = s.header();
    for (const QString* control : {&ctl::DateBox, &ctl::TimeBox, &ctl::LatBox, &ctl::LonBox,
                                   &ctl::LineCombo, &ctl::StaCombo, &ctl::EventNumBox})
        f.setText(*control, h.text(*control));

    ReadStationProtocol(s);
    MirrorProdoMarks(s);
}

// Clearing loaded is what lets the next LoadNivoForm build the form anew. The drawer dialog and
// the settings read from NIVO.cfg are left as they are.
void UnloadNivoForm(Session& s)
{
    FormControls& f = s.frmNIVO.controls;
    for (const QString& control : f.names())
        resetControl(f, control);
    s.frmNIVO.SampleLog.clearAll();
    s.frmNIVO.SampleLog.setCurrent(0, 0);
    s.frmNIVO.loaded = false;
    s.frmNIVO.visible = false;
}

// Names the drawers in file order; lines beyond the last drawer are ignored, and an unreadable
// list leaves the dialog unchanged.
void LoadNivoInitials(Session& s, const QString& path)
{
    QStringList lines;
    if (!readListLines(path, lines))
        return;
    FormControls& d = s.frmNIVOInitials.controls;
    const int k = qMin(int(lines.size()), ctl::initials::kPartnerDrawers);
    for (int i = 0; i < k; ++i)
        d.setText(indexed(ctl::initials::DrawerChecks, i), lines[i]);
    // A list of up to eight lines hides the drawers it does not name: six lines name drawers 0 to
    // 5 and hide those from 6 on. A longer list hides none.
    if (lines.size() <= 8)
        for (int i = k; i < ctl::initials::kPartnerDrawers; ++i)
            d.setVisible(indexed(ctl::initials::DrawerChecks, i), false);
}

// Skips the first line and applies each later one whose line and station match as numbers, so
// 93.30 matches 93.3. The search does not stop at a match: with duplicates, the later line wins
// wherever its fields are recognised. A blank or unknown field leaves its option unchanged.
void ReadStationProtocol(Session& s)
{
    const QString path = s.ProgramPath + QStringLiteral("NIVOStaProtocol.txt");
    if (!fileExists(path))
        return;
    const auto lines = readLines(path);
    if (!lines)
        return;
    FormControls& f = s.frmNIVO.controls;
    const double line = numericValue(f.text(ctl::LineCombo));
    const double station = numericValue(f.text(ctl::StaCombo));
    // Fields 1..7; a line with more fields keeps the first seven.
    TextList fields(kProtocolFields + 1);
    for (qsizetype i = 1; i < lines->size(); ++i) {
        // Without this a short line would keep the last fields of the line before it.
        fields.clear();
        int index = 1;
        SplitCsvNoSpaces(lines->at(i), fields, index);
        if (numericValue(fields[1]) != line || numericValue(fields[2]) != station)
            continue;

        // The order decides when a text holds two of the words: "NIVO Full" selects Full Profile,
        // not NIVO Depth.
        const QString toc = upper(fields[3]);
        if (toc.contains(QLatin1String("NORMAL")))
            f.selectOption(ctl::nivo::TocOptions, 1, 3);
        else if (toc.contains(QLatin1String("FULL")))
            f.selectOption(ctl::nivo::TocOptions, 2, 3);
        else if (toc.contains(QLatin1String("NIVO")))
            f.selectOption(ctl::nivo::TocOptions, 0, 3);

        const QString cast = upper(fields[4]);
        if (cast.contains(QLatin1String("SCCOOS"))) {
            f.selectOption(ctl::nivo::CastTypeOptions, 0, 3);
            // Field 7 is read for SCCOOS casts only; for the other types the box keeps its text.
            f.setText(ctl::nivo::SccoosCastBox, fields[7]);
        } else if (cast.contains(QLatin1String("CARDINAL"))) {
            f.selectOption(ctl::nivo::CastTypeOptions, 1, 3);
        } else if (cast.contains(QLatin1String("ROS"))) {
            f.selectOption(ctl::nivo::CastTypeOptions, 2, 3);
        }

        // NO is tested before WEA and TIME, so "No time" selects No, while "Cancelled-Time"
        // contains no NO and reaches the last branch.
        const QString prpoos = upper(fields[5]);
        if (prpoos.contains(QLatin1String("YES")))
            f.selectOption(ctl::nivo::PrpoosOptions, 0, 4);
        else if (prpoos.contains(QLatin1String("NO")))
            f.selectOption(ctl::nivo::PrpoosOptions, 1, 4);
        else if (prpoos.contains(QLatin1String("WEA")))
            f.selectOption(ctl::nivo::PrpoosOptions, 2, 4);
        else if (prpoos.contains(QLatin1String("TIME")))
            f.selectOption(ctl::nivo::PrpoosOptions, 3, 4);

        const QString lugols = upper(fields[6]);
        if (lugols.contains(QLatin1String("YES")))
            f.selectOption(ctl::nivo::LugolsOptions, 0, 2);
        else if (lugols.contains(QLatin1String("NO")))
            f.selectOption(ctl::nivo::LugolsOptions, 1, 2);
    }
}

// Any text in the main grid's Prodo column becomes an X in partner column 11. An empty cell clears
// an earlier X, so this can be run again after the marks change.
void MirrorProdoMarks(Session& s)
{
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r)
        s.frmNIVO.SampleLog.setText(r, 11, s.grid().text(r, ColProdo).isEmpty() ? QString()
                                                                          : QStringLiteral("X"));
}

}  // namespace skev
