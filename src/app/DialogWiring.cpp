#include "app/DialogWiring.h"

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
    frmComments_Design(s);
    frmInitials_Design(s);
    frmChangeCols_Design(s);
    new BottleOptDialog(s, &mainWindow);
    new DicPhDialog(s, &mainWindow);
    new CommentsDialog(s, &mainWindow);
    new InitialsDialog(s, &mainWindow);
    new ChangeColsDialog(s, &mainWindow);
}

}  // namespace skev
