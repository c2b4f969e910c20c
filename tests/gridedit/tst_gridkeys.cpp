/*
 * Types into the sample log grid through the station window and checks what happens while a cell
 * is filled and when Enter ends it: the text, the cursor's next cell, the questions asked, the
 * draw times, the insurance log and the unsaved flag. The cruise files are written first and the
 * window is built after them, before any key is sent. Enter may rewrite the entry, ask about it,
 * write the bottle's line and move the cursor, and an entry refused at the range question stops
 * both the writing and the move.
 */
#include "grid/SampleLogView.h"
#include "gridedit/GridKeys.h"
#include "session/StationStamps.h"
#include "support/StationWindow.h"

#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {
const QString kInsurance = QStringLiteral("C:\\SKEV\\2611007SLogI.csv");
}

class TestGridKeys : public QObject {
    Q_OBJECT
private slots:
    void enterEndsTheCell_data();
    void enterEndsTheCell();
    void drawTimesAreStamped();
    void renumbersSampleColumn_data();
    void renumbersSampleColumn();
    void commasBackspaceAndUnsavedLog();
    void lastDicNumberIsRemembered();
    void f12SwitchesTwelveBottleMode();
};

// O2 T entries typed without a point get one before the last digit: 125 becomes 12.5 and 5 becomes
// .5, while 35.0 is kept. The range is judged after that, so 305 is asked about as 30.5 and 35
// passes as 3.5. Answering No leaves 305 as typed, with the cursor still on it and nothing
// written.
void TestGridKeys::enterEndsTheCell_data()
{
    QTest::addColumn<bool>("trip");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("selRow");  // selection end row after the click, -1: the cell's own
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("answer");  // to the range question; -1 when none is expected
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCol");
    QTest::addColumn<bool>("written");
    const int yes = int(Answer::Yes), no = int(Answer::No);
    QTest::newRow("trip order") << true << 3 << 6 << -1 << "125" << -1 << "12.5" << 4 << 6 << true;
    QTest::newRow("reverse order") << false << 3 << 6 << -1 << "125" << -1 << "12.5" << 2 << 6 << true;
    QTest::newRow("35 in range") << true << 3 << 6 << -1 << "35" << -1 << "3.5" << 4 << 6 << true;
    QTest::newRow("305 accepted") << true << 3 << 6 << -1 << "305" << yes << "30.5" << 4 << 6 << true;
    QTest::newRow("305 to edit") << true << 3 << 6 << -1 << "305" << no << "305" << 3 << 6 << false;
    QTest::newRow("5 is .5") << true << 3 << 6 << -1 << "5" << yes << ".5" << 4 << 6 << true;
    QTest::newRow("point kept") << true << 3 << 6 << -1 << "35.0" << -1 << "35.0" << 4 << 6 << true;
    // The cursor stops at the ends: trip order runs on from bottle 24 into row 25 and stays there,
    // and reverse order stays at row 1. Enter on row 25 writes no bottle line.
    QTest::newRow("row 24 trip") << true << 24 << 6 << -1 << "125" << -1 << "12.5" << 25 << 6 << true;
    QTest::newRow("row 25 trip") << true << 25 << 6 << -1 << "AB" << -1 << "AB" << 25 << 6 << false;
    QTest::newRow("row 1 reverse") << false << 1 << 6 << -1 << "125" << -1 << "12.5" << 1 << 6 << true;
    QTest::newRow("comment") << true << 4 << 17 << -1 << "ok" << -1 << "ok" << 5 << 6 << true;
    // Here the selection reaches from row 1 to row 25, and Enter goes to its end, not to row 2.
    QTest::newRow("title click") << true << 1 << 6 << 25 << "" << -1 << "" << 25 << 6 << true;
}

void TestGridKeys::enterEndsTheCell()
{
    QFETCH(bool, trip);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, selRow);
    QFETCH(QString, keys);
    QFETCH(int, answer);
    QFETCH(QString, cell);
    QFETCH(bool, written);
    TempDrives d;
    writeSmallCruise(d);
    StationWindow st;
    SampleLog& g = st.s().grid();
    st.s().O2TripOrder = trip;
    g.setCurrent(row, col);
    if (selRow >= 0)
        g.setSelectionEnd(selRow, col);
    if (answer >= 0)
        st.t.prompts.answer(Answer(answer));

    // type sends Enter after the keys unless false is passed as its second argument.
    st.type(keys);

    QCOMPARE(g.text(row, col), cell);
    QTEST(g.row(), "toRow");
    QTEST(g.col(), "toCol");
    QCOMPARE(st.t.prompts.asked().size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        const ScriptedPrompts::Asked& q = st.t.prompts.asked().first();
        QCOMPARE(q.text, QStringLiteral("Temperature out-of-range! Yes to accept, No to edit"));
        QCOMPARE(q.title, QStringLiteral("Temperature out-of-range!"));
        QCOMPARE(q.buttons, Buttons::YesNo);
        QCOMPARE(q.icon, Icon::Critical);
    }
    // The first entry of a station starts its insurance log: header, titles, this bottle.
    QCOMPARE(d.exists(kInsurance), written);
    if (written) {
        // The bottle's line keeps its cells in grid column order, so the entry is looked up by its
        // own column number, just as the O2 T title stands at 6.
        const QList<QStringList> lines = csvLines(d.read(kInsurance));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1].value(6), QStringLiteral("O2 T"));
        QCOMPARE(lines[2].size(), 31);
        QCOMPARE(lines[2].value(col), cell);
    }
}

void TestGridKeys::drawTimesAreStamped()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow st;
    Session& s = st.s();
    s.O2TripOrder = true;
    s.grid().setCurrent(2, 17);
    st.type("x");  // not the O2 T column: no start time, but Enter lands in O2 T
    QCOMPARE(s.O2DrawStart, QString());
    QCOMPARE(s.O2DrawEnd, QStringLiteral("10:15"));

    st.t.clock.set(QDateTime(QDate(2026, 12, 31), QTime(10, 21, 59)));
    // The first key in O2 T sets the start time, cut to the minute: 10:21:59 gives 10:21. Later
    // keys do not move it.
    st.type("1", false);
    QCOMPARE(s.O2DrawStart, QStringLiteral("10:21"));
    st.t.clock.set(QDateTime(QDate(2026, 12, 31), QTime(10, 34, 0)));
    st.type("25");
    QCOMPARE(s.O2DrawStart, QStringLiteral("10:21"));
    QCOMPARE(s.O2DrawEnd, QStringLiteral("10:34"));

    // No to the range question stamps nothing.
    st.t.clock.set(QDateTime(QDate(2026, 12, 31), QTime(10, 40, 0)));
    // Typing in O2 T already moves the end time to 10:40, and the refused Enter at 10:45 must
    // leave it there.
    st.type("305", false);
    st.t.clock.set(QDateTime(QDate(2026, 12, 31), QTime(10, 45, 0)));
    st.t.prompts.answer(Answer::No);
    st.enter();
    QCOMPARE(s.O2DrawEnd, QStringLiteral("10:40"));

    ClearStationStamps(s);
    QCOMPARE(s.O2DrawStart, QString());
    QCOMPARE(s.O2DrawEnd, QString());
}

// With Yes a filled row gets the entry plus its distance from row 1, whatever stood there: 30 in
// row 1 turns row 4's x into 33 and row 24's y into 53. Row 3 stays empty, yet its 32 is used up.
void TestGridKeys::renumbersSampleColumn_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("column");  // rows 1 to 5 and 24 after Enter
    const int yes = int(Answer::Yes), no = int(Answer::No);
    QTest::newRow("salt yes") << 7 << yes << QStringList{"30", "31", "", "33", "34", "53"};
    QTest::newRow("nuts yes") << 8 << yes << QStringList{"30", "31", "", "33", "34", "53"};
    QTest::newRow("chl yes") << 9 << yes << QStringList{"30", "31", "", "33", "34", "53"};
    QTest::newRow("salt no") << 7 << no << QStringList{"30", "7", "", "x", "9", "y"};
}

void TestGridKeys::renumbersSampleColumn()
{
    QFETCH(int, col);
    QFETCH(int, answer);
    QFETCH(QStringList, column);
    TempDrives d;
    writeSmallCruise(d);
    StationWindow st;
    SampleLog& g = st.s().grid();
    st.s().O2TripOrder = true;
    g.setText(2, col, "7");
    g.setText(4, col, "x");
    g.setText(5, col, "9");
    g.setText(24, col, "y");
    g.setCurrent(1, col);
    st.t.prompts.answer(Answer(answer));

    st.type("30");

    QCOMPARE(st.t.prompts.asked().size(), 1);
    QCOMPARE(st.t.prompts.asked()[0].text, QStringLiteral("Change all values in this column?  Y/N"));
    QCOMPARE(st.t.prompts.asked()[0].title, QStringLiteral("Change sample bottles/tubes numbering?"));
    const QStringList got = {g.text(1, col), g.text(2, col), g.text(3, col),
                             g.text(4, col), g.text(5, col), g.text(24, col)};
    QCOMPARE(got, column);
    // Enter goes on to the O2 T column of the next row even when a sample column was being filled.
    QCOMPARE(g.row(), 2);
    QCOMPARE(g.col(), 6);
    // The line written is row 1's.
    const QList<QStringList> lines = csvLines(d.read(kInsurance));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[2].value(col), QStringLiteral("30"));
}

void TestGridKeys::commasBackspaceAndUnsavedLog()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow st;
    Session& s = st.s();
    SampleLog& g = s.grid();
    g.setCurrent(6, 17);
    s.LogSaved = true;
    st.type("a,b", false);
    QCOMPARE(g.text(6, 17), QStringLiteral("a;b"));
    QCOMPARE(st.t.prompts.texts(), QStringList{"Commas not allowed, replacing with semicolon"});
    QCOMPARE(st.t.prompts.asked()[0].title, QString());  // the program's own title
    QVERIFY(!s.LogSaved);

    // The text a;b has three characters, so the fourth Backspace meets an empty cell, and even
    // that marks the log as unsaved. The flag is set again in each pass, or the first key would
    // hide the rest.
    for (int i = 0; i < 4; ++i) {
        s.LogSaved = true;
        st.key(Qt::Key_Backspace);
        QVERIFY(!s.LogSaved);
    }
    QCOMPARE(g.text(6, 17), QString());
    // Keys that give the cell nothing leave it as it is.
    g.setCurrentText("q");
    for (int k : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Delete, Qt::Key_F5})
        st.key(k);
    QCOMPARE(g.text(6, 17), QStringLiteral("q"));
    QCOMPARE(g.row(), 6);
    QCOMPARE(g.col(), 17);
    // Arrow keys move the grid's cursor, and the view follows.
    st.key(Qt::Key_Up);
    st.key(Qt::Key_Left);
    QCOMPARE(g.row(), 5);
    QCOMPARE(g.col(), 16);
    QCOMPARE(st.window->gridView()->currentIndex(), g.index(5, 16));
}

void TestGridKeys::lastDicNumberIsRemembered()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow st;
    Session& s = st.s();
    s.O2TripOrder = true;
    s.grid().setCurrent(4, 12);
    st.type("1005");
    QCOMPARE(s.grid().text(4, 12), QStringLiteral("1005"));
    QCOMPARE(s.LastDicNum, QStringLiteral("1005"));
    // The initials row is not a bottle: its DIC/pH cell is not remembered.
    s.grid().setCurrent(25, 12);
    st.type("JK");
    QCOMPARE(s.LastDicNum, QStringLiteral("1005"));
    // F2 saves a number still being typed: the window's handler sees that key first too.
    s.grid().setCurrent(5, 12);
    st.type("1006", false);
    // The handler reads the cell before the key reaches it, so after 1006 the remembered number is
    // still 100. Enter or F2 comes one key later and finds the whole number.
    QCOMPARE(s.LastDicNum, QStringLiteral("100"));
    st.t.prompts.answer(Answer::No);
    st.key(Qt::Key_F2);
    QCOMPARE(s.LastDicNum, QStringLiteral("1006"));
    QCOMPARE(st.t.prompts.asked().last().text,
             QStringLiteral("Do you want to save the SampleLog & base files?"));
}

void TestGridKeys::f12SwitchesTwelveBottleMode()
{
    TempDrives d;
    writeSmallCruise(d);
    // Read before the window is built, so the comparison at the end shows that switching the mode,
    // by key or by menu, leaves the configuration file alone.
    const QByteArray cfgBefore = d.read("C:\\SKEV\\SKEV.cfg");
    StationWindow st;
    QAction* item = st.window->menuAction("mnuBtl12");
    QVERIFY(!item->isChecked());
    st.key(Qt::Key_F12);
    QVERIFY(st.s().header().isChecked(ctl::Btl12Item));
    QVERIFY(item->isChecked());
    st.key(Qt::Key_F12);
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(st.s().header().isChecked(ctl::Btl12Item));
    QVERIFY(item->isChecked());
    QCOMPARE(d.read("C:\\SKEV\\SKEV.cfg"), cfgBefore);
}

QTEST_MAIN(TestGridKeys)
#include "tst_gridkeys.moc"
