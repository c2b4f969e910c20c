#include "grid/SampleLogLayout.h"
#include "session/NivoCodes.h"
#include "session/Session.h"
#include "stationlog/NivoForm.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace skev;
using skev::test::TempDrives;
using skev::test::TestSession;

namespace {

const QString kProtocol = QStringLiteral("C:\\SKEV\\NIVOStaProtocol.txt");
const QString kProtocolHeader = QStringLiteral("Line,Sta,TOC,CastType,PRPOOS,Lugols,SCCOOS#");

// Builds a NIVO.cfg with a blank line after each value, so value n is at list index 2 * (n - 1)
// while the reader must still number it n. Values 10 and 15 name the list files written by
// Partner, and value 5 has spaces around it to show trimming.
QStringList nivoCfg(int lines)
{
    QStringList l;
    for (int i = 1; i <= lines; ++i) {
        if (i == 5)
            l << "  12 ";
        else if (i == 10)
            l << "NIVOCols.txt";
        else if (i == 15)
            l << "NIVOInit.txt";
        else
            l << QStringLiteral("value %1").arg(i);
        l << "   ";  // blank lines do not count
    }
    return l;
}

// Numbers start at 1, so names("T", 13) gives T1 to T13 and grid column c is titled T(c + 1).
QStringList names(const char* base, int count)
{
    QStringList l;
    for (int i = 1; i <= count; ++i)
        l << QStringLiteral("%1%2").arg(QLatin1String(base)).arg(i);
    return l;
}

// Session with everything the form load takes over. Members are set directly instead of being read
// from files, so a test can change a header control before it calls LoadNivoForm. The files are
// written separately by writeFiles, which lets a test leave them out.
struct Partner : TestSession {
    TempDrives drives;
    Partner()
    {
        s.ProgramPath = QStringLiteral("C:\\SKEV\\");
        const QStringList cfg = skev::test::configLines();
        for (int i = 0; i < cfg.size(); ++i)
            s.Holdcfg.set(i + 1, cfg[i]);
        LayOutSampleGrid(s.grid());
        FormControls& h = s.header();
        h.setText(ctl::DateBox, "05-Mar-2026");
        h.setText(ctl::TimeBox, "09:20:10");
        h.setText(ctl::LatBox, "34.1");
        h.setText(ctl::LonBox, "-120.5");
        h.setText(ctl::EventNumBox, "41");
        h.setText(ctl::LineCombo, "80.0");
        h.setText(ctl::StaCombo, "60.0");
        // Two different entries in the production column, both of which must become a plain X in
        // column 11 of the form's grid, at rows 3 and 7.
        s.grid().setText(3, ColProdo, "1ABC");
        s.grid().setText(7, ColProdo, "XXX");
        // Depths with more and fewer decimals than the form shows: 500.04 becomes 500.0 and 10
        // becomes 10.0.
        s.LogData.set(1, 4, "500.04");
        s.LogData.set(2, 4, "10");
        s.BottleCount = 2;
    }
    // The defaults match the form's 13 grid columns and leave half of its ten initials boxes
    // without a name. Larger counts serve to test the limits.
    void writeFiles(int cfgLines = 16, int titles = 13, int initials = 5)
    {
        drives.writeLines("C:\\SKEV\\NIVO.cfg", nivoCfg(cfgLines));
        drives.writeLines("C:\\SKEV\\NIVOCols.txt", names("T", titles));
        drives.writeLines("C:\\SKEV\\NIVOInit.txt", names("I", initials));
        drives.writeLines("C:\\SKEV\\CastType.txt", {"ROSETTE", "PRODO"});
        drives.writeLines("C:\\SKEV\\NIVOstatus.txt", {"Done", "Not done"});
    }
    FormControls& f() { return s.frmNIVO.controls; }
    // Order matters to the expected lists: cast type, TOC, PRPOOS, Lugols. A freshly loaded form
    // gives C, A, B, A, and PRPOOS is asked for with its event number.
    QStringList codes()
    {
        return {NivoCastTypeCode(s), NivoTocCode(s), NivoPrpoosCode(s, true), NivoLugolsCode(s)};
    }
};

}  // namespace

class TestNivoForm : public QObject {
    Q_OBJECT
private slots:
    void loadStep();
    void missingConfig();
    void listNamesThatReachAnotherFolderAreRefused();
    void oversizedFiles();
    void unloadAndLoadAgain();
    void initialsBoxes_data();
    void initialsBoxes();
    void protocol_data();
    void protocol();
    void codes();
};

// Loads once from complete files and checks each source in turn: configuration, grid, values
// copied from the main header, list files, option captions and the initials form. It ends with a
// second load, which must not reset what was typed since.
void TestNivoForm::loadStep()
{
    Partner p;
    p.writeFiles();
    LoadNivoForm(p.s);
    QVERIFY(p.prompts.asked().isEmpty());
    QVERIFY(p.s.frmNIVO.loaded);
    QCOMPARE(p.s.NivoCfg[10], QStringLiteral("NIVOCols.txt"));  // the tenth non-blank line
    QCOMPARE(p.s.NivoCfg[5], QStringLiteral("12"));

    SampleLog& g = p.s.frmNIVO.SampleLog;
    QCOMPARE(g.Rows(), 26);
    QCOMPARE(g.Cols(), 13);
    QCOMPARE(g.colWidth(2), 640);
    QCOMPARE(g.colWidth(12), 2000);
    QCOMPARE(g.text(0, 0), QStringLiteral("T1"));
    QCOMPARE(g.text(0, 12), QStringLiteral("T13"));
    QCOMPARE(g.text(25, 1), QStringLiteral("Init."));
    QCOMPARE(g.text(1, 1), QStringLiteral("500.0"));
    QCOMPARE(g.text(2, 1), QStringLiteral("10.0"));
    QCOMPARE(g.col(), 1);
    QCOMPARE(p.s.NBottles, 2);
    // The mark depends on the main grid's production cells and not on the bottle count: rows 3 and
    // 7 get it although BottleCount is 2.
    for (int r = 1; r <= 24; ++r)
        QCOMPARE(g.text(r, 11), r == 3 || r == 7 ? QStringLiteral("X") : QString());

    FormControls& f = p.f();
    QCOMPARE(f.text(ctl::ProcNumBox), QStringLiteral("12"));
    QCOMPARE(f.text(ctl::ExpeditionBox), QStringLiteral("2611"));
    QCOMPARE(f.text(ctl::VesselBox), QStringLiteral("RV Alder Crest"));
    QCOMPARE(f.text(ctl::LegBox), QStringLiteral("1"));
    for (const QString* c : {&ctl::DateBox, &ctl::TimeBox, &ctl::LatBox, &ctl::LonBox,
                             &ctl::LineCombo, &ctl::StaCombo, &ctl::EventNumBox})
        QCOMPARE(f.text(*c), p.s.header().text(*c));
    QCOMPARE(f.items(ctl::CastTypeCombo), QStringList({"ROSETTE", "PRODO"}));
    QCOMPARE(f.text(ctl::CastTypeCombo), QStringLiteral("ROSETTE"));
    QCOMPARE(f.text(ctl::nivo::CastNumCombo), QStringLiteral("1"));
    QCOMPARE(f.items(ctl::nivo::SccoosStatusCombo), QStringList({"Done", "Not done"}));
    QCOMPARE(f.items(ctl::nivo::LopcStatusCombo), QStringList({"Done", "Not done"}));
    QCOMPARE(f.text(ctl::nivo::LopcStatusCombo), QStringLiteral("Done"));
    QCOMPARE(f.items(ctl::nivo::StationTypeCombo), QStringList({"1", "2", "3", "Mod3"}));
    QCOMPARE(f.text(indexed(ctl::nivo::CastTypeOptions, 2)), QStringLiteral("ROS"));
    QCOMPARE(f.toolTip(indexed(ctl::nivo::TocOptions, 0)), QStringLiteral("Sample NIVO Standard Depths"));
    // Cast type option 2, captioned ROS, gives C, the third letter.
    QCOMPARE(p.codes(), QStringList({"C", "A", "B", "A"}));
    QCOMPARE(p.s.frmNIVOInitials.controls.text(ctl::Caption), QStringLiteral("NIVO Sample Drawers"));
    QVERIFY(p.s.frmNIVOInitials.loaded);

    // Loading a loaded form does nothing.
    p.s.frmNIVO.SampleLog.setText(5, 4, "kept");
    LoadNivoForm(p.s);
    QCOMPARE(p.s.frmNIVO.SampleLog.text(5, 4), QStringLiteral("kept"));
}

// Without NIVO.cfg the load reports it once and fills neither grid nor text boxes, but the option
// groups still have their default choices.
void TestNivoForm::missingConfig()
{
    Partner p;
    LoadNivoForm(p.s);
    QCOMPARE(p.prompts.texts(), QStringList{"Unable to find C:\\SKEV\\NIVO.cfg"});
    QCOMPARE(p.s.frmNIVO.SampleLog.text(25, 1), QString());
    QCOMPARE(p.f().text(ctl::ProcNumBox), QString());
    QCOMPARE(p.codes(), QStringList({"C", "A", "B", "A"}));  // the design defaults
}

// NIVO.cfg's list names get the test of SKEV.cfg's: a name that leaves the program folder
// reads nothing and is reported.
void TestNivoForm::listNamesThatReachAnotherFolderAreRefused()
{
    Partner p;
    p.writeFiles();
    QStringList cfg = nivoCfg(16);
    cfg[2 * 9] = "..\\..\\outside.txt";   // line 10
    cfg[2 * 14] = "..\\..\\outside.txt";  // line 15
    p.drives.writeLines("C:\\SKEV\\NIVO.cfg", cfg);
    // The file really exists and has recognisable text, so the loop at the end can tell whether
    // any of it reached an initials box.
    QFile outside(p.drives.root() + "/outside.txt");
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("Secret\r\nOther\r\n");
    outside.close();

    LoadNivoForm(p.s);
    // The %1 is filled with the number of the offending line, 10 and then 15, giving one prompt
    // for each refused name.
    const QString refused = "\"..\\..\\outside.txt\" (line %1 of C:\\SKEV\\NIVO.cfg) is not a "
                            "file name of the program folder, fix/find and rerun...";
    QCOMPARE(p.prompts.texts(), (QStringList{refused.arg(10), refused.arg(15)}));
    QCOMPARE(p.s.frmNIVO.SampleLog.text(0, 0), QString());
    // A refused list name does not stop the load; the form is still marked as loaded, with its
    // column titles left empty.
    QVERIFY(p.s.frmNIVO.loaded);
    for (int i = 0; i < 10; ++i)
        QVERIFY(p.s.frmNIVOInitials.controls.text(indexed(ctl::initials::DrawerChecks, i)) != "Secret");
}

void TestNivoForm::oversizedFiles()
{
    Partner p;
    p.writeFiles(30, 20, 12);
    LoadNivoForm(p.s);
    QVERIFY(p.prompts.asked().isEmpty());
    QCOMPARE(p.s.NivoCfg[25], QStringLiteral("value 25"));
    QCOMPARE(p.s.frmNIVO.SampleLog.text(0, 12), QStringLiteral("T13"));
    const FormControls& d = p.s.frmNIVOInitials.controls;
    QCOMPARE(d.text(indexed(ctl::initials::DrawerChecks, 9)), QStringLiteral("I10"));
    QVERIFY(d.isVisible(indexed(ctl::initials::DrawerChecks, 9)));
    QVERIFY(!d.isDeclared(indexed(ctl::initials::DrawerChecks, 10)));  // no box for an 11th
}

// Unloading must clear the grid, the lists and the option choices, not just the loaded flag.
// Otherwise the second load would append to the combo lists or keep the Lugols choice B made here
// instead of returning to A.
void TestNivoForm::unloadAndLoadAgain()
{
    Partner p;
    p.writeFiles();
    LoadNivoForm(p.s);
    p.f().selectOption(ctl::nivo::LugolsOptions, 1, 2);
    p.s.frmNIVO.SampleLog.setText(5, 4, "sample");
    UnloadNivoForm(p.s);
    QVERIFY(!p.s.frmNIVO.loaded);
    QCOMPARE(p.s.frmNIVO.SampleLog.text(5, 4), QString());
    QCOMPARE(p.f().text(ctl::CastTypeCombo), QString());
    QVERIFY(p.f().items(ctl::nivo::StationTypeCombo).isEmpty());
    // With no option chosen in a group its code is an empty string, unlike the defaults after a
    // load.
    QCOMPARE(p.codes(), QStringList({"", "", "", ""}));

    LoadNivoForm(p.s);
    QCOMPARE(p.f().items(ctl::CastTypeCombo), QStringList({"ROSETTE", "PRODO"}));  // not doubled
    QCOMPARE(p.codes(), QStringList({"C", "A", "B", "A"}));
    QCOMPARE(p.s.frmNIVO.SampleLog.text(0, 0), QStringLiteral("T1"));
}

// Boxes without a name are hidden, with one exception: with 9 lines the tenth box stays visible
// and empty, so firstHidden is 10 there and not 9.
void TestNivoForm::initialsBoxes_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("firstHidden");  // 10: none hidden
    QTest::newRow("5 lines") << 5 << 5;
    QTest::newRow("8 lines") << 8 << 8;
    QTest::newRow("9 lines hide nothing") << 9 << 10;
    QTest::newRow("10 lines") << 10 << 10;
}

void TestNivoForm::initialsBoxes()
{
    QFETCH(int, lines);
    QFETCH(int, firstHidden);
    Partner p;
    p.drives.writeLines("C:\\SKEV\\I.txt", names("I", lines));
    LoadNivoInitials(p.s, "C:\\SKEV\\I.txt");
    const FormControls& d = p.s.frmNIVOInitials.controls;
    for (int i = 0; i < 10; ++i) {
        const QString box = indexed(ctl::initials::DrawerChecks, i);
        // With 5 lines boxes 0 to 4 are visible and 5 to 9 hidden.
        QCOMPARE(d.isVisible(box), i < firstHidden);
        QCOMPARE(d.text(box), i < lines ? QStringLiteral("I%1").arg(i + 1) : QString());
    }
    // A missing file leaves the captions from the previous load in place.
    LoadNivoInitials(p.s, "C:\\SKEV\\missing.txt");
    QCOMPARE(d.text(indexed(ctl::initials::DrawerChecks, 0)), QStringLiteral("I1"));
}

void TestNivoForm::protocol_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("codes");  // cast type, TOC, PRPOOS, Lugols
    QTest::addColumn<QString>("text2");

    const QStringList defaults = {"C", "A", "B", "A"};
    // "80" and "60" match the header's 80.0 and 60.0. SCCOOS selects cast type A and the last
    // column supplies its number, hence A3.
    QTest::newRow("match by value") << "60.0" << QStringList{"80, 60, NORMAL, SCCOOS, YES, NO, 3"}
                                    << QStringList{"A3", "B", "A", "B"} << "3";
    QTest::newRow("station 60.1") << "60.1" << QStringList{"80,60,NORMAL,SCCOOS,YES,NO,3"}
                                  << defaults << "1";
    QTest::newRow("cancelled for weather")
        << "60.0" << QStringList{"080.0,060,full profile,cardinal,cancelled weather,yes"}
        << QStringList{"B", "C", "C", "A"} << "1";
    // "not done time" gives B, although TIME by itself gives D in the last row: the NO found in
    // "not" takes precedence. "nope" counts as NO in the same way.
    QTest::newRow("NO without YES")
        << "60.0" << QStringList{"80,60,nivo,ROS,not done time,nope"}
        << QStringList{"C", "A", "B", "B"} << "1";
    // The 9 is not taken over either, as the cast type is not SCCOOS, so the cast box stays at 1.
    QTest::newRow("unknown words change nothing")
        << "60.0" << QStringList{"80,60,x,y,z,w,9"} << defaults << "1";
    // The second line is for station 61 and is skipped. The third sets the cast to A2, but its
    // blank columns keep B, D and B from the first line. Fields after the seventh are ignored.
    QTest::newRow("the last matching line decides")
        << "60.0" << QStringList{"80,60,NORMAL,CARDINAL,TIME,NO", "80,61,FULL,ROS,YES,YES",
                                 "80,60,,SCCOOS,,,2,extra,fields,beyond"}
        << QStringList{"A2", "B", "D", "B"} << "2";
}

void TestNivoForm::protocol()
{
    QFETCH(QString, station);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, codes);
    QFETCH(QString, text2);
    Partner p;
    p.writeFiles();
    p.drives.writeLines(kProtocol, QStringList{kProtocolHeader} + lines);
    // Must be set before the load, which looks up the protocol by the station in the main header.
    p.s.header().setText(ctl::StaCombo, station);
    LoadNivoForm(p.s);
    QCOMPARE(p.codes(), codes);
    QCOMPARE(p.f().text(ctl::nivo::SccoosCastBox), text2);
}

// Builds the codes without loading the form. The option index gives the letter, 0 for A up to 3
// for D, and for cast type, PRPOOS and Lugols the first option also appends the number in its text
// box, as in A2, A77 and A12.
void TestNivoForm::codes()
{
    Partner p;
    FormControls& f = p.f();
    QCOMPARE(p.codes(), QStringList({"", "", "", ""}));
    f.selectOption(ctl::nivo::CastTypeOptions, 0, 3);
    f.setText(ctl::nivo::SccoosCastBox, "2");
    f.selectOption(ctl::nivo::TocOptions, 2, 3);
    f.selectOption(ctl::nivo::PrpoosOptions, 0, 4);
    f.setText(ctl::nivo::PrpoosEventBox, "77");
    f.selectOption(ctl::nivo::LugolsOptions, 0, 2);
    f.setText(ctl::nivo::LugolsBottleBox, "12");
    QCOMPARE(p.codes(), QStringList({"A2", "C", "A77", "A12"}));
    // With false the event number is left out, although its box still holds 77.
    QCOMPARE(NivoPrpoosCode(p.s, false), QStringLiteral("A"));
    f.selectOption(ctl::nivo::PrpoosOptions, 3, 4);
    f.selectOption(ctl::nivo::LugolsOptions, 1, 2);
    // The boxes still hold 77 and 12, but options other than the first give the letter alone.
    QCOMPARE(NivoPrpoosCode(p.s, true), QStringLiteral("D"));
    QCOMPARE(NivoLugolsCode(p.s), QStringLiteral("B"));
}

QTEST_GUILESS_MAIN(TestNivoForm)
#include "tst_nivoform.moc"
