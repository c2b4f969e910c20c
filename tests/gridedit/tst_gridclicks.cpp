/*
 * Tests what mouse clicks on the sample grid do to its cells and to the session: filling empty
 * cells, pasting a held value, remembering DIC numbers, writing the insurance file and opening the
 * DIC/pH dialog. Apart from windowMouse, which sends real mouse events to a window, the tests call
 * the handlers directly on a prepared TestSession. A left click is two handler calls, press then
 * release, and both can act on the cell, so the second starts from what the first left in the
 * grid, SaltCounter or GridClip. LogSaved is checked throughout to tell a changed log from a mere
 * visit.
 */
#include "app/SampFormWindow.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "grid/SampleLogView.h"
#include "gridedit/GridClicks.h"
#include "support/GridStation.h"
#include "support/StationWindow.h"

#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// Tests that expect no such file still create its directory first, so a missing file means that
// nothing was written, not that the write had nowhere to go.
const QString kInsurance = QStringLiteral("C:\\SKEV\\2611007SLogI.csv");

// One left-button click as the grid sees it: the press, then the release.
void click(Session& s, int row, int col)
{
    // The order matters: only the press is given the cell, and the release works on whatever cell
    // is then current.
    SampleLog_MouseDown(s, row, col);
    SampleLog_Click(s);
}

}  // namespace

class TestGridClicks : public QObject {
    Q_OBJECT
private slots:
    void clickFillsSampleCells_data();
    void clickFillsSampleCells();
    void titleClickSelectsColumn_data();
    void titleClickSelectsColumn();
    void flaskFill();
    void paste_data();
    void paste();
    void pasteWaitsOutsideBottleCells();
    void dicCellIsRemembered();
    void emptyO2TempWritesInsurance_data();
    void emptyO2TempWritesInsurance();
    void rightPressOpensDicDialogOnly();
    void windowMouse();
};

void TestGridClicks::clickFillsSampleCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("counterAfter");
    // Bottle r has sample number 100 + r here, so a fill in row 3 gives 103.
    QTest::newRow("empty Nuts") << 3 << 8 << "" << 0 << "103" << 0;
    QTest::newRow("filled Nuts") << 3 << 8 << "77" << 0 << "77" << 0;
    // The press only sets the counter from 5 to 0 and leaves the cell empty; the release then
    // finds 0 and fills in 103.
    QTest::newRow("empty Salt, counter 5") << 3 << 7 << "" << 5 << "103" << 0;
    // With the counter already 0 the press fills in 103, and the release, now on a filled cell,
    // takes 103 into the counter.
    QTest::newRow("empty Salt, counter 0") << 3 << 7 << "" << 0 << "103" << 103;
    QTest::newRow("filled Salt") << 3 << 7 << "12" << 3 << "12" << 12;
    QTest::newRow("empty Phyto") << 4 << 10 << "" << 0 << "104" << 0;
    // A Prodo fill is the sample number with ABC after it.
    QTest::newRow("empty Prodo") << 4 << 11 << "" << 0 << "104ABC" << 0;
    QTest::newRow("empty VORT") << 5 << 13 << "" << 0 << "105" << 0;
    QTest::newRow("empty PDA") << 5 << 14 << "" << 0 << "105" << 0;
    QTest::newRow("empty mirror 16") << 5 << 16 << "" << 0 << "105" << 0;
    // Chl and Depth have no fill of their own, so an empty cell stays empty there.
    QTest::newRow("empty Chl") << 5 << 9 << "" << 0 << "" << 0;
    QTest::newRow("Depth") << 5 << 2 << "" << 0 << "" << 0;
    // Row 25 holds initials, not a bottle, so it has no sample number to fill in.
    QTest::newRow("initials row Nuts") << 25 << 8 << "" << 0 << "" << 0;
}

void TestGridClicks::clickFillsSampleCells()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, cell);
    QFETCH(int, counter);
    QFETCH(QString, after);
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    s.grid().setText(row, col, cell);
    s.SaltCounter = counter;

    click(s, row, col);

    QCOMPARE(s.grid().text(row, col), after);
    QTEST(s.SaltCounter, "counterAfter");
    QCOMPARE(s.grid().row(), row);
    QCOMPARE(s.grid().col(), col);
    QCOMPARE(s.grid().rowSel(), row);
    // Only a change of the log makes it unsaved.
    QCOMPARE(s.LogSaved, after == cell);
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestGridClicks::titleClickSelectsColumn_data()
{
    QTest::addColumn<int>("col");
    for (int c = 0; c < kSampleCols; ++c)
        QTest::addRow("column %d", c) << c;
}

void TestGridClicks::titleClickSelectsColumn()
{
    QFETCH(int, col);
    TempDrives d;
    d.mkdir(QStringLiteral("C:\\SKEV"));
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    SampleLog& g = s.grid();
    for (int r = 1; r <= 24; ++r)
        s.FlaskList.set(r, QString::number(200 + r));
    // Bait in bottle 1: a title click makes row 1 current, and if it were then taken for a click
    // on that bottle, the DIC number in Holdcfg would go from 40 to 77 and SaltCounter from 3 to
    // 9.
    g.setText(1, ColDicPh, QStringLiteral("77"));
    g.setText(1, ColSalt, QStringLiteral("09"));
    g.setText(25, ColNuts, QStringLiteral("AB"));
    s.Holdcfg.set(19, QStringLiteral("40"));
    s.SaltCounter = 3;
    QVector<QString> before;
    for (int r = 0; r < kSampleRows; ++r)
        for (int c = 0; c < kSampleCols; ++c)
            before << g.text(r, c);

    click(s, 0, col);

    QCOMPARE(g.row(), 1);
    QCOMPARE(g.col(), col);
    // The selection runs from row 1 down through the initials row; this reach is what sets a title
    // click apart from a click on bottle 1.
    QCOMPARE(g.rowSel(), 25);
    QCOMPARE(g.colSel(), col);
    // A title fills no bottle, takes no counter from bottle 1 and starts no insurance file.
    QVector<QString> after;
    for (int r = 0; r < kSampleRows; ++r)
        for (int c = 0; c < kSampleCols; ++c)
            after << g.text(r, c);
    QCOMPARE(after, before);
    QCOMPARE(s.Holdcfg[19], QStringLiteral("40"));
    QCOMPARE(s.LastDicNum, QString());
    QCOMPARE(s.SaltCounter, 3);
    // The O2 T column is the one at stake: a click on its empty cell in row 1 does start the file.
    QVERIFY(!d.exists(kInsurance));
    QVERIFY(s.LogSaved);
}

void TestGridClicks::flaskFill()
{
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    for (int r = 1; r <= 24; ++r)
        s.FlaskList.set(r, QString::number(200 + r));
    // The press takes the spare flask; the click of a still empty cell the bottle's own.
    s.SpareFlask = QStringLiteral("299");
    // Row 4's own flask is 204, so 299 shows that the spare went in first.
    click(s, 4, ColFlask);
    QCOMPARE(s.grid().text(4, ColFlask), QStringLiteral("299"));
    QVERIFY(!s.LogSaved);
    // Pasted once, the spare flask is not handed out a second time.
    click(s, 6, ColFlask);
    // SpareFlask still holds 299, yet row 6 gets its own flask: the spare is not cleared after
    // use, so its being set does not mean it is still free.
    QCOMPARE(s.grid().text(6, ColFlask), QStringLiteral("206"));
    QCOMPARE(s.SpareFlask, QStringLiteral("299"));

    s.grid().setText(7, ColFlask, QString());
    // With this, 299 is nowhere in the column. The action called directly with false must still
    // give row 7 its own 207, not the spare.
    s.grid().setText(4, ColFlask, QString());
    s.grid().setCurrent(7, ColFlask);
    SampleLog_CellAction(s, false);
    QCOMPARE(s.grid().text(7, ColFlask), QStringLiteral("207"));
    // Filled cells and the initials row are left alone.
    click(s, 7, ColFlask);
    QCOMPARE(s.grid().text(7, ColFlask), QStringLiteral("207"));
    click(s, 25, ColFlask);
    QCOMPARE(s.grid().text(25, ColFlask), QString());
}

void TestGridClicks::paste_data()
{
    QTest::addColumn<int>("from");  // the column the value was picked up from, in row 3
    QTest::addColumn<int>("col");   // the cell of row 9 clicked
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("source");   // the clip's source cell (3, from) after the paste
    QTest::addColumn<QString>("commentAfter");
    QTest::addColumn<int>("toCol");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<bool>("pasted");
    // The two flasks change places: 203 goes to row 9, 209 goes back to row 3, and the cursor
    // follows it there.
    QTest::newRow("filled Flask swaps") << 5 << 5 << "209" << "" << "203" << "209" << "" << 5 << 3 << true;
    QTest::newRow("empty Flask") << 5 << 5 << "" << "" << "203" << "" << "" << 5 << 9 << true;
    // Pasting into an empty Prodo cell also writes the Prodo mark into the comment and moves the
    // cursor to column 17.
    QTest::newRow("empty Prodo") << 11 << 11 << "" << "" << "203" << "" << "Prodo" << 17 << 9 << true;
    // An existing comment is kept, and the mark is added after a semicolon.
    QTest::newRow("empty Prodo, comment") << 11 << 11 << "" << "MISTRIP" << "203" << ""
                                          << "MISTRIP;Prodo" << 17 << 9 << true;
    // A comment that already has the mark does not get a second one.
    QTest::newRow("empty Prodo, marked") << 11 << 11 << "" << "x;Prodo" << "203" << "" << "x;Prodo"
                                         << 17 << 9 << true;
    // Unlike a Flask, a filled Prodo cell is overwritten: 7ABC is not sent back to row 3, no mark
    // is added and the cursor stays.
    QTest::newRow("filled Prodo") << 11 << 11 << "7ABC" << "" << "203" << "" << "" << 11 << 9 << true;
    // Elsewhere the cell does its own action and the value stays held.
    QTest::newRow("flask on filled O2 T") << 5 << 6 << "12.5" << "" << "12.5" << "" << "" << 6 << 9 << false;
    QTest::newRow("flask on filled Salt") << 5 << 7 << "06" << "" << "06" << "" << "" << 7 << 9 << false;
    QTest::newRow("flask on empty Nuts") << 5 << 8 << "" << "" << "109" << "" << "" << 8 << 9 << false;
    QTest::newRow("flask on empty Prodo") << 5 << 11 << "" << "" << "109ABC" << "" << "" << 11 << 9 << false;
    QTest::newRow("Prodo on empty VORT") << 11 << 13 << "" << "" << "109" << "" << "" << 13 << 9 << false;
    // A held Prodo value does not go into a Flask cell, which takes its own flask F9 from the list
    // instead.
    QTest::newRow("Prodo on empty Flask") << 11 << 5 << "" << "" << "F9" << "" << "" << 5 << 9 << false;
}

void TestGridClicks::paste()
{
    QFETCH(int, from);
    QFETCH(int, col);
    QFETCH(QString, cell);
    QFETCH(QString, comment);
    QFETCH(bool, pasted);
    TempDrives d;
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    d.mkdir(QStringLiteral("C:\\SKEV"));
    SampleLog& g = s.grid();
    // Names such as F9 cannot be mistaken for the held 203, so the cell's text tells whether it
    // was pasted or filled from the list.
    for (int r = 1; r <= 24; ++r)
        s.FlaskList.set(r, QStringLiteral("F%1").arg(r));
    // 203 was picked up from row 3; an Enter elsewhere since then moved SavedRow.
    s.GridClip = QStringLiteral("203");
    s.GridClipRow = 3;
    s.GridClipCol = from;
    // The paste must find its source through GridClipRow and GridClipCol. Going by SavedRow and
    // SavedCol, the swap would put 209 over the 4.5 in row 12.
    s.SavedRow = 12;
    s.SavedCol = ColO2T;
    g.setText(9, col, cell);
    g.setText(9, ColBtlComments, comment);
    g.setText(12, ColO2T, QStringLiteral("4.5"));

    click(s, 9, col);

    QTEST(g.text(9, col), "after");
    QTEST(g.text(3, from), "source");
    QTEST(g.text(9, ColBtlComments), "commentAfter");
    QCOMPARE(g.text(12, ColO2T), QStringLiteral("4.5"));
    QTEST(g.row(), "toRow");
    QTEST(g.col(), "toCol");
    QCOMPARE(s.GridClip, pasted ? QString() : QStringLiteral("203"));
    // Only a paste into an empty Prodo cell colours it and puts an X in the same row of the
    // partner grid.
    const bool prodo = pasted && col == ColProdo && cell.isEmpty();
    QCOMPARE(g.colour(9, col), prodo ? colour::Prodo : 0u);
    QCOMPARE(s.frmNIVO.SampleLog.text(9, ColProdo), prodo ? QStringLiteral("X") : QString());
    // Holds for each row of the table because its O2 T case starts with a filled cell; a click on
    // an empty one would write the file.
    QVERIFY(!d.exists(kInsurance));
    // The filled O2 T and Salt cases leave the text as it was, so the log stays saved there even
    // though a value is held.
    QCOMPARE(s.LogSaved, g.text(9, col) == cell);
    // While the value waits, the status bar tells it.
    const QString status = s.status();
    // A finished paste clears the status. Otherwise the text names the source column twice, since
    // arg() replaces both %1 marks.
    if (pasted)
        QCOMPARE(status, QString());
    else
        QCOMPARE(status, QStringLiteral("Holding 203 from %1, bottle 3 - click a %1 cell to paste")
                             .arg(from == ColFlask ? "Flask" : "Prodo"));
}

void TestGridClicks::pasteWaitsOutsideBottleCells()
{
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    s.GridClip = QStringLiteral("203");
    s.GridClipRow = 3;
    s.GridClipCol = ColFlask;
    // A paste in the wrong place would replace these initials.
    s.grid().setText(25, ColFlask, QStringLiteral("AB"));
    click(s, 25, ColNuts);      // the initials row
    click(s, 25, ColFlask);
    click(s, 4, ColDepth);      // columns before the Flask column
    click(s, 4, ColBtlComments);
    click(s, 0, ColFlask);      // a title: the selection ends on the initials row
    QCOMPARE(s.GridClip, QStringLiteral("203"));
    QCOMPARE(s.grid().text(25, ColFlask), QStringLiteral("AB"));
    // The title click made row 1 current, so a paste that looked at the current cell alone would
    // have landed here.
    QCOMPARE(s.grid().text(1, ColFlask), QString());
    QCOMPARE(s.grid().toolTip(),
             QStringLiteral("Double-click a comments field to append/edit a comment."));

    // Initials held from the initials row go back only into their own cell.
    s.GridClip = QStringLiteral("TS");
    s.GridClipRow = 25;
    s.GridClipCol = ColProdo;
    // The column matches but the row is a bottle, so the cell gets its usual fill and TS stays
    // held.
    click(s, 6, ColProdo);
    QCOMPARE(s.grid().text(6, ColProdo), QStringLiteral("106ABC"));
    QCOMPARE(s.status(), QStringLiteral("Holding TS from Prodo, initials row - click the initials "
                                        "row's Prodo cell to paste"));
    click(s, 25, ColProdo);
    QCOMPARE(s.grid().text(25, ColProdo), QStringLiteral("TS"));
    QCOMPARE(s.GridClip, QString());
    QCOMPARE(s.status(), QString());
}

void TestGridClicks::dicCellIsRemembered()
{
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    s.Holdcfg.set(19, QStringLiteral("30"));
    // The blanks and the two numbers make the handler take the cell apart: the text is not a
    // number as it stands, and 42 has to come out.
    s.grid().setText(5, ColDicPh, QStringLiteral(" 41/42 "));
    s.grid().setText(25, ColDicPh, QStringLiteral("AB"));
    click(s, 25, ColDicPh);
    QCOMPARE(s.Holdcfg[19], QStringLiteral("30"));
    // The initials are not remembered at all, whereas a note in a bottle's cell is.
    QCOMPARE(s.LastDicNum, QString());
    // Two samples: the last number drawn is the second.
    click(s, 5, ColDicPh);
    QCOMPARE(s.Holdcfg[19], QStringLiteral("42"));
    QCOMPARE(s.LastDicNum, QStringLiteral("42"));
    // Remembering a number changes the session but no cell, so the log stays saved.
    QVERIFY(s.LogSaved);
    // A note in the cell is remembered as typed but never becomes the configuration's counter.
    s.grid().setText(6, ColDicPh, QStringLiteral("lost"));
    click(s, 6, ColDicPh);
    QCOMPARE(s.LastDicNum, QStringLiteral("lost"));
    QCOMPARE(s.Holdcfg[19], QStringLiteral("42"));
    // Nor does a scanned label, past what the counter counts.
    s.grid().setText(7, ColDicPh, QStringLiteral("9999999999999999"));
    // LastDicNum takes the text as it is, while Holdcfg takes only numbers the counter can reach,
    // so the two part ways here.
    click(s, 7, ColDicPh);
    QCOMPARE(s.LastDicNum, QStringLiteral("9999999999999999"));
    QCOMPARE(s.Holdcfg[19], QStringLiteral("42"));
}

void TestGridClicks::emptyO2TempWritesInsurance_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("savedRow");
    QTest::addColumn<QStringList>("bottles");  // Niskin of each bottle line written
    // There is no bottle above row 1, so the file gets its two leading lines and nothing more.
    QTest::newRow("row 1 starts the file") << 1 << 1 << QStringList{};
    // The press and the release each write a line for the bottle above, so 6 appears twice.
    QTest::newRow("row 7 saves row 6 twice") << 7 << 7 << QStringList{"6", "6"};
    // The initials row does not become SavedRow; the bottle already remembered there, 4, is
    // written instead.
    QTest::newRow("initials row saves SavedRow") << 25 << 4 << QStringList{"4", "4"};
}

void TestGridClicks::emptyO2TempWritesInsurance()
{
    QFETCH(int, row);
    QFETCH(int, savedRow);
    QFETCH(QStringList, bottles);
    TempDrives d;
    d.mkdir(QStringLiteral("C:\\SKEV"));
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    for (int r = 1; r <= 24; ++r)
        s.grid().setText(r, ColNiskin, QString::number(r));
    // 4 is none of the rows clicked, so the check on SavedRow shows whether the click moved it.
    s.SavedRow = 4;

    click(s, row, ColO2T);

    QCOMPARE(s.SavedRow, savedRow);
    QCOMPARE(s.grid().row(), row);
    QCOMPARE(s.grid().col(), int(ColO2T));
    const QList<QStringList> lines = csvLines(d.read(kInsurance));
    QCOMPARE(lines.size(), 2 + bottles.size());
    QStringList niskins;
    // The first two lines are not bottle lines, so the Niskin numbers are read from the third on.
    for (qsizetype i = 2; i < lines.size(); ++i)
        niskins << lines[i].value(0);
    QCOMPARE(niskins, bottles);
    // Writing the insurance file neither changes the log nor marks it unsaved.
    QVERIFY(s.LogSaved);
}

void TestGridClicks::rightPressOpensDicDialogOnly()
{
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    // The right press is given no cell and goes by the current one, so each case places the cursor
    // first.
    s.grid().setCurrent(4, ColNuts);
    SampleLog_RightPress(s);
    QVERIFY(!s.frmAddDICpH.visible);
    QCOMPARE(s.grid().text(4, ColNuts), QString());

    // A title's column selection and the initials row are no bottle's DIC/pH cell.
    click(s, 0, ColDicPh);
    SampleLog_RightPress(s);
    QVERIFY(!s.frmAddDICpH.visible);
    s.grid().setCurrent(25, ColDicPh);
    SampleLog_RightPress(s);
    QVERIFY(!s.frmAddDICpH.visible);

    s.grid().setCurrent(4, ColDicPh);
    SampleLog_RightPress(s);
    QVERIFY(s.frmAddDICpH.visible);
    // The dialog keeps the row it was opened for, and opening it writes nothing to the cell.
    QCOMPARE(s.frmAddDICpH.cellRow, 4);
    QCOMPARE(s.grid().row(), 4);
    QCOMPARE(s.grid().text(4, ColDicPh), QString());
    QVERIFY(s.LogSaved);
}

void TestGridClicks::windowMouse()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow st;
    Session& s = st.s();
    SampleLogView* view = st.window->gridView();
    SampleLog& g = s.grid();
    // Gives the middle of a cell in viewport coordinates, which is why the events below are sent
    // to the viewport and not to the view.
    auto at = [&](int r, int c) { return view->visualRect(g.index(r, c)).center(); };
    for (int r = 1; r <= 24; ++r)
        g.setText(r, ColSample, QString::number(r + 100));
    g.setText(3, ColNuts, QString());
    // Set after the cells are prepared, so that a false later on comes from the click.
    s.LogSaved = true;
    st.window->activateWindow();
    // A widget has keyboard focus only in the active window, so the focus check below depends on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(st.window.get()));
    // Taken away so that the check after the click proves the click gave it back.
    view->clearFocus();

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(3, ColNuts));
    QCOMPARE(g.row(), 3);
    QCOMPARE(g.col(), int(ColNuts));
    QCOMPARE(g.text(3, ColNuts), QStringLiteral("103"));
    // The view's current index has to follow the grid's own cursor, or the two would point at
    // different cells.
    QCOMPARE(view->currentIndex(), g.index(3, ColNuts));
    QVERIFY(!s.LogSaved);
    QVERIFY(view->hasFocus());

    // The press and the release are two runs of the cell action: the Salt counter shows both.
    g.setText(4, ColSalt, QString());
    s.SaltCounter = 5;
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(4, ColSalt));
    QCOMPARE(s.SaltCounter, 0);
    QCOMPARE(g.text(4, ColSalt), QString());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(4, ColSalt));
    QCOMPARE(g.text(4, ColSalt), QStringLiteral("104"));

    // The right button does not move the cursor; on the DIC/pH column it opens the dialog.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at(6, ColDicPh));
    QCOMPARE(g.row(), 4);
    QVERIFY(!s.frmAddDICpH.visible);
    // The left click makes the DIC/pH cell current, and the same right click now opens the dialog.
    // Neither click fills the cell.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(6, ColDicPh));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at(6, ColDicPh));
    QVERIFY(s.frmAddDICpH.visible);
    QCOMPARE(g.text(6, ColDicPh), QString());
}

// Real widgets need a full QApplication, which this macro creates when the widgets module is in
// use.
QTEST_MAIN(TestGridClicks)
#include "tst_gridclicks.moc"
