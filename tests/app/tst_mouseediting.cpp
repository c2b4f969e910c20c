#include "app/SampFormWindow.h"
#include "grid/SampleLogLayout.h"
#include "grid/SampleLogView.h"
#include "gridedit/HeldValue.h"
#include "support/StationWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace skev;
using namespace skev::test;

namespace {

const QString kBaseLog = QStringLiteral("Q:\\2611\\LOGS\\2611001.Log");
const QString kSlog = QStringLiteral("Q:\\2611\\LOGS\\2611001SLog.csv");
const QString kBaseLog002 = QStringLiteral("Q:\\2611\\LOGS\\2611002.Log");
const QString kConfigFile = QStringLiteral("C:\\SKEV\\SKEV.cfg");
constexpr int kPartnerCols = 13;

// The demo cruise's first station cut to its first `bottles` bottles, in the real window, with
// the O2 case 1A chosen from its box as the crew chooses it (its flasks go into the odd
// bottles: 101 into bottle 1, 102 into bottle 3, 103 into bottle 5 ...). Station 002 is the
// same cast, for NEXT.
struct Demo {
    explicit Demo(int bottles)
    {
        d.copyDemo();
        if (bottles < 24) {
            // The header line, the cast line, then one line per bottle.
            const QList<QByteArray> lines = d.read(kBaseLog).split('\n');
            d.write(kBaseLog, lines.mid(0, 2 + bottles).join('\n') + '\n');
        }
        d.write(kBaseLog002, d.read(kBaseLog));
        w = std::make_unique<StationWindow>();
        view = w->window->gridView();
        auto* box = w->window->findChild<QComboBox*>(QStringLiteral("Combo1(4)"));
        box->setCurrentIndex(box->findText(QStringLiteral("1A")));
        QTest::keyClick(box, Qt::Key_Return);
        w->t.prompts.clear();
    }
    Session& s() { return w->s(); }
    SampleLog& g() { return w->s().grid(); }
    SampleLog& partner() { return w->s().frmNIVO.SampleLog; }

    QPoint at(int r, int c) { return view->visualRect(g().index(r, c)).center(); }
    QWidget* cells() { return view->viewport(); }
    QDialog* dialog(const QString& name) { return w->window->findChild<QDialog*>(name); }
    // What a status bar panel shows on screen.
    QString panel(int i)
    {
        auto* label = w->window->findChild<QLabel*>(statusPanel(i));
        return label ? label->text() : QStringLiteral("(no panel %1)").arg(i);
    }

    // One step of the crew, e.g. "dclick 5 17", "type frmComments Text1 cracked" (added to the
    // box's text; "retype" replaces it), "press frmComments OKButton", "choose frmInitials
    // Check1(1)", "answer Yes", "keys 41" (typed into the grid's current cell, then Enter),
    // "key F2", "menu mnuSaveOnlyForm", "button Command1(1)" (of the main window).
    void step(const QString& text)
    {
        const QStringList p = text.split(QLatin1Char(' '));
        const QString what = p[0];
        if (what == QLatin1String("keys")) {
            w->type(p[1]);
            return;
        }
        if (what == QLatin1String("key")) {
            w->key(QKeySequence(p[1])[0].key());
            return;
        }
        if (what == QLatin1String("menu")) {
            QAction* a = w->window->menuAction(p[1]);
            QVERIFY2(a, qPrintable(text));
            a->trigger();
            return;
        }
        if (what == QLatin1String("button")) {
            auto* b = w->window->findChild<QAbstractButton*>(p[1]);
            QVERIFY2(b && b->isEnabled(), qPrintable(text));
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
        if (what == QLatin1String("click") || what == QLatin1String("dclick")
            || what == QLatin1String("right")) {
            const QPoint pos = at(p[1].toInt(), p[2].toInt());
            QVERIFY2(cells()->rect().contains(pos), qPrintable(text));
            if (what == QLatin1String("right")) {
                QTest::mouseClick(cells(), Qt::RightButton, {}, pos);
            } else {
                QTest::mouseClick(cells(), Qt::LeftButton, {}, pos);
                if (what == QLatin1String("dclick")) {
                    // Qt's order: press, release, double-click, release.
                    QTest::mouseDClick(cells(), Qt::LeftButton, {}, pos);
                    QTest::mouseRelease(cells(), Qt::LeftButton, {}, pos);
                }
            }
            return;
        }
        if (what == QLatin1String("answer")) {
            w->t.prompts.answer(p[1] == QLatin1String("Yes") ? Answer::Yes : Answer::No);
            return;
        }
        QDialog* dlg = dialog(p[1]);
        QVERIFY2(dlg && dlg->isVisible(), qPrintable(text));
        if (what == QLatin1String("type") || what == QLatin1String("retype")) {
            auto* edit = dlg->findChild<QLineEdit*>(p[2]);
            QVERIFY2(edit, qPrintable(text));
            // The crew types into the dialog's own window: a box left for another box of it
            // counts as left.
            dlg->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(dlg), qPrintable(text));
            edit->setFocus();
            if (what == QLatin1String("retype"))
                edit->selectAll();
            else
                edit->end(false);
            QTest::keyClicks(edit, p.mid(3).join(QLatin1Char(' ')));
        } else if (what == QLatin1String("press")) {
            auto* b = dlg->findChild<QAbstractButton*>(p[2]);
            QVERIFY2(b, qPrintable(text));
            QTest::mouseClick(b, Qt::LeftButton);
        } else if (what == QLatin1String("choose")) {
            auto* b = dlg->findChild<QAbstractButton*>(p[2]);
            QVERIFY2(b && b->isVisible(), qPrintable(text));
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));  // its indicator
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + text));
        }
    }
    void run(const QStringList& steps)
    {
        for (const QString& st : steps) {
            step(st);
            if (QTest::currentTestFailed())
                return;
        }
    }

    TempDrives d;
    std::unique_ptr<StationWindow> w;
    SampleLogView* view = nullptr;
};

// Texts of both grids: main rows 0..25 x columns 0..17, then the partner grid's 0..12.
struct Cells {
    QList<QStringList> main, partner;
    static Cells of(Demo& demo)
    {
        Cells out;
        for (int r = 0; r < kSampleRows; ++r) {
            QStringList m, p;
            for (int c = 0; c < kSampleCols; ++c)
                m << demo.g().text(r, c);
            for (int c = 0; c < kPartnerCols; ++c)
                p << demo.partner().text(r, c);
            out.main << m;
            out.partner << p;
        }
        return out;
    }
};

// Applies expected changes "R,C=text" (main grid) or "pR,C=text" (partner grid) to the cells
// before; "=@K" takes what row K held in that column before.
Cells expected(Cells cells, const QStringList& changes)
{
    static const QRegularExpression form(QStringLiteral("^(p?)(\\d+),(\\d+)=(.*)$"));
    const Cells before = cells;
    for (const QString& change : changes) {
        const QRegularExpressionMatch m = form.match(change);
        Q_ASSERT(m.hasMatch());
        const bool inPartner = !m.captured(1).isEmpty();
        const int r = m.captured(2).toInt(), c = m.captured(3).toInt();
        QString v = m.captured(4);
        const QList<QStringList>& from = inPartner ? before.partner : before.main;
        if (v.startsWith(QLatin1Char('@')))
            v = from[v.mid(1).toInt()][c];
        (inPartner ? cells.partner : cells.main)[r][c] = v;
    }
    return cells;
}

// Every cell that differs, as "R,C: actual != expected".
QStringList differences(const Cells& actual, const Cells& wanted)
{
    QStringList out;
    for (int r = 0; r < kSampleRows; ++r) {
        for (int c = 0; c < kSampleCols; ++c)
            if (actual.main[r][c] != wanted.main[r][c])
                out << QStringLiteral("%1,%2: \"%3\" != \"%4\"")
                           .arg(r).arg(c).arg(actual.main[r][c], wanted.main[r][c]);
        for (int c = 0; c < kPartnerCols; ++c)
            if (actual.partner[r][c] != wanted.partner[r][c])
                out << QStringLiteral("p%1,%2: \"%3\" != \"%4\"")
                           .arg(r).arg(c).arg(actual.partner[r][c], wanted.partner[r][c]);
    }
    return out;
}

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// An insert at row t of a cast of n bottles: rows t+1..n+1 take the depths, marks, flask and
// comment of the row above with their own numbers in the layout's form; the partner bottle
// moves along, its depth and its Niskin number in the same form.
QStringList insertChanges(int t, int n)
{
    QStringList out;
    for (int k = n; k >= t; --k) {
        const int to = k + 1;
        for (int c : {ColNiskin, ColSample, ColSalt, ColNuts, ColChl})
            out << QStringLiteral("%1,%2=%3").arg(to).arg(c).arg(two(to));
        for (int c : {ColDepth, ColMrkT, ColMrkS, ColFlask, ColBtlComments})
            out << QStringLiteral("%1,%2=@%3").arg(to).arg(c).arg(k);
        out << QStringLiteral("p%1,0=%2").arg(to).arg(two(to))
            << QStringLiteral("p%1,1=@%2").arg(to).arg(k);
    }
    return out;
}

const QString kUnchanged = QStringLiteral("-");

}  // namespace

class TestMouseEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gestures_data();
    void gestures();
    void heldValueOutlastsMessages_data();
    void heldValueOutlastsMessages();
    void dicNumbersFollowTheCruise_data();
    void dicNumbersFollowTheCruise();
    void savedLogAfterMixedSequence();
};

void TestMouseEditing::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty(), "run through ctest");
}

void TestMouseEditing::gestures_data()
{
    QTest::addColumn<int>("bottles");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("changes");  // every other cell of both grids stays
    QTest::addColumn<QString>("status");       // status panel 1 afterwards ("-": as before)
    QTest::addColumn<QString>("held");         // status panel 3 afterwards
    QTest::addColumn<QString>("counter");      // configuration line 19 afterwards
    QTest::addColumn<QStringList>("told");     // every message and question, in order

    const QString holding103 = "Holding 103 from Flask, bottle 5 - click a Flask cell to paste";
    const QString holding08 = "Holding 08ABC from Prodo, bottle 8 - click a Prodo cell to paste";
    const QString insertAsked = "This will insert a line and renumber all subsequent bottles, OK?  Y/N";

    QTest::newRow("comment editor writes the comment it was opened for")
        << 24
        << QStringList{"dclick 5 17", "type frmComments Text1 cracked", "click 5 5",
                       "press frmComments OKButton"}
        << QStringList{"5,17=;cracked"} << kUnchanged << "" << "1000" << QStringList{};
    QTest::newRow("DIC/pH dialog writes the DIC/pH cell it was opened for")
        << 24
        << QStringList{"click 9 12", "right 9 12", "click 9 7", "press frmAddDICpH Command1(0)"}
        << QStringList{"9,12=1001", "9,17=DIC"} << kUnchanged << "" << "1001" << QStringList{};
    QTest::newRow("scheme dialog changes the bottle it was opened for")
        << 12
        << QStringList{"dclick 4 0", "choose frmBottleOpt Option1(5)", "click 9 7",
                       "press frmBottleOpt Command1(0)"}
        << QStringList{"4,5=", "4,7=", "4,8=", "4,17=DIC;MISTRIP"} << kUnchanged << "" << "1000"
        << QStringList{};

    QStringList titles;
    for (int c = 0; c < kSampleCols; ++c)
        titles << QStringLiteral("click 0 %1").arg(c);
    QTest::newRow("column titles fill no bottle") << 24 << titles << QStringList{} << kUnchanged
                                                  << "" << "1000" << QStringList{};

    QTest::newRow("held Prodo value is shown and waits for a Prodo cell")
        << 24 << QStringList{"dclick 8 11", "click 8 13"} << QStringList{"8,13=08"} << holding08
        << holding08 << "1000" << QStringList{};
    QTest::newRow("held flask is shown and waits for a Flask cell")
        << 24 << QStringList{"dclick 5 5", "click 9 7", "click 6 8"} << QStringList{"5,5="}
        << holding103 << holding103 << "1000" << QStringList{};
    QTest::newRow("held flask pastes into a Flask cell only")
        << 24 << QStringList{"dclick 5 5", "click 6 7", "click 6 5"}
        << QStringList{"5,5=", "6,5=103"} << "" << "" << "1000" << QStringList{};
    QTest::newRow("a second pick-up hands the held flask back first")
        << 24 << QStringList{"dclick 5 5", "dclick 6 11"} << QStringList{}
        << "Holding 06ABC from Prodo, bottle 6 - click a Prodo cell to paste"
        << "Holding 06ABC from Prodo, bottle 6 - click a Prodo cell to paste" << "1000"
        << QStringList{};
    QTest::newRow("held flask follows its bottle down an insert")
        << 12
        << QStringList{"dclick 3 5", "dclick 3 0", "choose frmBottleOpt Option1(11)", "answer Yes",
                       "press frmBottleOpt Command1(0)"}
        << insertChanges(3, 12) + QStringList{"3,5=", "4,5="}
        << "Holding 103 from Flask, bottle 4 - click a Flask cell to paste"
        << "Holding 103 from Flask, bottle 4 - click a Flask cell to paste" << "1000"
        << QStringList{insertAsked};
    QTest::newRow("held flask swaps with its bottle's row after an insert")
        << 12
        << QStringList{"dclick 3 5", "dclick 3 0", "choose frmBottleOpt Option1(11)", "answer Yes",
                       "press frmBottleOpt Command1(0)", "click 6 5"}
        << insertChanges(3, 12) + QStringList{"3,5=", "4,5=@5", "6,5=@3"} << "" << ""
        << "1000" << QStringList{insertAsked};

    QTest::newRow("Prodo initials come back on Cancel and paste nowhere else")
        << 24
        << QStringList{"dclick 25 11", "choose frmInitials Check1(1)", "press frmInitials Command1(0)",
                       "dclick 25 11", "press frmInitials Command1(1)", "click 3 13"}
        << QStringList{"25,11=JMR", "3,13=03"} << "" << "" << "1000" << QStringList{};

    QTest::newRow("DIC/pH numbering skips numbers the station holds")
        << 24 << QStringList{"dclick 4 12", "dclick 5 12", "click 4 12", "dclick 6 12"}
        << QStringList{"4,12=1001", "5,12=1002", "5,17=;DIC", "6,12=1003"} << kUnchanged << ""
        << "1003" << QStringList{};
    QTest::newRow("DIC/pH dialog offers no number the station holds")
        << 24
        << QStringList{"dclick 4 12", "dclick 5 12", "click 4 12", "click 7 12", "right 7 12",
                       "press frmAddDICpH Command1(0)"}
        << QStringList{"4,12=1001", "5,12=1002", "5,17=;DIC", "7,12=1003", "7,17=DIC"}
        << kUnchanged << "" << "1003" << QStringList{};
    QTest::newRow("DIC/pH dialog's stale offer takes the next free number")
        << 24
        << QStringList{"click 9 12", "right 9 12", "dclick 5 12", "press frmAddDICpH Command1(0)"}
        << QStringList{"9,12=1002", "9,17=DIC", "5,12=1001", "5,17=;DIC"} << kUnchanged << ""
        << "1002" << QStringList{"DIC/pH bottle 1001 is on bottle 5 already: bottle 9 gets 1002"};
    QTest::newRow("DIC/pH dialog's stale second number takes the next free one")
        << 24
        << QStringList{"click 9 12", "right 9 12", "retype frmAddDICpH Text1(1) 2",
                       "choose frmAddDICpH optDICpH(0)", "dclick 5 12", "dclick 7 12",
                       "press frmAddDICpH Command1(0)"}
        << QStringList{"9,12=1003/1004", "9,17=DICx2", "5,12=1001", "5,17=;DIC", "7,12=1002",
                       "7,17=;DIC"}
        << kUnchanged << "" << "1004"
        << QStringList{"DIC/pH bottle 1001 is on bottle 5 already: bottle 9 gets 1003; "
                       "DIC/pH bottle 1002 is on bottle 7 already: bottle 9 gets 1004"};
    // A label of 16 digits is past what counting by one can reach: it is kept in its cell, and
    // the counter neither takes it nor counts on from it.
    QTest::newRow("a long number clicked is no counter")
        << 24 << QStringList{"click 9 12", "keys 9999999999999999", "click 9 12", "dclick 5 12"}
        << QStringList{"9,12=9999999999999999", "5,12=1001", "5,17=;DIC"} << kUnchanged << ""
        << "1001" << QStringList{};
    QTest::newRow("a long number clicked leaves the dialog nothing to offer")
        << 24
        << QStringList{"click 9 12", "keys 9999999999999999", "click 9 12", "click 7 12",
                       "right 7 12", "type frmAddDICpH Text1(2) 1001",
                       "press frmAddDICpH Command1(0)"}
        << QStringList{"9,12=9999999999999999", "7,12=1001", "7,17=DIC"} << kUnchanged << ""
        << "1001" << QStringList{};

    QTest::newRow("insert keeps the numbers' form and moves the partner bottle")
        << 12
        << QStringList{"dclick 4 0", "choose frmBottleOpt Option1(11)", "answer Yes",
                       "press frmBottleOpt Command1(0)"}
        << insertChanges(4, 12) << kUnchanged << "" << "1000" << QStringList{insertAsked};
}

void TestMouseEditing::gestures()
{
    QFETCH(int, bottles);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, changes);
    QFETCH(QString, status);
    QFETCH(QString, held);
    QFETCH(QString, counter);
    QFETCH(QStringList, told);
    Demo demo(bottles);
    const Cells before = Cells::of(demo);
    const QString statusBefore = demo.s().status();

    demo.run(steps);
    if (QTest::currentTestFailed())
        return;

    const QStringList wrong = differences(Cells::of(demo), expected(before, changes));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QCOMPARE(demo.s().status(), status == kUnchanged ? statusBefore : status);
    QCOMPARE(demo.s().status(kHeldValuePanel), held);
    QCOMPARE(demo.panel(kHeldValuePanel), held);
    QCOMPARE(demo.s().Holdcfg[19], counter);
    QCOMPARE(demo.w->t.prompts.texts(), told);
    for (const char* name : {"frmComments", "frmAddDICpH", "frmBottleOpt", "frmInitials"})
        if (!steps.filter(QLatin1String(name)).isEmpty())
            QVERIFY2(!demo.dialog(QLatin1String(name))->isVisible(), name);
}

// A held value stays on screen in a panel of its own while other messages come and go in
// panel 1, and it is still the one pasted afterwards.
void TestMouseEditing::heldValueOutlastsMessages_data()
{
    QTest::addColumn<QStringList>("steps");  // each puts its own text into panel 1
    QTest::newRow("F2") << QStringList{"answer Yes", "key F2"};
    QTest::newRow("Save Form Only") << QStringList{"menu mnuSaveOnlyForm"};
}

void TestMouseEditing::heldValueOutlastsMessages()
{
    QFETCH(QStringList, steps);
    const QString held = "Holding 103 from Flask, bottle 5 - click a Flask cell to paste";
    Demo demo(24);
    demo.step(QStringLiteral("dclick 5 5"));
    QCOMPARE(demo.panel(kHeldValuePanel), held);
    const QString flask7 = demo.g().text(7, ColFlask);
    QVERIFY(!flask7.isEmpty());
    demo.run(steps);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(demo.panel(kHeldValuePanel), held);
    QVERIFY2(demo.s().status() != held, qPrintable(demo.s().status()));  // the save's own word

    demo.step(QStringLiteral("click 7 5"));  // the swap the crew now sees coming
    QCOMPARE(demo.g().text(7, ColFlask), QStringLiteral("103"));
    QCOMPARE(demo.g().text(5, ColFlask), flask7);
    QCOMPARE(demo.panel(kHeldValuePanel), QString());
}

// Line 19 may be set back by a click to renumber a station, but the next station counts on
// from the highest number the saved one holds, by double-click and by the dialog.
void TestMouseEditing::dicNumbersFollowTheCruise_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("cells");  // "R,C=text" on station 002 afterwards
    QTest::addColumn<QString>("saved");      // line 19 of SKEV.cfg as the save wrote it

    const QStringList save = {"answer Yes", "key F2", "button Command1(1)"};
    QTest::newRow("counted on")
        << QStringList{"dclick 5 12"} + save + QStringList{"dclick 5 12"}
        << QStringList{"5,12=1002"} << "1001";
    QTest::newRow("set back, then double-clicks")
        << QStringList{"dclick 5 12", "dclick 7 12", "click 5 12"} + save
               + QStringList{"dclick 5 12", "dclick 7 12"}
        << QStringList{"5,12=1003", "7,12=1004"} << "1002";
    QTest::newRow("set back, then the dialog")
        << QStringList{"dclick 5 12", "dclick 7 12", "click 5 12"} + save
               + QStringList{"click 9 12", "right 9 12", "press frmAddDICpH Command1(0)"}
        << QStringList{"9,12=1003"} << "1002";
    QTest::newRow("a long label is no number to count on from")
        << QStringList{"click 9 12", "keys 9999999999999999", "dclick 5 12"} + save
               + QStringList{"dclick 5 12"}
        << QStringList{"5,12=1002"} << "1001";
}

void TestMouseEditing::dicNumbersFollowTheCruise()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, cells);
    QFETCH(QString, saved);
    Demo demo(24);
    demo.run(steps);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(demo.w->window->findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->text(),
             QStringLiteral("002"));
    const QList<QByteArray> cfg = demo.d.read(kConfigFile).split('\n');
    QCOMPARE(cfg.value(18).trimmed(), saved.toLatin1());
    for (const QString& cell : cells) {
        const QStringList rc = cell.section(QLatin1Char('='), 0, 0).split(QLatin1Char(','));
        QCOMPARE(demo.g().text(rc[0].toInt(), rc[1].toInt()), cell.section(QLatin1Char('='), 1));
    }
}

// A mixed sequence reaches the saved log exactly: the same file as before the sequence but
// for the cells it was meant to change.
void TestMouseEditing::savedLogAfterMixedSequence()
{
    Demo demo(12);
    QAction* save = demo.w->window->menuAction(QStringLiteral("mnuSaveOnlyForm"));
    save->trigger();
    const QList<QStringList> first = csvLines(demo.d.read(kSlog));
    QCOMPARE(first.size(), 27);
    QCOMPARE(first[2][ColFlask], QStringLiteral("101"));
    QCOMPARE(first[3][ColFlask], QStringLiteral("102"));
    demo.w->t.prompts.clear();

    demo.run({// the flasks of bottles 1 and 2 swapped, past a title and a Salt cell
              "dclick 1 5", "click 0 10", "click 2 7", "click 2 5",
              // a comment typed while the cursor went elsewhere
              "dclick 3 17", "type frmComments Text1 leaky", "click 3 5", "press frmComments OKButton",
              // DIC/pH numbers: by double-click, by the dialog, then after a rewind
              "dclick 4 12", "click 7 12", "right 7 12", "click 7 7", "press frmAddDICpH Command1(0)",
              "click 4 12", "dclick 9 12",
              // initials into the Prodo cell of the initials row, picked up and cancelled
              "dclick 25 11", "choose frmInitials Check1(0)", "press frmInitials Command1(0)",
              "dclick 25 11", "press frmInitials Command1(1)",
              // a bottle inserted at bottle 10
              "dclick 10 0", "choose frmBottleOpt Option1(11)", "answer Yes",
              "press frmBottleOpt Command1(0)"});
    if (QTest::currentTestFailed())
        return;
    const QString statusCell = demo.g().text(kInitialsRow, ColBtlComments);
    demo.w->t.prompts.answer(Answer::Yes);  // the saved log exists: overwrite it
    save->trigger();
    const QList<QStringList> second = csvLines(demo.d.read(kSlog));

    // Line r + 1 of the file is grid row r; fields 0-17 the main grid, 18-30 the partner's.
    QList<QStringList> wanted = first;
    auto set = [&](int row, int field, const QString& v) { wanted[row + 1][field] = v; };
    auto from = [&](int row, int field) { return first[row + 1][field]; };
    set(1, ColFlask, from(2, ColFlask));
    set(2, ColFlask, from(1, ColFlask));
    set(3, ColBtlComments, QStringLiteral("leaky"));
    set(4, ColDicPh, QStringLiteral("1001"));
    set(7, ColDicPh, QStringLiteral("1002"));
    set(7, ColBtlComments, QStringLiteral("DIC"));
    set(9, ColDicPh, QStringLiteral("1003"));
    set(9, ColBtlComments, QStringLiteral("DIC"));
    set(kInitialsRow, ColProdo, QStringLiteral("AKB"));
    set(kInitialsRow, ColBtlComments, statusCell);
    for (int k = 12; k >= 10; --k) {
        const int to = k + 1;
        for (int c : {ColNiskin, ColSample, ColSalt, ColNuts, ColChl})
            set(to, c, two(to));
        for (int c : {ColDepth, ColMrkT, ColMrkS, ColFlask, ColBtlComments})
            set(to, c, from(k, c));
        set(to, kSampleCols + 1, from(k, kSampleCols + 1));
    }
    set(13, kSampleCols, QStringLiteral("13"));  // the partner bottle moved down is numbered too
    QCOMPARE(second.size(), wanted.size());
    for (qsizetype i = 0; i < wanted.size(); ++i)
        QVERIFY2(second[i] == wanted[i], qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(second[i].join(','))));
}

QTEST_MAIN(TestMouseEditing)
#include "tst_mouseediting.moc"
