#include "app/MenuCommands.h"

#include "app/FormLoad.h"
#include "app/LeaveStation.h"
#include "app/SampFormDesign.h"

#include "dialogs/EditCfg.h"
#include "export/CsvCommands.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "session/Config.h"
#include "session/Session.h"
#include "session/StationOnScreen.h"
#include "session/StationStamps.h"
#include "stationlog/BaseLogDisplay.h"
#include "stationlog/BaseLogReader.h"
#include "stationlog/NivoForm.h"
#include "stationlog/SlogReader.h"
#include "session/StationKey.h"

namespace skev {

namespace {

void printFromMenu(Session& s, bool landscape)
{
    if (!s.printWindow)
        return;
    const QString error = s.printWindow(landscape);
    if (!error.isEmpty())
        s.prompts.ask(error, QStringLiteral("Printer error"), Buttons::Ok, Icon::Critical);
}

// A saved or insurance log the crew picks replaces the station on screen; one that cannot be
// read puts it back.
void loadChosenLog(Session& s, const QString& pattern, const QString& mode)
{
    const std::optional<QString> chosen = s.prompts.openFile(s.DataPath, pattern);
    // A cancelled dialog loads nothing, even when an earlier load left a file name behind.
    if (!chosen || chosen->isEmpty())
        return;
    if (!LeaveStation(s, LeaveQuestion::SaveBeforeChanging))
        return;
    const StationOnScreen onScreen(s);
    s.SlogPath = *chosen;
    s.LoadMode = mode;
    if (!LoadSlogFile(s, s.SlogPath))
        onScreen.restore(s);
}

}  // namespace

void mnuload_Click(Session& s)
{
    loadChosenLog(s, QStringLiteral("*.log"), QStringLiteral("SLOG"));
}

void mnuLoadILog_Click(Session& s)
{
    loadChosenLog(s, QStringLiteral("*I.csv"), QStringLiteral("ILOG"));
}

void mnuPrint_Click(Session& s)
{
    printFromMenu(s, false);
}

void mnuLandscape_Click(Session& s)
{
    printFromMenu(s, true);
}

void PrintSampleLog(Session& s)
{
    if (s.printWindow)
        s.printWindow(false);  // the save goes on whatever the printer says
}

void mnuhtml_Click(Session& s)
{
    if (!openHelpPage(kHelpPage))
        s.prompts.message(QStringLiteral("Cant find ") + kHelpPage);
}

QString stationKeyOfLog(const QString& path)
{
    const QString name = fileNameOf(path);
    const int dot = name.indexOf(QLatin1String(".LOG"), 0, Qt::CaseInsensitive);
    if (dot < 3)
        return QString();
    const QString key = name.mid(dot - 3, 3);
    for (const QChar c : key)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    return key;
}

void mnuLoadBackup_Click(Session& s)
{
    const std::optional<QString> chosen = s.prompts.openFile(s.LogsPath, QStringLiteral("*.log"));
    if (!chosen || chosen->isEmpty())
        return;
    const QString path = *chosen;
    // The key names the station's files: only three digits may become it, and a log without
    // them would show under the number of the station it replaces.
    const QString key = stationKeyOfLog(path);
    if (key.isEmpty()) {
        s.prompts.ask(path + QStringLiteral(" is not a base log: its name must end in the three "
                                            "digits of the station and .log"),
                      QStringLiteral("Load CTDBackup Log"),
                      Buttons::Ok, Icon::Warning);
        return;
    }
    // Another station is about to replace the one on screen.
    if (!LeaveStation(s, LeaveQuestion::SaveBeforeChanging))
        return;
    const StationOnScreen onScreen(s);
    ClearGrids(s);
    ClearStationData(s);
    ClearStationStamps(s);
    s.LoadMode = QStringLiteral("LOG");
    FormControls& h = s.header();
    if (!LoadBackupLog(s, path)) {
        onScreen.restore(s);  // a log that cannot be read replaces nothing
        return;
    }
    UnloadNivoForm(s);
    ShowBaseLog(s, s.BottleCount);
    LoadNivoForm(s);
    h.setText(ctl::NextButton, QStringLiteral("NEXT"));
    h.setEnabled(ctl::SaveButton, true);
    const QString base = s.Holdcfg[CfgProjectName] + QLatin1Char(' ') + s.StaInfo[1]
                         + QStringLiteral(": Sta ") + s.StaInfo[3] + QLatin1Char(' ') + s.StaInfo[4];
    h.setText(ctl::Caption, base + QStringLiteral(" Sample Log"));
    s.frmNIVO.controls.setText(ctl::Caption, base + QStringLiteral(" NIVO Sample Log"));

    setStationKey(s, StationKey{key.toInt(), key});
    h.setText(ctl::ProcNumBox, key);
    s.LogSaved = false;  // a base log just read is not saved yet
}

int mnuRegen_Click(Session& s, RegenProgress* progress)
{
    if (s.prompts.ask(QStringLiteral("The will regenerate ALL the sta.csvs & casts.csv entries! "
                                     "You Sure? Y/N"),
                      QStringLiteral("Do you want to overwrite all the sta.csvs & casts.csv?"),
                      Buttons::YesNo, Icon::Critical)
        != Answer::Yes)
        return 0;
    if (!LeaveStation(s, LeaveQuestion::SaveBeforeChanging))
        return 0;
    return RegenStationCsvs(s, progress);
}

void createlog_Click(Session& s)
{
    s.CreateLogMode = true;
    s.frmCreateLog.show();
}

void mnuDisplay_Click(Session& s)
{
    s.frmStaList.show();
}

void mnuEditCfg_Click(Session& s)
{
    if (!s.frmEditCfg.loaded)
        EditCfg_FormLoad(s);
    s.frmEditCfg.show();
}

bool RestartMainWindow(Session& s)
{
    if (!LeaveStation(s, LeaveQuestion::SaveBeforeChanging))
        return false;
    UnloadNivoForm(s);
    s.frmStaList.hide();
    SetSampFormDesign(s);
    s.grid().clearAll();
    if (FormLoad(s))
        FormLoadShown(s);
    return true;
}

}  // namespace skev
