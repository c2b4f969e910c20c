#include "app/LeaveStation.h"

#include "dialogs/CellDialogs.h"
#include "export/SaveCommands.h"
#include "export/SaveStation.h"
#include "grid/SampleLogLayout.h"
#include "gridedit/GridClicks.h"
#include "gridedit/HeldValue.h"
#include "platform/Prompts.h"
#include "session/Session.h"

namespace skev {

namespace {

// A grid with no entry at all (a station whose log could not be loaded) has nothing to lose:
// asking to save it would only offer to write an empty log. The initials row's label is not
// an entry.
bool nothingOnScreen(const Session& s)
{
    for (const SampleLog* g : {&s.frmSampForm.SampleLog, &s.frmNIVO.SampleLog})
        for (int r = kFirstBottleRow; r <= kInitialsRow; ++r)
            for (int c = 0; c < g->Cols(); ++c)
                if (!g->text(r, c).isEmpty() && !(r == kInitialsRow && c == ColSample))
                    return false;
    return true;
}

}  // namespace

bool LeaveStation(Session& s, LeaveQuestion question)
{
    {
        // What goes back into the grid is part of the log: the station is unsaved again.
        GridEditWatch watch(s);
        CancelCellDialogs(s);
        ReturnHeldValue(s);
        ShowHeldValue(s);
    }
    if (s.LogSaved || nothingOnScreen(s))
        return true;
    if (question == LeaveQuestion::SaveBeforeChanging)
        return SaveBeforeChanging(s);
    return SaveAllowsLeaving(SaveStation(s));
}

bool mnuExit_Click(Session& s)
{
    if (s.prompts.ask(QStringLiteral("Quit? Y/N"), QStringLiteral("Exit Program?"), Buttons::YesNo)
        != Answer::Yes)
        return false;
    return LeaveStation(s, LeaveQuestion::SaveStation);
}

}  // namespace skev
