/*
 * Runs the commands that change the station on screen, and the header boxes beside them, against a
 * temporary copy of the demo cruise. Most tests call the handlers directly; one types into the
 * real window. Answers to questions are queued before the call that asks them, because the handler
 * runs to its end inside that call. A test then compares the questions asked, the number box,
 * ProcNum, Cast3 and the grid, which have to move to another station together or stay together.
 */
#include "app/FormLoad.h"
#include "app/Navigation.h"
#include "app/SampFormDesign.h"
#include "app/SampFormWindow.h"
#include "common/Numbers.h"
#include "grid/Colours.h"
#include "support/SessionFixture.h"

#include <QLineEdit>
#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// The questions are compared word for word, so a changed prompt has to be changed here too. NEXT
// asks the first one; BACK and a typed number ask the second.
const QString kSaveData = QStringLiteral("Do you want to save the SampleLog & base files?");
const QString kSaveBefore = QStringLiteral("Save this log before changing? Y/N/Cancel");
const QString kSlog001 = QStringLiteral("Q:\\2611\\LOGS\\2611001SLog.csv");

// The demo cruise started on its first station, whose base log is on screen; or, without its
// base logs, left to the import and to hand-made logs.
struct DemoStation {
    explicit DemoStation(bool withBaseLogs = true)
    {
        d.copyDemo();
        // The logs have to go before start-up below, which then finds none for station 001 and
        // leaves the session in CreateLogMode.
        if (!withBaseLogs)
            for (const char* station : {"001", "002", "003"})
                QFile::remove(d.native(QStringLiteral("Q:\\2611\\LOGS\\2611%1.Log").arg(station)));
        SetSampFormDesign(t.s);
        t.prompts.answer(Answer::Cancel);  // a missing base log is not looked for again
        FormLoad(t.s);
        FormLoadShown(t.s);
        // Tests compare the whole list of questions, so whatever start-up asked must not be left
        // in it.
        t.prompts.clear();
    }
    Session& s() { return t.s; }
    QString proc() { return t.s.header().text(ctl::ProcNumBox); }
    // The drives are declared before the session, so they are there when it is built and are
    // removed only after it is gone.
    TempDrives d;
    TestSession t;
};

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data fills the table
// for the test it is named after. The tests build their own drives and session, so none depends on
// what another left behind.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nextSavesThenMovesOn();
    void nextStaysWhenTheSaveIsCancelled();
    void backAsksThenLoadsSavedLog();
    void backAtStationOneLoadsNothing();
    void typedProcNumber_data();
    void typedProcNumber();
    void typedProcNumberInTheWindow();
    void loadBuildsTheNextStationsBaseLog();
    void prodoMarksTwiceGiveFreshNumbers();
    void lineReadsItsStationList_data();
    void lineReadsItsStationList();
    void nutRackMovesTheCursor();
};

void TestNavigation::initTestCase()
{
    // Qt Test skips the other tests when initTestCase fails, so a missing setting gives one
    // message instead of a failure in each.
    QVERIFY2(!qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty(), "run through ctest");
}

void TestNavigation::nextSavesThenMovesOn()
{
    DemoStation st;
    QCOMPARE(st.proc(), QStringLiteral("001"));
    QCOMPARE(st.s().grid().text(1, 0), QStringLiteral("01"));
    st.t.prompts.answer(Answer::Yes);  // save station 001
    Command1_Click(st.s(), 1);

    QCOMPARE(st.t.prompts.texts(), QStringList{kSaveData});
    QVERIFY(st.d.exists(kSlog001));
    QCOMPARE(st.proc(), QStringLiteral("002"));
    QCOMPARE(st.s().ProcNum, 2);
    QCOMPARE(st.s().Cast3, QStringLiteral("002"));
    QCOMPARE(st.s().grid().text(1, 0), QStringLiteral("01"));  // station 002's base log
    QCOMPARE(st.s().header().text(ctl::StaCombo), QStringLiteral("33.0"));
    // LogSaved speaks of the log on screen: 001 has just been saved, but 002 comes from its base
    // log and has not.
    QVERIFY(!st.s().LogSaved);
    QVERIFY(!st.s().CreateLogMode);
    QCOMPARE(st.s().header().text(ctl::NextButton), QStringLiteral("NEXT"));
    QVERIFY(st.s().header().isEnabled(ctl::BackButton));
}

// Cancel has to stop the move as well as the save: the box still shows 001 and no file is written.
void TestNavigation::nextStaysWhenTheSaveIsCancelled()
{
    DemoStation st;
    st.t.prompts.answer(Answer::Cancel);
    Command1_Click(st.s(), 1);
    QCOMPARE(st.t.prompts.texts(), QStringList{kSaveData});
    QCOMPARE(st.proc(), QStringLiteral("001"));
    QCOMPARE(st.s().grid().text(1, 0), QStringLiteral("01"));
    QVERIFY(!st.d.exists(kSlog001));
}

void TestNavigation::backAsksThenLoadsSavedLog()
{
    DemoStation st;
    st.t.prompts.answer(Answer::Yes);
    Command1_Click(st.s(), 1);  // 001 saved, 002 on screen
    st.t.prompts.clear();
    st.s().grid().setText(1, ColO2T, QStringLiteral("12.3"));  // an entry on 002

    st.t.prompts.answer(Answer::Cancel);
    Command1_Click(st.s(), 0);
    QCOMPARE(st.t.prompts.texts(), QStringList{kSaveBefore});
    QCOMPARE(st.proc(), QStringLiteral("002"));

    // No gives up the entry made on 002 and still moves back. LogSaved is true afterwards because
    // 001 now comes from its saved log.
    st.t.prompts.answer(Answer::No);
    Command1_Click(st.s(), 0);
    QCOMPARE(st.proc(), QStringLiteral("001"));
    QCOMPARE(st.s().Cast3, QStringLiteral("001"));
    QCOMPARE(st.s().grid().text(1, 0), QStringLiteral("01"));
    QVERIFY(st.s().LogSaved);
    QVERIFY(!st.s().header().isEnabled(ctl::BackButton));
}

void TestNavigation::backAtStationOneLoadsNothing()
{
    DemoStation st;
    // A log marked as saved gives BACK no reason to ask, so the list of questions must stay empty.
    st.s().LogSaved = true;
    Command1_Click(st.s(), 0);
    QVERIFY(st.t.prompts.asked().isEmpty());
    QCOMPARE(st.proc(), QStringLiteral("001"));
    QCOMPARE(st.s().grid().text(1, 0), QStringLiteral("01"));
    QVERIFY(!st.s().header().isEnabled(ctl::BackButton));
}

void TestNavigation::typedProcNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("answers");   // Answer values, in order
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("procAfter");
    QTest::addColumn<int>("procNumAfter");
    const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
    const QString load3 = "Do you want to load Sample Log 3? Y/N";
    // An accepted number stays in the box as typed, "1" or "3"; a refused one is replaced by the
    // station on screen in three digits, "001".
    QTest::newRow("same station") << "1" << QList<int>{} << QStringList{} << "1" << 1;
    QTest::newRow("not a number") << "12b" << QList<int>{} << QStringList{} << "001" << 1;
    QTest::newRow("too large") << "1000" << QList<int>{} << QStringList{} << "001" << 1;
    // The load question is the command's own; the station on screen is left after its Yes.
    QTest::newRow("load refused") << "3" << QList<int>{no} << QStringList{load3} << "001" << 1;
    QTest::newRow("save cancelled") << "3" << QList<int>{yes, cancel}
                                    << QStringList{load3, kSaveBefore} << "001" << 1;
    // The third answer is for a question that may follow the two listed; the test compares only as
    // many as the row lists.
    QTest::newRow("load") << "3" << QList<int>{yes, no, cancel}
                          << QStringList{load3, kSaveBefore} << "3" << 3;
}

void TestNavigation::typedProcNumber()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    DemoStation st;
    for (int a : answers)
        st.t.prompts.answer(Answer(a));
    st.s().header().setTextFromUser(ctl::ProcNumBox, typed);
    Text1_Enter(st.s(), 0);
    QStringList asked = st.t.prompts.texts();
    QCOMPARE(asked.mid(0, questions.size()), questions);
    QTEST(st.proc(), "procAfter");
    QTEST(st.s().ProcNum, "procNumAfter");
    // Cast3 has three digits even where the box does not: after loading 3, ProcNum is 3, the box
    // shows "3" and Cast3 is "003".
    QCOMPARE(st.s().Cast3, formatNumber(st.s().ProcNum, "000"));
    // Leaving the box afterwards asks nothing more: it agrees with the station on screen.
    const int before = int(st.t.prompts.asked().size());
    Text1_LostFocus(st.s(), 0);
    QCOMPARE(int(st.t.prompts.asked().size()), before);
}

void TestNavigation::typedProcNumberInTheWindow()
{
    DemoStation st;
    SampFormWindow w(st.s());
    w.show();
    auto* box = w.findChild<QLineEdit*>("Text1(0)");
    box->setFocus();
    // Without the selection the 3 would be added to the 001 already in the box.
    box->selectAll();
    QTest::keyClicks(box, "3");
    st.t.prompts.answer(Answer::No);  // no load
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(st.t.prompts.texts().last(), QStringLiteral("Do you want to load Sample Log 3? Y/N"));
    QCOMPARE(box->text(), QStringLiteral("001"));
    QVERIFY(!st.s().LogSaved);  // typing in the header is an edit
}

void TestNavigation::loadBuildsTheNextStationsBaseLog()
{
    DemoStation st(false);
    QVERIFY(st.s().CreateLogMode);  // start-up gave up on station 001's base log
    // Puts the session at station 0, so that NEXT goes for station 001. The box, ProcNum and Cast3
    // each hold the number and are set together.
    st.s().CreateLogMode = false;
    st.s().header().setText(ctl::ProcNumBox, "0");
    st.s().ProcNum = 0;
    st.s().Cast3 = "000";
    st.t.prompts.answer(Answer::Cancel);
    Command1_Click(st.s(), 1);  // NEXT: station 001 has no log at all
    QCOMPARE(st.s().header().text(ctl::NextButton), QStringLiteral("LOAD"));

    // The failed NEXT turned the button into LOAD, and the same handler now goes one station
    // further, from 001 to 002.
    Command1_Click(st.s(), 1);  // LOAD: the import builds station 002's base log
    QCOMPARE(st.proc(), QStringLiteral("002"));
    QVERIFY(st.d.exists("Q:\\2611\\LOGS\\2611002.Log"));
    QVERIFY(st.s().CreateLogMode);
}

void TestNavigation::prodoMarksTwiceGiveFreshNumbers()
{
    DemoStation st;
    st.s().ProcNum = 2;  // the demo's productivity file is station 002's
    SampleLog& g = st.s().grid();
    g.setText(24, 17, "deep");
    st.s().header().setText(ctl::CastTypeCombo, "PRODO");
    Combo1_Click(st.s(), 2);
    // Only row 22 loses its number. The second click must give it 2ABC again, not count on to
    // 3ABC, and must not add a second "Prodo;" to either comment.
    g.setText(22, 11, "");
    Combo1_Click(st.s(), 2);
    QCOMPARE(g.text(24, 11), QStringLiteral("1ABC"));
    QCOMPARE(g.text(22, 11), QStringLiteral("2ABC"));
    QCOMPARE(g.colour(24, 11), colour::Prodo);
    QCOMPARE(g.text(24, 17), QStringLiteral("deep;Prodo;"));
    QCOMPARE(g.text(22, 17), QStringLiteral("Prodo;"));
    QCOMPARE(st.s().frmNIVO.controls.text(ctl::CastTypeCombo), QStringLiteral("PRODO"));
}

void TestNavigation::lineReadsItsStationList_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("firstStation");
    QTest::newRow("80.0") << "80.0" << "51.0";
    QTest::newRow("not a file name") << "..\\80.0" << "";
}

void TestNavigation::lineReadsItsStationList()
{
    QFETCH(QString, line);
    TempDrives d;
    writeSmallCruise(d);
    // Both files lie outside C:\SKEV and hold a station no row expects. If the line's text were
    // followed as a path through its "..", 99.9 could show up in the box.
    d.writeLines("C:\\80.0.txt", {"99.9"});
    d.writeLines("C:\\SKEV\\..\\Line800.txt", {"99.9"});
    TestSession t;
    QVERIFY(FormLoad(t.s));
    // Emptied first, so that a station found below comes from the click and not from start-up.
    t.s.header().setItems(ctl::StaCombo, {});
    t.s.header().setText(ctl::LineCombo, line);
    Combo1_Click(t.s, 0);
    QTEST(t.s.header().text(ctl::StaCombo), "firstStation");
}

void TestNavigation::nutRackMovesTheCursor()
{
    DemoStation st;
    Combo1_Click(st.s(), 6);
    // Row 25 and column 17 are the last of the main grid: the comment cell of the initials row.
    QCOMPARE(st.s().grid().row(), 25);
    QCOMPARE(st.s().grid().col(), 17);
    QCOMPARE(st.s().status(), QStringLiteral("Sample Cases & Nut Color Selected; Log NOT SAVED"));
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
