/*
 * Sets up a session directly, field by field, as one station with a filled grid.
 */
#include "support/GridStation.h"

#include "grid/SampleLogLayout.h"
#include "session/Session.h"

namespace skev::test {

void prepareGridStation(Session& s)
{
    s.ProgramPath = QStringLiteral("C:\\SKEV\\");
    s.CruiseId = QStringLiteral("2611");
    s.Cast3 = QStringLiteral("007");
    s.header().setText(ctl::ProcNumBox, QStringLiteral("007"));
    LayOutSampleGrid(s.grid());
    for (int r = 1; r <= 24; ++r)
        s.grid().setText(r, ColSample, QString::number(r + 100));
    s.grid().setText(25, ColSample, QStringLiteral("Init."));
    // Set last, so that nothing the steps above do to the flag survives.
    s.LogSaved = true;
}

}  // namespace skev::test
