/*
 * Reduces a CTD text file to its non-blank lines and picks the cast's header values out of such
 * lines by key words. The values land in row 0 of the import table; station, cast and cast type
 * also go to StaInfo, from which baseLogHeaderLine builds the first line of a new base log. A key
 * that no line carries leaves its cells as they were, so values of an earlier cast stay unless the
 * tables are emptied first.
 */
#include "stationlog/CtdHeaderFile.h"

#include "common/Numbers.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"
#include "stationlog/VesselTable.h"

namespace skev {

bool ReadCtdLines(const QString& path, int capacity, QStringList& kept, Prompts& prompts)
{
    kept.clear();
    const std::optional<QStringList> read = readLines(path);
    if (!read) {
        prompts.message(QStringLiteral("Can't read ") + path);
        return false;
    }
    for (const QString& line : *read) {
        // Blank lines do not count towards capacity; lines beyond it are dropped without a
        // message.
        if (kept.size() >= capacity)
            break;
        if (!trimBlanks(line).isEmpty())
            kept.append(line);
    }
    return true;
}

bool ReadHdrLines(const QString& path, QStringList& kept, Prompts& prompts)
{
    return ReadCtdLines(path, kHdrLinesMax, kept, prompts);
}

// Skips the separator and the one character after it, normally a blank: "Cast: 012" has 9
// characters and p = 5, so the last 3, "012", are taken. Without a separator only the line's first
// character is lost.
QString hdrValueAfter(const QString& line, QChar separator)
{
    const qsizetype p = line.indexOf(separator) + 1;  // 0 when the line has none
    const qsizetype n = line.size() - p - 1;
    // A separator at the very end (or one before it) leaves nothing to take.
    return n > 0 ? line.right(n) : QString();
}

QString hdrValueTrimmed(const QString& line, QChar separator)
{
    const qsizetype p = line.indexOf(separator) + 1;
    return trimBlanks(line.mid(p));
}

void splitStationText(const QString& text, QString& line, QString& station)
{
    // Only the first blank splits: "P 26" gives "P" and "26", while "P26" serves as both line and
    // station.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        line = text;
        station = text;
        return;
    }
    line = text.left(blank);
    station = text.mid(blank + 1);
}

void ParseHdrLines(Session& session, const QStringList& lines, int lastIndex,
                   TextTable& importTable)
{
    const QChar equals(QLatin1Char('='));
    const QChar colon(QLatin1Char(':'));
    // A filled first field keeps row 0 from starting with ",,,,,", which baseLogDataLines would
    // leave out.
    importTable.set(0, 1, QStringLiteral(" 0"));

    const int last = qMin(lastIndex, int(lines.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const QString& line = lines[i];
        // Upper case serves the matching only; values are cut from the line as written. When a key
        // occurs twice, the later line wins.
        const QString key = upper(line);
        // Every key is tried: one line may carry several of them.
        if (key.contains(QLatin1String("UPLOAD TIME"))) {
            const QString value = hdrValueAfter(line, equals);
            importTable.set(0, 2, value);
            session.UploadTime = value;
        }
        if (key.contains(QLatin1String("NMEA LATITUDE ")))
            importTable.set(0, 3, hdrValueAfter(line, equals));
        if (key.contains(QLatin1String("NMEA LONGITUDE ")))
            importTable.set(0, 4, hdrValueAfter(line, equals));
        if (key.contains(QLatin1String("UTC")))
            importTable.set(0, 5, hdrValueAfter(line, equals));
        if (key.contains(QLatin1String("SHIP:"))) {
            const VesselRow* vessel = findVessel(line);
            importTable.set(0, 6, vessel ? vessel->fullName : QString());
            importTable.set(0, 7, vessel ? vessel->code : QString());
        }
        if (key.contains(QLatin1String("CRUISE")))
            importTable.set(0, 8, trimBlanks(hdrValueAfter(line, colon)));
        if (key.contains(QLatin1String("STATION:"))) {
            // Trimmed at both ends, since a leading blank would make splitStationText return an
            // empty line name.
            const QString value = hdrValueTrimmed(line, colon);
            importTable.set(0, 9, value);
            QString lineText, stationText;
            splitStationText(value, lineText, stationText);
            session.StaInfo.set(2, lineText);
            session.StaInfo.set(3, stationText);
        }
        if (key.contains(QLatin1String("CAST:"))) {
            const QString value = hdrValueAfter(line, colon);
            importTable.set(0, 10, value);
            session.StaInfo.set(16, value);
        }
        if (key.contains(QLatin1String("OPERATOR")))
            importTable.set(0, 11, hdrValueAfter(line, colon));
        if (key.contains(QLatin1String("CAST TYPE"))) {
            const QString value = hdrValueAfter(line, colon);
            importTable.set(0, 12, value);
            session.StaInfo.set(15, value);
        }
    }
}

}  // namespace skev
