#include "dialogs/CommentsLogic.h"

#include "session/Session.h"

namespace skev {

void frmComments_Design(Session& s)
{
    FormControls& f = s.frmComments.controls;
    f.setTextIfUnset(QStringLiteral("Caption"), QStringLiteral("Comment Editor"));
    f.setTextIfUnset(QStringLiteral("Label1"), QStringLiteral("Add/Edit Bottle Comments"));
    f.setTextIfUnset(QStringLiteral("OKButton"), QStringLiteral("OK"));
    f.setTextIfUnset(QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
}

void frmComments_OK(Session& s)
{
    SampleLog& g = s.grid();
    if (g.row() < 1 || g.row() > 24)
        return;  // the crew moved off the bottles while the dialog was open
    QString text = s.frmComments.controls.text(QStringLiteral("Text1"));
    text.replace(QLatin1Char(','), QLatin1Char(';'));
    g.setCurrentText(text);
    s.LogSaved = false;
    s.frmComments.hide();
}

void frmComments_Cancel(Session& s)
{
    s.frmComments.hide();
}

}  // namespace skev
