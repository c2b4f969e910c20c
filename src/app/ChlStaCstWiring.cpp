#include "app/ChlStaCstWiring.h"

#include "app/SampFormWindow.h"
#include "export/ChlStaCstCommands.h"
#include "session/Session.h"

#include <QAction>

namespace skev {

void WireChlStaCstCommands(SampFormWindow& window, Session& s)
{
    if (QAction* a = window.menuAction(QStringLiteral("mnuSaveChl")))
        QObject::connect(a, &QAction::triggered, &window, [&s] { mnuSaveChl_Click(s); });
    if (QAction* a = window.menuAction(QStringLiteral("mnustacst")))
        QObject::connect(a, &QAction::triggered, &window, [&s] { mnustacst_Click(s); });
}

}  // namespace skev
