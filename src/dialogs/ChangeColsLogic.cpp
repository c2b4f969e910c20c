#include "dialogs/ChangeColsLogic.h"

#include "session/Session.h"
#include "stationlog/FirstFlask.h"

namespace skev {

void frmChangeCols_Design(Session& s)
{
    FormControls& f = s.frmChangeCols.controls;
    f.setTextIfUnset(QStringLiteral("Caption"), QStringLiteral("Change Sample Entry"));
    f.setTextIfUnset(QStringLiteral("Command1(0)"), QStringLiteral("OK"));
    f.setTextIfUnset(QStringLiteral("Command1(1)"), QStringLiteral("CANCEL"));
}

void frmChangeCols_OkClicked(Session& s)
{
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
