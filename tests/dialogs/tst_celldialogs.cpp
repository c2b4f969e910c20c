/*
 * Checks the small dialogs opened from single grid cells: the comment editor, the sample drawers'
 * initials and the choice of the first flask. The logic tests put text or checks into the stored
 * form, open it for a cell with showFor and call OK or Cancel directly. OK writes to the cell the
 * form was opened for, wherever the cursor has gone since, and refuses a cell of the wrong kind by
 * leaving the form open. The widget tests then drive the same forms by mouse and keyboard in a
 * full station window, and the last one looks for clashes between control names.
 */
#include "dialogs/CommentsLogic.h"
#include "dialogs/InitialsLogic.h"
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

// A session with the grid laid out but no cast filled in, so a cell that should stay unwritten,
// such as the comment of row 8, reads as empty.
struct Grid : TestSession {
    Grid() { LayOutSampleGrid(s.grid()); }
    // The initials dialog captioned as start-up leaves it: six sets of initials, boxes from 20
    // on captioned too so a check there would show.
    void initials()
    {
        FormControls& f = s.frmInitials.controls;
        const QStringList names = {"AB", "CD", "EF", "GH", "IJ", "KL"};
        // Boxes 0 to 5 get real initials and the others a text with their own number, such as
        // "Z19", so the cell shows exactly which boxes were read.
        for (int i = 0; i < 34; ++i)
            f.setText(indexed(ctl::initials::DrawerChecks, i), i < names.size() ? names[i] : QStringLiteral("Z%1").arg(i));
    }
    // Goes through the call for user input, as a click would, and not through a plain set from
    // code.
    void check(int box) { s.frmInitials.controls.setCheckedFromUser(indexed(ctl::initials::DrawerChecks, box), true); }
};

}  // namespace

class TestCellDialogs : public QObject {
    Q_OBJECT
private slots:
    void commentOk_data();
    void commentOk();
    void commentCancelAndOffTheBottles();
    void initialsOk_data();
    void initialsOk();
    void initialsCancelKeepsChecks();
    void initialsOnlyIntoTheInitialsRow();
    void commentWidget();
    void initialsWidget();
    void firstFlaskWidget();
    void dialogsKeepToTheirOwnControls();
};

void TestCellDialogs::commentOk_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Each comma becomes a semicolon and nothing else changes: the space after the first comma
    // stays, and no space is added after the second.
    QTest::newRow("commas") << "leaky, retripped,ok;" << "leaky; retripped;ok;";
    QTest::newRow("plain") << "PRODO;" << "PRODO;";
    QTest::newRow("emptied") << "" << "";
}

void TestCellDialogs::commentOk()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Grid g;
    g.s.grid().setCurrent(7, ColBtlComments);
    g.s.grid().setText(7, ColBtlComments, "old");
    g.s.frmComments.controls.setTextFromUser(ctl::comments::CommentBox, typed);
    g.s.frmComments.showFor(7, ColBtlComments);
    // Set so that the last check can see OK mark the log as unsaved.
    g.s.LogSaved = true;
    frmComments_OK(g.s);
    QCOMPARE(g.s.grid().text(7, ColBtlComments), stored);
    QVERIFY(!g.s.frmComments.visible);
    QVERIFY(!g.s.frmComments.controls.isVisible(ctl::FormShown));
    QVERIFY(!g.s.LogSaved);
}

void TestCellDialogs::commentCancelAndOffTheBottles()
{
    Grid g;
    g.s.grid().setCurrent(7, ColBtlComments);
    g.s.grid().setText(7, ColBtlComments, "old");
    g.s.frmComments.controls.setText(ctl::comments::CommentBox, "new");
    g.s.frmComments.showFor(7, ColBtlComments);
    frmComments_Cancel(g.s);
    QCOMPARE(g.s.grid().text(7, ColBtlComments), "old");
    QVERIFY(!g.s.frmComments.visible);

    // The cursor went to the status cell while the editor was open: the comment of the bottle
    // it was opened for takes the text, the status stays.
    g.s.frmComments.showFor(7, ColBtlComments);
    g.s.grid().setCurrent(kInitialsRow, ColBtlComments);
    // The comment column of the initials row holds a status text, which a bottle's comment must
    // not overwrite.
    g.s.grid().setText(kInitialsRow, ColBtlComments, "status");
    // The box still holds "new": Cancel closed the editor without clearing it, so this OK has
    // something to write.
    frmComments_OK(g.s);
    QCOMPARE(g.s.grid().text(kInitialsRow, ColBtlComments), "status");
    QCOMPARE(g.s.grid().text(7, ColBtlComments), "new");
    QVERIFY(!g.s.frmComments.visible);

    // Shown for no bottle, OK writes nowhere and the editor stays open.
    g.s.frmComments.show();
    // The plain show() names no cell, so neither bottle 7 from before nor the cursor's row may be
    // taken as the target.
    g.s.grid().setCurrent(8, ColBtlComments);
    frmComments_OK(g.s);
    QCOMPARE(g.s.grid().text(8, ColBtlComments), QString());
    QVERIFY(g.s.frmComments.visible);
}

void TestCellDialogs::initialsOk_data()
{
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("cell");
    // Initials are joined with ";" in box order: box 2 is "EF" and box 5 is "KL".
    QTest::newRow("boxes 2 and 5") << QList<int>{2, 5} << "EF;KL";
    QTest::newRow("one") << QList<int>{0} << "AB";
    // With nothing checked OK still writes, so the "old" in the cell is cleared.
    QTest::newRow("none") << QList<int>{} << "";
    // Only boxes 0 to 19 count. Box 19 gives "Z19", while 20 and 33 are checked and leave no trace
    // in the cell.
    QTest::newRow("boxes from 20 not read") << QList<int>{1, 19, 20, 33} << "CD;Z19";
}

void TestCellDialogs::initialsOk()
{
    QFETCH(QList<int>, checked);
    QFETCH(QString, cell);
    Grid g;
    g.initials();
    for (int box : checked)
        g.check(box);
    g.s.grid().setCurrent(kInitialsRow, ColSalt);
    g.s.grid().setText(kInitialsRow, ColSalt, "old");
    g.s.frmInitials.showFor(kInitialsRow, ColSalt);
    frmInitials_OK(g.s);
    QCOMPARE(g.s.grid().text(kInitialsRow, ColSalt), cell);
    QCOMPARE(g.s.grid().toolTip(), cell);
    // OK clears the boxes it reads, so the next cell starts with none checked. The loop ends at 20
    // for the same reason as the reading does.
    for (int i = 0; i < 20; ++i)
        QVERIFY(!g.s.frmInitials.controls.isChecked(indexed(ctl::initials::DrawerChecks, i)));
    QVERIFY(!g.s.frmInitials.visible);
}

void TestCellDialogs::initialsCancelKeepsChecks()
{
    Grid g;
    g.initials();
    g.check(3);
    g.s.grid().setCurrent(kInitialsRow, ColO2T);
    g.s.frmInitials.showFor(kInitialsRow, ColO2T);
    frmInitials_Cancel(g.s);
    QCOMPARE(g.s.grid().text(kInitialsRow, ColO2T), QString());
    // Unlike OK, Cancel leaves the checks in place.
    QVERIFY(g.s.frmInitials.controls.isChecked(indexed(ctl::initials::DrawerChecks, 3)));
    QVERIFY(!g.s.frmInitials.visible);
}

void TestCellDialogs::initialsOnlyIntoTheInitialsRow()
{
    Grid g;
    g.initials();
    g.check(0);
    g.s.grid().setCurrent(3, ColSalt);
    g.s.grid().setText(3, ColSalt, "12");
    g.s.frmInitials.showFor(3, ColSalt);
    // Row 3 is a bottle, so its salt number must not be replaced by initials. The refused OK keeps
    // both the check and the dialog.
    frmInitials_OK(g.s);
    QCOMPARE(g.s.grid().text(3, ColSalt), "12");
    QVERIFY(g.s.frmInitials.controls.isChecked(indexed(ctl::initials::DrawerChecks, 0)));
    QVERIFY(g.s.frmInitials.visible);

    // Opened for an initials cell, OK writes there even with the cursor on a bottle since.
    g.s.frmInitials.showFor(kInitialsRow, ColSalt);
    frmInitials_OK(g.s);
    QCOMPARE(g.s.grid().text(3, ColSalt), "12");
    QCOMPARE(g.s.grid().text(kInitialsRow, ColSalt), "AB");
    QVERIFY(!g.s.frmInitials.visible);
}

void TestCellDialogs::commentWidget()
{
    TempDrives drives;
    writeSmallCruise(drives);
    StationWindow w;
    QVERIFY(!w.s().frmComments.visible);
    SampleLog& g = w.s().grid();
    g.setCurrent(2, ColBtlComments);
    // Set before the dialog is first shown, so the edit field has to pick up a text that was
    // already stored.
    w.s().frmComments.controls.setText(ctl::comments::CommentBox, "PRODO;");
    w.s().frmComments.showFor(2, ColBtlComments);
    auto* dialog = w.window->findChild<QDialog*>("frmComments");
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), "Comment Editor");
    auto* edit = dialog->findChild<QLineEdit*>("Text1");
    QCOMPARE(edit->text(), "PRODO;");
    edit->setFocus();
    // Moves to the end without selecting, so the typed text is added after "PRODO;" and does not
    // replace it.
    edit->end(false);
    QTest::keyClicks(edit, "leaky, ok");
    QTest::mouseClick(dialog->findChild<QAbstractButton*>("OKButton"), Qt::LeftButton);
    QCOMPARE(g.text(2, ColBtlComments), "PRODO;leaky; ok");
    QVERIFY(!dialog->isVisible());
    QVERIFY(!w.s().frmComments.visible);
}

void TestCellDialogs::initialsWidget()
{
    TempDrives drives;
    writeSmallCruise(drives);  // initials AB, CD, EF
    StationWindow w;
    SampleLog& g = w.s().grid();
    g.setCurrent(kInitialsRow, ColO2T);
    w.s().frmInitials.showFor(kInitialsRow, ColO2T);
    auto* dialog = w.window->findChild<QDialog*>("frmInitials");
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), "Sample Drawer Initials");
    auto* cd = dialog->findChild<QAbstractButton*>("Check1(1)");
    QCOMPARE(cd->text(), "CD");
    // The cruise has three sets of initials, so box 3 has no caption and is hidden. The dialog was
    // checked as visible above, so this cannot pass merely because its parent is hidden.
    QVERIFY(!dialog->findChild<QAbstractButton*>("Check1(3)")->isVisible());
    clickBox(cd);
    clickBox(dialog->findChild<QAbstractButton*>("Check1(2)"));
    QTest::mouseClick(dialog->findChild<QAbstractButton*>("Command1(0)"), Qt::LeftButton);
    QCOMPARE(g.text(kInitialsRow, ColO2T), "CD;EF");
    // OK clears the check in the stored form, and the widget has to follow.
    QVERIFY(!cd->isChecked());
    QVERIFY(!dialog->isVisible());
}

void TestCellDialogs::firstFlaskWidget()
{
    TempDrives drives;
    writeSmallCruise(drives);
    StationWindow w;
    Session& s = w.s();
    SampleLog& g = s.grid();
    for (int r = 1; r <= 24; ++r) {
        s.FlaskList.set(r, QStringLiteral("F%1").arg(r));
        // Three bottles with sample numbers; the rows below are left blank so that any flask
        // handed out too far would show.
        g.setText(r, ColSample, r <= 3 ? QString::number(r) : QString());
    }
    s.NBottles = 3;
    // Opened as the flask assignment opens it: captions, the flag, then the caption.
    FormControls& f = s.frmChangeCols.controls;
    for (int i = 0; i < 24; ++i)
        f.setText(indexed(ctl::changeCols::FlaskOptions, i), s.FlaskList[i + 1]);
    s.frmChangeCols.visible = true;
    f.setText(ctl::Caption, "Select first flask");
    auto* dialog = w.window->findChild<QDialog*>("frmChangeCols");
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), "Select first flask");
    auto* second = dialog->findChild<QAbstractButton*>("Option1(1)");
    QCOMPARE(second->text(), "F2");
    clickBox(second);
    s.LogSaved = true;
    QTest::mouseClick(dialog->findChild<QAbstractButton*>("Command1(0)"), Qt::LeftButton);
    // The chosen flask goes to bottle 1 and the list runs on from there: bottle 3 gets "F4", and
    // row 4 is past the last bottle.
    QCOMPARE(g.text(1, ColFlask), "F2");
    QCOMPARE(g.text(3, ColFlask), "F4");
    QCOMPARE(g.text(4, ColFlask), QString());
    QVERIFY(!s.LogSaved);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!s.frmChangeCols.visible);
}

// The dialogs are children of the main window and reuse its control names ("Command1(0)",
// "Text1(2)"): the main window's controls must still be its own.
void TestCellDialogs::dialogsKeepToTheirOwnControls()
{
    TempDrives drives;
    writeSmallCruise(drives);
    StationWindow w;
    Session& s = w.s();
    // Every dialog has to be built before the names are searched, or a clash with one not yet
    // shown would go unnoticed.
    const QList<std::pair<const char*, Form*>> forms = {
        {"frmBottleOpt", &s.frmBottleOpt}, {"frmAddDICpH", &s.frmAddDICpH},
        {"frmComments", &s.frmComments},   {"frmInitials", &s.frmInitials},
        {"frmChangeCols", &s.frmChangeCols}};
    QList<QWidget*> dialogs;
    for (const auto& [name, form] : forms) {
        form->showFor(3, ColSample);  // each is built when it is first shown
        form->hide();
        auto* dialog = w.window->findChild<QDialog*>(name);
        dialogs << dialog;
        QVERIFY2(dialog, name);
        QCOMPARE(dialog->parentWidget(), w.window.get());
        QVERIFY(!dialog->isVisible());
    }
    // findChild searches the dialogs too, as they are children of the window. A main window name
    // that is found inside a dialog has that dialog as its window(), and that is what fails here.
    // Names without a widget are passed over.
    for (const QString& name : w.s().header().names())
        if (QWidget* found = w.window->findChild<QWidget*>(name))
            QVERIFY2(!dialogs.contains(found->window()), qPrintable(name));
}

// Supplies main(). The class is declared in a .cpp file, so the generated moc file has to be
// included after it.
QTEST_MAIN(TestCellDialogs)
#include "tst_celldialogs.moc"
