/*
 * Builds a session that is ready to export, on temporary drives, together with the paths and box
 * texts the tests compare against. Constructing a Station does the whole setup; a test then
 * changes cells or files, queues answers, runs the export and reads the result back from d.
 */
#pragma once
// A small station of cruise 2611 for the station csv and casts list tests: three sampled
// bottles in rows 1 to 3, header boxes filled, no CTD files.
#include "platform/Prompts.h"
#include "session/Config.h"
#include "support/SessionFixture.h"

#include <QMap>
#include <QStringList>

namespace csvtest {

using namespace skev;

const QString kCsv = "Q:\\2611\\csv\\2611007.csv";
const QString kCasts = "Q:\\2611\\csv\\2611casts.csv";
const QString kBackup = "Q:\\2611\\csv\\bak\\2611007.csv31-Dec-2026_1015.skev";
// The fallback paths lie directly in the cruise folder on C:, the local ones in its csv subfolder,
// so the two sets are not interchangeable.
const QString kFallbackCsv = "C:\\SKEV\\2611\\2611007.csv";
const QString kFallbackCasts = "C:\\SKEV\\2611\\2611casts.csv";
const QString kLocalCsv = "C:\\SKEV\\2611\\csv\\2611007.csv";
const QString kLocalCasts = "C:\\SKEV\\2611\\csv\\2611casts.csv";
const QString kSaved = "Casts & Sta.csvs saved";

inline QString networkBox(const QString& path)
{
    return "Unable to write to " + path
        + ". Fix network path (re-login) then select Retry; Cancel will write locally";
}

inline QString overwriteQuestion(const QString& path)
{
    return path + " exists! Do you want to overwrite? Y/N/Cancel (No will append)";
}

// Fields of a comma-separated header as blanks of the same widths.
inline QStringList blankFields(const QString& header)
{
    // "Cruise,Ship, Line " gives blanks of width 6, 4 and 6; the number of fields stays that of
    // the header.
    QStringList f = header.split(',');
    for (QString& x : f)
        x = QString(x.size(), ' ');
    return f;
}

struct Station {
    Station()
    {
        test::writeSmallCruise(d);
        d.mkdir("C:\\SKEV\\2611\\csv");
        d.mkdir("Q:\\2611\\csv\\bak");
        ReadConfigFile(kConfigPath, s.Holdcfg);
        DeriveConfigValues(s);
        s.Cast3 = "007";
        const QList<QPair<QString, QString>> boxes = {{ctl::ProcNumBox, "7"},
            {ctl::EventNumBox, "42"}, {ctl::ExpeditionBox, "VELAMOR 2611"},
            {ctl::VesselBox, "RV Ibis"}, {ctl::LegBox, "1"}, {ctl::DateBox, " 31-Dec-2026"},
            {ctl::TimeBox, "9:10:00"}, {ctl::LineCombo, "80"}, {ctl::StaCombo, "60"},
            {ctl::CastTypeCombo, "ROSETTE"}};
        for (const auto& [name, value] : boxes)
            s.header().setText(name, value);
        // Row 1 has no cells 3 and 4 but gets LogData entries below, while row 2 has the cells and
        // no LogData. Comments with commas test the separator. Row 4 has no sample in cell 1, so
        // it is not one of the sampled bottles.
        const QMap<int, QMap<int, QString>> cells = {
            {1, {{0, "1"}, {1, "101"}, {2, "10.5"}, {5, "123"}, {6, "12.5"}, {12, "D12"},
                 {17, "Test, leak"}}},
            {2, {{0, "2"}, {1, "102"}, {2, "11.5"}, {3, "8.5"}, {4, "34.1"}, {5, "7"},
                 {6, "8.25"}}},
            {3, {{0, "3"}, {1, "103"}, {2, "7000"}, {17, ",mistrip"}}},
            {4, {{0, "4"}, {2, "20"}, {17, "no sample"}}},
        };
        for (auto r = cells.begin(); r != cells.end(); ++r)
            for (auto c = r->begin(); c != r->end(); ++c)
                s.grid().setText(r.key(), c.key(), c.value());
        s.LogData.set(1, 5, "12.3456");
        s.LogData.set(1, 6, "33.12345");
    }

    // Queue answers before the export that asks, in the order its boxes come up.
    void answer(std::initializer_list<Answer> answers)
    {
        for (Answer a : answers)
            t.prompts.answer(a);
    }
    QStringList texts() const { return t.prompts.texts(); }

    // Members are built in this order, so t exists when s is bound to its session, and the drives
    // outlive the session.
    test::TempDrives d;
    test::TestSession t;
    Session& s = t.s;
};

}  // namespace csvtest
