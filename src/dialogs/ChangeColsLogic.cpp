#include "dialogs/ChangeColsLogic.h"

#include "session/Session.h"
#include "stationlog/FirstFlask.h"

namespace skev {

namespace {

void setIfUnset(FormControls& f, const QString& name, const QString& text)
{
    if (!f.names().contains(name))
        f.setText(name, text);
}

}  // namespace

void frmChangeCols_Design(Session& s)
{
    FormControls& f = s.frmChangeCols.controls;
    setIfUnset(f, QStringLiteral("Caption"), QStringLiteral("Change Sample Entry"));
    setIfUnset(f, QStringLiteral("Command1(0)"), QStringLiteral("OK"));
    setIfUnset(f, QStringLiteral("Command1(1)"), QStringLiteral("CANCEL"));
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
