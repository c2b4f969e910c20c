/*
 * Plays mouse gestures on the sample log grid and checks what they leave behind: cell text, bottle
 * comments, the held value in GridClip, the DIC/pH counter, prompts, open dialogs and flask files.
 * A test builds a fresh session, fills the cells it needs, queues its answers and then runs the
 * gesture; the answers must be queued first, since the handlers ask while they run. Apart from the
 * last test, which sends mouse events through the window, the grid handlers are called directly,
 * usually with the press and click that already change cells before the double-click comes.
 */
#include "app/SampFormWindow.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "grid/SampleLogView.h"
#include "gridedit/GridClicks.h"
#include "gridedit/GridDoubleClicks.h"
#include "gridedit/HeldValue.h"
#include "support/GridStation.h"
#include "support/StationWindow.h"

#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// Only the press is given the cell. The click takes the session alone and works on what the press
// left there, so the two calls cannot be swapped.
void click(Session& s, int row, int col)
{
    SampleLog_MouseDown(s, row, col);
    SampleLog_Click(s);
}

// The whole gesture: press, click, double-click (the second release runs nothing).
void doubleClick(Session& s, int row, int col)
{
    SampleLog_MouseDown(s, row, col);
    SampleLog_Click(s);
    SampleLog_DblClick(s);
}

}  // namespace

class TestGridDoubleClicks : public QObject {
    Q_OBJECT
private slots:
    void wholeGesture_data();
    void wholeGesture();
    void dicNumbering();
    void prodoMarks_data();
    void prodoMarks();
    void heldInitialsGoBack();
    void secondPickUpHandsTheFirstBack_data();
    void secondPickUpHandsTheFirstBack();
    void dicCounterPastItsRange_data();
    void dicCounterPastItsRange();
    void entryOrder_data();
    void entryOrder();
    void dialogsOpen();
    void flaskFile_data();
    void flaskFile();
    void flaskFileBackups();
    void windowDoubleClick();
};

// Here after is the cell's text once the gesture is over and clip is the text left held. Among
// these rows only Flask ends with a value held: a filled cell gives up its own 203, while an empty
// one first receives its number from the flask list, 204 for row 4, which is then picked up.
// Filled Depth, Chl and Salt cells are simply emptied, and the initials label stays.
void TestGridDoubleClicks::wholeGesture_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("twelve");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clip");
    QTest::newRow("Depth") << 4 << 2 << "10.0" << false << "" << "";
    QTest::newRow("empty Nuts") << 4 << 8 << "" << false << "" << "";
    QTest::newRow("Chl") << 4 << 9 << "5" << false << "" << "";
    QTest::newRow("empty Phyto") << 4 << 10 << "" << false << "" << "";
    QTest::newRow("filled Flask") << 4 << 5 << "203" << false << "" << "203";
    QTest::newRow("empty Flask") << 4 << 5 << "" << false << "" << "204";
    QTest::newRow("Salt") << 4 << 7 << "33" << false << "" << "";
    QTest::newRow("Salt, 12 bottles") << 4 << 7 << "" << true << "105" << "";
    QTest::newRow("initials label") << 25 << 1 << "Init." << false << "Init." << "";
}

void TestGridDoubleClicks::wholeGesture()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, cell);
    QFETCH(bool, twelve);
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    // Numbers the flask list 201 to 224, so row 4's listed 204 differs from the 203 typed in the
    // filled case and the two sources can be told apart.
    for (int r = 1; r <= 24; ++r)
        s.FlaskList.set(r, QString::number(200 + r));
    s.header().setChecked(ctl::Btl12Item, twelve);
    s.grid().setText(row, col, cell);
    // In 12-bottle mode the press fills the empty Salt cell (counter 0), the click takes the
    // counter to 104, and the double-click writes the next number.
    doubleClick(s, row, col);
    QTEST(s.grid().text(row, col), "after");
    QTEST(s.GridClip, "clip");
    if (!s.GridClip.isEmpty()) {
        QCOMPARE(s.GridClipRow, row);
        QCOMPARE(s.GridClipCol, col);
    }
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestGridDoubleClicks::dicNumbering()
{
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    SampleLog& g = s.grid();
    // Holdcfg entry 19 carries the last DIC/pH number given out, so starting from 40 the first
    // bottle gets 41.
    s.Holdcfg.set(19, QStringLiteral("40"));

    doubleClick(s, 5, ColDicPh);
    QCOMPARE(g.text(5, ColDicPh), QStringLiteral("41"));
    QCOMPARE(g.text(5, ColBtlComments), QStringLiteral(";DIC"));
    QCOMPARE(s.Holdcfg[19], QStringLiteral("41"));
    QCOMPARE(s.LastDicNum, QStringLiteral("41"));
    QCOMPARE(g.row(), 5);
    QCOMPARE(g.col(), int(ColBtlComments));
    QVERIFY(t.prompts.asked().isEmpty());
    QVERIFY(!s.LogSaved);

    // On a filled cell the double-click asks first. No keeps 41 and adds the next number behind a
    // slash, and the comment mark changes from DIC to 2xDIC to count both samples.
    t.prompts.answer(Answer::No);
    doubleClick(s, 5, ColDicPh);
    QCOMPARE(t.prompts.asked().size(), 1);
    QCOMPARE(t.prompts.asked()[0].text, QStringLiteral("Erase bottle entry? Y/N - No will add a sample"));
    QCOMPARE(t.prompts.asked()[0].title, QStringLiteral("Yes to clear the cell; No to add"));
    QCOMPARE(t.prompts.asked()[0].buttons, Buttons::YesNo);
    QCOMPARE(g.text(5, ColDicPh), QStringLiteral("41/42"));
    QCOMPARE(g.text(5, ColBtlComments), QStringLiteral(";2xDIC"));
    QCOMPARE(s.Holdcfg[19], QStringLiteral("42"));
    QCOMPARE(s.LastDicNum, QStringLiteral("42"));

    // Yes gives back both numbers of the cell, so the counter falls from 42 to 40, not to 41, and
    // the mark leaves the comment too.
    t.prompts.answer(Answer::Yes);
    doubleClick(s, 5, ColDicPh);
    QCOMPARE(g.text(5, ColDicPh), QString());
    QCOMPARE(g.text(5, ColBtlComments), QString());
    QCOMPARE(s.Holdcfg[19], QStringLiteral("40"));
    QCOMPARE(s.LastDicNum, QStringLiteral("40"));

    // A comment naming DIC already is not marked twice; doubled separators are closed up.
    g.setText(6, ColBtlComments, QStringLiteral("DIC;;x"));
    doubleClick(s, 6, ColDicPh);
    QCOMPARE(g.text(6, ColDicPh), QStringLiteral("41"));
    QCOMPARE(g.text(6, ColBtlComments), QStringLiteral("DIC;x"));
}

// A filled Prodo cell is emptied and its mark taken out of the comment, whatever the letter case.
// A comma after the mark goes with it, as in Prodo,Mistrip giving Mistrip, but a semicolon before
// it stays, as in Salt;PRODO giving Salt with its separator. An empty cell goes the other way: it
// gets XXX, and PRODO is added behind what the comment already says.
void TestGridDoubleClicks::prodoMarks_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("commentAfter");
    QTest::addColumn<bool>("marked");
    QTest::newRow("PRODO") << "3ABC" << "prodo" << "" << "" << false;
    QTest::newRow("among others") << "3ABC" << "Salt;PRODO" << "" << "Salt;" << false;
    QTest::newRow("with comma") << "3ABC" << "Prodo,Mistrip" << "" << "Mistrip" << false;
    QTest::newRow("other comment") << "3ABC" << "Leaky" << "" << "Leaky" << false;
    QTest::newRow("empty marks") << "" << "" << "XXX" << "PRODO" << true;
    QTest::newRow("empty, comment") << "" << "Leaky" << "XXX" << "Leaky;PRODO" << true;
}

void TestGridDoubleClicks::prodoMarks()
{
    QFETCH(QString, cell);
    QFETCH(QString, comment);
    QFETCH(bool, marked);
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    SampleLog& g = s.grid();
    g.setText(3, ColProdo, cell);
    // The colour and the X in the frmNIVO grid belong to the cell's text, so a filled start has
    // all three, and the double-click has to keep them in step.
    g.setColour(3, ColProdo, cell.isEmpty() ? 0 : colour::Prodo);
    g.setText(3, ColBtlComments, comment);
    s.frmNIVO.SampleLog.setText(3, ColProdo, cell.isEmpty() ? QString() : QStringLiteral("X"));
    // The double-click rules alone: a real gesture's press fills an empty Prodo cell first.
    g.setCurrent(3, ColProdo);
    // The handler takes no position: it works on the current cell set just above, in place of the
    // press.
    SampleLog_DblClick(s);
    QTEST(g.text(3, ColProdo), "after");
    QTEST(g.text(3, ColBtlComments), "commentAfter");
    QCOMPARE(g.colour(3, ColProdo), marked ? colour::Prodo : colour::Plain);
    QCOMPARE(s.frmNIVO.SampleLog.text(3, ColProdo), marked ? QStringLiteral("X") : QString());
    QCOMPARE(s.GridClip, cell);
}

void TestGridDoubleClicks::heldInitialsGoBack()
{
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    SampleLog& g = s.grid();
    g.setText(25, ColProdo, QStringLiteral("AB;CD"));
    g.setText(4, ColFlask, QStringLiteral("204"));

    // Another pick-up while the initials are held: they go back first.
    doubleClick(s, 25, ColProdo);
    QCOMPARE(g.text(25, ColProdo), QString());
    QCOMPARE(s.frmInitials.cellCol, int(ColProdo));
    doubleClick(s, 4, ColFlask);
    QCOMPARE(g.text(25, ColProdo), QStringLiteral("AB;CD"));
    QCOMPARE(s.GridClip, QStringLiteral("204"));
    QCOMPARE(s.status(), QStringLiteral("Holding 204 from Flask, bottle 4 - click a Flask cell to paste"));
    // Clicks the emptied Flask cell, as the status text invites, to put 204 down before the
    // initials are picked up again.
    click(s, 4, ColFlask);

    // The initials dialog opened for another cell of the row: they go back as well.
    doubleClick(s, 25, ColProdo);
    doubleClick(s, 25, ColSalt);
    QCOMPARE(g.text(25, ColProdo), QStringLiteral("AB;CD"));
    QCOMPARE(s.GridClip, QString());
    QCOMPARE(s.frmInitials.cellCol, int(ColSalt));
    QCOMPARE(s.status(), QString());
}

// Only one value is held at a time: the first goes back to its own cell (a Prodo value with
// its marks) before the second is picked up.
void TestGridDoubleClicks::secondPickUpHandsTheFirstBack_data()
{
    QTest::addColumn<int>("firstCol");
    QTest::addColumn<int>("secondCol");
    QTest::newRow("flask, then Prodo") << int(ColFlask) << int(ColProdo);
    QTest::newRow("Prodo, then flask") << int(ColProdo) << int(ColFlask);
}

void TestGridDoubleClicks::secondPickUpHandsTheFirstBack()
{
    QFETCH(int, firstCol);
    QFETCH(int, secondCol);
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    SampleLog& g = s.grid();
    g.setText(3, ColFlask, QStringLiteral("603"));
    g.setText(6, ColFlask, QStringLiteral("606"));
    // Rows 3 and 6 are filled in both columns with different values, 603 and 3ABC against 606 and
    // 6ABC, so the same steps serve either order and a value returned to the wrong row would show.
    for (int row : {3, 6}) {
        g.setText(row, ColProdo, QStringLiteral("%1ABC").arg(row));
        g.setColour(row, ColProdo, colour::Prodo);
        g.setText(row, ColBtlComments, QStringLiteral("Prodo"));
        s.frmNIVO.SampleLog.setText(row, ColProdo, QStringLiteral("X"));
    }
    const QString first = g.text(3, firstCol);
    const QString second = g.text(6, secondCol);

    doubleClick(s, 3, firstCol);
    QCOMPARE(s.GridClip, first);
    doubleClick(s, 6, secondCol);
    QCOMPARE(s.GridClip, second);
    QCOMPARE(s.GridClipRow, 6);
    QCOMPARE(g.text(3, firstCol), first);
    QCOMPARE(g.text(6, secondCol), QString());
    // Row 3's colour, comment and X must stand in both cases: put back with the text when Prodo
    // was picked up first, untouched when it was the flask.
    QCOMPARE(g.colour(3, ColProdo), colour::Prodo);
    QCOMPARE(g.text(3, ColBtlComments), QStringLiteral("Prodo"));
    QCOMPARE(s.frmNIVO.SampleLog.text(3, ColProdo), QStringLiteral("X"));
    QCOMPARE(s.status(kHeldValuePanel), HeldValueStatus(s));
}

// A counter the configuration holds past what counting by one reaches (written there by hand,
// or by an older program) hands out no number; the crew is told, and the search ends.
void TestGridDoubleClicks::dicCounterPastItsRange_data()
{
    // 999999999 is the last number the counter reaches, so no next number exists from there, and
    // sixteen nines lie far beyond it. The cell text "lost" covers the other way in, where a
    // sample is added to a filled cell.
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("cell");
    QTest::newRow("16 digits, empty cell") << "9999999999999999" << "";
    QTest::newRow("16 digits, a sample added to a note") << "9999999999999999" << "lost";
    QTest::newRow("the last count") << "999999999" << "";
}

void TestGridDoubleClicks::dicCounterPastItsRange()
{
    QFETCH(QString, counter);
    QFETCH(QString, cell);
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    SampleLog& g = s.grid();
    s.Holdcfg.set(19, counter);
    g.setText(5, ColDicPh, cell);
    g.setText(9, ColDicPh, counter);  // a cell holding the counter's number, as the click found it
    const QString comment = g.text(5, ColBtlComments);
    t.prompts.answer(Answer::No);  // a filled cell asks first: No adds a sample
    doubleClick(s, 5, ColDicPh);
    QCOMPARE(g.text(5, ColDicPh), cell);
    QCOMPARE(g.text(5, ColBtlComments), comment);
    QCOMPARE(s.Holdcfg[19], counter);
    // With a filled cell the erase question comes first, so the message is looked for as the last
    // text shown.
    QCOMPARE(t.prompts.texts().last(),
             QStringLiteral("No DIC/pH bottle number follows %1: the last DIC sample # counts "
                            "whole numbers up to 999999999").arg(counter));
}

// Row 1 offers trip order while it is off, and row 5 offers reverse order while trip order is on.
// When a question comes up, the 12.5 stays in the cell whatever the answer. Without one, marked by
// -1, the double-click empties the cell.
void TestGridDoubleClicks::entryOrder_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("trip");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("tripAfter");
    QTest::addColumn<QString>("cellAfter");
    const int yes = int(Answer::Yes), no = int(Answer::No);
    const QString deep = QStringLiteral("Do you want to enter O2 temps in trip order (deep to shallow)? Y/N");
    const QString shallow = QStringLiteral("Do you want to enter O2 temps in reverse order (shallow to deep)? Y/N");
    QTest::newRow("row 1, reverse, yes") << 1 << false << yes << deep << true << "12.5";
    QTest::newRow("row 1, reverse, no") << 1 << false << no << deep << false << "12.5";
    QTest::newRow("row 5, trip, yes") << 5 << true << yes << shallow << false << "12.5";
    QTest::newRow("row 5, reverse") << 5 << false << -1 << "" << false << "";
    QTest::newRow("row 1, trip") << 1 << true << -1 << "" << true << "";
}

void TestGridDoubleClicks::entryOrder()
{
    QFETCH(int, row);
    QFETCH(bool, trip);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    s.O2TripOrder = trip;
    s.grid().setText(row, ColO2T, QStringLiteral("12.5"));
    if (answer >= 0)
        t.prompts.answer(Answer(answer));
    doubleClick(s, row, ColO2T);
    QTEST(s.O2TripOrder, "tripAfter");
    QTEST(s.grid().text(row, ColO2T), "cellAfter");
    QCOMPARE(t.prompts.texts(), asked.isEmpty() ? QStringList() : QStringList{asked});
    if (!asked.isEmpty())
        QCOMPARE(t.prompts.asked()[0].title, row == 1 ? QStringLiteral("Deep>Shallow key-entry order?")
                                                      : QStringLiteral("Shallow>Deep key-entry order?"));
}

void TestGridDoubleClicks::dialogsOpen()
{
    TempDrives d;
    d.mkdir(QStringLiteral("C:\\SKEV"));
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    SampleLog& g = s.grid();

    doubleClick(s, 4, ColNiskin);
    QVERIFY(s.frmBottleOpt.visible);

    g.setText(4, ColBtlComments, QStringLiteral("Leaky"));
    doubleClick(s, 4, ColBtlComments);
    QVERIFY(s.frmComments.visible);
    // The editor gets the comment with a semicolon appended, while the cell in the grid keeps its
    // text as it was.
    QCOMPARE(s.frmComments.controls.text(ctl::comments::CommentBox), QStringLiteral("Leaky;"));
    QCOMPARE(g.text(4, ColBtlComments), QStringLiteral("Leaky"));

    // The initials row from the O2 T column on: its empty O2 T cell saves SavedRow's line.
    s.SavedRow = 3;
    doubleClick(s, 25, ColO2T);
    QVERIFY(s.frmInitials.visible);
    QVERIFY(d.exists(QStringLiteral("C:\\SKEV\\2611007SLogI.csv")));
    QCOMPARE(g.row(), 25);
    QCOMPARE(g.col(), int(ColO2T));
    // Hidden so that the next visibility check proves the Prodo double-click opened it anew.
    s.frmInitials.hide();

    // Its Prodo cell: the initials are picked up first.
    g.setText(25, ColProdo, QStringLiteral("AB;CD"));
    doubleClick(s, 25, ColProdo);
    QVERIFY(s.frmInitials.visible);
    QCOMPARE(s.GridClip, QStringLiteral("AB;CD"));
    QCOMPARE(g.text(25, ColProdo), QString());

    // A title double-click selects down to the initials row: no comment editor for it, and
    // the drawers' initials are not cleared.
    s.frmComments.hide();
    g.setText(25, ColNuts, QStringLiteral("EF"));
    s.GridClip.clear();
    doubleClick(s, 0, ColBtlComments);
    QVERIFY(!s.frmComments.visible);
    doubleClick(s, 0, ColNuts);
    QCOMPARE(g.text(25, ColNuts), QStringLiteral("EF"));
}

// The case text becomes part of the file name. A single digit is padded to two, so 1 gives
// O2Case01, while 1A and 01A go in as typed and name two different files.
void TestGridDoubleClicks::flaskFile_data()
{
    QTest::addColumn<QString>("caseText");
    QTest::addColumn<QString>("file");
    QTest::newRow("1") << "1" << "C:\\SKEV\\O2Case01.txt";
    QTest::newRow("01A") << "01A" << "C:\\SKEV\\O2Case01A.txt";
    QTest::newRow("1A") << "1A" << "C:\\SKEV\\O2Case1A.txt";
}

void TestGridDoubleClicks::flaskFile()
{
    QFETCH(QString, caseText);
    QFETCH(QString, file);
    TempDrives d;
    d.mkdir(QStringLiteral("C:\\SKEV"));
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    s.header().setText(ctl::O2CaseCombo, caseText);
    QStringList expected;
    // Odd rows have a flask typed in the grid and even rows leave it empty, so the file should
    // read 401, 302, 403, 304 and so on: the grid's number where there is one, else the list's.
    for (int r = 1; r <= 24; ++r) {
        s.FlaskList.set(r, QString::number(300 + r));
        if (r % 2)
            s.grid().setText(r, ColFlask, QString::number(400 + r));
        expected << QString::number((r % 2 ? 400 : 300) + r);
    }
    // The title click fills row 1's empty Flask cell first, so it is a filled cell here.
    t.prompts.answer(Answer::No);
    doubleClick(s, 25, ColFlask);
    QCOMPARE(t.prompts.asked()[0].text, QStringLiteral("Do you want to save the flask changes to files? Y/N"));
    QCOMPARE(t.prompts.asked()[0].title, QStringLiteral("Update Flask File?"));
    QVERIFY(!d.exists(file));

    t.prompts.answer(Answer::Yes);
    doubleClick(s, 0, ColFlask);
    QCOMPARE(d.read(file), crlf(expected));
}

void TestGridDoubleClicks::flaskFileBackups()
{
    TempDrives d;
    d.mkdir(QStringLiteral("C:\\SKEV"));
    TestSession t;
    Session& s = t.s;
    prepareGridStation(s);
    s.header().setText(ctl::O2CaseCombo, QStringLiteral("02"));
    const QString file = QStringLiteral("C:\\SKEV\\O2Case02.txt");
    // A backup is named after the file with the session's date and time added, down to the second.
    // The test clock stands still, so all the rewrites below ask for this same name.
    const QString backup = file + QStringLiteral("31Dec26101530");
    d.writeLines(file, {"old"});
    for (int i = 0; i < 3; ++i) {
        // Row 1's flask is the first line of the file, so it tells which rewrite wrote it. The
        // first pass moves "old" to the backup and writes 0, the second moves 0 to the name with
        // "a", the third moves 1 to the name with "aa", and 2 stays in the file itself.
        s.grid().setText(1, ColFlask, QString::number(i));
        s.grid().setCurrent(25, ColFlask);
        t.prompts.answer(Answer::Yes);
        SampleLog_DblClick(s);
    }
    // Three rewrites in one second: every earlier file is kept.
    QCOMPARE(d.read(backup), crlf({"old"}));
    QCOMPARE(d.read(backup + "a").left(3), QByteArray("0\r\n"));
    QCOMPARE(d.read(backup + "aa").left(3), QByteArray("1\r\n"));
    QCOMPARE(d.read(file).left(3), QByteArray("2\r\n"));

    // A case text that is no file name writes nothing and says so.
    t.prompts.clear();
    s.header().setText(ctl::O2CaseCombo, QStringLiteral("..\\x"));
    t.prompts.answer(Answer::Yes);
    SampleLog_DblClick(s);
    // Counted from the clear above, index 0 is the save question and index 1 the failure message.
    QCOMPARE(t.prompts.texts().value(1), QStringLiteral("Unable to write to C:\\SKEV\\O2Case..\\x.txt"));
    QVERIFY(!d.exists(QStringLiteral("C:\\x.txt")));
}

void TestGridDoubleClicks::windowDoubleClick()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow st;
    Session& s = st.s();
    SampleLogView* view = st.window->gridView();
    SampleLog& g = s.grid();
    // visualRect gives viewport coordinates, which is why the events below go to the viewport and
    // not to the view.
    auto at = [&](int r, int c) { return view->visualRect(g.index(r, c)).center(); };
    // Qt's order: press, release, double-click, release.
    auto dclick = [&](int r, int c) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(r, c));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at(r, c));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(r, c));
    };
    g.setText(3, ColFlask, QStringLiteral("203"));
    g.setText(9, ColFlask, QStringLiteral("209"));
    g.setText(9, ColDepth, QStringLiteral("50.0"));

    dclick(9, ColDepth);
    QCOMPARE(g.text(9, ColDepth), QString());

    // Pick-up from row 3, then a click on row 9's filled Flask cell swaps the two. The release
    // after the double-click ran nothing: the clip is still held.
    dclick(3, ColFlask);
    QCOMPARE(s.GridClip, QStringLiteral("203"));
    QCOMPARE(g.text(3, ColFlask), QString());
    // Row 9 takes the held 203 and its own 209 goes to row 3, where 203 came from. The cursor
    // moves there as well and the clip is empty afterwards, so no flask number is lost or doubled.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(9, ColFlask));
    QCOMPARE(g.text(9, ColFlask), QStringLiteral("203"));
    QCOMPARE(g.text(3, ColFlask), QStringLiteral("209"));
    QCOMPARE(g.row(), 3);
    QCOMPARE(s.GridClip, QString());
    QVERIFY(!s.LogSaved);
}

// The class with Q_OBJECT is defined in this source and not in a header, so its generated moc code
// has to be included below the class; without it the test would not link.
QTEST_MAIN(TestGridDoubleClicks)
#include "tst_griddoubleclicks.moc"
