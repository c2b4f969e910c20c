/*
 * Sets the Back button and the cursor from the process number and log mode found at the call.
 */
#include "session/ButtonsCommonEnd.h"

#include "common/Numbers.h"
#include "grid/SampleLogLayout.h"
#include "session/Session.h"

namespace skev {

void ButtonsCommonEnd(Session& s)
{
    FormControls& h = s.header();
    const QString back = ctl::BackButton;
    // Strictly above 1, so 1 disables Back and 2 enables it.
    if (numericValue(h.text(ctl::ProcNumBox)) > 1) {
        h.setEnabled(back, true);
        h.setToolTip(back, QStringLiteral("Load previous station's saved sample log"));
    } else {
        h.setEnabled(back, false);
    }
    if (!s.CreateLogMode)
        s.grid().setCurrent(kFirstBottleRow, ColMrkS);
}

}  // namespace skev
