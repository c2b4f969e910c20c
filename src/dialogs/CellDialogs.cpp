/*
 * Cancels the open ones among five cell dialogs by walking a table that pairs each form store with
 * its own cancel function.
 */
#include "dialogs/CellDialogs.h"

#include "dialogs/BottleOptLogic.h"
#include "dialogs/ChangeColsLogic.h"
#include "dialogs/CommentsLogic.h"
#include "dialogs/DicPhDialogLogic.h"
#include "dialogs/InitialsLogic.h"
#include "session/Session.h"

namespace skev {

void CancelCellDialogs(Session& s)
{
    const struct {
        Form& form;
        void (*cancel)(Session&);
    } dialogs[] = {
        {s.frmBottleOpt, &frmBottleOpt_Cancel},
        {s.frmAddDICpH, &frmAddDICpH_Cancel},
        {s.frmComments, &frmComments_Cancel},
        {s.frmInitials, &frmInitials_Cancel},
        {s.frmChangeCols, &frmChangeCols_CancelClicked},
    };
    // A form that is not visible is skipped, so its cancel function does not run for a closed
    // dialog.
    for (const auto& d : dialogs)
        if (d.form.visible)
            d.cancel(s);
}

}  // namespace skev
