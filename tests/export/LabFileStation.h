/*
 * Prepares a session on temporary drives with salt and O2 entries that range from ordinary to
 * awkward. The constructor reads the configuration before it derives values and fills the form;
 * tests then queue answers, export, and look at the box texts and the status cell.
 */
#pragma once
// A small station of cruise 2611 (Proc# 7) for the salt and O2 box file tests: header boxes,
// five bottle rows with salt and O2 samples, the initials row; clock 31-Dec-2026 10:15:30.
#include "session/Config.h"
#include "support/SessionFixture.h"

#include <QMap>

namespace labtest {

using namespace skev;

using Cells = QMap<int, QString>;

inline QString overwriteQuestion(const QString& path)
{
    return path + " exists! Do you want to overwrite? Y/N/Cancel (No will append)";
}

struct Station {
    Station()
    {
        test::writeSmallCruise(d);
        ReadConfigFile(kConfigPath, s.Holdcfg);
        DeriveConfigValues(s);
        s.Cast3 = "007";
        const QList<QPair<QString, QString>> boxes = {{ctl::ProcNumBox, "7"},
            {ctl::LineCombo, "80.0"}, {ctl::StaCombo, "60.0"}, {ctl::O2CaseCombo, "1A"},
            {ctl::SaltCaseCombo, "S1"}};
        for (const auto& [name, value] : boxes)
            s.header().setText(name, value);
        // Besides plain numbers there are a sample with blanks around it, letters where a number
        // belongs, a negative depth and a row without a sample. Row 24 follows a gap of empty
        // rows, directly above the initials.
        const QMap<int, Cells> cells = {
            {1, {{1, "101"}, {2, "500.5"}, {5, "123"}, {6, "12.5"}, {7, "1"}}},
            {2, {{2, "11.5"}, {3, "8.5"}, {4, "34.1"}, {5, "7"}, {6, "8.25"}, {7, "2"}}},
            {3, {{1, " 7 "}, {2, "200"}, {6, "3.1"}}},
            {4, {{1, "5"}, {3, "12.25"}, {7, "x"}}},
            {5, {{1, "abc"}, {2, "-3"}, {7, "y"}}},
            {24, {{1, "124"}, {5, "99999"}, {6, "10.125"}}},
            {25, {{1, "Init."}, {6, "JW"}, {17, "Sample Logs Saved"}}},
        };
        for (auto r = cells.begin(); r != cells.end(); ++r)
            for (auto c = r->begin(); c != r->end(); ++c)
                s.grid().setText(r.key(), c.key(), c.value());
        s.LogData.set(1, 5, "8.1234");
        s.LogData.set(1, 6, "33.45");
        s.O2DrawStart = "09:40";
        s.O2DrawEnd = "09:58";
    }

    void answer(std::initializer_list<Answer> answers)
    {
        for (Answer a : answers)
            t.prompts.answer(a);
    }
    QStringList texts() const { return t.prompts.texts(); }
    // The constructor puts "Sample Logs Saved" at this row and column, so a new status shows up as
    // a change from that text, not from blank.
    QString statusCell() const { return t.s.frmSampForm.SampleLog.text(25, 17); }

    test::TempDrives d;
    test::TestSession t;
    Session& s = t.s;
};

}  // namespace labtest
