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
        s.header().setEnabled(QStringLiteral("Command1(2)"), true);
        ShowBaseLog(s, s.BottleCount);
    }

    for (int row = kFirstBottleRow; row <= kLastBottleRow; ++row) {
        const QString depth = s.LogData.at(row, LogDepth);
        if (!depth.isEmpty())
            s.grid().setText(row, ColDepth,
                             formatNumber(numericValue(depth), QStringLiteral("0.0")));
    }

    FormControls& h = s.header();
    if (s.NoAtDepthEvent) {
        const QString t = s.LogData.at(1, LogMarkTime);
        if (!t.isEmpty()) {
            // "Jan 05 2018 12:34:56" -> "05-Jan-2018" and "12:34:56"
            h.setText(QStringLiteral("Text1(4)"),
                      t.mid(4, 2) + QLatin1Char('-') + t.left(3) + QLatin1Char('-') + t.mid(7, 4));
            h.setText(QStringLiteral("Text1(5)"), t.right(8));
        } else {
            h.setText(QStringLiteral("Text1(4)"), s.LogData.at(1, LogSalinity));
            h.setText(QStringLiteral("Text1(5)"), s.LogData.at(1, LogSigmaTheta));
            const QString ship = upper(s.Holdcfg.at(CfgShipName));
            QString code;
            if (ship.contains(QLatin1String("BRANT")))
                code = QStringLiteral("BI");
            else if (ship.contains(QLatin1String("EGRE")))
                code = QStringLiteral("EG");
            h.setText(QStringLiteral("Text1(1)"),
                      s.Holdcfg.at(CfgProjectName) + QLatin1Char(' ') + s.CruiseId + code);
            h.setText(QStringLiteral("Text1(2)"), s.Holdcfg.at(CfgShipName));
        }
        h.setText(QStringLiteral("Text1(6)"), withoutBlanks(s.LogData.at(0, LogHdrLatitude)));
        h.setText(QStringLiteral("Text1(7)"), withoutBlanks(s.LogData.at(0, LogHdrLongitude)));
    } else {
        h.setText(QStringLiteral("Text1(4)"), s.StaInfo.at(7));
        h.setText(QStringLiteral("Text1(5)"), s.StaInfo.at(8));
        h.setText(QStringLiteral("Text1(6)"), s.StaInfo.at(9));
        h.setText(QStringLiteral("Text1(7)"), s.StaInfo.at(10));
        h.setText(QStringLiteral("Combo1(0)"), s.StaInfo.at(3));
        h.setText(QStringLiteral("Combo1(1)"), s.StaInfo.at(4));
        h.setText(QStringLiteral("Text1(9)"), s.StaInfo.at(2));
    }
    s.LogBuiltAtStart = true;
}

}  // namespace skev
