#include "app/FormLoad.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "dialogs/StaList.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Captions.h"
#include "session/ComboLists.h"
#include "session/Config.h"
#include "session/ListFiles.h"
#include "session/Session.h"
#include "stationlog/BaseLogFile.h"
#include "stationlog/NivoForm.h"
#include "stationlog/SlogReader.h"
#include "stationlog/StartStation.h"
#include "stationlog/VesselTable.h"

namespace skev {

namespace {

const QString kDesignCaption = QStringLiteral("SKEV Sample Log  ");

// A newcomer without a configuration is told where its drive is on this machine, so where it
// goes.
QString whereTheDriveIs(const QString& path)
{
    const QString folder = driveFolder(path.at(0));
    if (folder.isEmpty())
        return {};
    return QStringLiteral("\n\n") + path.left(2) + QStringLiteral(" is the folder ") + folder
        + QStringLiteral(" (SKEV_DRIVES maps drive letters to folders)");
}

void ClearStartFlags(Session& s)
{
    s.BaseFileFound = s.NavFileFound = s.BaseLogLoaded = s.O2CaseChosen = false;
    s.CreatedBottles = 0;
}

// The initials dialog as designed: 34 boxes, the last 14 hidden.
void LoadInitialsDialog(Session& s)
{
    FormControls& f = s.frmInitials.controls;
    for (int i = 0; i < ctl::initials::kCrewDrawers; ++i) {
        const QString box = indexed(ctl::initials::DrawerChecks, i);
        f.setVisible(box, i < 20);
        f.setChecked(box, false);
    }
    s.frmInitials.loaded = true;
}

void LayOutGrid(Session& s)
{
    SampleLog& g = s.grid();
    LayOutSampleGrid(g);
    for (int c = 0; c < kSampleCols; ++c)
        g.setText(kTitleRow, c, s.ColTitles[c]);
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r) {
        g.setText(r, ColNiskin, QString());
        g.setText(r, ColSample, QString());
    }
    g.setText(kInitialsRow, ColSample, QStringLiteral("Init."));
}

void FillCombos(Session& s)
{
    FormControls& h = s.header();
    for (int i = 0; i <= 6; ++i)
        h.clearItems(indexed(ctl::HeaderCombos, i));
    const QString& p = s.ProgramPath;
    const QString sampleForm = QStringLiteral("SAMPLE");
    FillComboFromFile(s, p + QStringLiteral("Lines.txt"), 0, 0, sampleForm);
    QString line = trimBlanks(h.text(ctl::LineCombo));
    line.remove(QLatin1Char('.'));
    if (isPlainFileName(QStringLiteral("Line") + line + QStringLiteral(".txt")))
        FillComboFromFile(s, p + QStringLiteral("Line") + line + QStringLiteral(".txt"), 1, 0, sampleForm);
    FillComboFromFile(s, p + QStringLiteral("CastType.txt"), 2, 0, sampleForm);
    h.setItems(ctl::TypeCombo, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    h.setText(ctl::TypeCombo, QStringLiteral("1"));
    FillComboFromFile(s, p + QStringLiteral("O2Cases.txt"), 4, 0, sampleForm);
    FillComboFromFile(s, p + QStringLiteral("SaltCases.txt"), 5, 0, sampleForm);
    h.setText(ctl::O2CaseCombo, QStringLiteral("1A"));
    FillComboFromFile(s, p + QStringLiteral("NutRacks.txt"), 6, 0, sampleForm);
}

void ReadLookupLists(Session& s)
{
    const QString titles = ConfigFileName(s, CfgColTitlesFile);
    if (!titles.isEmpty())
        ReadListFile(s.ProgramPath + titles, s.ColTitles, s.prompts);
    // Lines 11 to 15 are only checked for presence: the lists are read by their own names.
    for (int line = CfgCastTypeFile; line <= CfgInitialsFile; ++line) {
        const QString name = ConfigFileName(s, line);
        if (name.isEmpty())
            continue;
        TextList scratch(1000);
        ReadListFile(s.ProgramPath + name, scratch, s.prompts);
    }
}

// The station of line 5 (or its saved log, or the one before it) at start-up. The partner form
// is loaded before a saved log is read into it, and after a base log, whose depths it takes.
void LoadStartStation(Session& s)
{
    ReadStartAtDepth(s);
    s.SlogPath = s.LogsPath + s.CruiseId + s.Cast3 + QStringLiteral("SLog.csv");
    if (!fileExists(s.SlogPath))
        s.SlogPath = s.LogsPath + s.CruiseId + s.PrevCast3 + QStringLiteral("SLog.csv");
    if (fileExists(s.SlogPath)) {
        LoadNivoForm(s);
        if (LoadStartSlog(s))
            return;
        // The saved log is there but cannot be read (the reader said so). An empty grid that
        // F2 could save would replace it: the station shows as one without a saved log when
        // its base log is there, else the empty grid stands as saved, so nothing overwrites the
        // file until it reads again.
        UnloadNivoForm(s);
        if (!fileExists(baseLogReadPath(s))) {
            LoadNivoForm(s);
            s.LogSaved = true;
            s.setStatus(QStringLiteral("Cant find ") + s.SlogPath);
            return;
        }
    }
    LoadStartBaseLog(s);
    LoadNivoForm(s);
    const FormControls& h = s.header();
    s.frmNIVO.controls.setText(ctl::Caption,
                               h.text(ctl::ExpeditionBox) + QStringLiteral("    Sta ")
                                   + h.text(ctl::LineCombo) + QStringLiteral("  ")
                                   + h.text(ctl::StaCombo));
}

}  // namespace

QString VersionText()
{
    return QStringLiteral("v%1.%2.%3")
        .arg(SKEV_VERSION_MAJOR)
        .arg(SKEV_VERSION_MINOR, 2, 10, QLatin1Char('0'))
        .arg(SKEV_VERSION_PATCH, 2, 10, QLatin1Char('0'));
}

void ReadInitialsFile(Session& s, const QString& path)
{
    FormControls& f = s.frmInitials.controls;
    int k = 0;
    QStringList lines;
    if (readListLines(path, lines)) {
        for (const QString& line : lines) {
            if (k >= 33)
                return;  // a full list: the file is done with and no box is hidden
            f.setText(indexed(ctl::initials::DrawerChecks, k++), line);
        }
    }
    for (int i = k; i < ctl::initials::kCrewDrawers; ++i)
        f.setVisible(indexed(ctl::initials::DrawerChecks, i), false);
}

void mnuHighlights_Click(Session& s)
{
    SampleLog& g = s.grid();
    const int savedRow = g.row(), savedCol = g.col();
    FormControls& h = s.header();
    const bool wasChecked = h.isChecked(ctl::HighlightsItem);
    h.setChecked(ctl::HighlightsItem, !wasChecked);
    const quint32 rowColour = wasChecked ? colour::Plain : colour::EvenRow;
    for (int r = 2; r <= kLastBottleRow; r += 2)
        for (int c = 0; c < kSampleCols; ++c) {
            const bool filledChl = c == ColChl && !g.text(r, c).isEmpty();
            g.setColour(r, c, filledChl ? colour::ChlFilled : rowColour);
        }
    g.setCurrent(savedRow, savedCol);
}

bool FormLoad(Session& s)
{
    PathLookupScope paths;  // the folders are read once for the whole start-up
    FormControls& h = s.header();
    ClearStartFlags(s);
    s.HelpFile = QStringLiteral("SKEV2012.chm>hwindow");
    s.setStatus(VersionText(), 5);
    s.setStatus(QStringLiteral("F1 for Help  F2 to Save  F3 Recover "), 2);
    s.NoAtDepthEvent = s.LogSaved = s.SlogFound = s.O2TripOrder = s.CreateLogMode = false;

    if (!ReadConfigFile(kConfigPath, s.Holdcfg)) {
        s.prompts.message(QStringLiteral("Unable to find ") + kConfigPath
                          + whereTheDriveIs(kConfigPath));
        return false;
    }
    if (!ConfigIsComplete(s, kConfigPath))
        return false;
    s.ShipIsFirstVessel = s.SaveFormOnly = s.LogSaved = s.CsvWritten = false;
    if (!DeriveConfigValues(s))
        return false;
    s.ShipIsFirstVessel = upper(s.ShipName).contains(vesselTable().first().matchKey);

    ReadLookupLists(s);
    s.AtDepthFile = s.AtDepthPath + s.CruiseId + QStringLiteral("CTDATDEPTH.csv");
    h.setText(ctl::Caption, s.ProjectName + QLatin1Char(' ') + s.CruiseId
                                             + QStringLiteral(": ") + kDesignCaption);
    LayOutGrid(s);
    h.setText(ctl::ExpeditionBox,
              s.Holdcfg[CfgProjectName] + QLatin1Char(' ') + s.Holdcfg[CfgCruiseId]);
    h.setText(ctl::VesselBox, s.Holdcfg[CfgShipName]);
    h.setText(ctl::LegBox, s.Holdcfg[CfgCruiseLeg]);
    LoadInitialsDialog(s);
    FillCombos(s);

    h.setText(ctl::ProcNumBox, s.Holdcfg[CfgNextStation]);
    const double procValue = numericValue(s.Holdcfg[CfgNextStation]);
    if (procValue > 0)
        h.setText(ctl::ProcNumBox, formatNumber(s.ProcNum, QStringLiteral("000")));
    h.setEnabled(ctl::BackButton, procValue > 1);

    const QString initials = ConfigFileName(s, CfgInitialsFile);
    if (!initials.isEmpty() && fileExists(s.ProgramPath + initials))
        ReadInitialsFile(s, s.ProgramPath + initials);
    else if (fileExists(s.ProgramPath + QStringLiteral("Watch.txt")))
        ReadInitialsFile(s, s.ProgramPath + QStringLiteral("Watch.txt"));

    const double cast = numericValue(s.Cast3);
    s.PrevCast3 = cast > 1 ? padded(formatNumber(cast - 1, QStringLiteral("0")), 3,
                                    QStringLiteral("L"), QStringLiteral("0"))
                           : QStringLiteral("001");
    if (cast > 0)
        LoadStartStation(s);
    else
        LoadNivoForm(s);  // the partner columns are saved with every station, so they exist
    // A saved log read at start-up may be the station before line 5's.
    h.setEnabled(ctl::BackButton, numericValue(h.text(ctl::ProcNumBox)) > 1);
    return true;
}

void FormLoadShown(Session& s)
{
    SampleLog& g = s.grid();
    FormControls& h = s.header();
    if (h.isChecked(ctl::HighlightsItem)) {
        for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r) {
            const bool even = r % 2 == 0;
            for (int c = 0; c < kSampleCols; ++c) {
                if (!even && c != ColProdo)
                    continue;
                if (c == ColProdo) {
                    if (g.text(r, c).contains(QStringLiteral("ABC")))
                        g.setColour(r, c, colour::Prodo);
                    else if (even)
                        g.setColour(r, c, colour::EvenRow);
                } else if (c == ColDicPh) {
                    if (g.colour(r, c) == 0)
                        g.setColour(r, c, colour::EvenRow);
                } else {
                    g.setColour(r, c, colour::EvenRow);
                }
            }
        }
    }
    SetStationCaptions(s);
    g.setCurrent(kFirstBottleRow, ColO2T);
    g.setToolTip(QStringLiteral("Double-click the surface bottle O2 Temp cell to enter O2 Temps "
                                "surface to deep (recommended)."));
    h.setChecked(ctl::Btl12Item, numericValue(s.Holdcfg[CfgBottleSampling]) == 12);
    LoadStaList(s);  // the reference station table, loaded hidden
    if (s.CreateLogMode)
        s.frmCreateLog.show();  // no base log: the crew builds the station's log by hand
}

}  // namespace skev
