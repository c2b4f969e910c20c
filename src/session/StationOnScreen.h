#pragma once
#include "common/TextTable.h"
#include "session/FormControls.h"
#include "session/StationKey.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace skev {

struct Session;
class SampleLog;

// A copy of the station on screen: both grids, the header and partner controls, the station
// keys and tables, and the flags that say how it was loaded and whether it is saved. A station
// change takes one before it clears anything, so a load that fails can put the station back as
// it was: a grid emptied by a failed load never stands under another station's number.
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

    Grid main_, partner_;
    FormControls::States header_, partnerControls_;
    StationKey key_;
    QString slogPath_, loadMode_, spareFlask_, o2DrawStart_, o2DrawEnd_, uploadTime_;
    QDateTime eventDate_;
    TextTable logData_, slogData_;
    TextList staInfo_, flaskList_;
    int bottleCount_ = 0, nBottles_ = 0, createdBottles_ = 0;
    bool logSaved_ = false, slogFound_ = false, baseLogLoaded_ = false, baseFileFound_ = false,
         navPositionRead_ = false, nivoLoaded_ = false;
};

}  // namespace skev
