#include "app/ChlStaCstWiring.h"

#include "app/SampFormWindow.h"
#include "export/ChlStaCstCommands.h"
#include "export/UnstorableStation.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QAction>

namespace skev {

void WireChlStaCstCommands(SampFormWindow& window, Session& s)
{
    // Each of these writes a file named for the station: never under a Proc# that names none,
    // nor with a text the file cannot store.
    if (QAction* a = window.menuAction(ctl::SaveChlItem))
        connectCommand(a, &QAction::triggered, &window, s, [&s] {
            if (!RefuseOneFileSave(s))
                mnuSaveChl_Click(s);
        });
    if (QAction* a = window.menuAction(ctl::SaveStaCstItem))
        connectCommand(a, &QAction::triggered, &window, s, [&s] {
            if (!RefuseOneFileSave(s))
                mnustacst_Click(s);
        });
}

}  // namespace skev
