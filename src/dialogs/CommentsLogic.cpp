#include "dialogs/CommentsLogic.h"

#include "session/Session.h"

namespace skev {

namespace {

void setIfUnset(FormControls& f, const QString& name, const QString& text)
{
    if (!f.names().contains(name))
        f.setText(name, text);
}

}  // namespace

void frmComments_Design(Session& s)
{
    FormControls& f = s.frmComments.controls;
    setIfUnset(f, QStringLiteral("Caption"), QStringLiteral("Comment Editor"));
    setIfUnset(f, QStringLiteral("Label1"), QStringLiteral("Add/Edit Bottle Comments"));
    setIfUnset(f, QStringLiteral("OKButton"), QStringLiteral("OK"));
    setIfUnset(f, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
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
