/*
 * Checks the DIC/pH dialog by driving its form functions as the events of the form would, and once
 * through the real window. Most tests build a Dic, which loads the dialog for bottle 4, then type
 * into boxes and press OK. The outcome shows in the grid cell, the bottle comment and the
 * last-used number, kept both in Holdcfg[19] and in LastDicNum. Boxes 0 to 3 are the last bottle
 * used, the number of samples, and the first and second bottle offered.
 */
#include "dialogs/DicPhDialogLogic.h"
#include "grid/SampleLogLayout.h"
#include "session/Session.h"
#include "support/SessionFixture.h"
#include "support/StationWindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QtTest>

using namespace skev;
using namespace skev::test;

namespace {

// Clicks the indicator of a check or option button: a short caption leaves its centre outside.
void clickBox(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// A grid with the cursor on the DIC/pH cell of bottle 4; the last bottle used was 57 and the
// configuration still says 40; the dialog just loaded.
struct Dic : TestSession {
    // Order matters: loading reads the last number and the configuration to fill the boxes, so
    // both are set before it. An empty last makes the load fall back on the 40 in the
    // configuration.
    Dic(const QString& last = QStringLiteral("57"))
    {
        LayOutSampleGrid(s.grid());
        s.Holdcfg.set(19, QStringLiteral("40"));
        s.LastDicNum = last;
        s.grid().setCurrent(4, ColDicPh);
        frmAddDICpH_Load(s);
        s.frmAddDICpH.showFor(4, ColDicPh);
    }
    FormControls& f() { return s.frmAddDICpH.controls; }
    // One visit to a box: click in, type, leave. The recompute happens on leaving and compares
    // with the texts at the click, so leaving out either end would hide it.
    void type(const QString& box, const QString& text)
    {
        frmAddDICpH_TextClick(s);
        f().setTextFromUser(box, text);
        frmAddDICpH_TextLostFocus(s);
    }
};

}  // namespace

class TestDicPhDialog : public QObject {
    Q_OBJECT
private slots:
    void loadOffersTheNextBottle_data();
    void loadOffersTheNextBottle();
    void ok_data();
    void ok();
    void changedBoxesRecompute();
    void badBottleTextIsNotACounter();
    void labelsFollowTheKind();
    void okOffTheBottlesChangesNothing();
    void offersSkipNumbersTheStationHolds();
    void widgetOpensFromStoreAndAppliesToGrid();
};

void TestDicPhDialog::loadOffersTheNextBottle_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("offered");
    // The offer is the last number plus one. LastDicNum wins over the 40 in the configuration as
    // long as it is not empty.
    QTest::newRow("last used") << "57" << "57" << "58";
    QTest::newRow("from configuration") << "" << "40" << "41";
    // One is added to the number as it stands, without rounding: 57.5 gives 58.5. In the next row
    // only the leading number of 57x counts, so 58 is offered, while box 0 still shows the text
    // unchanged.
    QTest::newRow("not a whole number") << "57.5" << "57.5" << "58.5";
    QTest::newRow("number then text") << "57x" << "57x" << "58";
}

void TestDicPhDialog::loadOffersTheNextBottle()
{
    QFETCH(QString, last);
    QFETCH(QString, shown);
    QFETCH(QString, offered);
    Dic d(last);
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 0)), shown);
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 1)), "1");
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 2)), offered);
    QCOMPARE(d.f().text(ctl::Caption), "Add DIC or pH Sample(s) to Sample Log");
    QVERIFY(d.f().isChecked(ctl::dicPh::DicOption));
}

void TestDicPhDialog::ok_data()
{
    QTest::addColumn<bool>("ph");
    QTest::addColumn<QString>("samples");
    QTest::addColumn<QString>("commentBefore");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("counter");
    // The sample kind is appended to the comment after a semicolon, and the one bottle used
    // becomes the new counter.
    QTest::newRow("DIC one") << false << "1" << "note" << "58" << "note;DIC" << "58";
    // Two samples share the cell as 58/59, and the counter takes the higher number, 59, so that
    // the next offer is 60.
    QTest::newRow("DIC two") << false << "2" << "" << "58/59" << "DICx2" << "59";
    QTest::newRow("pH one") << true << "1" << "" << "58" << "PH" << "58";
    QTest::newRow("pH two") << true << "2" << " a " << "58/59" << "a;PHx2" << "59";
    // Three samples are over the limit of two: the cell keeps its old text and the counter stays
    // at 57. The comment is still trimmed and gets its semicolon, but no kind after it.
    QTest::newRow("three") << false << "3" << " a " << "old" << "a;" << "57";
    QTest::newRow("three, no comment") << true << "3" << "" << "old" << "" << "57";
}

void TestDicPhDialog::ok()
{
    QFETCH(bool, ph);
    QFETCH(QString, samples);
    QFETCH(QString, commentBefore);
    QFETCH(QString, cell);
    QFETCH(QString, comment);
    QFETCH(QString, counter);
    Dic d;
    // Dic leaves 40 here. With 57, equal to LastDicNum, one expected counter serves both places in
    // the rows where OK hands out no number.
    d.s.Holdcfg.set(19, "57");
    d.s.grid().setText(4, ColDicPh, "old");
    d.s.grid().setText(4, ColBtlComments, commentBefore);
    d.f().selectOption(ctl::dicPh::KindOptions, ph ? 1 : 0, 2);
    d.type(indexed(ctl::dicPh::Boxes, 1), samples);
    // The limit message comes on leaving the box, before OK is pressed.
    QCOMPARE(d.prompts.texts(),
             samples == "3" ? QStringList{"Only 2 or less check samples per station are allowed right now..."}
                            : QStringList());
    // Set to true first, so the last check shows that OK itself marks the log as unsaved.
    d.s.LogSaved = true;
    frmAddDICpH_OK(d.s);
    QCOMPARE(d.s.grid().text(4, ColDicPh), cell);
    QCOMPARE(d.s.grid().text(4, ColBtlComments), comment);
    QCOMPARE(d.s.Holdcfg[19], counter);
    QCOMPARE(d.s.LastDicNum, counter);
    QCOMPARE(d.s.grid().row(), 4);
    QCOMPARE(d.s.grid().col(), int(ColBtlComments));
    QVERIFY(!d.s.frmAddDICpH.visible);
    QVERIFY(!d.f().isVisible(ctl::FormShown));
    QVERIFY(!d.s.LogSaved);
}

void TestDicPhDialog::changedBoxesRecompute()
{
    Dic d;
    d.type(indexed(ctl::dicPh::Boxes, 0), "70");
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 2)), "71");
    // Nothing changed since the click: the bottle number the crew typed stays.
    d.type(indexed(ctl::dicPh::Boxes, 2), "90");
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 2)), "90");
    // A changed sample count recomputes both bottles from the last one used: 70 gives 71 and 72,
    // and the typed 90 is replaced.
    d.type(indexed(ctl::dicPh::Boxes, 1), "2");
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 2)), "71");
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 3)), "72");
    // Text that is no number gets the same message as a count over two, and the second bottle
    // keeps its 72.
    d.type(indexed(ctl::dicPh::Boxes, 1), "abc");
    QCOMPARE(d.prompts.texts(),
             QStringList{"Only 2 or less check samples per station are allowed right now..."});
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 3)), "72");
}

void TestDicPhDialog::badBottleTextIsNotACounter()
{
    Dic d;
    // The comma is stored as a semicolon, and the rest of the text goes into the cell as typed.
    // Since 5,8x is not a bottle number, the counter stays at the configured 40.
    d.f().setTextFromUser(indexed(ctl::dicPh::Boxes, 2), "5,8x");
    frmAddDICpH_OK(d.s);
    QCOMPARE(d.s.grid().text(4, ColDicPh), "5;8x");
    QCOMPARE(d.s.Holdcfg[19], "40");
}

void TestDicPhDialog::labelsFollowTheKind()
{
    Dic d;
    QCOMPARE(d.f().text(ctl::dicPh::FirstBottleLabel), "1st DIC Bottle #: ");
    // Only the two bottle labels name the kind; the other two read the same for pH.
    frmAddDICpH_OptionClick(d.s, 1);
    QCOMPARE(d.f().text(ctl::dicPh::LastBottleLabel), "Last Bottle # Filled: ");
    QCOMPARE(d.f().text(ctl::dicPh::SampleCountLabel), "Number of Samples: ");
    QCOMPARE(d.f().text(ctl::dicPh::FirstBottleLabel), "1st pH Bottle #: ");
    QCOMPARE(d.f().text(ctl::dicPh::SecondBottleLabel), "2nd pH Bottle #: ");
    frmAddDICpH_OptionClick(d.s, 0);
    QCOMPARE(d.f().text(ctl::dicPh::SecondBottleLabel), "2nd DIC Bottle #: ");
}

void TestDicPhDialog::okOffTheBottlesChangesNothing()
{
    Dic d;
    // Row 0 carries the column headings, not a bottle. OK must leave the heading and the counter
    // alone, and the dialog stays open until Cancel.
    d.s.frmAddDICpH.showFor(0, ColDicPh);
    d.s.grid().setText(0, ColDicPh, "DIC/pH");
    frmAddDICpH_OK(d.s);
    QCOMPARE(d.s.grid().text(0, ColDicPh), "DIC/pH");
    QCOMPARE(d.s.Holdcfg[19], "40");
    QVERIFY(d.s.frmAddDICpH.visible);
    frmAddDICpH_Cancel(d.s);
    QVERIFY(!d.s.frmAddDICpH.visible);
}

void TestDicPhDialog::offersSkipNumbersTheStationHolds()
{
    // Bottles 5 and 6 hold 58 and 59/60: after 57 the dialog offers 61, then 62.
    Dic d;
    d.s.grid().setText(5, ColDicPh, "58");
    d.s.grid().setText(6, ColDicPh, "59/60");
    d.s.grid().setText(7, ColDicPh, "note");
    // Loaded a second time because the offers are worked out from the cells filled since Dic was
    // built. 58 is taken, the pair 59/60 takes two more, and the word in bottle 7 takes none,
    // which leaves 61.
    frmAddDICpH_Load(d.s);
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 2)), "61");
    d.type(indexed(ctl::dicPh::Boxes, 1), "2");
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 2)), "61");
    QCOMPARE(d.f().text(indexed(ctl::dicPh::Boxes, 3)), "62");
}

void TestDicPhDialog::widgetOpensFromStoreAndAppliesToGrid()
{
    TempDrives drives;
    writeSmallCruise(drives);
    StationWindow w;
    QVERIFY(!w.s().frmAddDICpH.visible);
    SampleLog& g = w.s().grid();
    w.s().LastDicNum = "57";
    g.setCurrent(5, ColDicPh);
    g.setText(5, ColBtlComments, QString());
    // Nothing calls the load function here: showing the form in the session has to open the window
    // and fill its boxes, 57 giving 58.
    w.s().frmAddDICpH.showFor(5, ColDicPh);
    auto* dialog = w.window->findChild<QDialog*>("frmAddDICpH");
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), "Add DIC or pH Sample(s) to Sample Log");
    QCOMPARE(dialog->findChild<QLineEdit*>("Text1(2)")->text(), "58");
    clickBox(dialog->findChild<QAbstractButton*>("optDICpH(1)"));
    QTest::mouseClick(dialog->findChild<QAbstractButton*>("Command1(0)"), Qt::LeftButton);
    QCOMPARE(g.text(5, ColDicPh), "58");
    QCOMPARE(g.text(5, ColBtlComments), "PH");
    QCOMPARE(w.s().Holdcfg[19], "58");
    QVERIFY(!dialog->isVisible());

    // Shown again, it offers the bottle after the one just used.
    w.s().frmAddDICpH.showFor(6, ColDicPh);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QLineEdit*>("Text1(2)")->text(), "59");
    // Escape must also clear the visible flag in the session, not just close the window; otherwise
    // the two would disagree about the dialog being open.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!w.s().frmAddDICpH.visible);
}

QTEST_MAIN(TestDicPhDialog)
#include "tst_dicphdialog.moc"
