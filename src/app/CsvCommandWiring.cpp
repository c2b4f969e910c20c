#include "app/CsvCommandWiring.h"

#include "app/SampFormWindow.h"
#include "export/CsvCommands.h"
#include "session/ProcBox.h"
#include "session/Session.h"

#include <QAction>

namespace skev {

void WireCsvCommands(SampFormWindow& window, Session& s)
{
    // "Save CSVs Only" writes the station's csv: never under a Proc# that names no station.
    if (QAction* a = window.menuAction(QStringLiteral("mnuCSV")))
        QObject::connect(a, &QAction::triggered, &window, [&s] {
            if (!RefuseNonStationProcBox(s))
                mnuCSV_Click(s);
        });
    if (QAction* a = window.menuAction(QStringLiteral("mnuRegen")))
        QObject::connect(a, &QAction::triggered, &window, [&s] { mnuRegen_Click(s); });
}

}  // namespace skev
