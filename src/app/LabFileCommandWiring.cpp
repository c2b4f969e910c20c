#include "app/LabFileCommandWiring.h"

#include "app/SampFormWindow.h"
#include "export/LabFileCommands.h"
#include "session/ProcBox.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QAction>

namespace skev {

void WireLabFileCommands(SampFormWindow& window, Session& s)
{
    // Each of these writes a file named for the station: never under a Proc# that names none.
    if (QAction* a = window.menuAction(ctl::SaveSaltItem))
        connectCommand(a, &QAction::triggered, &window, s, [&s] {
            if (!RefuseNonStationProcBox(s))
                mnuSalt_Click(s);
        });
    if (QAction* a = window.menuAction(ctl::SaveO2Item))
        connectCommand(a, &QAction::triggered, &window, s, [&s] {
            if (!RefuseNonStationProcBox(s))
                mnuSaveO2_Click(s);
        });
}

}  // namespace skev
