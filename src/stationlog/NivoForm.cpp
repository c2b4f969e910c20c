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
constexpr int kDrawerBoxes = 10;
constexpr int kProtocolFields = 7;

const QString kForm = QStringLiteral("NIVO");

QString name(const char* base, int index)
{
    return indexed(QLatin1String(base), index);
}

// The header as the form was designed: the option groups with their captions and defaults.
void ApplyNivoDesign(FormControls& f)
{
    const char* castTypes[] = {"SCCOOS", "CARDINAL", "ROS"};
    for (int i = 0; i < 3; ++i)
        f.setText(name("Option3", i), QLatin1String(castTypes[i]));
    f.selectOption(QStringLiteral("Option3"), 2, 3);
    f.setText(QStringLiteral("Text2"), QStringLiteral("1"));

    const char* toc[] = {"NIVO Depth", "Normal Line", "Full Profile"};
    const char* tocTips[] = {"Sample NIVO Standard Depths", "Follow Map Guideline",
                             "Sample All Bottles"};
    for (int i = 0; i < 3; ++i) {
        f.setText(name("Option1", i), QLatin1String(toc[i]));
        f.setToolTip(name("Option1", i), QLatin1String(tocTips[i]));
    }
    f.selectOption(QStringLiteral("Option1"), 0, 3);

    const char* prpoos[] = {"Yes", "No", "Cancelled-Wea", "Cancelled-Time"};
    for (int i = 0; i < 4; ++i)
        f.setText(name("Option2", i), QLatin1String(prpoos[i]));
    f.selectOption(QStringLiteral("Option2"), 1, 4);
    f.setText(QStringLiteral("Text5"), QString());

    f.setText(name("Option4", 0), QStringLiteral("Yes"));
    f.setText(name("Option4", 1), QStringLiteral("No"));
    f.selectOption(QStringLiteral("Option4"), 0, 2);
    f.setText(QStringLiteral("Text3"), QString());
    f.setText(QStringLiteral("Text4"), QString());
}

// NIVO.cfg's non-blank lines, trimmed, at 1..25; further lines do not fit and are left out.
bool ReadNivoConfig(Session& s)
{
    const auto lines = readLines(kNivoConfigPath);
    if (!lines)
        return false;
    s.NivoCfg.clear();
    int n = 0;
    for (const QString& line : *lines) {
        const QString value = trimBlanks(line);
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

void LoadDrawerDialog(Session& s, const QString& initialsPath)
{
    if (s.frmNIVOInitials.loaded)
        return;
    FormControls& d = s.frmNIVOInitials.controls;
    d.setText(QStringLiteral("Caption"), QStringLiteral("NIVO Sample Drawers"));
    for (int i = 0; i < kDrawerBoxes; ++i)
        d.setVisible(name("Check1", i), true);
    s.frmNIVOInitials.loaded = true;
    if (!initialsPath.isEmpty())
        LoadNivoInitials(s, initialsPath);
}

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
    if (isPlainFileName(s.Holdcfg[CfgCruiseId]))
        s.CruiseId = s.Holdcfg[CfgCruiseId];

    TextList titles(kNivoTitles);
    const QString titlesPath = nivoListPath(s, 10);
    if (!titlesPath.isEmpty())
        ReadListFile(titlesPath, titles, s.prompts);
    const QString initialsPath = nivoListPath(s, 15);
    SampleLog& g = s.frmNIVO.SampleLog;
    LayOutNivoGrid(g);
    for (int c = 0; c < kPartnerCols; ++c)
        g.setText(kTitleRow, c, titles[c]);
    g.setText(kInitialsRow, 1, QStringLiteral("Init."));

    f.setText(QStringLiteral("Text1(1)"), s.Holdcfg[CfgCruiseId]);
    f.setText(QStringLiteral("Text1(2)"), s.Holdcfg[CfgShipName]);
    f.setText(QStringLiteral("Text1(3)"), s.Holdcfg[CfgCruiseLeg]);

    LoadDrawerDialog(s, initialsPath);

    for (int i = 2; i <= 6; ++i)
        f.clearItems(name("Combo1", i));
    FillComboFromFile(s, s.ProgramPath + QStringLiteral("CastType.txt"), 2, 0, kForm);
    f.setItems(QStringLiteral("Combo1(3)"), {QStringLiteral("1"), QStringLiteral("2"),
                                             QStringLiteral("3")});
    f.setText(QStringLiteral("Combo1(3)"), QStringLiteral("1"));
    FillComboFromFile(s, s.ProgramPath + QStringLiteral("NIVOstatus.txt"), 4, 0, kForm);
    FillComboFromFile(s, s.ProgramPath + QStringLiteral("NIVOstatus.txt"), 5, 0, kForm);
    f.setItems(QStringLiteral("Combo1(6)"), {QStringLiteral("1"), QStringLiteral("2"),
                                             QStringLiteral("3"), QStringLiteral("Mod3")});
    f.setText(QStringLiteral("Combo1(6)"), QStringLiteral("1"));

    f.setText(QStringLiteral("Text1(0)"), s.NivoCfg[5]);

    if (!initialsPath.isEmpty())
        LoadNivoInitials(s, initialsPath);
    ShowNivoDepths(s, s.BottleCount);
    g.setCurrent(g.row(), 1);

    const FormControls& h = s.header();
    for (const char* control :
         {"Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)", "Combo1(0)", "Combo1(1)", "Text1(9)"})
        f.setText(QLatin1String(control), h.text(QLatin1String(control)));

    ReadStationProtocol(s);
    MirrorProdoMarks(s);
}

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

void LoadNivoInitials(Session& s, const QString& path)
{
    QStringList lines;
    if (!readListLines(path, lines))
        return;
    FormControls& d = s.frmNIVOInitials.controls;
    const int k = qMin(int(lines.size()), kDrawerBoxes);
    for (int i = 0; i < k; ++i)
        d.setText(name("Check1", i), lines[i]);
    if (lines.size() <= 8)
        for (int i = k; i < kDrawerBoxes; ++i)
            d.setVisible(name("Check1", i), false);
}

void ReadStationProtocol(Session& s)
{
    const QString path = s.ProgramPath + QStringLiteral("NIVOStaProtocol.txt");
    if (!fileExists(path))
        return;
    const auto lines = readLines(path);
    if (!lines)
        return;
    FormControls& f = s.frmNIVO.controls;
    const double line = numericValue(f.text(QStringLiteral("Combo1(0)")));
    const double station = numericValue(f.text(QStringLiteral("Combo1(1)")));
    // Fields 1..7; a line with more fields keeps the first seven.
    TextList fields(kProtocolFields + 1);
    for (qsizetype i = 1; i < lines->size(); ++i) {
        fields.clear();
        int index = 1;
        SplitCsvNoSpaces(lines->at(i), fields, index);
        if (numericValue(fields[1]) != line || numericValue(fields[2]) != station)
            continue;

        const QString toc = upper(fields[3]);
        if (toc.contains(QLatin1String("NORMAL")))
            f.selectOption(QStringLiteral("Option1"), 1, 3);
        else if (toc.contains(QLatin1String("FULL")))
            f.selectOption(QStringLiteral("Option1"), 2, 3);
        else if (toc.contains(QLatin1String("NIVO")))
            f.selectOption(QStringLiteral("Option1"), 0, 3);

        const QString cast = upper(fields[4]);
        if (cast.contains(QLatin1String("SCCOOS"))) {
            f.selectOption(QStringLiteral("Option3"), 0, 3);
            f.setText(QStringLiteral("Text2"), fields[7]);
        } else if (cast.contains(QLatin1String("CARDINAL"))) {
            f.selectOption(QStringLiteral("Option3"), 1, 3);
        } else if (cast.contains(QLatin1String("ROS"))) {
            f.selectOption(QStringLiteral("Option3"), 2, 3);
        }

        const QString prpoos = upper(fields[5]);
        if (prpoos.contains(QLatin1String("YES")))
            f.selectOption(QStringLiteral("Option2"), 0, 4);
        else if (prpoos.contains(QLatin1String("NO")))
            f.selectOption(QStringLiteral("Option2"), 1, 4);
        else if (prpoos.contains(QLatin1String("WEA")))
            f.selectOption(QStringLiteral("Option2"), 2, 4);
        else if (prpoos.contains(QLatin1String("TIME")))
            f.selectOption(QStringLiteral("Option2"), 3, 4);

        const QString lugols = upper(fields[6]);
        if (lugols.contains(QLatin1String("YES")))
            f.selectOption(QStringLiteral("Option4"), 0, 2);
        else if (lugols.contains(QLatin1String("NO")))
            f.selectOption(QStringLiteral("Option4"), 1, 2);
    }
}

void MirrorProdoMarks(Session& s)
{
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r)
        s.frmNIVO.SampleLog.setText(r, 11, s.grid().text(r, ColProdo).isEmpty() ? QString()
                                                                          : QStringLiteral("X"));
}

}  // namespace skev
