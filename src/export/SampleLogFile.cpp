/*
 * Turns the station on screen into the text of the saved sample log and the three cruise-wide
 * exports, and gives the paths they go to. Nothing is written here: SaveStation builds the lines
 * and records before it opens a file, writes them, and calls MarkGridSaved only once they are on
 * disk. Field values pass through csvField before they are joined, so commas in the text never
 * change the number of fields. The station key must be synced and Cast3 padded first, because
 * paths and records read them from the session.
 */
#include "export/SampleLogFile.h"

#include "common/Numbers.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "platform/TextFile.h"
#include "session/NivoCodes.h"
#include "session/Session.h"

namespace skev {

namespace {

QString box(const Session& s, const QString& name)
{
    return s.frmSampForm.controls.text(name);
}

QString partner(const Session& s, const QString& name)
{
    return s.frmNIVO.controls.text(name);
}

// The seven fields that open every bottle, sample-id and PDA record.
QStringList recordPrefix(const Session& s)
{
    // The order is that of the first seven names in both header lines, Order_Occ to Lon.
    return {csvField(box(s, ctl::ProcNumBox)), csvField(box(s, ctl::EventNumBox)),
            csvField(QStringLiteral("20") + s.Cruise4), csvField(box(s, ctl::LineCombo)),
            csvField(box(s, ctl::StaCombo)), csvField(box(s, ctl::LatBox)),
            csvField(box(s, ctl::LonBox))};
}

QString mainCell(const Session& s, int row, int col)
{
    return csvField(s.frmSampForm.SampleLog.text(row, col));
}

// "a", "b", ... "z", "aa", "ab", ...: the n-th letter suffix, n from 1.
QString letterSuffix(int n)
{
    QString out;
    while (n > 0) {
        // Counting down first makes the letters run from 0 to 25 and leaves no zero digit. For n =
        // 28: 27 gives "b" and leaves 1, then 0 gives "a", so the result is "ab"; n = 26 gives "z"
        // alone.
        --n;
        out.prepend(QChar(u'a' + n % 26));
        n /= 26;
    }
    return out;
}

}  // namespace

QString csvField(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char(';'));
    return t;
}

QString csvBox(const Session& s, const QString& controlName)
{
    return csvField(s.frmSampForm.controls.text(controlName));
}

QString blanks(int n)
{
    return QString(qMax(0, n), QLatin1Char(' '));
}

QString SampleLogFilePath(const Session& s, bool local)
{
    // Cast3 in the name gives each station its own log, while the exports below are named by
    // cruise alone and collect the records of many saves.
    const QString name = s.CruiseId + s.Cast3 + QStringLiteral("SLog.csv");
    return local ? s.ProgramPath + s.CruiseId + QLatin1Char('\\') + name : s.LogsPath + name;
}

QString BottleFilePath(const Session& s, bool local)
{
    const QString name = s.CruiseId + QStringLiteral("BTL.csv");
    return local ? s.ProgramPath + s.CruiseId + QStringLiteral("\\CSV\\") + name
                 : s.DataPath + QStringLiteral("CSV\\") + name;
}

QString SampleIdFilePath(const Session& s, bool local)
{
    const QString name = s.CruiseId + QStringLiteral("SampID.csv");
    return local ? s.ProgramPath + s.CruiseId + QStringLiteral("\\CSV\\") + name
                 : s.DataPath + QStringLiteral("CSV\\") + name;
}

QString PdaFilePath(const Session& s, bool local)
{
    const QString name = s.CruiseId + QStringLiteral("_PDA.csv");
    return local ? s.ProgramPath + QStringLiteral("CSV\\") + name
                 : s.DataPath + QStringLiteral("CSV\\") + name;
}

QString LocalCastsListPath(const Session& s)
{
    return s.ProgramPath + s.CruiseId + QStringLiteral("\\CSV\\") + s.Cruise4
        + QStringLiteral("casts.csv");
}

QString BottleHeaderLine()
{
    // The names must stay in the order in which BottleRecord joins its fields. A header is written
    // only when the file is created, so a file begun earlier keeps its old names above any new
    // records.
    return QStringLiteral("Order_Occ,Event_Num,Cruise,Line,Sta,Lat,Lon,Niskin,Sample,Depth,")
        + QStringLiteral("MrkT,MrkS,Flask,O2 T,Salt,Nuts,Chl,Phyto,Prodo,DIC/pH,VORT,PDA,BtlComments,")
        + QStringLiteral("POM,FCM,Pico,Nan,Micro,Size,Lugols,TOC,Prodo,NIVOComments");
}

QString PdaHeaderLine()
{
    return QStringLiteral("Order_Occ,Event_Num,Cruise,Line,Sta,Lat,Lon,Niskin,Sample,Depth,")
        + QStringLiteral("MrkT,MrkS,PDA,BtlComments,");
}

QString SampleLogHeaderRecord(const Session& s)
{
    const FormControls& n = s.frmNIVO.controls;
    const bool sccoos = n.isChecked(ctl::nivo::SccoosOption);
    const bool prpoosYes = n.isChecked(ctl::nivo::PrpoosYesOption);
    // Fields are known by position alone, so an option that is off gives an empty field instead of
    // none: without SCCOOS the 19th field is empty and the TOC code is still the 20th.
    const QStringList fields = {
        box(s, ctl::ProcNumBox), box(s, ctl::EventNumBox), box(s, ctl::ExpeditionBox),
        box(s, ctl::VesselBox), box(s, ctl::LegBox), box(s, ctl::DateBox), box(s, ctl::TimeBox),
        box(s, ctl::LatBox), box(s, ctl::LonBox), box(s, ctl::LineCombo), box(s, ctl::StaCombo),
        box(s, ctl::CastTypeCombo), box(s, ctl::TypeCombo), box(s, ctl::O2CaseCombo),
        box(s, ctl::SaltCaseCombo), box(s, ctl::NutRackCombo),
        partner(s, ctl::nivo::ChlMaxBox),
        // The saved log keeps the cast type letter and the SCCOOS cast count apart.
        NivoCastTypeCode(s).left(1),
        sccoos ? partner(s, ctl::nivo::SccoosCastBox) : QString(),
        NivoTocCode(s),
        NivoPrpoosCode(s, false),
        prpoosYes ? partner(s, ctl::nivo::PrpoosEventBox) : QString(),
        partner(s, ctl::nivo::SccoosStatusCombo), partner(s, ctl::nivo::LopcStatusCombo),
        partner(s, ctl::nivo::StationTypeCombo)};
    QStringList out;
    for (const QString& f : fields)
        out << csvField(f);
    return out.join(QLatin1Char(','));
}

QString SampleLogRowLine(const Session& s, int row)
{
    QStringList fields;
    for (int col = 0; col < kSampleCols; ++col) {
        QString cell = mainCell(s, row, col);
        // mainCell has already turned commas into semicolons, so a comment that began with either
        // loses that one mark: ",leak, check" arrives as ";leak; check" and is saved as "leak;
        // check". BottleRecord and PdaRecord keep the mark.
        if (col == ColBtlComments) {
            cell = trimBlanks(cell);
            if (cell.startsWith(QLatin1Char(';')))
                cell.remove(0, 1);
        }
        fields << cell;
    }
    for (int col = 0; col < kPartnerCols; ++col)
        fields << csvField(s.frmNIVO.SampleLog.text(row, col));
    return fields.join(QLatin1Char(','));
}

QStringList SampleLogLines(const Session& s)
{
    QStringList lines{SampleLogHeaderRecord(s)};
    // Empty rows are written too. The block needs its fixed length because a log appended to an
    // older one is read back as the last 27 lines.
    for (int row = 0; row < kSampleRows; ++row)
        lines << SampleLogRowLine(s, row);
    return lines;
}

QString BottleRecord(const Session& s, int row)
{
    QStringList fields = recordPrefix(s);
    for (int col = ColNiskin; col <= ColPda; ++col)
        fields << mainCell(s, row, col);
    fields << mainCell(s, row, ColBtlComments);
    // The first two partner columns are left out here, though SampleLogRowLine saves them.
    for (int col = 2; col < kPartnerCols; ++col)
        fields << csvField(s.frmNIVO.SampleLog.text(row, col));
    return fields.join(QLatin1Char(','));
}

QString PdaRecord(const Session& s, int row)
{
    QStringList fields = recordPrefix(s);
    for (int col = ColNiskin; col <= ColMrkS; ++col)
        fields << mainCell(s, row, col);
    fields << mainCell(s, row, ColPda) << mainCell(s, row, ColBtlComments);
    return fields.join(QLatin1Char(','));
}

ExportRecords BuildExportRecords(const Session& s)
{
    ExportRecords out;
    const SampleLog& g = s.frmSampForm.SampleLog;
    // The loop stops at the first gap: with samples in rows 1 to 5 and 7, five bottle records
    // result and row 7 is not exported.
    for (int row = kFirstBottleRow; row < kInitialsRow; ++row) {
        // A bottle without a sample number ends the cast's exported bottles. Only an empty
        // cell counts; the PDA test below is the one that ignores blanks.
        if (g.text(row, ColSample).isEmpty())
            break;
        out.bottle << BottleRecord(s, row);
        if (!trimBlanks(g.text(row, ColPda)).isEmpty())
            out.pda << PdaRecord(s, row);
    }
    // Added even when the loop found no bottle, so a save always has one sample-id record.
    out.sampleId << BottleRecord(s, kInitialsRow);
    return out;
}

void MarkGridSaved(Session& s)
{
    SampleLog& g = s.grid();
    for (int row = 0; row < kSampleRows; ++row) {
        if (row >= kFirstBottleRow)
            g.setColour(row, ColNiskin, colour::LoggedBottle);
        g.setColour(row, ColSample, colour::LoggedBottle);
    }
    // The first save fills the empty cell; a second turns "Sample Logs Saved" into "Sample Logs
    // Updated", and later ones find no "Saved" to replace. Other text in the cell stays. The
    // records were built before this, so they hold the status left by the previous save.
    QString status = g.text(kInitialsRow, ColBtlComments);
    if (status.isEmpty())
        status = QStringLiteral("Sample Logs Saved");
    else
        status.replace(QStringLiteral("Saved"), QStringLiteral("Updated"));
    g.setText(kInitialsRow, ColBtlComments, status);
    g.setColour(kInitialsRow, ColBtlComments, colour::Saved);
}

QString FreeBackupName(const QString& stem, const QString& ext)
{
    QString name = stem + ext;
    // A folder of that name counts as taken too. If "x.csv" and "xa.csv" exist, the result is
    // "xb.csv". The name is not reserved: until the caller creates the file, another call returns
    // the same one.
    for (int n = 1; fileExists(name) || folderExists(name); ++n)
        name = stem + letterSuffix(n) + ext;
    return name;
}

}  // namespace skev
