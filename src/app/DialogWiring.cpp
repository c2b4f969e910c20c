/*
 * Runs the design step of three forms at once, then registers all five dialogs so that each window
 * is constructed only when its form first changes while shown.
 */
#include "app/DialogWiring.h"

#include "app/FormOnDemand.h"
#include "dialogs/BottleOptDialog.h"
#include "dialogs/ChangeColsDialog.h"
#include "dialogs/ChangeColsLogic.h"
#include "dialogs/CommentsDialog.h"
#include "dialogs/CommentsLogic.h"
#include "dialogs/DicPhDialog.h"
#include "dialogs/InitialsDialog.h"
#include "dialogs/InitialsLogic.h"
#include "session/Session.h"

#include <QWidget>

namespace skev {

void WireDialogs(QWidget& mainWindow, Session& s)
{
    // These come before the registrations, so no store change made here can construct a window.
    frmComments_Design(s);
    frmInitials_Design(s);
    frmChangeCols_Design(s);
    QWidget* w = &mainWindow;
    // The lambda holds s by reference, so the session must outlive the main window, whose
    // destruction drops the pending connection.
    BuildWhenShown(s.frmBottleOpt, w, [&s, w] { new BottleOptDialog(s, w); });
    BuildWhenShown(s.frmAddDICpH, w, [&s, w] { new DicPhDialog(s, w); });
    BuildWhenShown(s.frmComments, w, [&s, w] { new CommentsDialog(s, w); });
    BuildWhenShown(s.frmInitials, w, [&s, w] { new InitialsDialog(s, w); });
    BuildWhenShown(s.frmChangeCols, w, [&s, w] { new ChangeColsDialog(s, w); });
}

}  // namespace skev
