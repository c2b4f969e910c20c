/*
 * Puts the form's texts in its store and ends the dialog on OK or CANCEL, leaving the filling
 * itself to the first-flask functions.
 */
#include "dialogs/ChangeColsLogic.h"

#include "session/Session.h"
#include "stationlog/FirstFlask.h"

namespace skev {

void frmChangeCols_Design(Session& s)
{
    FormControls& f = s.frmChangeCols.controls;
    f.setTextIfUnset(ctl::Caption, QStringLiteral("Change Sample Entry"));
    f.setTextIfUnset(ctl::OkButton, QStringLiteral("OK"));
    f.setTextIfUnset(ctl::CancelButton, QStringLiteral("CANCEL"));
}

void frmChangeCols_OkClicked(Session& s)
{
    // No result of the fill is checked: the log counts as unsaved and the form closes whatever it
    // did.
    frmChangeCols_OK(s);
    s.LogSaved = false;
    s.frmChangeCols.hide();
}

void frmChangeCols_CancelClicked(Session& s)
{
    frmChangeCols_Cancel(s);
    s.frmChangeCols.hide();
}

}  // namespace skev
