/*
 * Checks the Proc# text and undoes a refused entry from Cast3, so Cast3 must still hold the old
 * key here.
 */
#include "session/ProcBox.h"

#include "common/Numbers.h"
#include "session/Session.h"

namespace skev {

bool RefuseNonStationProcBox(Session& s)
{
    const QString box = ctl::ProcNumBox;
    if (isStationNumber(s.header().text(box)))
        return false;
    s.header().setText(box, s.Cast3);
    s.setStatus(QStringLiteral("Proc# takes a whole number from 0 to 999"));
    return true;
}

}  // namespace skev
