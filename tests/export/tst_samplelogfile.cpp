/*
 * Checks how the sample log and its exports are put together: file paths, the header record, one
 * line per bottle, the sets of export records, the status cell and backup names. Most tests fill a
 * session's header, grid and NIVO form by hand and compare the returned text, so no file is
 * written. Paths need the configuration read first, and backup names are tried against files on
 * temporary drives. Commas inside a value become semicolons throughout, since the comma separates
 * the fields.
 */
#include "export/SampleLogFile.h"
#include "grid/Colours.h"
#include "session/Config.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace skev;

namespace {

// A line of `count` fields, empty but where `cells` says.
QString fieldsLine(int count, const QMap<int, QString>& cells)
{
    QStringList f;
    for (int i = 0; i < count; ++i)
        f << cells.value(i);
    return f.join(',');
}

// Reading comes first, so that the derived values are worked out from the file just loaded.
void loadConfig(Session& s)
{
    ReadConfigFile(kConfigPath, s.Holdcfg);
    DeriveConfigValues(s);
}

}  // namespace

class TestSampleLogFile : public QObject {
    Q_OBJECT
private slots:
    void paths();
    void headerRecordReplacesCommas();
    void rowLineTrimsComment();
    void exportsStopAtFirstBottleWithoutSample();
    void markGridSaved_data();
    void markGridSaved();
    void freeBackupName();
};

// The second argument picks the local path, which does not simply mirror the network one. The log
// loses its LOGS folder, the bottle and sample ID files keep CSV under the cruise, and the PDA
// file goes to a CSV folder outside the cruise. Only the log's name contains the cast key.
void TestSampleLogFile::paths()
{
    test::TempDrives d;
    test::writeSmallCruise(d);
    test::TestSession t;
    loadConfig(t.s);
    t.s.Cast3 = "007";
    QCOMPARE(SampleLogFilePath(t.s, false), QString("Q:\\2611\\LOGS\\2611007SLog.csv"));
    QCOMPARE(SampleLogFilePath(t.s, true), QString("C:\\SKEV\\2611\\2611007SLog.csv"));
    QCOMPARE(BottleFilePath(t.s, false), QString("Q:\\2611\\CSV\\2611BTL.csv"));
    QCOMPARE(BottleFilePath(t.s, true), QString("C:\\SKEV\\2611\\CSV\\2611BTL.csv"));
    QCOMPARE(SampleIdFilePath(t.s, false), QString("Q:\\2611\\CSV\\2611SampID.csv"));
    QCOMPARE(SampleIdFilePath(t.s, true), QString("C:\\SKEV\\2611\\CSV\\2611SampID.csv"));
    QCOMPARE(PdaFilePath(t.s, false), QString("Q:\\2611\\CSV\\2611_PDA.csv"));
    QCOMPARE(PdaFilePath(t.s, true), QString("C:\\SKEV\\CSV\\2611_PDA.csv"));
}

void TestSampleLogFile::headerRecordReplacesCommas()
{
    test::TestSession t;
    FormControls& h = t.s.header();
    // The list is in the order of the record, so box i must come out as field i + 1. Vessel and
    // cast type are then overwritten as the 4th and 12th fields, to place a comma in each.
    const QStringList boxes = {ctl::ProcNumBox, ctl::EventNumBox, ctl::ExpeditionBox,
                               ctl::VesselBox, ctl::LegBox, ctl::DateBox, ctl::TimeBox, ctl::LatBox,
                               ctl::LonBox, ctl::LineCombo, ctl::StaCombo, ctl::CastTypeCombo,
                               ctl::TypeCombo, ctl::O2CaseCombo, ctl::SaltCaseCombo,
                               ctl::NutRackCombo};
    for (int i = 0; i < boxes.size(); ++i)
        h.setText(boxes[i], QString("v%1").arg(i + 1));
    h.setText(ctl::VesselBox, "RV Alder, Crest");
    h.setText(ctl::CastTypeCombo, "ROS,ETTE");
    FormControls& n = t.s.frmNIVO.controls;
    n.setText(ctl::nivo::ChlMaxBox, "55");
    n.setText(ctl::nivo::SccoosCastBox, "3");
    n.setText(ctl::nivo::PrpoosEventBox, "77");
    n.setText(ctl::nivo::SccoosStatusCombo, "Done");
    n.setText(ctl::nivo::LopcStatusCombo, "Not, done");
    n.setText(ctl::nivo::StationTypeCombo, "Mod3");

    // SCCOOS with its cast count, Full Profile, PRPOOS Yes with its event number.
    n.selectOption(ctl::nivo::CastTypeOptions, 0, 3);
    n.selectOption(ctl::nivo::TocOptions, 2, 3);
    n.selectOption(ctl::nivo::PrpoosOptions, 0, 4);
    QCOMPARE(SampleLogHeaderRecord(t.s),
             QString("v1,v2,v3,RV Alder; Crest,v5,v6,v7,v8,v9,v10,v11,ROS;ETTE,v13,v14,v15,v16,"
                     "55,A,3,C,A,77,Done,Not; done,Mod3"));

    // ROS, Normal Line, Cancelled-Time: no count, no event number.
    n.selectOption(ctl::nivo::CastTypeOptions, 2, 3);
    n.selectOption(ctl::nivo::TocOptions, 1, 3);
    n.selectOption(ctl::nivo::PrpoosOptions, 3, 4);
    QVERIFY(SampleLogHeaderRecord(t.s).endsWith(",55,C,,B,D,,Done,Not; done,Mod3"));
}

void TestSampleLogFile::rowLineTrimsComment()
{
    test::TestSession t;
    SampleLog& g = t.s.grid();
    g.setText(3, 0, "3");
    g.setText(3, 1, "103");
    g.setText(3, 17, "  ;first, deep  ");
    t.s.frmNIVO.SampleLog.setText(3, 0, "3");
    t.s.frmNIVO.SampleLog.setText(3, 12, "a,b");
    // The 31 fields are the grid's columns 0 to 17 followed by the NIVO log's 0 to 12, which puts
    // NIVO column 12 at 17 + 1 + 12 = 30. Trimming also removes the comment's leading semicolon.
    QCOMPARE(SampleLogRowLine(t.s, 3),
             fieldsLine(31, {{0, "3"}, {1, "103"}, {17, "first; deep"}, {18, "3"}, {30, "a;b"}}));
    // The bottle export keeps the comment as it stands, with its semicolon and blanks.
    t.s.Cruise4 = "2611";
    // Seven fields come before the bottle's own 27; the third is "20" put before the cruise, 2611.
    // Here the comment is field 15 and not 17, and the NIVO log's column 0 is not repeated.
    QCOMPARE(BottleRecord(t.s, 3),
             ",,202611,,,,," + fieldsLine(27, {{0, "3"}, {1, "103"}, {15, "  ;first; deep  "},
                                                {26, "a;b"}}));
}

void TestSampleLogFile::exportsStopAtFirstBottleWithoutSample()
{
    test::TestSession t;
    t.s.Cruise4 = "2611";
    t.s.header().setText(ctl::ProcNumBox, "007");
    SampleLog& g = t.s.grid();
    for (int row = 1; row <= 24; ++row) {
        g.setText(row, 0, QString::number(row));
        // Row 4 alone has no sample. Rows 5 to 24 have one and still must not be exported, because
        // the export ends at the gap and does not skip it.
        if (row != 4)
            g.setText(row, 1, QString::number(100 + row));
    }
    g.setText(2, 14, "P2");
    g.setText(3, 14, "   ");  // blanks only: no PDA record
    g.setText(25, 1, "Init.");
    const ExportRecords r = BuildExportRecords(t.s);
    QCOMPARE(r.bottle.size(), 3);
    QCOMPARE(r.bottle[2], "007,,202611,,,,," + fieldsLine(27, {{0, "3"}, {1, "103"}, {14, "   "}}));
    // A PDA record needs something other than blanks in column 14, so only row 2 gives one, while
    // the bottle record of row 3 keeps its three blanks.
    QCOMPARE(r.pda, QStringList{"007,,202611,,,,," + fieldsLine(7, {{0, "2"}, {1, "102"}, {5, "P2"}})});
    // The sample ID record comes from row 25, which is exported even though the bottles ended at
    // row 4.
    QCOMPARE(r.sampleId, QStringList{"007,,202611,,,,," + fieldsLine(27, {{1, "Init."}})});

    // Only an empty Sample cell ends the export; one holding blanks is a bottle like the others.
    g.setText(4, 1, " ");
    const ExportRecords all = BuildExportRecords(t.s);
    QCOMPARE(all.bottle.size(), 24);
    QCOMPARE(all.bottle[3], "007,,202611,,,,," + fieldsLine(27, {{0, "4"}, {1, " "}}));
}

// An empty status gets the full text. Otherwise only the word Saved turns into Updated, so tags
// such as "+Salt File" and the singular "Log" survive.
void TestSampleLogFile::markGridSaved_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("first save") << "" << "Sample Logs Saved";
    QTest::newRow("saved again") << "Sample Logs Saved+Salt File" << "Sample Logs Updated+Salt File";
    QTest::newRow("loaded") << "Sample Log Saved" << "Sample Log Updated";
}

void TestSampleLogFile::markGridSaved()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    test::TestSession t;
    SampleLog& g = t.s.grid();
    g.setText(25, 17, before);
    MarkGridSaved(t.s);
    QCOMPARE(g.text(25, 17), after);
    QCOMPARE(g.colour(25, 17), colour::Saved);
    // A colour of 0 means the cell was not painted. The marking covers the title row from column 1
    // on and the bottom row, not the bottles between them.
    QCOMPARE(g.colour(0, 0), 0u);  // the titles' Niskin cell keeps its colour
    QCOMPARE(g.colour(0, 1), colour::LoggedBottle);
    QCOMPARE(g.colour(25, 0), colour::LoggedBottle);
    QCOMPARE(g.colour(25, 1), colour::LoggedBottle);
    QCOMPARE(g.colour(12, 2), 0u);
}

// The letter goes between stem and extension, so a backup still ends in .csv. Each file written
// here takes one name, which moves the next free one from plain to a to b.
void TestSampleLogFile::freeBackupName()
{
    test::TempDrives d;
    const QString stem = "Q:\\x.csv31Dec26_1015";
    QCOMPARE(FreeBackupName(stem, ".csv"), stem + ".csv");
    d.write(stem + ".csv", "1");
    QCOMPARE(FreeBackupName(stem, ".csv"), stem + "a.csv");
    d.write(stem + "a.csv", "2");
    QCOMPARE(FreeBackupName(stem, ".csv"), stem + "b.csv");
}

QTEST_GUILESS_MAIN(TestSampleLogFile)
#include "tst_samplelogfile.moc"
