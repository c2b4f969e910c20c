/*
 * Exports one station as fixed-width csv lines, one for each grid row with a sample, together with
 * its lines of the casts list. One shared routine serves the network and the local export: it
 * refreshes the session's key and cast events, opens both files, builds the text from grid, boxes
 * and LogData, and commits once both are written. The two open files are held together so that a
 * failure at a later step can roll both back. The header line also sets the column widths of the
 * bottle lines.
 */
#include "export/StationCsvFile.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "export/CastsListFile.h"
#include "export/OverwriteQuestion.h"
#include "export/RetryOrWriteLocally.h"
#include "export/SampleLogFile.h"
#include "export/SaveStation.h"
#include "grid/SampleLogLayout.h"
#include "platform/Clock.h"
#include "platform/OutputFile.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"
#include "session/StationKey.h"
#include "stationlog/BaseLogFields.h"
#include "stationlog/CastEventReaders.h"

#include <QLocale>
#include <QStringList>

namespace skev {

namespace {

QString pad(const QString& text, int width, const char* side = "L", const char* fill = " ")
{
    return padded(text, width, QLatin1String(side), QLatin1String(fill));
}

QString spaced(const QString& text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

// Split once from the header line, blanks included, because StationCsvBottleLine takes the width
// of its blank columns from the headings. Making a heading longer or shorter therefore changes the
// column as well.
const QStringList& headerFields()
{
    static const QStringList fields = StationCsvHeaderLine().split(QLatin1Char(','));
    return fields;
}

// A CTD temperature as the database reads it: "0.000", a blank in front below 10.
QString temperatureText(const QString& source)
{
    const double v = numericValue(source);
    QString t = formatNumber(v, QStringLiteral("0.000"));
    // From 0 to below 10 the number is five characters long, and the blank brings it to six: 9.5
    // gives " 9.500", while 12.3456 gives "12.346".
    if (v < 10)
        t.prepend(QLatin1Char(' '));
    PadText(t, 6, QStringLiteral("R"), QStringLiteral("0"));
    return t;
}

// The comment as the export writes it and as its words are looked for.
QString commentText(const QString& cell)
{
    return csvField(cell);
}

// One export's two files, written together or not at all.
struct CsvExport {
    CsvExport(Session& session, bool isLocal) : s(session), local(isLocal) {}
    Session& s;
    bool local;
    QString dateText, timeText;
    OutputFile csv, casts;

    void rollbackAll()
    {
        casts.rollback();
        csv.rollback();
    }
    void reportFailure(const QString& path, const QString& error)
    {
        s.prompts.ask(UnableToWriteText(path, error)
                          + QStringLiteral("The csv files were not saved."),
                      QStringLiteral("Save failed"), Buttons::Ok, Icon::Critical);
    }
    // The program folder's own folders (the local csv folder, its bak folder, the fallback's
    // cruise folder) are made when missing; the data path's never are.
    void makeLocalFolders(const QString& path)
    {
        if (!path.isEmpty())
            makeFoldersWithin(s.ProgramPath, path);
    }
    // A file of the data path whose failure falls back to fallbackPath; the local twin starts
    // on its local path, which has nowhere else to go.
    NetworkWrite networkWrite(QString (*pathOf)(const Session&, bool), const QString& fallbackPath)
    {
        NetworkWrite write;
        write.path = pathOf(s, false);
        write.localPath = local ? pathOf(s, true) : fallbackPath;
        // A local run fills in the data path too, but this flag makes it begin at localPath.
        write.startLocal = local;
        write.localFailed = [this](const QString& path, const QString& error) {
            reportFailure(path, error);
        };
        return write;
    }

    WriteOutcome openStationCsv();
    WriteOutcome openCastsList();
};

WriteOutcome CsvExport::openStationCsv()
{
    NetworkWrite write = networkWrite(&StationCsvPath, StationCsvFallbackPath(s));
    // Backup name and mode are set afresh for the path given, so an existing file at a fallback
    // path brings its own question.
    write.attempt = [this](const QString& path, bool, QString& error) {
        QString backup;
        OutputFile::Mode mode = OutputFile::Mode::Replace;
        if (fileExists(path)) {
            const Overwrite a = AskOverwriteOrAppend(s.prompts, path);
            if (a == Overwrite::Cancel)
                return WriteOutcome::Cancelled;
            if (a == Overwrite::Replace) {
                // A second overwrite within the minute gets a letter instead of failing.
                backup = FreeBackupName(StationCsvBackupStem(path, dateText, timeText),
                                        QStringLiteral(".skev"));
            } else {
                mode = OutputFile::Mode::Append;
            }
        }
        makeLocalFolders(path);
        makeLocalFolders(backup);
        // A new or replaced file gets the heading, an appended one does not. If the heading cannot
        // be written, the file just opened is rolled back before the failure is returned.
        if (csv.open(path, mode, &error, backup)
            && (mode == OutputFile::Mode::Append || csv.write({StationCsvHeaderLine()}, &error)))
            return WriteOutcome::Written;
        csv.rollback();
        return WriteOutcome::Failed;
    };
    return RetryOrWriteLocally(s.prompts, write);
}

// Opens the casts list for appending without asking, since earlier stations' lines must stay in
// it.
WriteOutcome CsvExport::openCastsList()
{
    NetworkWrite write = networkWrite(&CastsListPath, CastsListFallbackPath(s));
    write.attempt = [this](const QString& path, bool, QString& error) {
        makeLocalFolders(path);
        // Tested before the open, which may create the file and so hide that a heading is needed.
        const bool create = !fileExists(path);
        if (casts.open(path, OutputFile::Mode::Append, &error)
            && (!create || casts.write({CastsListHeaderLine()}, &error)))
            return WriteOutcome::Written;
        casts.rollback();
        return WriteOutcome::Failed;
    };
    return RetryOrWriteLocally(s.prompts, write);
}

// The order matters: the key and the padded Cast3 go into the paths built after them, the cast
// events and the productivity group are ready before the casts lines, and both files are open
// before a line is built. False comes back for a cancelled question, an open that was given up or
// a failed write.
bool exportStationCsvs(Session& s, bool local)
{
    // The station key, the backup suffix and the paths.
    SyncStationKey(s);
    padCast3(s);
    CsvExport run(s, local);
    // One reading of the clock serves both texts, so date and time belong to the same moment even
    // around midnight.
    const QDateTime now = s.clock.now();
    run.dateText = QLocale::c().toString(now.date(), QStringLiteral("dd-MMM-yyyy"));
    run.timeText = QLocale::c().toString(now.time(), QStringLiteral("HHmm"));

    const QString ctdBase = local ? s.ProgramPath + s.CruiseId + QStringLiteral("\\CTD\\") + s.Cruise4
            + s.Cast3
                                  : CtdBasePath(s);
    QString hdrPath = ctdBase + QStringLiteral(".hdr");
    QString mrkPath = ctdBase + QStringLiteral(".mrk");
    const QString navPath = ctdBase + QStringLiteral(".nav");
    const QString prodoPath = local
        ? s.ProgramPath + s.CruiseId + QStringLiteral("\\Prodo\\Prd") + s.Cast3
        : ProdoPath(s);

    // The cast events, from nothing but the CTD's files.
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 4; ++col)
            s.CastEvents.set(row, col, QString());
    QString totalBottles;
    // The local export passes over a file that is not there; the network export calls the readers
    // either way.
    if (!local || fileExists(hdrPath))
        ReadHdrFile(s, hdrPath);
    if (!local || fileExists(mrkPath))
        ReadMrkCastEvents(s, mrkPath, navPath, totalBottles);

    // The productivity group of a productivity cast.
    QString prodoGroup;
    // The cast type must be exactly PRODO, in either case, and the file must exist; otherwise the
    // group starts out empty.
    if (upper(csvBox(s, ctl::CastTypeCombo)) == QLatin1String("PRODO") && fileExists(prodoPath)) {
        TextList prodoFields(16);
        if (ReadProdoFile(s, prodoPath, prodoFields))
            prodoGroup = ProdoGroup(prodoFields);
    }

    // Both files open, or neither written.
    if (run.openStationCsv() != WriteOutcome::Written)
        return false;
    // The station csv is already open here, so it has to be undone along with the casts list.
    // After a failed openStationCsv above there is nothing left to undo, because its attempt rolls
    // back by itself.
    if (run.openCastsList() != WriteOutcome::Written) {
        run.rollbackAll();
        return false;
    }
    const QString prefix = CastsStationPrefix(s);

    // The bottles; the casts line follows row 1, and a row whose Prodo check read the
    // productivity file.
    QStringList csvLines, castsLines;
    // A row without a sample adds nothing to either list, so row 1 gives its casts line only when
    // it was sampled. It can give two: one as the first row and one when its Prodo check read the
    // file.
    for (int row = kFirstBottleRow; row <= kLastBottleRow; ++row) {
        if (s.grid().text(row, ColSample).isEmpty())
            continue;
        csvLines << StationCsvBottleLine(s, row);
        const bool prodoRead = CheckProdoCastType(s, row, prodoPath, prodoGroup);
        if (row == kFirstBottleRow)
            castsLines << CastsListLine(s, prefix, totalBottles, prodoGroup);
        if (prodoRead)
            castsLines << CastsListLine(s, prefix, totalBottles, prodoGroup);
    }
    // The crew sees the cursor where the pass over the grid ended: on row 24's Sample cell,
    // or on its comment when row 24 was written.
    s.grid().setCurrent(kLastBottleRow, s.grid().text(kLastBottleRow, ColSample).isEmpty()
                                            ? ColSample
                                            : ColBtlComments);

    // A failure now puts both files back as they were. The station csv takes its new
    // content in one step, before the casts list (appended in place) is closed.
    QString error;
    const OutputFile* failed = nullptr;
    // The chain stops at the first failure, so error and failed describe the same file.
    if (!run.csv.write(csvLines, &error))
        failed = &run.csv;
    else if (!run.casts.write(castsLines, &error))
        failed = &run.casts;
    else if (!run.csv.commit(&error))
        failed = &run.csv;
    if (failed) {
        const QString path = failed->path();
        run.rollbackAll();
        run.reportFailure(path, error);
        return false;
    }
    run.casts.commit();
    s.setStatus(QStringLiteral("Casts & Sta.csvs saved"));
    return true;
}

}  // namespace

void IsStandardDepth(const QString& depthText, bool& isStandard)
{
    isStandard = false;
    const int metres = roundHalfEven(numericValue(depthText));
    // Built once, at the first call: 13 depths up to 300, 13 from 400 to 1600, then 1800, and 26
    // from 2000 to 7000, together 53. The rounded depth must equal one of them: 9.5 and 10.5 both
    // become 10 and count, 11.5 becomes 12 and does not.
    static const QList<int> standard = [] {
        QList<int> d = {0, 1, 10, 20, 30, 50, 75, 100, 125, 150, 200, 250, 300};
        for (int m = 400; m <= 1600; m += 100)
            d << m;
        d << 1800;
        for (int m = 2000; m <= 7000; m += 200)
            d << m;
        return d;
    }();
    isStandard = standard.contains(metres);
}

bool IsStandardDepth(const QString& depthText)
{
    bool standard = false;
    IsStandardDepth(depthText, standard);
    return standard;
}

// The order of the headings is the field numbering that StationCsvBottleLine relies on. A heading
// added or removed in the middle shifts the number of each field after it, and the set calls there
// must follow.
QString StationCsvHeaderLine()
{
    return QStringLiteral("Cruise, Line ,Station,Ord_Occ, Event ,  Date_PST   , Time_PST , Nis ,"
                          "Samp , Depth ,StdLvl,DPTHNT,")
        + QStringLiteral(" Press , T1degC , T2degC ,  TDC ,  TPI ,  SaltB  ,  Salt1  ,  Salt2  ,"
                         "  SDC ,  SPI ,")
        + QStringLiteral("   OxB  ,  Ox1  ,  Ox2  ,  ODC ,  OPI ,")
        + QStringLiteral("  PO4 , P4DC ,  SIL , SIDC ,  NO2 , N2DC ,  NO3 , N3DC ,  NPI ,  NH3 ,"
                         " NHDC , NHPI ,  N:P ,")
        + QStringLiteral(" Chl-a , Phaeo , CPDC , CPPI , %Light ,  C14A  ,  C14B  , C14AVE ,"
                         "  C14D  , C14DC, C14PI,  Uptake ,")
        + QStringLiteral("SCIN_DPM-A,SCN%E-A,SCIN_DPM-B,SCN%E-B,SCIN_DPM-D,SCN%E-D,SCINBLNK,"
                         "SPECACT,")
        + QStringLiteral("S-thetaB,S-theta1,S-theta2, StDC ,OxSatB ,OxSat1 ,OxSat2 , OxSDC,   "
                         "PoTB  ,   PoT1  ,   PoT2  , PoTDC,")
        + QStringLiteral(" DynHtB ,  DynHt , DyHDC,   SVAB  ,    SVA  , SVADC,")
        + QStringLiteral("RecInd,O2Flsk,O2DrwT, DIC_Btl# ,   DIC    ,    TA    ,")
        + QStringLiteral("  OxBuM,  Ox1uM,  Ox2uM, OuMDC, OuMPI,")
        + QStringLiteral(" SKEV Comments           , Additional Comments,     TO_DO");
}

QString ExportCruiseCode(const Session& s)
{
    // Upper-casing comes first because remove is case-sensitive. "Velamor 98" becomes "98" and is
    // then padded to "0098".
    QString code = upper(csvBox(s, ctl::ExpeditionBox));
    code.remove(QStringLiteral("VELAMOR "));
    return pad(code, 4, "L", "0");
}

QString ExportStationText(const QString& sta)
{
    const double value = numericValue(sta);
    // This test also takes values between 99 and 100, so "99.5" becomes "099.5". Lower values get
    // a blank in front and zeros behind up to five characters: "26.7" gives " 26.7". Text of five
    // or more characters is returned as it is.
    if (value > 99 && sta.size() <= 4)
        return pad(sta, 5, "L", "0");
    if (sta.size() < 5 && value < 100)
        return pad(QLatin1Char(' ') + sta, 5, "R", "0");
    return sta;
}

QString StationCsvPath(const Session& s, bool local)
{
    const QString name = s.Cruise4 + s.Cast3 + QStringLiteral(".csv");
    return local ? s.ProgramPath + s.CruiseId + QStringLiteral("\\csv\\") + name
                 : s.DataPath + QStringLiteral("csv\\") + name;
}

QString StationCsvFallbackPath(const Session& s)
{
    return s.ProgramPath + s.CruiseId + QLatin1Char('\\') + s.CruiseId + s.Cast3
        + QStringLiteral(".csv");
}

// The name keeps its ".csv", and date and time follow directly. A path without a "\csv\" folder is
// not moved, so its backup stands beside it.
QString StationCsvBackupStem(const QString& path, const QString& date, const QString& hhmm)
{
    QString stem = path;
    stem.replace(QStringLiteral("\\csv\\"), QStringLiteral("\\csv\\bak\\"));
    return stem + date + QLatin1Char('_') + hhmm;
}

// The letters follow the order of the tests, not of the words, and a word counts wherever it
// occurs, so SKIPPED counts as SKIP. A filled Prodo cell and a comment with DIC give " PD   ": a
// blank in front, then blanks up to six. Six or more letters are returned without added blanks.
QString BottleFlags(const QString& prodoCell, const QString& comment)
{
    QString flags;
    if (!trimBlanks(prodoCell).isEmpty())
        flags += QLatin1Char('P');
    const QString c = upper(commentText(comment));
    auto has = [&c](const char* word) { return c.contains(QLatin1String(word)); };
    if (has("DIC"))
        flags += QLatin1Char('D');
    if (has("TEST"))
        flags += QLatin1Char('T');
    if (has("NIVO"))
        flags += QLatin1Char('L');
    if (has("LEAK") || has("AJAR") || has("QUEST") || has("LANY"))
        flags += QLatin1Char('Q');
    if (has("MISTRIP"))
        flags += QLatin1Char('M');
    if (has("SKIP"))
        flags += QLatin1Char('S');
    if (has("EXTRAS") || has("EXTRA"))
        flags += QLatin1Char('X');
    if (has("AJAR") || has("OPEN") || has("LANYARD") || has("LEAK"))
        flags += QLatin1Char('Q');
    if (flags.size() < 6)
        flags = pad(QLatin1Char(' ') + flags, 6, "R", " ");
    return flags;
}

// The first match decides, so a comment with both EXTRA and MISTRIP gives 9. With none of the
// words, a draw temperature above 0 gives 3, otherwise the code is 6.
int RecordCode(const QString& comment, const QString& drawTemperature)
{
    const QString c = upper(commentText(comment));
    if (c.contains(QLatin1String("EXTRA")) || c.contains(QLatin1String("SKIP"))
        || c.contains(QLatin1String("TEST")))
        return 9;
    if (c.contains(QLatin1String("MISTRIP")))
        return 5;
    return numericValue(drawTemperature) > 0 ? 3 : 6;
}

// Starts with each field blank and overwrites the ones known at export, so the others stay in the
// line as empty columns and the field count stays that of the header.
QString StationCsvBottleLine(const Session& s, int row)
{
    const SampleLog& g = s.frmSampForm.SampleLog;
    QStringList f = headerFields();  // 0-based: f[n - 1] is field n
    for (QString& field : f)
        field = blanks(int(field.size()));
    // Field 23 gets 7 blanks, one fewer than its heading.
    f[22] = blanks(7);
    f[90] = blanks(20);
    f[91] = blanks(10);
    auto set = [&f](int field, const QString& text) { f[field - 1] = text; };

    const QString depth = csvField(g.text(row, ColDepth));
    const QString comment = g.text(row, ColBtlComments);
    const QString draw = g.text(row, ColO2T);

    set(1, spaced(ExportCruiseCode(s)));
    set(2, spaced(pad(csvBox(s, ctl::LineCombo), 4, "L", "0")));
    set(3, spaced(ExportStationText(csvBox(s, ctl::StaCombo))));
    set(4, QStringLiteral("  ") + pad(csvBox(s, ctl::ProcNumBox), 3, "L", "0") + QStringLiteral("  "));
    set(5, spaced(pad(csvBox(s, ctl::EventNumBox), 5)));
    set(6, spaced(pad(trimBlanks(csvBox(s, ctl::DateBox)), 11)));
    set(7, spaced(pad(trimBlanks(csvBox(s, ctl::TimeBox)), 8)));
    set(8, spaced(pad(csvField(g.text(row, ColNiskin)), 3, "L", "0")));
    set(9, spaced(pad(csvField(g.text(row, ColSample)), 3, "L", "0")));
    set(10, pad(depth, 6) + QLatin1Char(' '));
    set(11, IsStandardDepth(depth) ? QStringLiteral("  OSL ") : blanks(6));
    set(12, BottleFlags(g.text(row, ColProdo), comment));

    QString temperature = temperatureText(s.LogData.at(row, LogTemperature));
    // Zero counts as no logged temperature, and the test is on the rounded text: 0.0004 prints as
    // 0.000, so the grid's ColMrkT is taken instead. Salinity below is tested before it is
    // formatted.
    if (numericValue(temperature) == 0)
        temperature = temperatureText(g.text(row, ColMrkT));
    set(14, spaced(temperature));

    const QString ctdSalt = s.LogData.at(row, LogSalinity);
    const QString salt = numericValue(ctdSalt) != 0 ? ctdSalt : g.text(row, ColMrkS);
    set(19, spaced(formatNumber(numericValue(salt), QStringLiteral("00.0000"))));

    set(79, QStringLiteral("    ") + QString::number(RecordCode(comment, draw)) + QLatin1Char(' '));
    set(80, pad(csvField(g.text(row, ColFlask)), 5) + QLatin1Char(' '));
    const double drawValue = numericValue(draw);
    // Without a draw temperature above 0 the field keeps these four blanks; 9.4 gets a blank in
    // front to be as wide as 12.5.
    QString drawText = blanks(4);
    if (drawValue > 0) {
        drawText = formatNumber(drawValue, QStringLiteral("0.0"));
        if (drawValue < 10)
            drawText.prepend(QLatin1Char(' '));
    }
    set(81, spaced(drawText));
    set(82, pad(csvField(g.text(row, ColDicPh)), 10, "R", " "));

    QString c = trimBlanks(commentText(comment));
    // Only one leading semicolon goes, and a blank behind it stays: "; LEAK" becomes " LEAK".
    if (c.startsWith(QLatin1Char(';')))
        c.remove(0, 1);
    set(90, pad(c, 25, "R", " "));
    return f.join(QLatin1Char(','));
}

bool ExportStationCsvs(Session& s, const QString& /*unused*/)
{
    return exportStationCsvs(s, false);
}

// The flag moves input as well as output: the CTD and Prodo files are looked for in the local
// cruise folder too.
bool ExportStationCsvsLocal(Session& s, const QString& /*unused*/)
{
    return exportStationCsvs(s, true);
}

}  // namespace skev
