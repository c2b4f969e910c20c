#include "stationlog/InsuranceLog.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "grid/SampleLogLayout.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/CsvFields.h"
#include "session/NivoCodes.h"
#include "session/Session.h"
#include "session/StationKey.h"

namespace skev {

namespace {

constexpr int kMaxFields = 35;
constexpr int kStoredFields = 32;  // fields 0-31 of a line go into SlogI
const int kRestoredCols[] = {ColO2T, ColProdo, ColDicPh, ColBtlComments};

// A cell must stay one field of one line, or a restore would put values into the wrong
// columns: a comma becomes ";" (as the grid's own key entry does), a line break a blank.
QString fieldText(QString t)
{
    t.replace(QLatin1Char(','), QLatin1Char(';'));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QString joined(const QStringList& fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << fieldText(f);
    return out.join(QLatin1Char(','));
}

void reportWriteFailure(Session& s, const QString& path)
{
    s.setStatus(QStringLiteral("Unable to write to ") + path);
}

}  // namespace

QString InsuranceLogPath(const Session& s)
{
    if (!isStationNumber(s.Cast3))
        return QString();
    return s.ProgramPath + s.CruiseId + s.Cast3 + QStringLiteral("SLogI.csv");
}

QStringList InsuranceHeaderFields(const Session& s)
{
    const FormControls& main = s.frmSampForm.controls;
    const FormControls& partner = s.frmNIVO.controls;
    QStringList f;
    f << main.text(ctl::ProcNumBox) << main.text(ctl::EventNumBox);
    for (int i = 1; i <= 7; ++i)
        f << main.text(indexed(ctl::HeaderTexts, i));
    for (int i = 0; i <= 6; ++i)
        f << main.text(indexed(ctl::HeaderCombos, i));
    f << partner.text(ctl::nivo::ChlMaxBox);
    f << NivoCastTypeCode(s);
    f << (partner.isChecked(ctl::nivo::SccoosOption) ? partner.text(ctl::nivo::SccoosCastBox)
                                                            : QString());
    f << NivoTocCode(s);
    f << NivoPrpoosCode(s, false);
    f << NivoLugolsCode(s);
    f << partner.text(ctl::nivo::SccoosStatusCombo) << QString()
      << partner.text(ctl::nivo::LopcStatusCombo) << QString()
      << partner.text(ctl::nivo::StationTypeCombo);
    return f;
}

QStringList InsuranceRowFields(const Session& s, int row)
{
    QStringList f;
    for (int c = 0; c < kSampleCols; ++c)
        f << s.frmSampForm.SampleLog.text(row, c);
    for (int c = 0; c < kPartnerCols; ++c)
        f << s.frmNIVO.SampleLog.text(row, c);
    return f;
}

void WriteInsuranceLog(Session& s, int row)
{
    if (row < 0 || row > kLastBottleRow)
        return;
    if (row == 0) {
        const QString proc = s.header().text(ctl::ProcNumBox);
        if (!isStationNumber(proc))
            return;
        setCast3(s, numericValue(proc));
    }
    const QString path = InsuranceLogPath(s);
    if (path.isEmpty())
        return;

    // The file is the crash copy: once the station has one, starting again never replaces it,
    // so the entries made before a crash are still there for the restore.
    QStringList lines;
    WriteMode mode = WriteMode::Append;
    if (!fileExists(path)) {
        lines << joined(InsuranceHeaderFields(s)) << joined(InsuranceRowFields(s, 0));
        mode = WriteMode::Replace;
    }
    if (row > 0)
        lines << joined(InsuranceRowFields(s, row));
    if (lines.isEmpty())
        return;
    if (!writeLines(path, lines, mode))
        reportWriteFailure(s, path);
}

void RestoreInsuranceLog(Session& s, const QString& path)
{
    // Only this file's bottles may fill the grid, never those of a station read before.
    s.SlogI.clear();
    const std::optional<QStringList> lines = readLines(path);
    if (!lines) {
        s.prompts.message(QStringLiteral("Can't read ") + path);
        return;
    }
    TextList fields(kMaxFields + 1);
    FieldLimitLines cut;
    for (qsizetype i = 1; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (trimBlanks(line).size() <= 4)
            continue;
        SplitFields(line, fields, QLatin1Char(','), kMaxFields, cut, int(i) + 1);
        const double value = numericValue(fields[0]);
        if (value < 0 || value > 27)
            continue;
        const int bottle = roundHalfEven(value);
        for (int f = 0; f < kStoredFields; ++f)
            s.SlogI.set(bottle, f, fields[f]);
    }
    cut.tell(s.prompts, path);
    SampleLog& grid = s.grid();
    for (int bottle = kFirstBottleRow; bottle <= kLastBottleRow; ++bottle) {
        for (int col : kRestoredCols) {
            const QString v = s.SlogI.at(bottle, col);
            if (!trimBlanks(v).isEmpty())
                grid.setText(bottle, col, v);
        }
    }
}

}  // namespace skev
