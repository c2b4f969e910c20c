/*
 * Checks the insurance log, a CSV copy of the sample log written while keys are typed so that a
 * station can be recovered after a crash. WriteInsuranceLog with row 0 starts the station's file
 * with a header and a title line, and with a bottle's row it appends that bottle's whole line;
 * RestoreInsuranceLog, reached through F3, reads the lines back into the grid. The file is never
 * rewritten per bottle, so a bottle may have several lines and the later ones count. Tests either
 * drive a full window by key strokes or call the functions on a bare session, with files on
 * temporary drives.
 */
#include "gridedit/GridKeys.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "session/Config.h"
#include "stationlog/InsuranceLog.h"
#include "support/FullDisk.h"
#include "support/StationWindow.h"

#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// The name is the cruise id 2611, the three-digit station key 007 and a fixed ending, in the
// program folder.
const QString kInsurance = QStringLiteral("C:\\SKEV\\2611007SLogI.csv");
// 18 titles of the main grid followed by 13 of the partner grid, 31 in all. P0 to P12 are the row
// 0 texts that setStationHeader puts into the partner grid.
const QString kTitles = QStringLiteral(
    "Nis,Smp,Depth,MrkT,MrkS,Flask,O2 T,Salt,Nuts,Chl,Phyto,Prodo,DIC/pH,VORT,PDA,NV1,NV2,"
    "BtlComments,P0,P1,P2,P3,P4,P5,P6,P7,P8,P9,P10,P11,P12");

// A bottle line: main columns 0-17 and partner columns 0-12, the given cells filled.
QString bottleLine(const QMap<int, QString>& main, const QMap<int, QString>& partner = {})
{
    QStringList f;
    for (int c = 0; c < 18; ++c)
        f << main.value(c);
    for (int c = 0; c < 13; ++c)
        f << partner.value(c);
    return f.join(',');
}

void setStationHeader(Session& s)
{
    // These 16 texts are the header fields 0 to 15, in this order. Fields 16 to 26 come from the
    // frmNIVO controls below and from the option groups, which each test selects for itself.
    const QList<QPair<QString, const char*>> boxes = {{ctl::ProcNumBox, "007"},
        {ctl::EventNumBox, "12"}, {ctl::ExpeditionBox, "VelaMOR 2611"},
        {ctl::VesselBox, "RV Alder Crest"}, {ctl::LegBox, "1"}, {ctl::DateBox, "31-Dec-2026"},
        {ctl::TimeBox, "10:15:30"}, {ctl::LatBox, "32 50.0N"}, {ctl::LonBox, "117 30.0W"},
        {ctl::LineCombo, "80.0"}, {ctl::StaCombo, "51.0"}, {ctl::CastTypeCombo, "ROSETTE"},
        {ctl::TypeCombo, "1"}, {ctl::O2CaseCombo, "1A"}, {ctl::SaltCaseCombo, "S1"},
        {ctl::NutRackCombo, "Red"}};
    for (const auto& [name, value] : boxes)
        s.header().setText(name, value);
    FormControls& p = s.frmNIVO.controls;
    p.setText(ctl::nivo::ChlMaxBox, "45");
    p.setText(ctl::nivo::SccoosCastBox, "2");
    p.setText(ctl::nivo::LugolsBottleBox, "5");
    p.setText(ctl::nivo::PrpoosEventBox, "77");
    p.setText(ctl::nivo::SccoosStatusCombo, "Good");
    p.setText(ctl::nivo::LopcStatusCombo, "Fair");
    p.setText(ctl::nivo::StationTypeCombo, "Mod3");
    for (int c = 0; c < 13; ++c)
        s.frmNIVO.SampleLog.setText(0, c, QStringLiteral("P%1").arg(c));
}

}  // namespace

class TestInsuranceLog : public QObject {
    Q_OBJECT
private slots:
    void writesHeaderTitlesAndEntries();
    void headerCodes_data();
    void headerCodes();
    void keepsTheStationsCopy();
    void stationKeyFromProcBox_data();
    void stationKeyFromProcBox();
    void restoresAfterRestart();
    void restoreTakesOnlyThisFile();
    void damagedLogToldOnceAtF3();
    void failedEntryLeavesNoHalfLine();
};

void TestInsuranceLog::writesHeaderTitlesAndEntries()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow st;
    Session& s = st.s();
    setStationHeader(s);
    FormControls& p = s.frmNIVO.controls;
    // The arguments are the group, the selected button and the number of buttons. Buttons 0, 2, 3
    // and 0 give the codes A2, C, D and A5 in the expected header.
    p.selectOption(ctl::nivo::CastTypeOptions, 0, 3);
    p.selectOption(ctl::nivo::TocOptions, 2, 3);
    p.selectOption(ctl::nivo::PrpoosOptions, 3, 4);
    p.selectOption(ctl::nivo::LugolsOptions, 0, 2);
    SampleLog& g = s.grid();
    for (int r : {5, 6}) {
        g.setText(r, 0, QString::number(r));
        g.setText(r, 1, QString::number(r));
    }
    s.frmNIVO.SampleLog.setText(5, 1, "10.0");
    // With this set, a finished O2 T entry moves the cursor to the next bottle in the same column,
    // which is why the second number needs no setCurrent.
    s.O2TripOrder = true;

    WriteInsuranceLog(s, 0);
    g.setCurrent(5, 6);
    // Three digits complete the entry and the point is put in before the last one: 125 becomes
    // 12.5.
    st.type("125");
    st.type("131");  // the cursor went on to bottle 6
    g.setCurrent(5, 17);
    st.type("re-drawn");

    // Each entry adds a full line, so bottle 5 appears twice; its second line repeats 12.5 next to
    // the new comment. The 10.0 set in the partner grid is carried along in both.
    const QByteArray expected = crlf({
        "007,12,VelaMOR 2611,RV Alder Crest,1,31-Dec-2026,10:15:30,32 50.0N,117 30.0W,80.0,51.0,"
        "ROSETTE,1,1A,S1,Red,45,A2,2,C,D,A5,Good,,Fair,,Mod3",
        kTitles,
        bottleLine({{0, "5"}, {1, "5"}, {6, "12.5"}}, {{1, "10.0"}}),
        bottleLine({{0, "6"}, {1, "6"}, {6, "13.1"}}),
        bottleLine({{0, "5"}, {1, "5"}, {6, "12.5"}, {17, "re-drawn"}}, {{1, "10.0"}}),
    });
    QCOMPARE(d.read(kInsurance), expected);
}

void TestInsuranceLog::headerCodes_data()
{
    QTest::addColumn<int>("castType");  // selected button of each group, -1: none
    QTest::addColumn<int>("toc");
    QTest::addColumn<int>("prpoos");
    QTest::addColumn<int>("lugols");
    // Field 16 is the chlorophyll maximum, 17 and 18 the cast type, 19 TOC, 20 PRPOOS and 21
    // Lugol's; the rest are the status and station type texts.
    QTest::addColumn<QString>("codes");  // header fields 16 to 26
    // The first cast type button adds the SCCOOS cast number, giving A2 and a 2 in the next field.
    // The other buttons give their letter alone and leave that field empty. Lugol's works alike:
    // A5 holds the bottle number, B does not.
    QTest::newRow("first buttons") << 0 << 0 << 0 << 0 << "45,A2,2,A,A,A5,Good,,Fair,,Mod3";
    QTest::newRow("defaults") << 2 << 0 << 1 << 0 << "45,C,,A,B,A5,Good,,Fair,,Mod3";
    QTest::newRow("others") << 1 << 1 << 2 << 1 << "45,B,,B,C,B,Good,,Fair,,Mod3";
    // A group with nothing selected gives an empty field rather than a shorter header, so later
    // fields keep their positions.
    QTest::newRow("none selected") << -1 << -1 << -1 << -1 << "45,,,,,,Good,,Fair,,Mod3";
}

void TestInsuranceLog::headerCodes()
{
    QFETCH(int, castType);
    QFETCH(int, toc);
    QFETCH(int, prpoos);
    QFETCH(int, lugols);
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    setStationHeader(t.s);
    FormControls& p = t.s.frmNIVO.controls;
    p.selectOption(ctl::nivo::CastTypeOptions, castType, 3);
    p.selectOption(ctl::nivo::TocOptions, toc, 3);
    p.selectOption(ctl::nivo::PrpoosOptions, prpoos, 4);
    p.selectOption(ctl::nivo::LugolsOptions, lugols, 2);
    const QStringList fields = InsuranceHeaderFields(t.s);
    QCOMPARE(fields.size(), 27);
    QTEST(fields.mid(16).join(','), "codes");
}

// A crash copy survives a new start of the station's entries: the header and titles stay
// the first two lines and the bottle lines go on after the old ones.
void TestInsuranceLog::keepsTheStationsCopy()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow st;
    Session& s = st.s();
    setStationHeader(s);
    s.grid().setText(4, 6, "14.2");
    // The old header differs from what the session would write now, so any rewriting of the first
    // line would show in the comparison.
    const QByteArray before = crlf({"007,old header", kTitles, bottleLine({{6, "9.5"}})});
    d.write(kInsurance, before);

    // Starting the entries again leaves an existing file byte for byte as it was; the typed data
    // in it may be the sole copy after a crash.
    WriteInsuranceLog(s, 0);
    QCOMPARE(d.read(kInsurance), before);
    WriteInsuranceLog(s, 4);
    QCOMPARE(d.read(kInsurance), before + crlf({bottleLine({{6, "14.2"}})}));

    // An entry with no file yet starts one with its header, so no bottle is taken for it.
    QVERIFY(removeFile(kInsurance));
    WriteInsuranceLog(s, 4);
    const QList<QStringList> lines = csvLines(d.read(kInsurance));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].value(0), QStringLiteral("007"));
    QCOMPARE(lines[1].join(','), kTitles);
    QCOMPARE(lines[2].value(6), QStringLiteral("14.2"));

    // Rows outside the grid's bottles write nothing; a missing folder is told, not a crash.
    const QByteArray now = d.read(kInsurance);
    // The bottles are rows 1 to 24, so 25 and -1 are the first rows outside on either side of the
    // range that starts with the header's 0.
    WriteInsuranceLog(s, 25);
    WriteInsuranceLog(s, -1);
    QCOMPARE(d.read(kInsurance), now);
    s.ProgramPath = "C:\\Missing\\";
    WriteInsuranceLog(s, 4);
    QCOMPARE(s.status(), QStringLiteral("Unable to write to C:\\Missing\\2611007SLogI.csv"));
}

// The Proc# text must be a whole number from 0 to 999 once its blanks are trimmed, and is padded
// to three digits: " 12 " gives 012. Anything else must not reach a file name, as "..\x" would
// change the folder.
void TestInsuranceLog::stationKeyFromProcBox_data()
{
    QTest::addColumn<QString>("proc");
    QTest::addColumn<QString>("cast3");  // empty: no station key, nothing written
    QTest::newRow("7") << "7" << "007";
    QTest::newRow("blanks") << " 12 " << "012";
    QTest::newRow("999") << "999" << "999";
    QTest::newRow("0") << "0" << "000";
    QTest::newRow("letters") << "abc" << "";
    QTest::newRow("1000") << "1000" << "";
    QTest::newRow("fraction") << "7.5" << "";
    QTest::newRow("path") << "..\\x" << "";
    QTest::newRow("empty") << "" << "";
}

void TestInsuranceLog::stationKeyFromProcBox()
{
    QFETCH(QString, proc);
    QFETCH(QString, cast3);
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    Session& s = t.s;
    s.ProgramPath = "C:\\SKEV\\";
    s.CruiseId = "2611";
    // A valid key from an earlier station. With a bad Proc# it must stay as it is and yet not be
    // used for a file, or entries would go into station 041's log.
    s.Cast3 = "041";
    s.header().setText(ctl::ProcNumBox, proc);
    WriteInsuranceLog(s, 0);
    const QStringList written = filesMatching("C:\\SKEV\\", "*SLogI.csv");
    if (cast3.isEmpty()) {
        QCOMPARE(s.Cast3, QStringLiteral("041"));
        QVERIFY(written.isEmpty());
    } else {
        QCOMPARE(s.Cast3, cast3);
        QCOMPARE(written.size(), 1);
        // Compared in lower case, so the test does not depend on how the ending is spelled on
        // disk.
        QCOMPARE(fileNameOf(written.first()).toLower(), QStringLiteral("2611%1slogi.csv").arg(cast3));
    }
    // A station key that is no number (from a picked file's name) never names a file.
    s.Cast3 = "a:b";
    WriteInsuranceLog(s, 3);
    QCOMPARE(filesMatching("C:\\SKEV\\", "*SLogI.csv"), written);
}

void TestInsuranceLog::restoresAfterRestart()
{
    TempDrives d;
    writeSmallCruise(d);
    {
        StationWindow before;
        Session& s = before.s();
        setStationHeader(s);
        s.O2TripOrder = true;
        WriteInsuranceLog(s, 0);
        SampleLog& g = s.grid();
        for (int r = 1; r <= 24; ++r)  // the bottle positions, as a base log shows them
            g.setText(r, 0, QString::number(r));
        const QList<std::tuple<int, int, const char*>> entries = {
            {2, 6, "125"}, {2, 7, "44"},   {3, 6, "131"},  {3, 11, "ABC"}, {3, 12, "1005"},
            {4, 17, "leak"}, {5, 6, "140"}, {5, 6, "\b\b\b\b150"}};
        for (const auto& [r, c, keys] : entries) {
            g.setCurrent(r, c);
            before.type(QString::fromLatin1(keys));
        }
        QCOMPARE(g.text(5, 6), QStringLiteral("15.0"));
    }  // the program ends without a save

    StationWindow after;
    Session& s = after.s();
    SampleLog& g = s.grid();
    // Values typed after the restart must survive where the log has nothing to offer: an empty
    // field or a bottle without a line does not blank a cell.
    g.setText(4, 6, "8.8");  // bottle 4's lines have no O2 T
    g.setText(6, 6, "9.9");  // bottle 6 has no line

    after.key(Qt::Key_F3);  // No: nothing is read
    QCOMPARE(after.t.prompts.asked().size(), 1);
    const ScriptedPrompts::Asked& q = after.t.prompts.asked().first();
    QCOMPARE(q.text, QStringLiteral("Reload insurance key-entry? Y/N (Yes reloads O2 draw temps "
                                    "key-entered before crash)"));
    QCOMPARE(q.title, QStringLiteral("Reload pre-crash sample log?"));
    QCOMPARE(q.buttons, Buttons::YesNo);
    QCOMPARE(q.icon, Icon::Critical);
    QCOMPARE(g.text(2, 6), QString());

    // Set to true so the restore is seen to turn it off: restored entries are not in the saved log
    // yet.
    s.LogSaved = true;
    after.t.prompts.answer(Answer::Yes);
    after.key(Qt::Key_F3);
    // The 44 typed in column 7 is expected not to come back, while columns 6, 11, 12 and 17 are.
    const QList<std::tuple<int, int, const char*>> restored = {
        {2, 6, "12.5"}, {2, 7, ""},      {3, 6, "13.1"}, {3, 11, "ABC"}, {3, 12, "1005"},
        {4, 17, "leak"}, {4, 6, "8.8"},  {5, 6, "15.0"}, {6, 6, "9.9"},
        {7, 6, ""}};  // the header record (Proc# 007) is no bottle line
    for (const auto& [r, c, text] : restored)
        QCOMPARE(g.text(r, c), QString::fromLatin1(text));
    QVERIFY(!s.LogSaved);
    // The second question is the last one: a log that reads well brings no further message.
    QCOMPARE(after.t.prompts.asked().size(), 2);
}

void TestInsuranceLog::restoreTakesOnlyThisFile()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    Session& s = t.s;
    const QString first = "C:\\SKEV\\2611003SLogI.csv";
    const QString second = "C:\\SKEV\\2611004SLogI.csv";
    d.write(first, crlf({"003,h", kTitles, bottleLine({{0, "1"}, {6, "11.1"}}),
                         bottleLine({{0, "2"}, {6, "12.2"}, {17, "old"}})}));
    // A line of 40 fields for bottle 9, five over the limit of 35, with its O2 T at index 6 where
    // it can still be read.
    QStringList tooMany;
    for (int i = 0; i < 40; ++i)
        tooMany << (i == 0 ? "9" : i == 6 ? "19.9" : "f");
    // Bottle 30 is outside the grid. The short line "1,2" names bottle 1 again but has no O2 T,
    // and must leave the 3.3 in place.
    d.write(second, crlf({"004,h", kTitles, bottleLine({{0, "1"}, {6, "3.3"}}),
                          bottleLine({{0, "30"}, {6, "30.0"}}), "1,2", tooMany.join(',')}));
    RestoreInsuranceLog(s, first);
    QCOMPARE(s.grid().text(2, 17), QStringLiteral("old"));
    // Clears the grid but not SlogI, the restore's own store. Bottle 2 has a line in the first
    // file alone, so its 12.2 would show up again if rows of an earlier restore were kept.
    s.grid().clearAll();

    RestoreInsuranceLog(s, second);
    QCOMPARE(s.grid().text(1, 6), QStringLiteral("3.3"));
    QCOMPARE(s.grid().text(2, 6), QString());
    QCOMPARE(s.grid().text(2, 17), QString());
    QCOMPARE(s.SlogI.at(2, 6), QString());
    QCOMPARE(s.grid().text(9, 6), QStringLiteral("19.9"));
    // Index 31 is one past the 31 fields a written line has but below the limit of 35, so it is
    // still stored.
    QCOMPARE(s.SlogI.at(9, 31), QStringLiteral("f"));
    QCOMPARE(t.prompts.texts(),
             QStringList{"Too many fields for routine... Max allowed for this is 35\r\nLine 6 of "
                         + second + " has more fields; the rest of it was passed over."});

    // F3 for a station that has no insurance log passes over it.
    t.prompts.clear();
    s.ProgramPath = "C:\\SKEV\\";
    s.CruiseId = "2611";
    s.Cast3 = "005";
    s.grid().clearAll();
    t.prompts.answer(Answer::Yes);
    // The key counts as handled even though there is no file to read, and nothing is told beyond
    // the question.
    QVERIFY(Form_KeyDown(s, Qt::Key_F3));
    QCOMPARE(t.prompts.asked().size(), 1);
    QCOMPARE(s.grid().text(1, 6), QString());
}

// The disk is full when bottle 6's entry is written: the file keeps no half line, so the
// entries after it (space back) and the restore read every bottle right.
// An insurance log whose every entry has more fields than the restore takes: F3 restores what
// the lines hold before the limit and says so once.
void TestInsuranceLog::damagedLogToldOnceAtF3()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow st;
    Session& s = st.s();
    s.Cast3 = "007";
    QStringList lines = {"007,h", kTitles};
    // Each line has 31 fields plus 5, so 36, one over the limit. The bottles go round 1 to 24,
    // each with the same value every time, such as 24.5 for bottle 24.
    for (int k = 0; k < 420; ++k)
        lines << bottleLine({{0, QString::number(k % 24 + 1)}, {6, QStringLiteral("%1.5").arg(k % 24 + 1)}})
                     + ",x,x,x,x,x";
    d.writeLines(kInsurance, lines);
    st.t.prompts.answer(Answer::Yes);
    st.key(Qt::Key_F3);
    QCOMPARE(st.t.prompts.texts().mid(1),
             QStringList{"Too many fields for routine... Max allowed for this is 35\r\n420 lines of "
                         "C:\\SKEV\\2611007slogI.csv have more fields, the first line 3; the rest "
                         "of each was passed over."});
    QCOMPARE(s.grid().text(24, 6), QStringLiteral("24.5"));
}

void TestInsuranceLog::failedEntryLeavesNoHalfLine()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    Session& s = t.s;
    // A bare TestSession is used here, so the test reads the configuration and derives the
    // session's values itself before the log is written.
    ReadConfigFile(kConfigPath, s.Holdcfg);
    DeriveConfigValues(s);
    setStationHeader(s);
    SampleLog& g = s.grid();
    WriteInsuranceLog(s, 0);
    g.setText(5, 0, "5");
    g.setText(5, 17, "bubble in flask");
    WriteInsuranceLog(s, 5);
    const QByteArray before = d.read(kInsurance);

    g.setText(6, 0, "6");
    g.setText(6, 6, "6.5");
    {
        // Leaves room for 10 more bytes, while bottle 6's line needs 36 with its line end: the
        // write begins and cannot finish. The space comes back when the block ends.
        FullDisk full(before.size() + 10);
        WriteInsuranceLog(s, 6);
    }
    // The begun line must be taken off again. Otherwise the next entry would continue on the same
    // line and its fields would shift.
    QCOMPARE(d.read(kInsurance), before);
    QCOMPARE(s.status(), "Unable to write to " + kInsurance);

    WriteInsuranceLog(s, 6);
    // Both cells are emptied so that the values checked below can come only from the file: one
    // from before the failure, one from the repeated write.
    g.setText(6, 6, QString());
    g.setText(5, 17, QString());
    RestoreInsuranceLog(s, kInsurance);
    QCOMPARE(g.text(6, 6), QStringLiteral("6.5"));
    QCOMPARE(g.text(5, 17), QStringLiteral("bubble in flask"));
}

QTEST_MAIN(TestInsuranceLog)
#include "tst_insurancelog.moc"
