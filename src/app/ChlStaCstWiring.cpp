#include "app/ChlStaCstWiring.h"

#include "app/SampFormWindow.h"
#include "export/ChlStaCstCommands.h"
#include "session/ProcBox.h"
#include "session/Session.h"

#include <QAction>

namespace skev {

void WireChlStaCstCommands(SampFormWindow& window, Session& s)
{
    // Each of these writes a file named for the station: never under a Proc# that names none.
    if (QAction* a = window.menuAction(ctl::SaveChlItem))
        QObject::connect(a, &QAction::triggered, &window, [&s] {
            if (!RefuseNonStationProcBox(s))
                mnuSaveChl_Click(s);
        });
    if (QAction* a = window.menuAction(ctl::SaveStaCstItem))
        QObject::connect(a, &QAction::triggered, &window, [&s] {
            if (!RefuseNonStationProcBox(s))
                mnustacst_Click(s);
        });
}

}  // namespace skev
