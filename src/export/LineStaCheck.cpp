/*
 * Converts a position to line and station on a rotated grid and compares them with the form's
 * boxes. The position is projected to Mercator, dropped onto the grid axis through the origin and
 * brought back to a latitude; line and station are then scaled differences of latitude.
 * CheckLineSta parses the texts ComputeLineSta returns, so the boxes are judged against values
 * rounded to one decimal. The last result stays in a file-wide record that a later call can report
 * again.
 */
#include "export/LineStaCheck.h"

#include "common/Numbers.h"
#include "platform/Prompts.h"
#include "session/Session.h"

#include <cmath>

namespace skev {

namespace {

constexpr double kOriginLat = 34.15;
constexpr double kOriginLon = 121.15;
constexpr double kOriginLine = 80.0;
constexpr double kOriginSta = 60.0;
constexpr double kRotation = 30.0;
constexpr double kLineStep = -0.2;
constexpr double kStaStep = 1.0 / 15.0;
constexpr double kMercatorEccentricity = 0.387815;
constexpr double kInverseEccentricity = 0.0067686;
constexpr double kMercatorPi = 3.14159265;
constexpr int kInverseIterations = 5;

// A station box within this distance of the computed station is right; the slack keeps a
// difference of exactly 0.2 (60.2 against 60.0) from failing on binary rounding.
constexpr double kStaTolerance = 0.2 + 1e-9;

// The work record of the computation: one for the program, kept between calls, so a call
// without a latitude reports the last position computed.
struct LineStaWork {
    double line = 0.0;
    double station = 0.0;
};
LineStaWork work;

}  // namespace

double DegToRad(double degrees)
{
    return degrees * 0.0174532925199433;
}

double ComputeMercatorLat(double latitude)
{
    const double t = std::tan(DegToRad(45.0 + latitude / 2.0));
    // A latitude beyond the pole makes the tangent negative, and its logarithm would not be a
    // number.
    if (!std::isfinite(t) || t <= 0.0)
        return 0.0;
    const double m = std::log(t) * 180.0 / kMercatorPi
        - kMercatorEccentricity * std::sin(DegToRad(latitude));
    return std::isfinite(m) ? m : 0.0;
}

void ComputeLineSta(float& latitude, float& longitude, QString& staWhole, QString& lineWhole,
                    QString& staTenths, QString& lineTenths)
{
    if (longitude < 0.0f)
        longitude = -longitude;
    const double pi = 4.0 * std::atan(1.0);
    if (latitude != 0.0f) {
        const double lat = latitude;
        const double lon = longitude;
        const double sinR = std::sin(DegToRad(kRotation));
        const double cosR = std::cos(DegToRad(kRotation));
        const double m0 = ComputeMercatorLat(kOriginLat);
        const double d = (ComputeMercatorLat(lat) - m0) * std::tan(DegToRad(kRotation));
        // The longitude left over once the axis's own westward drift is taken off; at 0 the
        // position lies on the axis, which is station 60.
        const double e = lon - kOriginLon - d;
        const double mercator = (d / sinR + sinR * e) * cosR + m0;
        const double m = mercator * pi / 180.0;
        double p = mercator;
        // The eccentricity term needs the very latitude being sought, hence the iteration. Each
        // pass leaves less than a hundredth of the error.
        for (int i = 0; i < kInverseIterations; ++i)
            p = (std::atan(std::exp(m + kInverseEccentricity * std::sin(DegToRad(p)))) * 180.0 / pi
                 - 45.0)
                * 2.0;
        const double line = (p - kOriginLat) / cosR / kLineStep + kOriginLine;
        const double station = (p - lat) / sinR / kStaStep + kOriginSta;
        // Both are stored or neither, so the record never mixes two positions.
        if (std::isfinite(line) && std::isfinite(station)) {
            work.line = line;
            work.station = station;
        }
    }
    staWhole = formatNumber(work.station, QStringLiteral("##0"));
    lineWhole = formatNumber(work.line, QStringLiteral("##0"));
    staTenths = formatNumber(work.station, QStringLiteral("##0.0"));
    lineTenths = formatNumber(work.line, QStringLiteral("##0.0"));
}

LineStaCheck CheckLineSta(Session& s)
{
    FormControls& h = s.header();
    // Local copies, because ComputeLineSta turns a negative longitude positive in its argument;
    // the Lon box keeps what was typed.
    float lat = float(numericValue(h.text(ctl::LatBox)));
    float lon = float(numericValue(h.text(ctl::LonBox)));
    // Without a position there is nothing to check against: the previous station's result
    // would only bring a false alarm.
    if (lat == 0.0f || lon == 0.0f)
        return LineStaCheck::Accepted;

    QString staWhole, lineWhole, staTenths, lineTenths;
    ComputeLineSta(lat, lon, staWhole, lineWhole, staTenths, lineTenths);

    const QString lineBox = ctl::LineCombo;
    const QString staBox = ctl::StaCombo;
    const double line = numericValue(h.text(lineBox));
    const double sta = numericValue(h.text(staBox));
    const double calcLine = numericValue(lineTenths);
    const double calcSta = numericValue(staTenths);
    // The line has no tolerance: 80 matches a computed 80.0, 80.1 does not. For the station, 60.2
    // passes against 60.0 and 60.3 brings up the question.
    const bool lineRight = line == calcLine;
    const bool staRight = std::fabs(calcSta - sta) <= kStaTolerance;
    if (lineRight && staRight)
        return LineStaCheck::Accepted;

    QString title;
    if (!lineRight && staRight)
        title = QStringLiteral("BAD LINE! Select YES to autocorrect, Cancel to hand-edit, or NO to accept.");
    else if (lineRight)
        title = QStringLiteral("BAD STA! Select YES to autocorrect, Cancel to hand-edit, or NO to accept.");
    else
        title = QStringLiteral("BAD LINE.STA! Select YES to autocorrect, Cancel to hand-edit, or NO to accept.");
    const QString text = QStringLiteral("Sta ") + h.text(lineBox) + QLatin1Char(' ') + h.text(staBox)
        + QStringLiteral(" does not jive with calculated Sta ") + lineTenths + QLatin1Char(' ')
        + staTenths + QStringLiteral("! AutoFix? Y/N/Cancel");

    switch (s.prompts.ask(text, title, Buttons::YesNoCancel)) {
    case Answer::Yes:
        // A station within the tolerance keeps the crew's figure even when the line is corrected.
        if (!lineRight)
            h.setText(lineBox, lineTenths);
        if (!staRight)
            h.setText(staBox, staTenths);
        return LineStaCheck::Accepted;
    case Answer::No:
        return LineStaCheck::Accepted;
    default:
        return LineStaCheck::Cancelled;
    }
}

}  // namespace skev
