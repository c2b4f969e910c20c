#include "dialogs/CommentsLogic.h"

#include "grid/SampleLogLayout.h"
#include "session/Session.h"

namespace skev {

void frmComments_Design(Session& s)
{
    FormControls& f = s.frmComments.controls;
    f.setTextIfUnset(ctl::Caption, QStringLiteral("Comment Editor"));
    f.setTextIfUnset(ctl::comments::PromptLabel, QStringLiteral("Add/Edit Bottle Comments"));
    f.setTextIfUnset(ctl::comments::OkButton, QStringLiteral("OK"));
    f.setTextIfUnset(ctl::comments::CancelButton, QStringLiteral("Cancel"));
}

void frmComments_OK(Session& s)
{
    SampleLog& g = s.grid();
    // The comment of the bottle the editor was opened for, wherever the cursor went since.
    const int row = s.frmComments.cellRow;
    if (!isBottleRow(row))
        return;  // opened for no bottle: nothing to write
    QString text = s.frmComments.controls.text(ctl::comments::CommentBox);
    text.replace(QLatin1Char(','), QLatin1Char(';'));
    g.setText(row, ColBtlComments, text);
    s.LogSaved = false;
    s.frmComments.hide();
}

void frmComments_Cancel(Session& s)
{
    s.frmComments.hide();
}

}  // namespace skev
