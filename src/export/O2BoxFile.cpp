/*
 * Builds the text of a station's oxygen box file from the grid, the form and the draw times, and
 * hands it to the shared station file writer. SaveO2BoxFile first settles the station key, since
 * both the file name and the first header line carry it, then makes the paths and lines, and marks
 * the grid only once the file is written.
 */
#include "export/O2BoxFile.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "export/SaveStation.h"
#include "export/StationFileWriter.h"
#include "grid/SampleLogLayout.h"
#include "platform/Clock.h"
#include "session/Session.h"
#include "session/StationKey.h"

#include <QLocale>

namespace skev {

namespace {

constexpr int kStatusCol = ColBtlComments;

QString padLeft(const QString& text, int width)
{
    return padded(text, width, QStringLiteral("L"), QStringLiteral(" "));
}

}  // namespace

QString O2BoxFilePath(const Session& s)
{
    if (s.OfflineMode)
        return s.ProgramPath + s.CruiseId + QStringLiteral("\\O2\\") + s.Cast3 + QStringLiteral("02.box");
    return s.DataPath + QStringLiteral("O2\\") + s.Cast3 + QStringLiteral("02.box");
}

QString O2BoxFallbackPath(const Session& s)
{
    return s.ProgramPath + s.CruiseId + QStringLiteral("\\O2\\") + s.CruiseId + s.Cast3
        + QStringLiteral(".box");
}

// The fields take 2, 5 and 6 columns with no separator, so the padding alone keeps them apart:
// sample 7, flask 123 and 15.2 degrees give " 7  123  15.2".
QString O2BoxBottleLine(const Session& s, int row)
{
    const SampleLog& g = s.frmSampForm.SampleLog;
    return padLeft(trimBlanks(g.text(row, ColSample)), 2) + padLeft(g.text(row, ColFlask), 5)
        + padLeft(g.text(row, ColO2T), 6);
}

QStringList O2BoxFileLines(const Session& s, const QDateTime& now)
{
    const SampleLog& g = s.frmSampForm.SampleLog;
    QString initials = g.text(kInitialsRow, ColO2T);
    // Blanks alone count as no initials; the header line is filled either way, so the bottle lines
    // still start at the seventh line.
    if (trimBlanks(initials).isEmpty())
        initials = QStringLiteral("XXX");
    QStringList lines{s.Cast3 + QStringLiteral("01"),
                      s.frmSampForm.controls.text(ctl::O2CaseCombo),
                      s.O2DrawStart,
                      s.O2DrawEnd,
                      QLocale::c().toString(now.date(), QStringLiteral("MMddyy")),
                      initials};
    for (int row = kFirstBottleRow; row <= kLastBottleRow; ++row)
        if (!g.text(row, ColO2T).isEmpty())
            lines << O2BoxBottleLine(s, row);
    return lines;
}

bool SaveO2BoxFile(Session& s)
{
    SyncStationKey(s);
    padCast3(s);
    // One reading of the clock serves both the backup name and the date in the header.
    const QDateTime now = s.clock.now();

    StationFileJob job;
    job.path = O2BoxFilePath(s);
    job.fallbackPath = O2BoxFallbackPath(s);
    job.backupSuffix = QLocale::c().toString(now.date(), QStringLiteral("ddMMMyy")) + QLatin1Char('_')
        + QLocale::c().toString(now.time(), QStringLiteral("HHmm"));
    job.wording = ReLoginWording::Ie;
    job.label = QStringLiteral("O2 box file");
    job.lines = O2BoxFileLines(s, now);
    if (WriteStationFile(s, job) != WriteOutcome::Written)
        return false;

    SampleLog& g = s.grid();
    // The mark is added to what the cell holds, so other marks survive and a second save adds
    // another.
    g.setText(kInitialsRow, kStatusCol, g.text(kInitialsRow, kStatusCol) + QStringLiteral("+.Box"));
    g.setCurrent(kInitialsRow, kStatusCol);
    return true;
}

}  // namespace skev
