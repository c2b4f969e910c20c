/*
 * Builds the text of a station's salt file, three header lines and one line per bottle with a salt
 * entry, and hands it to the shared station file writer. Temperature and salinity come from the
 * base log where it has them, otherwise from the grid. SaveSaltFile settles the station key before
 * it makes paths or lines, because both use it, and marks the grid only after a successful write.
 */
#include "export/SaltFile.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "export/SaveStation.h"
#include "export/StationFileWriter.h"
#include "grid/SampleLogLayout.h"
#include "platform/Clock.h"
#include "session/Session.h"
#include "session/StationKey.h"
#include "stationlog/BaseLogFields.h"

#include <QLocale>

namespace skev {

namespace {

constexpr int kStatusCol = ColBtlComments;

// Whatever text is in the cell counts, even a 0.
bool hasSalt(const Session& s, int row)
{
    return !s.frmSampForm.SampleLog.text(row, ColSalt).isEmpty();
}

// The C locale keeps the month names English whatever the machine is set to.
QString dateText(const QDateTime& now)
{
    return QLocale::c().toString(now.date(), QStringLiteral("yyyy MMM dd"));
}

QString timeText(const QDateTime& now)
{
    return QLocale::c().toString(now.time(), QStringLiteral("HH:mm"));
}

}  // namespace

QString SaltFilePath(const Session& s)
{
    if (s.OfflineMode)
        return s.ProgramPath + s.CruiseId + QStringLiteral("\\salt\\salt") + s.Cast3;
    return s.DataPath + QStringLiteral("salt\\salt") + s.Cast3;
}

QString SaltFallbackPath(const Session& s)
{
    return s.ProgramPath + s.CruiseId + QStringLiteral("salt") + s.Cast3;
}

QString SaltSampleLine(const Session& s, int row)
{
    const SampleLog& g = s.frmSampForm.SampleLog;

    QString bottle = trimBlanks(g.text(row, ColSample));
    // An empty or non-numeric sample cell falls back to the row number, so row 3 becomes "03".
    if (numericValue(bottle) == 0)
        bottle = QString::number(row);
    PadText(bottle, 2, QStringLiteral("L"), QStringLiteral("0"));

    // Halves go to the even metre: 12.5 is written as 12 and 13.5 as 14.
    QString depth = numberText(roundHalfEven(numericValue(g.text(row, ColDepth))));
    PadText(depth, 5, QStringLiteral("L"), QStringLiteral(" "));

    // The base log's CTD values at the bottle; a log made by hand has only the grid's.
    QString temperature;
    const double logT = numericValue(s.LogData.at(row, LogTemperature));
    // A logged 0 counts as no value. The two sources also look different in the file: 9.5 is
    // "09.500" from the base log but " 9.500" from the grid, both six columns wide.
    if (logT != 0) {
        temperature = formatNumber(logT, QStringLiteral("00.000"));
    } else {
        const double mrkT = numericValue(g.text(row, ColMrkT));
        temperature = formatNumber(mrkT, QStringLiteral("0.000"));
        if (mrkT < 10)
            temperature.prepend(QLatin1Char(' '));
        PadText(temperature, 6, QStringLiteral("R"), QStringLiteral("0"));
    }

    const double logS = numericValue(s.LogData.at(row, LogSalinity));
    const QString salinity = formatNumber(logS != 0 ? logS : numericValue(g.text(row, ColMrkS)),
                                          QStringLiteral("00.0000"));

    // Row 3 with no sample number, depth 12.5 and logged values 9.5 and 33.5 gives "03  03   12
    // 09.500  33.5000".
    return formatNumber(row, QStringLiteral("00")) + QStringLiteral("  ") + bottle + depth
        + QStringLiteral("  ") + temperature + QStringLiteral("  ") + salinity;
}

QStringList SaltFileLines(const Session& s, const QDateTime& now)
{
    const FormControls& h = s.frmSampForm.controls;
    // Collected ahead of the header, whose third line states how many samples follow.
    QStringList samples;
    for (int row = kFirstBottleRow; row <= kLastBottleRow; ++row)
        if (hasSalt(s, row))
            samples << SaltSampleLine(s, row);
    return QStringList{h.text(ctl::LineCombo) + QLatin1Char(' ')
                           + h.text(ctl::StaCombo),
                       dateText(now) + QLatin1Char(' ') + timeText(now),
                       s.Cast3 + QLatin1Char(' ') + numberText(double(samples.size())) + QLatin1Char(' ')
                           + h.text(ctl::SaltCaseCombo)}
        + samples;
}

bool SaveSaltFile(Session& s)
{
    SyncStationKey(s);
    // The key is part of the file name: keep it three digits like every other station file.
    padCast3(s);
    const QDateTime now = s.clock.now();

    StationFileJob job;
    job.path = SaltFilePath(s);
    job.fallbackPath = SaltFallbackPath(s);
    // The colon has to go because Windows allows none in a file name; 14:07 becomes 1407.
    job.backupSuffix = dateText(now).remove(QLatin1Char(' ')) + QLatin1Char('_')
        + timeText(now).remove(QLatin1Char(':'));
    job.label = QStringLiteral("salt file");
    job.lines = SaltFileLines(s, now);
    if (WriteStationFile(s, job) != WriteOutcome::Written)
        return false;

    SampleLog& g = s.grid();
    g.setText(kInitialsRow, kStatusCol, g.text(kInitialsRow, kStatusCol) + QStringLiteral("+Salt File"));
    return true;
}

}  // namespace skev
