#pragma once
#include "session/FormControls.h"
#include "session/StationState.h"

#include <QString>
#include <QVector>

namespace skev {

struct Session;
class SampleLog;

// A copy of the station on screen: its own state (StationState, one copy), both grids, the
// header and partner controls. A station change takes one before it clears anything, so a load
// that fails can put the station back as it was: a grid emptied by a failed load never stands
// under another station's number.
class StationOnScreen {
public:
    explicit StationOnScreen(const Session& s);
    void restore(Session& s) const;

private:
    struct Grid {
        QVector<QString> text;
        QVector<quint32> colour;
        int row = 0, col = 0, rowSel = 0, colSel = 0;
    };
    static Grid copy(const SampleLog& g);
    static void putBack(SampleLog& g, const Grid& copy);

    StationState station_;
    Grid main_, partner_;
    FormControls::States header_, partnerControls_;
    bool nivoLoaded_ = false;
};

}  // namespace skev
