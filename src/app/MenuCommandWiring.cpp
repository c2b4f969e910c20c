/*
 * Joins the menu actions to the command functions, which know nothing of widgets, and fills the
 * session's callbacks for the services that do need the window: its printout and its restart.
 * Commands reach the station list and configuration editor only through their session stores; the
 * real dialogs come from the factories registered here.
 */
#include "app/MenuCommandWiring.h"

#include "app/FormOnDemand.h"
#include "app/MenuCommands.h"
#include "app/SampFormWindow.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/EditCfgDialog.h"
#include "dialogs/StaListDialog.h"
#include "platform/Printer.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QAction>
#include <QImage>
#include <QPointer>

namespace skev {

namespace {

template <typename F>
void onMenu(SampFormWindow* w, Session& s, const QString& name, F run)
{
    // An action missing from the window is skipped without a word, so a mistyped item name shows
    // up only as a menu entry that does nothing.
    if (QAction* a = w->menuAction(name))
        connectCommand(a, &QAction::triggered, w, s, std::move(run));
}

}  // namespace

void WireMenuCommands(SampFormWindow& window, Session& s)
{
    SampFormWindow* w = &window;
    // The session keeps this callback and may call it after the window is gone; the QPointer then
    // reads null and the text returned is shown as a printer error by the print commands.
    QPointer<SampFormWindow> alive(w);
    s.printWindow = [alive](bool landscape) -> QString {
        if (!alive)
            return QStringLiteral("The sample log window is closed");
        return printImage(alive->printImage(), landscape ? PageOrientation::Landscape
                                                         : PageOrientation::Portrait);
    };
    s.restartMainWindow = [&s] { return RestartMainWindow(s); };

    // Windows of their own, not children of the main window: their controls share names with
    // the header's ("Text1(1)", "Command1(0)"), which are looked up by name under the window.
    // Still, the program ends with the main window, whichever of them is open.
    const auto ownWindow = [w](QWidget* dialog) {
        dialog->setAttribute(Qt::WA_QuitOnClose, false);
        // The dialog is also the context object: if it is deleted first, the connection goes with
        // it and the window's end cannot delete it twice.
        QObject::connect(w, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    };
    BuildWhenShown(s.frmStaList, w, [&s, ownWindow] { ownWindow(new StaListDialog(s)); });
    BuildWhenShown(s.frmEditCfg, w, [&s, ownWindow] { ownWindow(new EditCfgDialog(s)); });

    onMenu(w, s, ctl::PrintPortraitItem, [&s] { mnuPrint_Click(s); });
    onMenu(w, s, ctl::PrintLandscapeItem, [&s] { mnuLandscape_Click(s); });
    onMenu(w, s, ctl::LoadBackupItem, [&s] { mnuLoadBackup_Click(s); });
    onMenu(w, s, ctl::EditCfgItem, [&s] { mnuEditCfg_Click(s); });
    onMenu(w, s, ctl::HelpHtmlItem, [&s] { mnuhtml_Click(s); });
    onMenu(w, s, ctl::StaListCommand, [&s] { mnuDisplay_Click(s); });
    onMenu(w, s, ctl::CreateLogCommand, [&s] { createlog_Click(s); });
    onMenu(w, s, ctl::AboutItem, [w, &s] {
        auto* about = new AboutDialog(s.prompts, w);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->show();
    });
}

}  // namespace skev
