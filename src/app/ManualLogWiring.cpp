/*
 * Installs the session's hooks for showing the hand-made log form and for leaving a station, hands
 * over a factory for each of the two dialogs, and ties the main window's visibility to the
 * session.
 */
#include "app/ManualLogWiring.h"

#include "app/FormOnDemand.h"
#include "app/SampFormWindow.h"
#include "dialogs/CreateLogDialog.h"
#include "dialogs/PathDialog.h"
#include "app/LeaveStation.h"
#include "session/Session.h"
#include "stationlog/ManualLog.h"

namespace skev {

void WireManualLog(SampFormWindow& window, Session& s)
{
    s.showCreateLog = [&s] { s.frmCreateLog.show(); };
    s.leaveStation = [&s] { return LeaveStation(s, LeaveQuestion::SaveBeforeChanging); };
    WatchCreateLogForm(s, &window);
    SampFormWindow* w = &window;
    BuildWhenShown(s.frmCreateLog, w, [&s, w] { new CreateLogDialog(s, w); });
    BuildWhenShown(s.frmPath, w, [&s, w] { new PathDialog(s, w); });
    // The window is the connection's context object, so the link ends when the window is
    // destroyed.
    QObject::connect(&s.header(), &FormControls::changed, w, [w, &s](const QString& name) {
        if (name == ctl::FormShown)
            w->setVisible(s.frmSampForm.visible);
    });
}

}  // namespace skev
