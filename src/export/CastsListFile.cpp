/*
 * Builds the text of the casts list, a comma-separated table, and the paths it is kept under.
 * CastsStationPrefix() gives fields 1 to 7 and CastsListLine() adds the rest, with blanks of the
 * header's widths for columns it has no value for. CheckProdoCastType() may change the cast type
 * box and fill the productivity group; CastsListLine() uses both, so the check has to run first
 * for its result to show in the line.
 */
#include "export/CastsListFile.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "export/SampleLogFile.h"
#include "export/StationCsvFile.h"
#include "grid/SampleLogLayout.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"
#include "stationlog/CastEventReaders.h"

#include <QStringList>

namespace skev {

namespace {

// Header fields by position (1-based), for the width of the blank fields.
const QStringList& headerFields()
{
    // Split once, on first use. The blanks around the names are kept, as they are part of the
    // column widths.
    static const QStringList fields = CastsListHeaderLine().split(QLatin1Char(','));
    return fields;
}

QString blankOf(int field)
{
    // Positions count from 1 and the list from 0: field 23 reads entry 22, "BotmDp", and gives 6
    // blanks. A position past the end reads as an empty name and gives none.
    return blanks(int(headerFields().value(field - 1).size()));
}

}  // namespace

QString CastsListHeaderLine()
{
    return QStringLiteral("Cruise,Ship, Line ,Station,Leg,Ord_Occ, Event#,CastType,FtnCode,    "
                          "StartCast_PST     ,    StartCast_UTC     ,StartCastLat, StartCastLon,")
        + QStringLiteral("   AtDepthDate_PST    ,   AtDepthDate_UTC    ,AtDepthLat, AtDepthLon,   "
                         "EndCastDate_PST    ,   EndCastDate_UTC    ,EndCastLat, EndCastLon,")
        + QStringLiteral("Ttlbts,BotmDp,CartrDp,WavDir, WavHt,WavPrd,WindDr,WindSp,Baromtr,ArTDry,"
                         "ArTWet, Wea,CldTyp,CldAmt, Vis,Secc, SurfT,  Wea Remarks  , Portasal ,"
                         "SalSubStd, SalIAPSO,SalSioStd,")
        + QStringLiteral("SalOffset,Fluorometr,FlBlank ,PreFlTau,PreAcidR,PstFlTau,PstAcidR,"
                         "AveFlTau,AveAcidR, O2Stnd, O2Blnk,  LAN ,CivilT,BegInc,EndInc,SpecAct,"
                         "14CBlk, Int14C , IntChl,PRODO_TUBE_LL");
}

QString CastsListPath(const Session& s, bool local)
{
    // No separator is put after the two base paths, so ProgramPath and DataPath must end with one.
    const QString name = s.Cruise4 + QStringLiteral("casts.csv");
    return local ? s.ProgramPath + s.CruiseId + QStringLiteral("\\csv\\") + name
                 : s.DataPath + QStringLiteral("csv\\") + name;
}

QString CastsListFallbackPath(const Session& s)
{
    // Named with CruiseId where CastsListPath() uses Cruise4, and placed in the cruise folder
    // itself, not in its csv folder.
    return s.ProgramPath + s.CruiseId + QLatin1Char('\\') + s.CruiseId + QStringLiteral("casts.csv");
}

QString ShipCodeField(const QString& vessel)
{
    // Separate from the CTD header's vessel table: the database's own codes.
    static const struct {
        const char* key;
        const char* code;
    } ships[] = {{"HERON", "HN"}, {"IBIS", "I2"},  {"JACANA", "JA"}, {"KITTIWAKE", "K7"},
                 {"LOON", "LO"},  {"MERLIN", "ME"}, {"NODDY", "ND"},  {"OSPREY", "OY"},
                 {"PETREL", "PT"}, {"RAIL", "RA"}};
    // The keys are upper case and may stand anywhere in the text: "mv Heron 2" gives " HN ".
    const QString v = upper(vessel);
    for (const auto& ship : ships)
        if (v.contains(QLatin1String(ship.key)))
            return QLatin1Char(' ') + QLatin1String(ship.code) + QLatin1Char(' ');
    return blanks(4);
}

QString CastsStationPrefix(const Session& s)
{
    const QString line = padded(csvBox(s, ctl::LineCombo), 4, QStringLiteral("L"), QStringLiteral("0"));
    // Filled with zeros on the left: 7 becomes "007" here and "  007  " in the list below, the
    // seven characters of "Ord_Occ".
    const QString proc = padded(csvBox(s, ctl::ProcNumBox), 3, QStringLiteral("L"), QStringLiteral("0"));
    const QString event = padded(csvBox(s, ctl::EventNumBox), 5, QStringLiteral("L"), QStringLiteral(" "));
    const QString leg = padded(csvBox(s, ctl::LegBox), 3, QStringLiteral("L"), QStringLiteral(" "));
    const QStringList fields = {
        QLatin1Char(' ') + ExportCruiseCode(s) + QLatin1Char(' '),
        ShipCodeField(csvBox(s, ctl::VesselBox)),
        QLatin1Char(' ') + line + QLatin1Char(' '),
        QLatin1Char(' ') + ExportStationText(csvBox(s, ctl::StaCombo)),
        leg + QLatin1Char(' '),
        QStringLiteral("  ") + proc + QStringLiteral("  "),
        QLatin1Char(' ') + event + QLatin1Char(' '),
    };
    // The closing comma lets CastsListLine() put field 8 straight after the prefix.
    return fields.join(QLatin1Char(',')) + QLatin1Char(',');
}

QString ProdoGroup(const TextList& prodoFields)
{
    QStringList six;
    for (int f = 8; f <= 13; ++f)
        six << prodoFields.at(f);
    // One string with five commas in it: CastsListLine() adds it as a single entry that fills
    // fields 55 to 60.
    return six.join(QLatin1Char(','));
}

QString CastsListLine(const Session& s, const QString& prefix, const QString& totalBottles,
                      const QString& prodoGroup)
{
    QStringList fields;  // fields 8 onwards
    const QString castType = csvBox(s, ctl::CastTypeCombo);
    fields << padded(castType, 7, QStringLiteral("L"), QStringLiteral(" ")) << blanks(8);
    // Rows 1 to 3 are the start, at-depth and end of the cast; their four columns each fill fields
    // 10 to 21.
    for (int event = 1; event <= 3; ++event)
        for (int col = 1; col <= 4; ++col)
            fields << QLatin1Char(' ') + s.CastEvents.at(event, col) + QLatin1Char(' ');
    // A count of 12 becomes "12 " and then "   12 ", six wide like "Ttlbts".
    fields << padded(trimBlanks(totalBottles) + QLatin1Char(' '), 6, QStringLiteral("L"),
                     QStringLiteral(" "));
    for (int f = 23; f <= 54; ++f)
        fields << blankOf(f);
    if (upper(castType) == QLatin1String("PRODO")) {
        fields << prodoGroup;  // one empty field when no productivity file was read
    } else {
        for (int f = 55; f <= 60; ++f)
            fields << blankOf(f);
    }
    // Fields 61 and 62 stay blank, and the comma after the last of them leaves field 63 empty.
    fields << blanks(8) << blanks(7);
    return prefix + fields.join(QLatin1Char(',')) + QLatin1Char(',');
}

bool CheckProdoCastType(Session& s, int row, const QString& prodoPath, QString& prodoGroup)
{
    if (trimBlanks(s.grid().text(row, ColProdo)).isEmpty()
        || upper(csvBox(s, ctl::CastTypeCombo)) == QLatin1String("PRODO"))
        return false;
    if (s.prompts.ask(QStringLiteral("Cast type is not set as Prodo! Should I change it? Y/N"),
                      QStringLiteral("Cast Type is not set as Prodo!"), Buttons::YesNo,
                      Icon::Critical)
        != Answer::Yes)
        return false;
    // Set before the file is looked for, so the cast stays PRODO even when the file is missing or
    // can't be read, and the check of a later bottle no longer asks.
    s.header().setText(ctl::CastTypeCombo, QStringLiteral("PRODO"));
    if (!fileExists(prodoPath))
        return false;
    TextList fields(16);
    if (!ReadProdoFile(s, prodoPath, fields))
        return false;
    // The only place that writes prodoGroup: after a false return the caller's text is as it was.
    prodoGroup = ProdoGroup(fields);
    return true;
}

}  // namespace skev
