/*
 * Checks what ShowBaseLog and ShowNivoDepths write into the sample grid, the header form and the
 * NIVO form once the markers of a cast are in LogData. A case builds a Station, which fills
 * LogData, StaInfo and the form boxes of a test session, then changes the settings it is about,
 * runs the layout and compares whole grid columns with expected texts. Settings and input files
 * have to be in place before the call, because the layout is worked out from them in that one
 * step. Prompts are collected by the session, so a case can also show that the user was not asked.
 */
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "session/Session.h"
#include "stationlog/BaseLogDisplay.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace skev;
using skev::test::TempDrives;
using skev::test::TestSession;

namespace {

// Expected when the header has to be filled from the first marker. The tests compare the complete
// prompt text, so a change of wording has to be made here as well.
const QString kNoEvent = QStringLiteral(
    "No CTDATDEPTH event found; make entries for all CTD events (using EventLog) and enter the "
    "event# manually.");
const QString kTooMany =
    QStringLiteral("More than 24 markers were imported, adjusting to 24, edit as necessary.");

// A station as the base log reader leaves it: LogData row 0 the header values, rows 1..n the
// markers with their depths; StaInfo from the at-depth event.
struct Station : TestSession {
    TempDrives drives;
    // Marker r takes depths[r - 1], so the list is in marker order. Depths are stored with two
    // decimals, which keeps values such as 14.96 and 205.94 apart from the one-decimal text that
    // the grid shows.
    explicit Station(const QList<double>& depths, const QString& castType = "CTD ROS Cast")
    {
        s.ProgramPath = QStringLiteral("C:\\SKEV\\");
        s.DataPath = QStringLiteral("Q:\\2611\\");
        s.ProcNum = 7;
        LayOutSampleGrid(s.grid());
        s.frmNIVO.loaded = true;
        // No recognised cast type in these tests gives ROSETTE, so a box that was left alone can
        // be told from one that was written.
        s.header().setText(ctl::CastTypeCombo, "ROSETTE");
        s.header().setText(ctl::ProcNumBox, "007");
        s.LogData.set(0, 0, " 0");
        s.LogData.set(0, 8, "80.0 60.0");
        s.LogData.set(0, 11, castType);
        for (int r = 1; r <= depths.size(); ++r) {
            s.LogData.set(r, 0, QString::number(r));
            s.LogData.set(r, 1, "Mar 05 2026 09:10:00");
            s.LogData.set(r, 2, "34.12345");
            s.LogData.set(r, 3, "-120.54321");
            s.LogData.set(r, 4, QString::number(depths[r - 1], 'f', 2));
            s.LogData.set(r, 5, "12.3449");
            s.LogData.set(r, 6, "33.12345");
        }
        s.BottleCount = int(depths.size());
        // By index: 1 kind of event, 2 event number, 3 line, 4 station, 7 date, 8 time, 9
        // latitude, 10 longitude. The texts differ from those of the first marker ("080.0" against
        // "80.0"), so a test can tell which source filled a box.
        const QStringList sta = {"", "CTD", "41", "080.0", "060.0", "", "",
                                 "05-Mar-2026", "09:20:10", "34.1234", "-120.5432"};
        for (int i = 0; i < sta.size(); ++i)
            s.StaInfo.set(i, sta[i]);
    }
    // Row 0 is left out, so element r - 1 of the result belongs to bottle r, as in numbered().
    QStringList column(int col, int rows = 24)
    {
        QStringList l;
        for (int r = 1; r <= rows; ++r)
            l << s.grid().text(r, col);
        return l;
    }
    void show() { ShowBaseLog(s, s.BottleCount); }
};

// Depths fall by 40 m from 1000 m: 24 of them end at 1000 - 40 * 23 = 80 m, so none reaches the 7
// to 15 m range of the phyto mark.
QList<double> evenDepths(int n)
{
    QList<double> d;
    for (int i = 0; i < n; ++i)
        d << 1000.0 - 40 * i;
    return d;
}

// Builds an expected column in which each listed row holds its own two-digit number and the others
// are empty: numbered({4, 5}, 5) gives three empty texts, "04" and "05". Rows count from 1 and
// must not exceed total, since they index the list directly.
QStringList numbered(const QList<int>& rows, int total)
{
    QStringList l(total);
    for (int r : rows)
        l[r - 1] = QString::number(r).rightJustified(2, QLatin1Char('0'));
    return l;
}

}  // namespace

// QtTest runs the private slots as tests; a slot ending in _data supplies the rows for the slot of
// the same name, which runs once per row.
class TestBaseLogDisplay : public QObject {
    Q_OBJECT
private slots:
    void thirtyMarkers();
    void fullLayout();
    void flasksByTheNewBottles_data();
    void flasksByTheNewBottles();
    void castTypeAndPhyto_data();
    void castTypeAndPhyto();
    void twelveBottleSalts();
    void twelveBottleSaltCounter_data();
    void twelveBottleSaltCounter();
    void ancillaryCast();
    void productivityFile();
    void productivityFileMissing();
    void headerFromEvent();
    void headerFromFirstMarker();
    void nivoDepths();
};

void TestBaseLogDisplay::thirtyMarkers()
{
    // Six markers more than the grid takes. Both counts have to come back as 24, and row 24 must
    // still be filled like the others.
    Station st(evenDepths(24) + QList<double>(6, 5.0));
    st.s.BottleCount = 30;
    st.show();
    QCOMPARE(st.prompts.texts(), QStringList{kTooMany});
    QCOMPARE(st.s.BottleCount, 24);
    QCOMPARE(st.s.NBottles, 24);
    QCOMPARE(st.s.grid().text(24, ColSample), QStringLiteral("24"));
    QCOMPARE(st.s.grid().text(24, ColSalt), QStringLiteral("24"));
}

void TestBaseLogDisplay::fullLayout()
{
    // 206 and 205.94 lie on either side of the Chl limit, and 205.94 also shows the Depth column
    // rounding to one decimal, "205.9".
    Station st({500, 300, 206, 205.94, 100});
    SampleLog& g = st.s.grid();
    // Text in the unused rows acts as the remains of a longer cast, so the test fails if the
    // layout writes only the rows it needs and clears nothing.
    for (int r = 6; r <= 24; ++r)
        for (int c = 0; c < kSampleCols; ++c)
            g.setText(r, c, "x");
    st.show();
    QVERIFY(st.prompts.asked().isEmpty());
    QCOMPARE(st.s.NBottles, 5);
    QCOMPARE(st.column(ColNiskin, 5), QStringList({"01", "02", "03", "04", "05"}));
    QCOMPARE(st.column(ColSample, 5), st.column(ColNiskin, 5));
    QCOMPARE(st.s.frmNIVO.SampleLog.text(4, 0), QStringLiteral("04"));
    QCOMPARE(st.column(ColDepth, 5), QStringList({"500.0", "300.0", "206.0", "205.9", "100.0"}));
    QCOMPARE(st.column(ColSalt, 5), numbered({1, 2, 3, 4, 5}, 5));
    QCOMPARE(st.column(ColNuts, 5), numbered({1, 2, 3, 4, 5}, 5));
    QCOMPARE(st.column(ColChl, 5), numbered({4, 5}, 5));  // 206 m is not shallower than 206
    // Temperature through "#0.000" then "#0.00"; salinity through "00.0000" then "00.000".
    QCOMPARE(g.text(1, ColMrkT), QStringLiteral("12.35"));
    // Rounding twice shows in both values: 12.3449 becomes 12.345 and then 12.35, where one
    // rounding would give 12.34; 33.12345 becomes 33.1235 and then 33.124 instead of 33.123.
    QCOMPARE(g.text(1, ColMrkS), QStringLiteral("33.124"));
    // Rows past the cast are emptied except their Niskin cell.
    QCOMPARE(g.text(6, ColNiskin), QStringLiteral("x"));
    for (int c = 1; c < kSampleCols; ++c)
        QCOMPARE(g.text(24, c), QString());
    QCOMPARE(g.text(kInitialsRow, ColSample), QStringLiteral("Init."));
    QCOMPARE(st.s.frmNIVO.controls.text(ctl::ProcNumBox), QStringLiteral("007"));
    // The cursor goes to the first Flask cell; the DIC/pH plan leaves it in the Depth column.
    QCOMPARE(g.row(), 1);
    QCOMPARE(g.col(), int(ColDepth));
}

void TestBaseLogDisplay::flasksByTheNewBottles_data()
{
    // The file name follows from the case text: "03" is used as it is, while the half case "1A"
    // gets a leading zero and becomes "01A".
    QTest::addColumn<QString>("caseText");
    QTest::addColumn<QString>("file");
    QTest::newRow("whole case") << "03" << "O2Case03.txt";
    QTest::newRow("half case") << "1A" << "O2Case01A.txt";
}

void TestBaseLogDisplay::flasksByTheNewBottles()
{
    QFETCH(QString, caseText);
    QFETCH(QString, file);
    Station st({500, 300, 100});
    // Four flasks for three bottles: they are handed out in file order from row 1, and the fourth
    // must not spill into row 4.
    st.drives.writeLines("C:\\SKEV\\" + file, {"301", "302", "303", "304"});
    st.s.O2CaseChosen = true;
    st.s.header().setText(ctl::TypeCombo, "1");
    st.s.header().setText(ctl::O2CaseCombo, caseText);
    st.show();
    QCOMPARE(st.column(ColFlask, 4), QStringList({"301", "302", "303", ""}));
}

void TestBaseLogDisplay::castTypeAndPhyto_data()
{
    QTest::addColumn<QString>("logType");
    QTest::addColumn<QList<double>>("depths");
    QTest::addColumn<QString>("shownType");
    QTest::addColumn<int>("phytoRow");  // 0: none

    // 14.94 and 10 m are both in the phyto range, but only the first of them, row 3, gets the
    // mark.
    const QList<double> shallow = {500, 100, 14.94, 10, 5};
    QTest::newRow("ROS, first bottle between 7 and 15 m") << "ros" << shallow << "ROS" << 3;
    QTest::newRow("SCC-2: no phyto") << "SCC-2" << shallow << "SCCOOS" << 0;
    QTest::newRow("SCO") << "SCO cast" << shallow << "SCCOOS" << 0;
    // "PROS" contains "ROS", so productivity has to win over the plain ROS match for this row to
    // hold.
    QTest::newRow("PROS is productivity") << "PROS" << shallow << "PRODO" << 3;
    QTest::newRow("unknown keeps the box") << "CTD" << shallow << "ROSETTE" << 3;
    QTest::newRow("7 and 15 m are outside") << "ROS" << QList<double>{100, 15, 7} << "ROS" << 0;
    // The range is tested on the rounded depth: 14.96 counts as 15.0 and is outside, so the mark
    // falls to 8 m in row 3, whereas 14.94 counts as 14.9 and is inside.
    QTest::newRow("14.96 m shows 15.0") << "ROS" << QList<double>{100, 14.96, 8} << "ROS" << 3;
}

void TestBaseLogDisplay::castTypeAndPhyto()
{
    QFETCH(QString, logType);
    QFETCH(QList<double>, depths);
    QFETCH(QString, shownType);
    QFETCH(int, phytoRow);
    Station st(depths, logType);
    st.show();
    QCOMPARE(st.s.header().text(ctl::CastTypeCombo), shownType);
    // An unrecognised type is written to neither form: the header keeps ROSETTE and the NIVO box,
    // which Station never fills, stays empty.
    QCOMPARE(st.s.frmNIVO.controls.text(ctl::CastTypeCombo),
             shownType == "ROSETTE" ? QString() : shownType);
    QStringList expected(int(depths.size()));
    // Row 0 must not reach numbered(), which would index element -1.
    if (phytoRow)
        expected = numbered({phytoRow}, int(depths.size()));
    QCOMPARE(st.column(ColPhyto, int(depths.size())), expected);
}

void TestBaseLogDisplay::twelveBottleSalts()
{
    // Salts go to row 1, the deepest; to row 3, whose 100.4 m is nearer to 100 than 98 or 102; and
    // to row 7, the shallowest. They are numbered in turn and not by bottle, and SaltCounter keeps
    // the last number given.
    Station st({500, 300, 100.4, 98, 102, 206, 10});
    st.s.header().setChecked(ctl::Btl12Item, true);
    st.show();
    QCOMPARE(st.column(ColSalt, 7), QStringList({"01", "", "02", "", "", "", "03"}));
    // Row 6 lies at exactly 206 m and gets no Chl, although shallower bottles stand before and
    // after it.
    QCOMPARE(st.column(ColChl, 7), numbered({3, 4, 5, 7}, 7));
    QCOMPARE(st.column(ColNuts, 7), QStringList(7));
    QCOMPARE(st.column(ColPhyto, 7), QStringList(7));  // none in 12-bottle mode
    QCOMPARE(st.s.SaltCounter, 3);
}

void TestBaseLogDisplay::twelveBottleSaltCounter_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<QStringList>("salts");
    QTest::addColumn<int>("after");
    QTest::newRow("0 starts at 1") << 0 << QStringList({"01", "02", "03"}) << 3;
    // SaltCounter holds the last number used, so numbering goes on from counter + 1, except that
    // 25 does not lead to 26 but starts over like 0.
    QTest::newRow("25 starts at 1") << 25 << QStringList({"01", "02", "03"}) << 3;
    // The previous station ended on salt 3: this one goes on from 4.
    QTest::newRow("next station") << 3 << QStringList({"04", "05", "06"}) << 6;
}

void TestBaseLogDisplay::twelveBottleSaltCounter()
{
    QFETCH(int, counter);
    QFETCH(QStringList, salts);
    QFETCH(int, after);
    // In 12-bottle mode each of these three depths gets a salt, so one station uses up three
    // numbers.
    Station st({500, 100, 10});
    st.s.header().setChecked(ctl::Btl12Item, true);
    st.s.SaltCounter = counter;
    st.show();
    QCOMPARE(st.column(ColSalt, 3), salts);
    QCOMPARE(st.s.SaltCounter, after);
}

void TestBaseLogDisplay::ancillaryCast()
{
    // An ANC cast has its own plan: Nuts and Chl for all five bottles with no 206 m limit, salts
    // for the first and last, and the phyto mark at 50 m although 10 m lies in the range used for
    // other casts.
    Station st({300, 200, 100, 50, 10}, "ANC");
    st.s.O2CaseChosen = true;
    st.drives.writeLines("C:\\SKEV\\O2Case01A.txt", {"101", "102"});
    st.show();
    QCOMPARE(st.s.header().text(ctl::CastTypeCombo), QStringLiteral("ANCILL"));
    QCOMPARE(st.column(ColSalt, 5), numbered({1, 5}, 5));
    QCOMPARE(st.column(ColNuts, 5), numbered({1, 2, 3, 4, 5}, 5));
    QCOMPARE(st.column(ColChl, 5), numbered({1, 2, 3, 4, 5}, 5));
    QCOMPARE(st.column(ColPhyto, 5), numbered({4}, 5));
    QCOMPARE(st.column(ColDepth, 5), QStringList({"300.0", "200.0", "100.0", "50.0", "10.0"}));
    // Sample, temperature and Flask stay empty, even with O2CaseChosen set and a flask file on the
    // drive.
    QCOMPARE(st.column(ColSample, 5), QStringList(5));
    QCOMPARE(st.column(ColMrkT, 5), QStringList(5));
    QCOMPARE(st.column(ColFlask, 5), QStringList(5));
    QCOMPARE(st.s.NBottles, 5);
}

void TestBaseLogDisplay::productivityFile()
{
    Station st(evenDepths(24), "PRODO");
    // This earlier comment must be gone afterwards: row 12 is expected to hold "Prodo;" alone.
    st.s.grid().setText(12, ColBtlComments, "leak");
    // Two header lines, then groups of three; a bottle outside 1-24 and an incomplete last
    // group mark nothing.
    st.drives.writeLines("Q:\\2611\\Prodo\\Prd007",
                         {"head 1", "head 2", "a", "b", "012 x", "a", "b", "018", "a", "b",
                          "030", "a", "b", "021 y", "a", "005"});
    st.show();
    SampleLog& g = st.s.grid();
    QStringList prodo(24), comments(24);
    // The digit is the place of the group in the file, and a skipped group counts too: bottles 12,
    // 18, 30 and 21 are groups 1 to 4, so 30 marks nothing and 21 still gets "4ABC".
    prodo[11] = "1ABC";
    prodo[17] = "2ABC";
    prodo[20] = "4ABC";
    comments[11] = comments[17] = comments[20] = "Prodo;";
    QCOMPARE(st.column(ColProdo), prodo);
    QStringList gotComments = st.column(ColBtlComments);
    for (QString& c : gotComments)  // the DIC/pH plan's marks are not at issue here
        c.remove(QRegularExpression(";?DIC.*$"));
    QCOMPARE(gotComments, comments);
    QCOMPARE(g.colour(12, ColProdo), colour::Prodo);
    // Bottle 5 is named only in the incomplete last group, so its cell has to keep the colour 0.
    QCOMPARE(g.colour(5, ColProdo), 0u);
    QCOMPARE(st.s.header().text(ctl::CastTypeCombo), QStringLiteral("PRODO"));
    QCOMPARE(st.s.Cast3, QStringLiteral("007"));
}

void TestBaseLogDisplay::productivityFileMissing()
{
    // With no Prd007 on the drive the cast type is still shown, but no row is marked and the user
    // gets no message.
    Station st({100, 50}, "PRODO");
    st.show();
    QCOMPARE(st.s.header().text(ctl::CastTypeCombo), QStringLiteral("PRODO"));
    QCOMPARE(st.column(ColProdo, 2), QStringList(2));
    QVERIFY(st.prompts.asked().isEmpty());
}

void TestBaseLogDisplay::headerFromEvent()
{
    Station st({100, 50});
    st.show();
    for (FormControls* f : {&st.s.header(), &st.s.frmNIVO.controls}) {
        QCOMPARE(f->text(ctl::DateBox), QStringLiteral("05-Mar-2026"));
        QCOMPARE(f->text(ctl::TimeBox), QStringLiteral("09:20:10"));
        QCOMPARE(f->text(ctl::LatBox), QStringLiteral("34.1234"));
        QCOMPARE(f->text(ctl::LonBox), QStringLiteral("-120.5432"));
        QCOMPARE(f->text(ctl::LineCombo), QStringLiteral("080.0"));
        QCOMPARE(f->text(ctl::StaCombo), QStringLiteral("060.0"));
        QCOMPARE(f->text(ctl::EventNumBox), QStringLiteral("41"));
    }
    QVERIFY(st.prompts.asked().isEmpty());
}

void TestBaseLogDisplay::headerFromFirstMarker()
{
    Station st({100, 50});
    st.s.NoAtDepthEvent = true;
    // An event number from before has to be cleared in both forms, because a marker has none to
    // put in its place.
    st.s.header().setText(ctl::EventNumBox, "40");
    st.s.frmNIVO.controls.setText(ctl::EventNumBox, "40");
    st.show();
    for (FormControls* f : {&st.s.header(), &st.s.frmNIVO.controls}) {
        // The marker's date and time are split but keep their month-first form, the position is
        // shortened from 34.12345 to 34.123, and line and station come from the "80.0 60.0" of
        // LogData row 0.
        QCOMPARE(f->text(ctl::DateBox), QStringLiteral("Mar 05 2026"));
        QCOMPARE(f->text(ctl::TimeBox), QStringLiteral("09:10:00"));
        QCOMPARE(f->text(ctl::LatBox), QStringLiteral("34.123"));
        QCOMPARE(f->text(ctl::LonBox), QStringLiteral("-120.543"));
        QCOMPARE(f->text(ctl::LineCombo), QStringLiteral("80.0"));
        QCOMPARE(f->text(ctl::StaCombo), QStringLiteral("60.0"));
        QCOMPARE(f->text(ctl::EventNumBox), QString());
    }
    QCOMPARE(st.prompts.texts(), QStringList{kNoEvent});

    // A navigation header on the first vessel with a date still counts as the event.
    Station nav({100});
    nav.s.StaInfo.set(1, "NAV");
    nav.s.ShipIsFirstVessel = true;
    nav.show();
    QCOMPARE(nav.s.header().text(ctl::EventNumBox), QStringLiteral("41"));
    QVERIFY(nav.prompts.asked().isEmpty());
}

void TestBaseLogDisplay::nivoDepths()
{
    Station st(evenDepths(24) + QList<double>{5, 4});
    // A marker without a depth is passed over, so the NIVO cell of row 3 keeps its text and is not
    // blanked.
    st.s.LogData.set(3, 4, QString());
    st.s.frmNIVO.SampleLog.setText(3, 1, "keep");
    // The count goes in as 26 and comes back as 24, so it has to be a variable.
    int count = 26;
    ShowNivoDepths(st.s, count);
    QCOMPARE(st.prompts.texts(), QStringList{kTooMany});
    QCOMPARE(count, 24);
    QCOMPARE(st.s.NBottles, 24);
    QCOMPARE(st.s.frmNIVO.SampleLog.text(1, 1), QStringLiteral("1000.0"));
    QCOMPARE(st.s.frmNIVO.SampleLog.text(3, 1), QStringLiteral("keep"));
    QCOMPARE(st.s.frmNIVO.SampleLog.text(24, 1), QStringLiteral("80.0"));
    // This call fills the NIVO form alone; the Depth column of the sample grid is the work of
    // ShowBaseLog.
    QCOMPARE(st.s.grid().text(1, ColDepth), QString());
}

QTEST_GUILESS_MAIN(TestBaseLogDisplay)
#include "tst_baselogdisplay.moc"
