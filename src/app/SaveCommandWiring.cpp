/*
 * Ties the Save button and two File menu saves to their commands through connectCommand, while
 * Exit only closes the window, whose closeEvent runs the exit command itself. A control that is
 * not found is skipped.
 */
#include "app/SaveCommandWiring.h"

#include "app/SampFormWindow.h"
#include "export/SaveCommands.h"
#include "grid/SampleLogView.h"
#include "session/CommandScope.h"
#include "session/Session.h"

#include <QAction>
#include <QPushButton>

namespace skev {

void WireSaveCommands(SampFormWindow& window, Session& s)
{
    SampFormWindow* w = &window;
    if (auto* save = w->findChild<QPushButton*>(ctl::SaveButton)) {
        // The session is captured by reference, so it must outlive the window. After a save the
        // focus goes to the grid, except in CreateLogMode.
        connectCommand(save, &QPushButton::clicked, w, s, [w, &s] {
            SaveButton_Click(s);
            if (!s.CreateLogMode && w->gridView())
                w->gridView()->setFocus();
        });
    }
    if (QAction* a = w->menuAction(ctl::SaveAllItem))
        connectCommand(a, &QAction::triggered, w, s, [&s] { mnuSave_Click(s); });
    if (QAction* a = w->menuAction(ctl::SaveFormOnlyItem))
        connectCommand(a, &QAction::triggered, w, s, [&s] { mnuSaveOnlyForm_Click(s); });
    // The window's close asks "Quit? Y/N" itself, as the title bar's close does.
    if (QAction* a = w->menuAction(ctl::ExitItem))
        QObject::connect(a, &QAction::triggered, w, [w] { w->close(); });
}

}  // namespace skev
