/*
 * Builds the two fixed-width records of a cast and appends them to the cruise's station/cast file.
 * One save gathers the values from the cast's header, marker and navigation files, the other takes
 * them from the boxes on the form; both fill a "01" and a "02" record, turn them into text and
 * hand them to the same append routine. Both sync the station key first, because Cast3 and the CTD
 * path are read afterwards. Blank position text leaves the blank-filled defaults alone, so the
 * later columns keep their places.
 */
#include "export/StaCstFile.h"

#include "common/LocalTime.h"
#include "common/Numbers.h"
#include "common/TextFields.h"
#include "export/RetryOrWriteLocally.h"
#include "export/SaveStation.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"
#include "session/StationKey.h"
#include "stationlog/CastEventReaders.h"
#include "stationlog/CtdMarkerFile.h"

#include <QLocale>
#include <cmath>

namespace skev {

namespace {

QString pad(const QString& text, int width, const char* side = "L")
{
    return padded(text, width, QString::fromLatin1(side), QStringLiteral(" "));
}

// A file the CTD folder lacks may have been moved to the MRK folder.
QString findCtdFile(const QString& path)
{
    if (fileExists(path))
        return path;
    QString moved = path;
    moved.replace(QLatin1String("\\CTD\\"), QLatin1String("\\MRK\\"), Qt::CaseInsensitive);
    return fileExists(moved) ? moved : QString();
}

// Reformats local CTD date text, shifts it from PST to UTC and parses the result. When the
// reformatting gives an empty string the answer is an invalid QDateTime, which StaCstRecordText
// writes as blanks.
QDateTime localToUtc(const QString& localText)
{
    const QString local = ReformatCtdDateTime(localText);
    if (local.isEmpty())
        return QDateTime();
    QString utc;
    int minute = 0;
    ConvertPstToUtc(local, utc, minute, 0);
    return ParseCtdDateTime(utc);
}

QString minutesText(double minutes, const QString& hemisphere)
{
    return pad(formatNumber(minutes, QStringLiteral("00.0")) + hemisphere, 5);
}

// Degrees and minutes as the NMEA header lines hold them: "33 49.38 N" (last 10 characters),
// "118 37.70 W" (last 11).
void nmeaPart(const QString& text, int degreeDigits, QString& degrees, QString& minutes)
{
    if (trimBlanks(text).isEmpty())
        return;
    degrees = pad(trimBlanks(text.left(degreeDigits)), degreeDigits);
    // For "33 49.38 N" with two degree digits, the blank at position 2 is skipped, the five
    // characters from position 3 give 49.38 and the last character is the hemisphere: "33" and
    // "49.4N".
    minutes = minutesText(numericValue(text.mid(degreeDigits + 1, 5)), text.right(1));
}

// Degrees and decimal minutes as the navigation file's columns hold them ("33 25.0920"); the
// file carries no hemisphere, and the cruise is in the north-west.
void navPart(const QString& text, int degreeDigits, const QString& hemisphere, QString& degrees,
             QString& minutes)
{
    const QString t = trimBlanks(text);
    if (t.isEmpty())
        return;
    degrees = pad(trimBlanks(t.left(degreeDigits)), degreeDigits);
    // Unlike nmeaPart, everything after the blank is minutes, whatever the number of decimals: "33
    // 25.0920" gives "33" and "25.1N".
    minutes = minutesText(numericValue(t.mid(degreeDigits + 1)), hemisphere);
}

// Splits signed decimal degrees, working on the absolute value so that the sign only picks the
// letter. -121.15 with three digits gives 121 and 0.15 * 60 = 9.0, so "121" and "09.0W"; zero
// takes the plus letter.
void decimalPart(const QString& text, int degreeDigits, const QString& plus, const QString& minus,
                 QString& degrees, QString& minutes)
{
    if (trimBlanks(text).isEmpty())
        return;
    const double value = numericValue(text);
    double whole = std::floor(std::fabs(value));
    QString m = formatNumber((std::fabs(value) - whole) * 60.0, QStringLiteral("00.0"));
    // The test is on the rounded text, since the number itself stays below 60: 33.9995 gives
    // 59.97, which prints as "60.0" and becomes 34 degrees 00.0.
    if (m == QLatin1String("60.0")) {  // 59.96 minutes round up into the next degree
        whole += 1;
        m = QStringLiteral("00.0");
    }
    degrees = pad(QString::number(int(whole)), degreeDigits);
    minutes = pad(m + (value < 0 ? minus : plus), 5);
}

// Appends to the data path's file, or straight to the local one. Returns true when the records
// were appended.
bool appendRecords(Session& s, const QStringList& records, bool network)
{
    NetworkWrite write;
    write.path = StaCstPath(s);
    write.localPath = StaCstLocalPath(s);
    write.startLocal = !network;
    // Decides folder and header for the path it is given, which may be the network file or the
    // local one. The captured references hold because the call that uses them ends before this
    // function returns.
    write.attempt = [&](const QString& path, bool local, QString&) {
        if (local)
            makeFoldersWithin(s.ProgramPath, path);  // the program folder's own stacst folder
        // The header goes out in the same write as the records, and only when the file does not
        // exist yet.
        const QStringList lines =
            (fileExists(path) ? QStringList() : QStringList{StaCstHeaderLine(s)}) + records;
        return writeLines(path, lines, WriteMode::Append) ? WriteOutcome::Written
                                                          : WriteOutcome::Failed;
    };
    write.localFailed = [&](const QString& path, const QString&) {
        s.prompts.ask(QStringLiteral("Unable to write to ") + path
                          + QStringLiteral(". The stacst entry was NOT saved."),
                      QStringLiteral("StaCst entry not saved"), Buttons::Ok, Icon::Critical);
        s.setStatus(QStringLiteral("StaCst entry NOT saved"));
    };
    return RetryOrWriteLocally(s.prompts, write) == WriteOutcome::Written;
}

QString legText(const Session& s)
{
    return formatNumber(numericValue(s.frmSampForm.controls.text(ctl::LegBox)), QStringLiteral("00"));
}

QString rosetteText(const QString& bottles, bool productivity)
{
    return bottles + (productivity ? QStringLiteral(" BTL PRODO-ROS") : QStringLiteral(" BOTTLE ROSETTE"));
}

}  // namespace

QString StaCstPath(const Session& s)
{
    return s.DataPath + QStringLiteral("stacst\\stacst");
}

QString StaCstLocalPath(const Session& s)
{
    return s.ProgramPath + s.CruiseId + QStringLiteral("\\stacst\\stacst");
}

// Expedition, 13 blanks, vessel, 11 blanks, then the last four characters of the date box. "RV "
// is put in front of the vessel unless those letters already occur anywhere in it, in either case.
QString StaCstHeaderLine(const Session& s)
{
    const FormControls& h = s.frmSampForm.controls;
    QString vessel = trimBlanks(h.text(ctl::VesselBox));
    if (!upper(vessel).contains(QLatin1String("RV")))
        vessel.prepend(QStringLiteral("RV "));
    return trimBlanks(h.text(ctl::ExpeditionBox)) + QString(13, QLatin1Char(' ')) + vessel
        + QString(11, QLatin1Char(' '))
        + trimBlanks(trimBlanks(h.text(ctl::DateBox)).right(4));
}

// Adds ".0" to a station without a point before anything is compared, because the table holds
// stations in that form. Line "93" with station "27" becomes "27.0" first, then line "93.3" and
// station "26.7".
void NormaliseLineSta(QString& line, QString& station)
{
    if (!station.contains(QLatin1Char('.')))
        station += QStringLiteral(".0");
    struct Map {
        QStringList from;
        const char* to;
        const char* stationFrom;
        const char* stationTo;
    };
    // Each row lists the spellings that lead to one standard line; the first match ends the
    // search. A line already in standard form, such as "93.3", matches none, so its station is not
    // changed either.
    static const Map maps[] = {
        {{"93", "93.0"}, "93.3", "27.0", "26.7"},
        {{"90"}, "90.0", nullptr, nullptr},
        {{"87", "86", "87.0"}, "86.7", nullptr, nullptr},
        {{"83", "83.0"}, "83.3", "41.0", "40.6"},
        {{"80"}, "80.0", nullptr, nullptr},
        {{"77", "76", "77.0"}, "76.7", nullptr, nullptr},
        {{"73", "73.0"}, "73.3", nullptr, nullptr},
        {{"70"}, "70.0", nullptr, nullptr},
        {{"67", "66", "67.0"}, "66.7", nullptr, nullptr},
        {{"63", "63.0"}, "63.3", nullptr, nullptr},
        {{"60"}, "60.0", nullptr, nullptr},
    };
    // The result depends on the station, so these lines are not in the table: below 55 the line
    // becomes 81.6, otherwise "82" and "81" only gain ".0". Station 47.0 is changed to 46.9 first
    // and so lands on 81.6.
    if (line == QLatin1String("82") || line == QLatin1String("81") || line == QLatin1String("82.0")) {
        if (station == QLatin1String("47.0"))
            station = QStringLiteral("46.9");
        if (numericValue(station) < 55)
            line = QStringLiteral("81.6");
        else if (line.size() == 2)
            line += QStringLiteral(".0");
        return;
    }
    for (const Map& m : maps) {
        if (!m.from.contains(line))
            continue;
        line = QString::fromLatin1(m.to);
        if (m.stationFrom && station == QLatin1String(m.stationFrom))
            station = QString::fromLatin1(m.stationTo);
        return;
    }
    if (line.size() == 2)
        line += QStringLiteral(".0");
}

CastPosition positionFromDecimal(const QString& latitude, const QString& longitude)
{
    CastPosition p;
    decimalPart(latitude, 2, QStringLiteral("N"), QStringLiteral("S"), p.latDegrees, p.latMinutes);
    decimalPart(longitude, 3, QStringLiteral("E"), QStringLiteral("W"), p.lonDegrees, p.lonMinutes);
    return p;
}

// The widths add up to 79: 15 for leg, key and code, 6 date, 5 instrument, 15 position, 4 time, 5
// blanks, 19 text, 4 line and 6 station. The position parts are joined without padding, so they
// must arrive 2, 5, 3 and 5 wide.
QString StaCstRecordText(const CastRecord& r)
{
    const bool dated = r.utc.isValid();
    const QString date = dated ? QLocale::c().toString(r.utc, QStringLiteral("ddMMyy")) : QString(6, QLatin1Char(' '));
    const QString time = dated ? QLocale::c().toString(r.utc, QStringLiteral("HHmm")) : QString(4, QLatin1Char(' '));
    return pad(r.leg, 5) + pad(r.key, 5) + pad(r.code, 5) + date + pad(r.instrument, 5)
        + r.position.latDegrees + r.position.latMinutes + r.position.lonDegrees
        + r.position.lonMinutes + time + QString(5, QLatin1Char(' ')) + pad(r.text, 19, "R")
        + pad(r.line, 4) + pad(r.station, 6);
}

// A file that is not found leaves its fields blank and the save goes on; only the append decides
// the result.
bool SaveStaCst(Session& s)
{
    SyncStationKey(s);
    const QString base = CtdBasePath(s);

    // Record 01: the start of the cast from the header file.
    CastRecord down;
    down.code = QStringLiteral("01");
    down.instrument = QStringLiteral("CTD");
    down.text = QStringLiteral("CTD DOWN CAST");
    QString line, station;
    const QString hdr = findCtdFile(base + QStringLiteral(".HDR"));
    if (!hdr.isEmpty()) {
        const auto lines = readLines(hdr);
        bool latTaken = false, lonTaken = false;
        for (const QString& l : lines.value_or(QStringList())) {
            const QString key = upper(l);
            if (l.contains(QLatin1String("Station:"))) {
                const QString text = trimBlanks(l.mid(l.indexOf(QLatin1String("Station:")) + 8));
                // A blank separates line from station if there is one, otherwise the first point
                // does. "90.60" is cut into "90." and "60"; the point is chopped, and
                // NormaliseLineSta makes them "90.0" and "60.0".
                qsizetype cut = text.indexOf(QLatin1Char(' '));
                if (cut < 0)
                    cut = text.indexOf(QLatin1Char('.'));
                line = cut < 0 ? text : text.left(cut + 1);
                station = cut < 0 ? QString() : trimBlanks(text.mid(cut + 1));
                line = trimBlanks(line);
                if (line.endsWith(QLatin1Char('.')))
                    line.chop(1);
                NormaliseLineSta(line, station);
            } else if (l.contains(QLatin1String("UpLoad"))) {
                down.utc = localToUtc(l.mid(l.indexOf(QLatin1Char('=')) + 1));
            } else if (!key.contains(QLatin1String("NMEA UTC"))) {
                // The first latitude and the first longitude win, while a later "Station:" or
                // "UpLoad" line replaces an earlier one.
                if (!latTaken && key.contains(QLatin1String("NMEA LATITUDE"))) {
                    nmeaPart(l.right(10), 2, down.position.latDegrees, down.position.latMinutes);
                    latTaken = true;
                } else if (!lonTaken && key.contains(QLatin1String("NMEA LONGITUDE"))) {
                    nmeaPart(l.right(11), 3, down.position.lonDegrees, down.position.lonMinutes);
                    lonTaken = true;
                }
            }
        }
    }

    // Record 02: the cast at depth, from the first bottle's mark (the deepest); the number of
    // the last mark is the number of bottles.
    CastRecord ros;
    ros.code = QStringLiteral("02");
    ros.instrument = QStringLiteral("ROS");
    QString bottles = QStringLiteral("  ");
    const QString mrk = findCtdFile(base + QStringLiteral(".MRK"));
    const QString nav = findCtdFile(base + QStringLiteral(".NAV"));
    bool positioned = false;
    if (!mrk.isEmpty()) {
        QStringList kept;
        if (ReadMrkLines(mrk, kept, s.prompts)) {
            TextTable marks(27, 25);
            ParseMrkLines(s, kept, int(kept.size()) - 1, marks);
            int last = 0;
            // Keeps the last mark in file order numbered 1 to 24, which need not be the highest;
            // other numbers are passed over.
            for (int i = 2; i < int(kept.size()); ++i) {
                if (kept[i].startsWith(QLatin1String("mark"))) {
                    const int n = markNumber(kept[i]);
                    if (n >= 1 && n <= 24)
                        last = n;
                }
            }
            if (last > 0)
                bottles = formatNumber(last, QStringLiteral("00"));
            int first = 0;
            // Finds the lowest row with something in column 1; its columns 2, 3 and 4 are then
            // read as local time, latitude and longitude.
            for (int n = 1; n <= 24 && !first; ++n)
                first = marks.at(n, 1).isEmpty() ? 0 : n;
            if (first) {
                ros.utc = localToUtc(marks.at(first, 2));
                if (!trimBlanks(marks.at(first, 3)).isEmpty()) {
                    ros.position = positionFromDecimal(marks.at(first, 3), marks.at(first, 4));
                    positioned = true;
                }
            }
        }
    }
    // The navigation file steps in only when the marker file gave no position. Its second line is
    // used, and value(1) is empty when there is none. Its time is taken only if the mark had none,
    // and is parsed as it stands, without the PST conversion.
    if (!nav.isEmpty() && !positioned) {
        const QString navLine = readLines(nav).value_or(QStringList()).value(1);
        navPart(navLine.mid(23, 10), 2, QStringLiteral("N"), ros.position.latDegrees, ros.position.latMinutes);
        navPart(navLine.mid(35, 11), 3, QStringLiteral("W"), ros.position.lonDegrees, ros.position.lonMinutes);
        if (!ros.utc.isValid())
            ros.utc = ParseCtdDateTime(navLine.left(20));
    }
    const bool productivity = upper(s.header().text(ctl::CastTypeCombo)).contains(QLatin1String("PRODO"));
    ros.text = rosetteText(bottles, productivity);

    for (CastRecord* r : {&down, &ros}) {
        r->leg = legText(s);
        r->key = s.Cast3;
        r->line = line;
        r->station = station;
    }
    return appendRecords(s, {StaCstRecordText(down), StaCstRecordText(ros)}, true);
}

// Takes line, station and position straight from the form, without NormaliseLineSta. The second
// record starts as a copy of the first, so both carry the same time and position.
bool SaveStaCstLocal(Session& s)
{
    SyncStationKey(s);
    const FormControls& h = s.header();
    const QDateTime utc = localToUtc(h.text(ctl::DateBox) + QLatin1Char(' ')
                                     + h.text(ctl::TimeBox));
    CastRecord down;
    down.code = QStringLiteral("01");
    down.instrument = QStringLiteral("CTD");
    down.text = QStringLiteral("CTD DOWN CAST");
    down.utc = utc;
    down.position = positionFromDecimal(h.text(ctl::LatBox), h.text(ctl::LonBox));
    down.leg = legText(s);
    down.key = s.Cast3;
    down.line = h.text(ctl::LineCombo);
    down.station = h.text(ctl::StaCombo);
    CastRecord ros = down;
    ros.code = QStringLiteral("02");
    ros.instrument = QStringLiteral("ROS");
    // "PR" anywhere in the cast type is enough here, where SaveStaCst looks for "PRODO".
    const bool productivity = upper(h.text(ctl::CastTypeCombo)).contains(QLatin1String("PR"));
    ros.text = rosetteText(formatNumber(s.CreatedBottles, QStringLiteral("00")), productivity);
    return appendRecords(s, {StaCstRecordText(down), StaCstRecordText(ros)}, false);
}

}  // namespace skev
