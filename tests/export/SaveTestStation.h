/*
 * Prepares a session for the save sequence and works out, from the same cells, what the saved
 * files should contain. The main and partner maps fill the two grids, and slogLines builds the
 * expected log from them. The bottle, sample ID and PDA records are spelled out by hand instead,
 * so a change to the maps has to be carried over to them.
 */
#pragma once
// A small station of cruise 2611 (Proc# 7) for the save sequence tests: three sampled bottles,
// one PDA sample, the initials row, header boxes and partner columns filled; clock
// 31-Dec-2026 10:15:30.
#include "session/Config.h"
#include "support/RecordingSpreadsheet.h"
#include "support/SessionFixture.h"

#include <QMap>
#include <QStringList>

namespace savetest {

using namespace skev;

using Cells = QMap<int, QString>;

// Missing cells become empty fields and cells at or beyond count are dropped: count 7 with cells
// 0, 1, 2 and 5 set to 2, 102, 200 and P gives "2,102,200,,,P,".
inline QString fieldsLine(int count, const Cells& cells)
{
    QStringList f;
    for (int i = 0; i < count; ++i)
        f << cells.value(i);
    return f.join(',');
}

const QString kSlog = "Q:\\2611\\LOGS\\2611007SLog.csv";
const QString kBtl = "Q:\\2611\\CSV\\2611BTL.csv";
const QString kSampId = "Q:\\2611\\CSV\\2611SampID.csv";
const QString kPda = "Q:\\2611\\CSV\\2611_PDA.csv";
const QString kLocalSlog = "C:\\SKEV\\2611\\2611007SLog.csv";
const QString kLocalBtl = "C:\\SKEV\\2611\\CSV\\2611BTL.csv";
const QString kLocalSampId = "C:\\SKEV\\2611\\CSV\\2611SampID.csv";
// Unlike the other local files, this one is outside the cruise folder, which is why the
// constructor creates two CSV folders.
const QString kLocalPda = "C:\\SKEV\\CSV\\2611_PDA.csv";
const QString kAllSaved = "All files saved/printed...";
const QString kNotSaved = "Log NOT saved";
const QString kBtlHeader =
    "Order_Occ,Event_Num,Cruise,Line,Sta,Lat,Lon,Niskin,Sample,Depth,MrkT,MrkS,Flask,O2 T,Salt,"
    "Nuts,Chl,Phyto,Prodo,DIC/pH,VORT,PDA,BtlComments,POM,FCM,Pico,Nan,Micro,Size,Lugols,TOC,"
    "Prodo,NIVOComments";
const QString kPdaHeader =
    "Order_Occ,Event_Num,Cruise,Line,Sta,Lat,Lon,Niskin,Sample,Depth,MrkT,MrkS,PDA,BtlComments,";
// Matches the first seven names of both headers. The closing comma lets fieldsLine be appended
// directly.
const QString kPrefix = "007,42,202611,80.0,60.0,34.15,-121.15,";

inline QString networkBox(const QString& path)
{
    return "Unable to write to " + path + ". Fix network path (ie re-login) then select Retry; "
                                          "Cancel will write locally";
}

// A small station of cruise 2611: three sampled bottles, one PDA sample, the initials row.
struct Station {
    // cfg is handed over before ReadConfigFile runs, because the session takes its configuration
    // from the file that writeSmallCruise leaves behind. The maps are declared further down but
    // are already initialized when this body runs.
    explicit Station(const QMap<int, QString>& cfg = {})
    {
        test::writeSmallCruise(d, cfg);
        d.mkdir("C:\\SKEV\\2611\\CSV");
        d.mkdir("C:\\SKEV\\CSV");
        ReadConfigFile(kConfigPath, s.Holdcfg);
        DeriveConfigValues(s);
        s.Cast3 = "007";
        s.SlogPath = kSlog;
        // The chlorophyll sheet is the recording stand-in: these tests are about the files.
        s.spreadsheet = &sheet;
        const QList<QPair<QString, QString>> boxes = {{ctl::ProcNumBox, "007"},
            {ctl::EventNumBox, "42"}, {ctl::ExpeditionBox, "VelaMOR"},
            {ctl::VesselBox, "RV Alder, Crest"}, {ctl::LegBox, "1"}, {ctl::DateBox, "31-Dec-2026"},
            {ctl::TimeBox, "09:10:00"}, {ctl::LatBox, "34.15"}, {ctl::LonBox, "-121.15"},
            {ctl::LineCombo, "80.0"}, {ctl::StaCombo, "60.0"}, {ctl::CastTypeCombo, "ROSETTE"},
            {ctl::TypeCombo, "1"}, {ctl::O2CaseCombo, "1A"}, {ctl::SaltCaseCombo, "S1"},
            {ctl::NutRackCombo, "Red"}};
        for (const auto& [name, value] : boxes)
            s.header().setText(name, value);
        FormControls& n = s.frmNIVO.controls;
        n.selectOption(ctl::nivo::CastTypeOptions, 2, 3);  // ROS
        n.selectOption(ctl::nivo::TocOptions, 0, 3);  // NIVO Depth
        n.selectOption(ctl::nivo::PrpoosOptions, 1, 4);  // PRPOOS No
        n.setText(ctl::nivo::SccoosStatusCombo, "Done");
        n.setText(ctl::nivo::LopcStatusCombo, "Done");
        n.setText(ctl::nivo::StationTypeCombo, "1");
        for (auto it = main.begin(); it != main.end(); ++it)
            for (auto c = it->begin(); c != it->end(); ++c)
                s.grid().setText(it.key(), c.key(), c.value());
        for (auto it = partner.begin(); it != partner.end(); ++it)
            for (auto c = it->begin(); c != it->end(); ++c)
                s.frmNIVO.SampleLog.setText(it.key(), c.key(), c.value());
    }

    QStringList slogLines() const
    {
        // The comma in the vessel name becomes ";" so that it cannot split the field. Selected
        // options appear as letters by position: index 2 gives C, index 0 gives A and index 1
        // gives B.
        QStringList lines{"007,42,VelaMOR,RV Alder; Crest,1,31-Dec-2026,09:10:00,34.15,-121.15,"
                          "80.0,60.0,ROSETTE,1,1A,S1,Red,,C,,A,B,,Done,Done,1"};
        // Rows 0 to 25 are written even when empty, so the log has 27 lines with the one above; a
        // row without cells is just 30 commas.
        for (int row = 0; row <= 25; ++row) {
            Cells cells = main.value(row);
            if (cells.value(17).startsWith(';'))
                cells[17] = cells[17].mid(1);  // the leading ";" of a comment goes
            const Cells p = partner.value(row);
            // Partner columns follow the 18 main ones: column 2 becomes field 20, and column 12
            // becomes field 30, the last of the 31.
            for (auto c = p.begin(); c != p.end(); ++c)
                cells[18 + c.key()] = c.value();
            lines << fieldsLine(31, cells);
        }
        return lines;
    }
    // Main cell 17 moves to field 15 here and keeps its ";", unlike in the log, and partner column
    // 2 moves to field 16. Row 4 has no sample and ends the list, so row 5 is absent although it
    // has one.
    QStringList bottleRecords() const
    {
        return {kPrefix + fieldsLine(27, {{0, "1"}, {1, "101"}, {2, "500"}, {5, "F1"}, {15, ";deep"}, {16, "x"}}),
                kPrefix + fieldsLine(27, {{0, "2"}, {1, "102"}, {2, "200"}, {5, "F2"}, {14, "P"}}),
                kPrefix + fieldsLine(27, {{0, "3"}, {1, "103"}, {2, "10"}, {5, "F3"}})};
    }
    QString sampleIdRecord() const { return kPrefix + fieldsLine(27, {{1, "Init."}, {6, "AB"}}); }
    QString pdaRecord() const
    {
        // The PDA entry moves from cell 14 to field 5. The empty comment field after it leaves a
        // comma at the end of the record.
        return kPrefix + fieldsLine(7, {{0, "2"}, {1, "102"}, {2, "200"}, {5, "P"}});
    }
    // Reads the file again on each call, so it shows what a save wrote there. Index 4 is the fifth
    // line; a shorter file gives an empty string.
    QString cfgLine5() const { return QString::fromLatin1(d.read(kConfigPath)).split("\r\n").value(4); }
    void answer(std::initializer_list<Answer> answers)
    {
        for (Answer a : answers)
            t.prompts.answer(a);
    }

    test::TempDrives d;
    test::TestSession t;
    Session& s = t.s;
    // The session is given this member's address, so the Station has to stay where it was built
    // while the session uses the sheet.
    RecordingSpreadsheet sheet;
    const QMap<int, Cells> main = {
        {0, {{0, "Nis"}, {1, "Smp"}, {17, "BtlComments"}}},
        {1, {{0, "1"}, {1, "101"}, {2, "500"}, {5, "F1"}, {17, ";deep"}}},
        {2, {{0, "2"}, {1, "102"}, {2, "200"}, {5, "F2"}, {14, "P"}}},
        {3, {{0, "3"}, {1, "103"}, {2, "10"}, {5, "F3"}}},
        {4, {{0, "4"}}},
        {5, {{0, "5"}, {1, "105"}}},  // after a bottle without sample: not exported
        {25, {{1, "Init."}, {6, "AB"}}},
    };
    const QMap<int, Cells> partner = {
        {0, {{0, "N0"}, {12, "NIVOComments"}}},
        {1, {{1, "500"}, {2, "x"}}},
        {25, {{1, "Init."}}},
    };
};


}  // namespace savetest
