#include "app/LabFileCommandWiring.h"

#include "app/SampFormWindow.h"
#include "export/LabFileCommands.h"
#include "export/UnstorableStation.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QAction>

namespace skev {

void WireLabFileCommands(SampFormWindow& window, Session& s)
{
    // Each of these writes a file named for the station: never under a Proc# that names none,
    // nor with a text the file cannot store.
    if (QAction* a = window.menuAction(ctl::SaveSaltItem))
        connectCommand(a, &QAction::triggered, &window, s, [&s] {
            if (!RefuseOneFileSave(s))
                mnuSalt_Click(s);
        });
    if (QAction* a = window.menuAction(ctl::SaveO2Item))
        connectCommand(a, &QAction::triggered, &window, s, [&s] {
            if (!RefuseOneFileSave(s))
                mnuSaveO2_Click(s);
        });
}

}  // namespace skev
