#include "app/MenuCommands.h"

#include "app/FormLoad.h"
#include "app/SampFormDesign.h"

#include "dialogs/EditCfg.h"
#include "export/SaveCommands.h"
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

}  // namespace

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
    if (!SaveBeforeChanging(s))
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

void RestartMainWindow(Session& s)
{
    UnloadNivoForm(s);
    s.frmStaList.hide();
    SetSampFormDesign(s);
    s.grid().clearAll();
    if (FormLoad(s))
        FormLoadShown(s);
}

}  // namespace skev
