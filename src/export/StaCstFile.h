#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// The cruise's station/cast file: a header line when it is created, then two fixed-width
// records of 79 characters per station, "01" for the CTD down cast and "02" for the bottle
// rosette. Nothing is ever replaced; every save appends.

// The network writer: the records from the station's CTD header, marker and navigation files
// (each looked for in the CTD folder, then the MRK folder), appended to DataPath +
// "stacst\\stacst". A failing path offers Retry or Cancel; Cancel appends to the local file.
// Returns true when the records were appended somewhere.
bool SaveStaCst(Session& s);

// The local twin: the records from the main window's boxes, appended to ProgramPath +
// CruiseId + "\\stacst\\stacst" (its folder made when missing). Returns true when appended.
bool SaveStaCstLocal(Session& s);

QString StaCstPath(const Session& s);
QString StaCstLocalPath(const Session& s);
QString StaCstHeaderLine(const Session& s);

// The line and station as the operator typed them mapped to the programme's standard line
// (and three known station fixes).
void NormaliseLineSta(QString& line, QString& station);

// One position part as the records write it: whole degrees (2 or 3 wide) and minutes "00.0"
// with the hemisphere letter (5 wide); blanks of those widths when there is no position.
struct CastPosition {
    QString latDegrees = QStringLiteral("  ");
    QString latMinutes = QStringLiteral("     ");
    QString lonDegrees = QStringLiteral("   ");
    QString lonMinutes = QStringLiteral("     ");
};
// From decimal degrees ("34.15", "-121.15"): N/S and E/W by the signs.
CastPosition positionFromDecimal(const QString& latitude, const QString& longitude);

struct CastRecord {
    QString leg;      // the Leg box
    QString key;      // Cast3
    QString code;     // "01" or "02"
    QDateTime utc;    // invalid: blanks
    QString instrument;  // "CTD" or "ROS"
    CastPosition position;
    QString text;     // "CTD DOWN CAST", "24 BOTTLE ROSETTE", ...
    QString line, station;
};
QString StaCstRecordText(const CastRecord& r);

}  // namespace skev
