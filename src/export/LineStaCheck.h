#pragma once
#include <QString>

namespace skev {

struct Session;

// The programme's stations lie on a grid rotated 30 degrees from north: a line runs across the
// coast, a station is a position along it. These turn a position into grid line and station.

double DegToRad(double degrees);

// Mercator latitude in degrees with the eccentricity term; 0 when it cannot be computed.
double ComputeMercatorLat(double latitude);

// Line and station of a position (longitude positive to the west; a negative one is made
// positive here, in the caller's variable too). Results: station and line "##0", then station
// and line "##0.0". A latitude of 0 computes nothing: the texts come from the previous call.
void ComputeLineSta(float& latitude, float& longitude, QString& staWhole, QString& lineWhole,
                    QString& staTenths, QString& lineTenths);

// The Line and Sta boxes against the position in the Lat and Lon boxes, with the AutoFix
// question when they disagree. No box when they agree or when there is no position.
enum class LineStaCheck { Accepted, Cancelled };
LineStaCheck CheckLineSta(Session& s);

}  // namespace skev
