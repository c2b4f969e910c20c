#include "stationlog/CastEventReaders.h"

#include "common/LocalTime.h"
#include "common/Numbers.h"
#include "common/TextFields.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/CsvFields.h"
#include "session/Session.h"

#include <QLocale>
#include <optional>

namespace skev {

namespace {

std::optional<QStringList> readOrReport(Session& session, const QString& path)
{
    std::optional<QStringList> lines = readLines(path);
    if (!lines)
        session.prompts.message(QStringLiteral("Can't read ") + path);
    return lines;
}

// A CTD file that is not in the CTD folder may have been moved to the MRK folder. The path
// is changed only when the file is found there.
bool findInCtdOrMrk(QString& path)
{
    if (fileExists(path))
        return true;
    QString moved = path;
    moved.replace(QLatin1String("\\CTD\\"), QLatin1String("\\MRK\\"), Qt::CaseInsensitive);
    if (!fileExists(moved))
        return false;
    path = moved;
    return true;
}

// Degrees and decimal minutes ("49 34.560", "126 12.340") as decimal degrees; the empty text
// when there is no position.
QString decimalDegrees(const QString& field, int degreeDigits, const QString& pattern)
{
    const QString text = trimBlanks(field);
    if (text.isEmpty())
        return QString();
    const double degrees = numericValue(text.left(degreeDigits));
    const double minutes = numericValue(text.mid(degreeDigits + 1, 6));
    return formatNumber(degrees + minutes / 60.0, pattern);
}

QString dateText(const QDateTime& dt)
{
    return dt.isValid() ? QLocale::c().toString(dt, QStringLiteral("dd-MMM-yyyy")) : QString();
}

QString timeText(const QDateTime& dt)
{
    return dt.isValid() ? QLocale::c().toString(dt, QStringLiteral("HH:mm:ss")) : QString();
}

// Local date-time text to the UTC instant, with the program's rounding to the minute.
QDateTime localToUtc(const QString& local, double seconds)
{
    return PstToUtc(ParseDateTimeText(local), seconds);
}

void setEventRow(Session& session, int row, const QString& local, const QDateTime& utc,
                 const QString& latitude, const QString& longitude)
{
    session.CastEvents.set(row, 1, local);
    session.CastEvents.set(row, 2, FormatCtdDateTime(utc));
    session.CastEvents.set(row, 3, latitude);
    session.CastEvents.set(row, 4, longitude);
}

// The number of a mark line as the marker file writes it ("mark number 7, ..." or
// "mark number 12, ..."): digits 1 to 24, or the empty text for anything else.
QString markNumberText(const QString& line)
{
    const QString text = line.mid(13, 1) == QLatin1String(",") ? line.mid(12, 1)
                                                                : line.mid(12, 2);
    const QString digits = trimBlanks(text);
    if (digits.isEmpty())
        return QString();
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    }
    const int n = digits.toInt();
    return n >= 1 && n <= 24 ? digits : QString();
}

}  // namespace

QString CtdBasePath(const Session& session)
{
    return session.DataPath + QStringLiteral("CTD\\") + session.Cruise4 + session.Cast3;
}

QString ProdoPath(const Session& session)
{
    return session.DataPath + QStringLiteral("Prodo\\Prd") + session.Cast3;
}

QDateTime ParseCtdDateTime(const QString& text)
{
    return ParseDateTimeText(text);
}

QString FormatCtdDateTime(const QDateTime& dateTime)
{
    return FormatDateTimeText(dateTime);
}

QString ReformatCtdDateTime(const QString& text)
{
    return FormatDateTimeText(ParseDateTimeText(text));
}

bool ReadHdrFile(Session& session, QString& path)
{
    if (!findInCtdOrMrk(path))
        return true;
    const std::optional<QStringList> lines = readOrReport(session, path);
    if (!lines)
        return false;

    QString latitude, longitude;
    bool latitudeTaken = false;
    bool longitudeTaken = false;
    for (const QString& line : *lines) {
        if (line.contains(QLatin1String("Station:")))
            continue;
        if (line.contains(QLatin1String("UpLoad"))) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            session.UploadTime = ReformatCtdDateTime(line.mid(equals + 1));
            session.EventDate = localToUtc(session.UploadTime, 0);
        } else if (!line.contains(QLatin1String("NMEA UTC"))) {
            const QString key = upper(line);
            if (!latitudeTaken && key.contains(QLatin1String("NMEA LATITUDE"))) {
                latitude = line.right(10);
                latitudeTaken = true;
            } else if (!longitudeTaken && key.contains(QLatin1String("NMEA LONGITUDE"))) {
                longitude = line.right(11);
                longitudeTaken = true;
            }
        } else {
            session.EventDate = ParseCtdDateTime(line.right(21));
        }
    }

    setEventRow(session, 1, session.UploadTime, session.EventDate, latitude, longitude);
    if (session.NoAtDepthEvent) {
        session.header().setText(ctl::LatBox, latitude);
        session.header().setText(ctl::LonBox, longitude);
    }
    return true;
}

bool ReadNavFile(Session& session, const QString& path)
{
    if (!session.NoAtDepthEvent || !fileExists(path))
        return true;
    const std::optional<QStringList> lines = readOrReport(session, path);
    if (!lines)
        return false;

    // Only the second line holds the fix; a file that ends before it gives empty values.
    TextList fields(6);
    FieldLimitLines cut;
    SplitFields(lines->value(1), fields, QLatin1Char(','), 5, cut, 2);
    cut.tell(session.prompts, path);

    session.EventDate = ParseCtdDateTime(fields[0]);
    session.StaInfo.set(8, decimalDegrees(fields[1], 2, QStringLiteral("0.00000")));
    session.StaInfo.set(9, decimalDegrees(fields[2], 3, QStringLiteral("0.00000")));
    session.StaInfo.set(13, dateText(session.EventDate));
    session.StaInfo.set(14, timeText(session.EventDate));

    QString utc = FormatCtdDateTime(session.EventDate);
    QString local;
    int minute = 0;
    ConvertUtcToPst(local, utc, minute, 0);
    session.UploadTime = local;
    const QDateTime localTime = ParseCtdDateTime(local);
    session.StaInfo.set(6, dateText(localTime));
    session.StaInfo.set(7, timeText(localTime));
    return true;
}

bool ReadMrkCastEvents(Session& session, QString& mrkPath, const QString& navPath,
                       QString& totalBottles)
{
    if (!findInCtdOrMrk(mrkPath)) {
        session.prompts.message(QStringLiteral("No mrk found..."));
        return true;
    }
    const std::optional<QStringList> marks = readOrReport(session, mrkPath);
    if (!marks)
        return false;

    bool readAll = true;
    QString latitude, longitude;  // of the navigation fix, for the at-depth and end rows
    if (fileExists(navPath)) {
        session.NavFileFound = true;
        if (session.NoAtDepthEvent) {
            readAll = ReadNavFile(session, navPath);
        } else if (const std::optional<QStringList> nav = readOrReport(session, navPath)) {
            const QString line = nav->value(1);
            session.EventDate = ParseCtdDateTime(line.left(20));
            if (!session.EventDate.isValid())
                session.EventDate = localToUtc(session.UploadTime, 0);
            latitude = decimalDegrees(line.mid(23, 10), 2, QStringLiteral("00.00000"));
            longitude = decimalDegrees(line.mid(35, 11), 3, QStringLiteral("000.00000"));
            setEventRow(session, 2, ReformatCtdDateTime(session.UploadTime), session.EventDate,
                        latitude, longitude);
            session.NavPositionRead = true;
        } else {
            readAll = false;
        }
    }

    // The first two lines are the file's own header; marks follow.
    for (int i = 2; i < int(marks->size()); ++i) {
        const QString& line = marks->at(i);
        if (!line.startsWith(QLatin1String("mark")))
            continue;
        const QString number = markNumberText(line);
        if (number.isEmpty())
            continue;  // 0, above 24 or no number: no bottle of this cast
        // The mark's time is read once; its UTC twin is worked out from the value.
        const QDateTime markTime = ParseDateTimeText(line.right(20));
        session.UploadTime = FormatDateTimeText(markTime);
        session.EventDate = PstToUtc(markTime, 2);
        // The first mark stands for the cast at depth when nothing else did; every later mark
        // moves the end of the cast, whatever its number of digits.
        const int row = session.CastEvents.at(2, 1).isEmpty() && number == QLatin1String("1")
                            ? 2
                            : 3;
        setEventRow(session, row, session.UploadTime, session.EventDate, latitude, longitude);
        totalBottles = number;
    }
    return readAll;
}

bool ReadProdoFile(Session& session, const QString& path, TextList& fields)
{
    const std::optional<QStringList> lines = readOrReport(session, path);
    if (!lines)
        return false;

    struct Cut {
        int line;
        int first;
        int length;
    };
    static const Cut cuts[13] = {
        {0, 1, 4},  {0, 6, 4},  {0, 11, 4}, {0, 16, 4}, {0, 21, 5}, {0, 27, 5}, {1, 1, 1},
        {1, 3, 4},  {1, 8, 4},  {1, 13, 4}, {1, 18, 4}, {1, 23, 5}, {1, 29, 4},
    };
    for (int field = 1; field <= 13; ++field) {
        const Cut& cut = cuts[field - 1];
        QString text = lines->value(cut.line).mid(cut.first - 1, cut.length) + QLatin1Char(' ');
        PadText(text, field == 12 ? 7 : 6, QStringLiteral("L"), QStringLiteral(" "));
        fields.set(field, text);
    }
    return true;
}

}  // namespace skev
