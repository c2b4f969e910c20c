/*
 * Lays a base log already read into LogData and StaInfo out on the main grid, the partner grid and
 * the header boxes. ShowBaseLog first settles the cast type, because that picks the full or the
 * ancillary layout, then fills the header, blanks the unused rows and marks the DIC/pH plan.
 * ShowNivoDepths is a separate entry that brings only depths into the partner grid. Both correct
 * the caller's bottle count and store it in NBottles.
 */
#include "stationlog/BaseLogDisplay.h"

#include "common/Numbers.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"
#include "session/StationKey.h"
#include "stationlog/BaseLogFields.h"
#include "stationlog/DicPhPlan.h"
#include "stationlog/O2Flasks.h"
#include "stationlog/ProdoMarks.h"

namespace skev {

namespace {

const QString kTooManyMarkers =
    QStringLiteral("More than 24 markers were imported, adjusting to 24, edit as necessary.");

// Changes the caller's count, so the loops that run to it stay within the bottle rows: 30 becomes
// 24 with a message, and -1 becomes 0 silently, which makes those loops do nothing.
void limitMarkers(Session& s, int& count)
{
    if (count > kLastBottleRow) {
        s.prompts.message(kTooManyMarkers);
        count = kLastBottleRow;
    }
    if (count < 0)
        count = 0;
}

// A base log value in a display pattern; an empty field stays empty rather than showing 0.
QString shown(const QString& value, const QString& pattern)
{
    if (trimBlanks(value).isEmpty())
        return QString();
    return formatNumber(numericValue(value), pattern);
}

// The grid row as a two-digit sample number, so row 7 gives "07".
QString rowNumber(int row)
{
    return formatNumber(row, QStringLiteral("00"));
}

double depthOf(const Session& s, int row)
{
    return numericValue(s.LogData.at(row, LogDepth));
}

// The productivity cast's file names its bottles; each gets its group's number.
void MarkProdoBottles(Session& s)
{
    // Cast3 is part of the per-station file names, so it is brought into line with ProcNum before
    // the marks are read.
    setCast3(s, s.ProcNum);
    const auto marks = ReadProdoMarks(s);
    if (!marks)
        return;
    SampleLog& g = s.grid();
    // The comment goes only to rows where MarkProdoCell reports success.
    for (const ProdoMark& m : *marks)
        if (MarkProdoCell(g, m))
            g.setText(m.row, ColBtlComments, QStringLiteral("Prodo;"));
}

// The cast type from the base log's header; empty when it names none of the known types. A
// productivity cast has its bottles marked on the way.
QString markProdoBottlesAndNameCastType(Session& s)
{
    // The tests look for parts of the upper-cased text, and the first match wins: a header with
    // both "PRO" and "ROS" in it is a productivity cast.
    const QString t = upper(s.LogData.at(0, LogHdrCastType));
    if (t.contains(QLatin1String("PRO"))) {
        MarkProdoBottles(s);
        return QStringLiteral("PRODO");
    }
    if (t.contains(QLatin1String("ROS")))
        return QStringLiteral("ROS");
    if (t.contains(QLatin1String("SCC")) || t.contains(QLatin1String("SCO")))
        return QStringLiteral("SCCOOS");
    if (t.contains(QLatin1String("ANC")))
        return QStringLiteral("ANCILL");
    return QString();
}

// 12-bottle salts: the first bottle, the bottles near 100 m and the last, numbered on from the
// running counter. The first salt takes the next number as well, so a station never repeats
// the previous station's last salt; a counter at 0 or past the case (25) starts again at 1.
void LayOutTwelveBottleSalts(Session& s, int count)
{
    SampleLog& g = s.grid();
    bool first = true;
    for (int r = kFirstBottleRow; r <= count; ++r) {
        const double d = depthOf(s, r);
        // Both depth limits are exclusive, so a bottle at exactly 98 or 102 m gets no salt on that
        // ground. With one bottle, first and last are the same row and take a single number.
        if (!(r == kFirstBottleRow || r == count || (d > 98 && d < 102)))
            continue;
        // With the counter at 0 and salts due in rows 1, 5 and 12, they become "01", "02" and
        // "03"; the next station's first salt is then "04".
        if (first && (s.SaltCounter == 0 || s.SaltCounter == 25))
            s.SaltCounter = 1;
        else
            ++s.SaltCounter;
        first = false;
        g.setText(r, ColSalt, formatNumber(s.SaltCounter, QStringLiteral("00")));
    }
}

// Fills the sample columns first, then bottle numbers and depths, then what depends on those: the
// oxygen flasks and the phytoplankton bottle. CastTypeCombo must be set before the call.
void LayOutFullCast(Session& s, int count)
{
    SampleLog& g = s.grid();
    SampleLog& partner = s.frmNIVO.SampleLog;
    FormControls& h = s.header();
    const bool twelve = h.isChecked(ctl::Btl12Item);

    if (twelve) {
        LayOutTwelveBottleSalts(s, count);
        // Chlorophyll is drawn only above 206 m, in both kinds of cast.
        for (int r = kFirstBottleRow; r <= count; ++r)
            if (depthOf(s, r) < 206)
                g.setText(r, ColChl, rowNumber(r));
    } else {
        for (int r = kFirstBottleRow; r <= count; ++r) {
            g.setText(r, ColSalt, rowNumber(r));
            g.setText(r, ColNuts, rowNumber(r));
            if (depthOf(s, r) < 206)
                g.setText(r, ColChl, rowNumber(r));
        }
    }

    for (int r = kFirstBottleRow; r <= count; ++r) {
        // Bottle numbers come from the log's mark number, while salts, nutrients and chlorophyll
        // outside 12-bottle sampling go by the row: mark 5 in row 3 shows bottle "05" beside salt
        // "03".
        const QString bottle = shown(s.LogData.at(r, LogMarkNumber), QStringLiteral("00"));
        g.setText(r, ColNiskin, bottle);
        g.setText(r, ColSample, bottle);
        // Column 0 of the partner grid takes the same bottle number, which keeps its rows matched
        // to the main grid.
        partner.setText(r, 0, bottle);
        g.setText(r, ColDepth, shown(s.LogData.at(r, LogDepth), QStringLiteral("##0.0")));
    }

    // The flasks go by the bottles' sample numbers and depths, so they come once those stand.
    AssignO2Flasks(s, h.text(ctl::O2CaseCombo));

    const QString type = h.text(ctl::CastTypeCombo);
    // Both the log's header and the box are checked, since the box keeps its earlier text when the
    // header names no known type.
    if (!twelve && !upper(s.LogData.at(0, LogHdrCastType)).contains(QLatin1String("OOS"))
        && type != QLatin1String("SCOOS") && type != QLatin1String("SCCOOS")) {
        for (int r = kFirstBottleRow; r <= count; ++r) {
            // Read back from the grid, so the depth column must be filled by now, and the limits
            // apply to the depth at the one decimal shown.
            const double d = numericValue(g.text(r, ColDepth));
            if (d > 7 && d < 15) {
                g.setText(r, ColPhyto, rowNumber(r));
                // Only the first bottle between 7 and 15 m is taken.
                break;
            }
        }
    }

    for (int r = kFirstBottleRow; r <= count; ++r) {
        QString t = shown(s.LogData.at(r, LogTemperature), QStringLiteral("#0.000"));
        if (!t.isEmpty() && t.size() < 5)
            t.prepend(QLatin1Char(' '));
        // The two decimals shown are worked out from the three-decimal text, not from the log's
        // value; an empty temperature stays empty through both steps.
        g.setText(r, ColMrkT, shown(t, QStringLiteral("#0.00")));
        const QString sal = shown(s.LogData.at(r, LogSalinity), QStringLiteral("00.0000"));
        g.setText(r, ColMrkS, shown(sal, QStringLiteral("00.000")));
    }
}

// Nutrients and chlorophyll go to every bottle whatever its depth, salts only to the first and
// last. No oxygen flasks are assigned here.
void LayOutAncillaryCast(Session& s, int count)
{
    SampleLog& g = s.grid();
    for (int r = kFirstBottleRow; r <= count; ++r) {
        if (r == kFirstBottleRow || r == count)
            g.setText(r, ColSalt, rowNumber(r));
        g.setText(r, ColNuts, rowNumber(r));
        g.setText(r, ColChl, rowNumber(r));
    }
    // The bottle before the last is used, row 11 of 12. With a single bottle that would be row 0,
    // so count must exceed 1.
    if (!s.header().text(ctl::CastTypeCombo).contains(QLatin1String("SC")) && count > 1)
        g.setText(count - 1, ColPhyto, rowNumber(count - 1));
    for (int r = kFirstBottleRow; r <= count; ++r)
        g.setText(r, ColDepth, shown(s.LogData.at(r, LogDepth), QStringLiteral("##0.0")));
}

// The header boxes from the at-depth event when there is one, else from the first marker
// (the crew then enters the event number by hand).
void FillHeaderBoxes(Session& s)
{
    // The event is used when StaInfo does not come from "NAV" and none was reported missing, or
    // when the first vessel has a date in StaInfo[7].
    const bool fromEvent = (s.StaInfo[1] != QLatin1String("NAV") && !s.NoAtDepthEvent)
                           || (!s.StaInfo[7].isEmpty() && s.ShipIsFirstVessel);
    FormControls* forms[] = {&s.header(), &s.frmNIVO.controls};
    if (fromEvent) {
        for (FormControls* f : forms) {
            f->setText(ctl::DateBox, s.StaInfo[7]);
            f->setText(ctl::TimeBox, s.StaInfo[8]);
            f->setText(ctl::LatBox, s.StaInfo[9]);
            f->setText(ctl::LonBox, s.StaInfo[10]);
            f->setText(ctl::LineCombo, s.StaInfo[3]);
            f->setText(ctl::StaCombo, s.StaInfo[4]);
            f->setText(ctl::EventNumBox, s.StaInfo[2]);
        }
        return;
    }
    const QString mark = s.LogData.at(1, LogMarkTime);
    const QString station = s.LogData.at(0, LogHdrStation);
    // The line is the first four characters and the station all that follows the first blank:
    // "93.3 26.7" gives "93.3" and "26.7". Without a blank the station box is emptied.
    const int blank = int(station.indexOf(QLatin1Char(' ')));
    for (FormControls* f : forms) {
        // The cuts fit a text like "DD-MMM-YYYY HH:MM:SS": 11 characters of date, 8 of time.
        f->setText(ctl::DateBox, mark.left(11));
        f->setText(ctl::TimeBox, mark.right(8));
        f->setText(ctl::LatBox, shown(s.LogData.at(1, LogLatitude), QStringLiteral("#0.000")));
        f->setText(ctl::LonBox, shown(s.LogData.at(1, LogLongitude), QStringLiteral("#0.000")));
        // Emptied so that an earlier station's event number does not stay beside the new position.
        f->setText(ctl::EventNumBox, QString());
        f->setText(ctl::LineCombo, station.left(4));
        f->setText(ctl::StaCombo, blank < 0 ? QString() : station.mid(blank + 1));
    }
    s.prompts.message(QStringLiteral("No CTDATDEPTH event found; make entries for all CTD events "
                                     "(using EventLog) and enter the event# manually."));
}

}  // namespace

void ShowBaseLog(Session& s, int& count)
{
    limitMarkers(s, count);
    SampleLog& g = s.grid();
    FormControls& h = s.header();

    // Must come before the layout, which reads the type from the box. An unknown type leaves the
    // box alone, and its present text then decides.
    const QString type = markProdoBottlesAndNameCastType(s);
    if (!type.isEmpty()) {
        h.setText(ctl::CastTypeCombo, type);
        s.frmNIVO.controls.setText(ctl::CastTypeCombo, type);
    }

    if (h.text(ctl::CastTypeCombo) != QLatin1String("ANCILL"))
        LayOutFullCast(s, count);
    else
        LayOutAncillaryCast(s, count);

    s.NBottles = count;
    FillHeaderBoxes(s);
    g.setCurrent(kFirstBottleRow, ColFlask);
    s.frmNIVO.controls.setText(ctl::ProcNumBox, h.text(ctl::ProcNumBox));

    // Clears what an earlier, longer cast left: with 20 bottles, rows 21 to 24 are blanked. Column
    // 0 is kept.
    for (int r = count + 1; r <= kLastBottleRow; ++r)
        for (int c = 1; c < kSampleCols; ++c)
            g.setText(r, c, QString());
    g.setText(kInitialsRow, ColSample, QStringLiteral("Init."));

    // Follows the clearing loop, which would otherwise blank marks set in the unused rows.
    MarkDicPhPlan(s);
}

void ShowNivoDepths(Session& s, int& count)
{
    limitMarkers(s, count);
    SampleLog& partner = s.frmNIVO.SampleLog;
    // Goes through all bottle rows, not just count; a row without a depth keeps the partner cell
    // it had.
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r) {
        const QString depth = s.LogData.at(r, LogDepth);
        if (!depth.isEmpty())
            partner.setText(r, 1, formatNumber(numericValue(depth), QStringLiteral("0.0")));
    }
    s.NBottles = count;
}

}  // namespace skev
