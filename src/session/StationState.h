#pragma once
#include "common/TextTable.h"

#include <QDateTime>
#include <QString>

namespace skev {

// What a station load replaces: the station's keys and tables, the flags that tell how its log
// came to be, and what its readers pass on to each other. Session holds it as its base, so the
// subsystems name its fields as they always have, and keeping the station on screen or putting
// it back (StationOnScreen) is one copy: a field added here is kept and put back with the rest.
struct StationState {
    int ProcNum = 0;  // ProcNum and Cast3 are written through session/StationKey.h only
    QString Cast3 = QStringLiteral("000");
    QString SlogPath;
    QString LoadMode;

    // The station's tables, with the bounds of their file formats.
    TextTable LogData{41, 25};
    TextList StaInfo{21};
    TextTable SlogData{28, 33};
    TextTable SlogI{28, 36};
    TextTable CastEvents{4, 5};
    TextList FlaskList{25};
    TextTable ImportTable{27, 25};  // one CTD import's rows: 0 header, 1..24 marks
    int BottleCount = 0;
    int CreatedBottles = 0;
    int NBottles = 0;    // bottle count of the cast on screen, set by its layout
    QString SpareFlask;  // the flask a half case left over at a skipped bottle

    // How the log on screen came to be.
    bool BaseFileFound = false;
    bool NavFileFound = false;
    bool BaseLogLoaded = false;
    bool O2CaseChosen = false;
    bool NoAtDepthEvent = false;
    bool LogSaved = false;
    bool SlogFound = false;
    bool NavPositionRead = false;

    // The station's oxygen draw times ("hh:mm", empty until the first key typed into the O2 T
    // column; cleared by every station load).
    QString O2DrawStart;
    QString O2DrawEnd;

    // Times the CTD readers pass on to each other: the local date-time last read from the
    // CTD's files ("DD-MMM-YYYY HH:MM:SS") and the last UTC instant read (invalid when none).
    QString UploadTime;
    QDateTime EventDate;
};

}  // namespace skev
