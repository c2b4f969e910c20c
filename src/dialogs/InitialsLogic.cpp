#include "dialogs/InitialsLogic.h"

#include "grid/SampleLogLayout.h"
#include "gridedit/HeldValue.h"
#include "session/Session.h"

namespace skev {

namespace {

constexpr int kReadBoxes = 20;  // the boxes the crew can see; the others are never read

QString check(int i) { return indexed(ctl::initials::DrawerChecks, i); }

}  // namespace

void frmInitials_Design(Session& s)
{
    FormControls& f = s.frmInitials.controls;
    f.setTextIfUnset(ctl::Caption, QStringLiteral("Sample Drawer Initials"));
    f.setTextIfUnset(ctl::initials::PromptLabel, QStringLiteral("Select one or more intials"));
    f.setTextIfUnset(ctl::OkButton, QStringLiteral("OK"));
    f.setTextIfUnset(ctl::CancelButton, QStringLiteral("CANCEL"));
}

void frmInitials_OK(Session& s)
{
    SampleLog& g = s.grid();
    const int row = s.frmInitials.cellRow, col = s.frmInitials.cellCol;
    if (row != kInitialsRow)
        return;  // initials belong in the initials row only
    FormControls& f = s.frmInitials.controls;
    QStringList picked;
    for (int i = 0; i < kReadBoxes; ++i)
        if (f.isChecked(check(i)))
            picked << f.text(check(i));
    // A comma in a cell would split the exported csv line.
    const QString initials = picked.join(QLatin1Char(';')).replace(QLatin1Char(','), QLatin1Char(';'));
    g.setText(row, col, initials);
    g.setToolTip(initials);
    // Old initials held from the Prodo cell are replaced now, not pasted later.
    if (s.GridClipRow == kInitialsRow)
        DropHeldValue(s);
    ShowHeldValue(s);
    for (int i = 0; i < kReadBoxes; ++i)
        f.setChecked(check(i), false);
    s.LogSaved = false;
    s.frmInitials.hide();
}

void frmInitials_Cancel(Session& s)
{
    ReturnHeldInitials(s);
    ShowHeldValue(s);
    s.frmInitials.hide();
}

}  // namespace skev
