/*
 * Builds the opening station's screen in two steps that share the Session. ReadStartAtDepth has
 * the at-depth record read into StaInfo, and LoadStartBaseLog later copies header boxes from it
 * unless NoAtDepthEvent is set, so the record must be read first. With that flag set, the boxes
 * come from LogData instead.
 */
#include "stationlog/StartStation.h"

#include "common/Numbers.h"
#include "grid/SampleLogLayout.h"
#include "session/Config.h"
#include "session/Session.h"
#include "stationlog/BaseLogDisplay.h"
#include "stationlog/BaseLogFields.h"
#include "stationlog/BaseLogReader.h"
#include "stationlog/EventLines.h"

namespace skev {

namespace {

// Takes its text by value, so the LogData cell keeps its blanks; "33 49.4 N" gives "3349.4N".
QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

}  // namespace

void ReadStartAtDepth(Session& s)
{
    ReadAtDepthFile(s, s.AtDepthFile, s.StaInfo);
}

void LoadStartBaseLog(Session& s)
{
    LoadBaseLog(s);
    if (s.BaseLogLoaded) {
        s.header().setEnabled(ctl::SaveButton, true);
        ShowBaseLog(s, s.BottleCount);
    }

    // Runs even when no base log loaded; a bottle without a depth keeps whatever its grid cell
    // shows.
    for (int row = kFirstBottleRow; row <= kLastBottleRow; ++row) {
        const QString depth = s.LogData.at(row, LogDepth);
        if (!depth.isEmpty())
            s.grid().setText(row, ColDepth,
                             formatNumber(numericValue(depth), QStringLiteral("0.0")));
    }

    FormControls& h = s.header();
    if (s.NoAtDepthEvent) {
        const QString t = s.LogData.at(1, LogMarkTime);
        // The cuts are by position, so the day must fill two characters and the time must be the
        // last eight.
        if (!t.isEmpty()) {
            // "Jan 05 2018 12:34:56" -> "05-Jan-2018" and "12:34:56"
            h.setText(ctl::DateBox,
                      t.mid(4, 2) + QLatin1Char('-') + t.left(3) + QLatin1Char('-') + t.mid(7, 4));
            h.setText(ctl::TimeBox, t.right(8));
        } else {
            // Without a mark time, row 1's salinity and sigma-theta columns supply date and time.
            h.setText(ctl::DateBox, s.LogData.at(1, LogSalinity));
            h.setText(ctl::TimeBox, s.LogData.at(1, LogSigmaTheta));
            // Upper-casing makes the match ignore case; for any other ship the code stays empty
            // and the expedition text ends with CruiseId.
            const QString ship = upper(s.Holdcfg.at(CfgShipName));
            QString code;
            if (ship.contains(QLatin1String("BRANT")))
                code = QStringLiteral("BI");
            else if (ship.contains(QLatin1String("EGRE")))
                code = QStringLiteral("EG");
            h.setText(ctl::ExpeditionBox,
                      s.Holdcfg.at(CfgProjectName) + QLatin1Char(' ') + s.CruiseId + code);
            h.setText(ctl::VesselBox, s.Holdcfg.at(CfgShipName));
        }
        h.setText(ctl::LatBox, withoutBlanks(s.LogData.at(0, LogHdrLatitude)));
        h.setText(ctl::LonBox, withoutBlanks(s.LogData.at(0, LogHdrLongitude)));
    } else {
        h.setText(ctl::DateBox, s.StaInfo.at(7));
        h.setText(ctl::TimeBox, s.StaInfo.at(8));
        h.setText(ctl::LatBox, s.StaInfo.at(9));
        h.setText(ctl::LonBox, s.StaInfo.at(10));
        h.setText(ctl::LineCombo, s.StaInfo.at(3));
        h.setText(ctl::StaCombo, s.StaInfo.at(4));
        h.setText(ctl::EventNumBox, s.StaInfo.at(2));
    }
    s.LogBuiltAtStart = true;
}

}  // namespace skev
