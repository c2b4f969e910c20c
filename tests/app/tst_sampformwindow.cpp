/*
 * Checks the main window through real Qt widgets: header box labels, menu items, the started
 * station, closing, column and box widths, and the printed picture. Each test builds its own
 * session and window, so no state passes from one to another. The first tests only construct the
 * window over a TestSession, or start it by hand with FormLoad, show and FormLoadShown; the later
 * ones take a StationWindow over a copy of the demo cruise. Changes go in through the session's
 * grid and header or as simulated input, and are read back from the widgets, the session or the
 * drives. Where a cell or box is changed through the session, processEvents must run before sizes
 * or pixels are measured.
 */
#include "app/FormLoad.h"
#include "app/SampFormDesign.h"
#include "app/SampFormWindow.h"
#include "grid/ColumnFit.h"
#include "grid/SampleLogView.h"
#include "support/StationWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QImage>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

using namespace skev;
using namespace skev::test;

// Qt Test pairs a slot with the one of the same name ending in _data, and runs the body once for
// each row that one adds. The others run once.
class TestSampFormWindow : public QObject {
    Q_OBJECT
private slots:
    void headerBoxesAreLabelledAndNamed_data();
    void headerBoxesAreLabelledAndNamed();
    void menusAsDesigned_data();
    void menusAsDesigned();
    void everyBoxButtonAndItemIsDeclared();
    void showsTheStartedStation();
    void menuCheckMarksStayWithTheProgram();
    void closeAsksAsExitDoes_data();
    void closeAsksAsExitDoes();
    void columnsFitTheirText();
    void printoutLeavesOutCursorAndCurrentCell();
    void printoutShowsWhatTheWindowShows();
    void printoutHoldsTheWholeGrid();
    void headerBoxesShowTheirWholeText();
};

namespace {
// The saved log of station 001. The demo cruise starts without it, so its presence after a close
// shows that the save really ran.
const QString kSlog001 = QStringLiteral("Q:\\2611\\LOGS\\2611001SLog.csv");
}

// Text1 skips from index 7 to 9: there is no Text1(8), which everyBoxButtonAndItemIsDeclared
// confirms from the session's side.
void TestSampFormWindow::headerBoxesAreLabelledAndNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    const QList<QPair<const char*, const char*>> boxes = {
        {"Text1(0)", "Proc#"},   {"Text1(1)", "Expedition"}, {"Text1(2)", "Vessel"},
        {"Text1(3)", "Leg"},     {"Text1(4)", "Date"},       {"Text1(5)", "Time"},
        {"Text1(6)", "Lat"},     {"Text1(7)", "Lon"},        {"Text1(9)", "Event#"},
        {"Combo1(0)", "Line"},   {"Combo1(1)", "Sta"},       {"Combo1(2)", "CastType"},
        {"Combo1(3)", "Type"},   {"Combo1(4)", "O2 Case"},   {"Combo1(5)", "Salt Case"},
        {"Combo1(6)", "Nut Rack"}};
    for (const auto& [name, label] : boxes)
        QTest::newRow(name) << QString(name) << QString(label);
}

// Two separate links are checked: the accessible name that a screen reader speaks, and a visible
// label whose buddy is the box.
void TestSampFormWindow::headerBoxesAreLabelledAndNamed()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    TestSession t;
    SetSampFormDesign(t.s);
    SampFormWindow w(t.s);
    QWidget* box = w.findChild<QWidget*>(name);
    QVERIFY(box);
    QCOMPARE(box->accessibleName(), label);
    bool hasBuddy = false;
    // Text and buddy must match on the same label; the right caption attached to another box does
    // not count.
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->buddy() == box && l->text() == label)
            hasBuddy = true;
    QVERIFY(hasBuddy);
}

// The names are gathered from the finished window instead of a fixed list, so a control added
// later is covered too and fails here until the session's header declares it.
void TestSampFormWindow::everyBoxButtonAndItemIsDeclared()
{
    TestSession t;
    SampFormWindow w(t.s);
    QStringList named;
    // The dialogs are children of the main window too, but windows of their own.
    const auto onMainWindow = [&w](QObject* o) {
        auto* widget = qobject_cast<QWidget*>(o);
        return widget && widget->window() == &w;
    };
    // Only boxes and buttons are gathered; plain labels and containers need no declaration for
    // this test.
    for (QWidget* c : w.findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractButton*>(c))
            && onMainWindow(c))
            named << c->objectName();
    // Goes one level down: the menu titles and their direct items. Items of a nested submenu would
    // not be reached.
    for (QAction* top : w.menuBar()->actions()) {
        named << top->objectName();
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                named << item->objectName();
    }
    // These two known names guard against an empty or half-filled list, with which the loop below
    // would pass without checking anything.
    QVERIFY(named.contains(ctl::ProcNumBox));
    QVERIFY(named.contains(ctl::SaveAllItem));
    // Unnamed objects such as separators are passed over, and so are Qt's own helper widgets,
    // whose names start with "qt_".
    for (const QString& name : std::as_const(named))
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            QVERIFY2(t.s.header().isDeclared(name), qPrintable(name));
    // The counter-check: isDeclared must also be able to answer no.
    QVERIFY(!t.s.header().isDeclared(QStringLiteral("Text1(8)")));
}

void TestSampFormWindow::menusAsDesigned_data()
{
    // The column names are looked up as strings by QFETCH and QTEST in menusAsDesigned, so a
    // renamed column must be renamed there as well.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checked");
    QTest::newRow("save") << "mnuSave" << "&Save+Print Everything" << "Ctrl+S" << true << false;
    QTest::newRow("form only") << "mnuSaveOnlyForm" << "Save Form (SLog) Only" << "" << true << false;
    QTest::newRow("csv") << "mnuCSV" << "Save CSVs Only" << "Ctrl+C" << true << false;
    QTest::newRow("highlights") << "mnuHighlights" << "Row Highlights" << "" << true << true;
    QTest::newRow("reload") << "mnuload" << "Rel&oad Sample Log" << "" << true << false;
    QTest::newRow("backup") << "mnuLoadBackup" << "Lo&ad CTDBackup Log" << "" << true << false;
    QTest::newRow("print") << "mnuPrint" << "&Print Portrait" << "Ctrl+P" << true << true;
    QTest::newRow("mono") << "mnuMono" << "Grayscale" << "Ctrl+G" << false << false;
    QTest::newRow("landscape") << "mnuLandscape" << "Print &Landscape" << "Ctrl+L" << true << false;
    QTest::newRow("exit") << "mnuExit" << "E&xit" << "Ctrl+X" << true << false;
    QTest::newRow("12 bottles") << "mnuBtl12" << "12Btl Sampling" << "F12" << true << false;
    QTest::newRow("pda") << "mnuPDA" << "Export PDA" << "" << false << false;
    QTest::newRow("regen") << "mnuRegen" << "Regen All sta.csvs" << "Ctrl+F5" << true << false;
    QTest::newRow("html") << "mnuhtml" << "Html" << "F1" << true << false;
    QTest::newRow("sta list") << "mnuDisplay" << "Display Sta List" << "" << true << false;
    QTest::newRow("halk") << "mnuHALKact" << "Enter HALK Sta Activities" << "" << false << false;
    QTest::newRow("create log") << "createlog" << "Create Log" << "" << true << false;
    QTest::newRow("chl form") << "mnuchlform" << "Chl Form" << "" << false << false;
}

void TestSampFormWindow::menusAsDesigned()
{
    QFETCH(QString, name);
    TestSession t;
    SetSampFormDesign(t.s);
    SampFormWindow w(t.s);
    QAction* a = w.menuAction(name);
    QVERIFY(a);
    // QTEST compares with the named column of the current row. The window is never shown: text,
    // shortcut, visibility and check mark are the action's own properties.
    QTEST(a->text(), "caption");
    // toString gives the portable spelling, "Ctrl+S" for example, whatever the platform, and an
    // empty string for an action without a shortcut.
    QTEST(a->shortcut().toString(), "shortcut");
    QTEST(a->isVisible(), "visible");
    QTEST(a->isChecked(), "checked");
}

void TestSampFormWindow::showsTheStartedStation()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    SetSampFormDesign(t.s);
    SampFormWindow w(t.s);
    // The order is that of a program start: load while the window is hidden, show it, then do the
    // part of loading that follows showing.
    QVERIFY(FormLoad(t.s));
    w.show();
    FormLoadShown(t.s);
    QCOMPARE(w.windowTitle(), QStringLiteral("VelaMOR 2611: Sta 80.0  51.0 Sample Log"));
    QCOMPARE(w.findChild<QLineEdit*>("Text1(0)")->text(), QStringLiteral("007"));
    QCOMPARE(w.findChild<QComboBox*>("Combo1(4)")->currentText(), QStringLiteral("1A"));
    QCOMPARE(w.findChild<QPushButton*>("Command1(1)")->text(), QStringLiteral("NEXT"));
    QCOMPARE(w.findChild<QLabel*>("StatusBar1.Panel(5)")->text(), QStringLiteral("v12.05.01"));
    QVERIFY(w.findChild<QStatusBar*>("StatusBar1"));

    SampleLogView* view = w.gridView();
    QCOMPARE(view->objectName(), QStringLiteral("SampleLog"));
    // The layout width 2400 is not in pixels; ColumnWidthPixels converts it for this view.
    // Equality holds here because no text in the column needs more room; columnsFitTheirText
    // covers the wider case.
    QCOMPARE(view->columnWidth(17), ColumnWidthPixels(*view, 2400));
    // With 26 rows the last index is 25, the initials row checked next.
    QCOMPARE(view->model()->rowCount(), 26);
    QCOMPARE(view->model()->index(25, 1).data().toString(), QStringLiteral("Init."));
    QCOMPARE(view->currentIndex(), view->model()->index(1, 6));
    // Screen readers see the title row as the grid's first row.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view);
    QVERIFY(grid && grid->tableInterface());
    QAccessibleInterface* title = grid->tableInterface()->cellAt(0, 0);
    QVERIFY(title);
    QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Nis"));

    // What the crew types in a header box reaches the session.
    auto* lat = w.findChild<QLineEdit*>("Text1(6)");
    // The whole text is compared afterwards, so the typed characters must end up as the box's only
    // content.
    lat->setFocus();
    QTest::keyClicks(lat, "33.5");
    QCOMPARE(t.s.header().text(ctl::LatBox), QStringLiteral("33.5"));
}

void TestSampFormWindow::menuCheckMarksStayWithTheProgram()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    SetSampFormDesign(t.s);
    SampFormWindow w(t.s);
    QVERIFY(FormLoad(t.s));
    w.show();
    FormLoadShown(t.s);
    // Qt flips a checkable action by itself when it is triggered. If the program's handler flipped
    // it as well, the two would cancel out, so both the action and the session's header are
    // checked after one trigger.
    QAction* highlights = w.menuAction("mnuHighlights");
    highlights->trigger();
    QVERIFY(!highlights->isChecked());
    QVERIFY(!t.s.header().isChecked(ctl::HighlightsItem));
    QCOMPARE(t.s.grid().colour(2, 0), 0xFFFFFFu);
    highlights->trigger();
    QVERIFY(highlights->isChecked());
}

void TestSampFormWindow::closeAsksAsExitDoes_data()
{
    // The answers are queued in the order of the questions: first the one about quitting, then the
    // one about saving. With {yes, cancel} the Yes gets past the first question and the Cancel
    // stops at the second, so the window stays open and nothing is saved.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
    QTest::newRow("No to Quit") << QList<int>{no} << false << false;
    QTest::newRow("save cancelled") << QList<int>{yes, cancel} << false << false;
    QTest::newRow("saved") << QList<int>{yes, yes} << true << true;
    QTest::newRow("No to saving") << QList<int>{yes, no} << true << false;
}

// The title bar's close (and Alt+F4) takes the road of File, Exit: the crew is asked, and the
// window stays open unless they said Yes and the save completed or was declined.
void TestSampFormWindow::closeAsksAsExitDoes()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    TempDrives d;
    d.copyDemo();
    StationWindow w;
    w.s().grid().setText(2, 5, QStringLiteral("177"));  // an edit not saved yet
    for (int a : answers)
        w.t.prompts.answer(Answer(a));
    // QWidget::close returns false when the close event is refused, which is how a No or a Cancel
    // shows here.
    QCOMPARE(w.window->close(), closes);
    QCOMPARE(w.t.prompts.asked().first().text, QStringLiteral("Quit? Y/N"));
    QCOMPARE(w.t.prompts.asked().first().title, QStringLiteral("Exit Program?"));
    QCOMPARE(w.window->isVisible(), !closes);
    QCOMPARE(d.exists(kSlog001), saved);
    // A leftover answer would mean that an expected question was never asked.
    QCOMPARE(w.t.prompts.pendingAnswers(), 0);
}

// Each column is at least its width of the layout in this face, and wide enough for its
// widest text, titles included ("Sample", "Phyto", MrkS "34.310").
void TestSampFormWindow::columnsFitTheirText()
{
    TempDrives d;
    d.copyDemo();
    StationWindow w;
    SampleLogView* view = w.window->gridView();
    // Column 17 gets a text wider than its layout width, so the test also covers a column that has
    // to grow.
    w.s().grid().setText(3, 17, QStringLiteral("a much longer comment than the column was laid out for"));
    QCoreApplication::processEvents();  // the view fits its columns once the cells are written
    // QTableView makes sizeHintForColumn protected, while it is public in QAbstractItemView, hence
    // the call through a base class reference.
    const QAbstractItemView& cells = *view;
    for (int c = 0; c < 18; ++c) {
        QVERIFY2(view->columnWidth(c) >= ColumnWidthPixels(*view, w.s().grid().colWidth(c)),
                 qPrintable(QString::number(c)));
        QVERIFY2(view->columnWidth(c) >= cells.sizeHintForColumn(c), qPrintable(QString::number(c)));
    }
    // Strictly wider, because the cell needs some margin around the text.
    QVERIFY(view->columnWidth(4) > view->fontMetrics().horizontalAdvance(QStringLiteral("34.310")));
}

// The printout is the log, not the crew's work on it: no current-cell highlight, no text cursor
// or selection in a box; the window is as it was afterwards.
void TestSampFormWindow::printoutLeavesOutCursorAndCurrentCell()
{
    TempDrives d;
    d.copyDemo();
    StationWindow w;
    SampleLogView* view = w.window->gridView();
    // Only an active window gives its box real keyboard focus, and hasFocus is checked at the end.
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    const QModelIndex current = view->model()->index(1, 6);
    QCOMPARE(view->currentIndex(), current);
    auto* box = w.window->findChild<QLineEdit*>(QStringLiteral("Text1(1)"));
    box->setFocus();
    box->setSelection(0, 3);

    const QImage image = w.window->printImage();
    const QColor highlight = view->palette().color(QPalette::Highlight);
    // The cell is drawn in by 3 pixels on every side, so that its borders are not counted.
    const QRect cell = view->visualRect(current).adjusted(3, 3, -3, -3);
    // The image pictures the whole window, so the cell's position must be in window coordinates,
    // not those of the viewport.
    const QPoint topLeft = view->viewport()->mapTo(w.window.get(), cell.topLeft());
    // Widget coordinates are logical, image pixels are physical. At a ratio of 2 the point (100,
    // 50) is read at pixel (200, 100).
    const qreal ratio = image.devicePixelRatio();
    int highlighted = 0;
    for (int x = 0; x < cell.width(); ++x)
        for (int y = 0; y < cell.height(); ++y)
            if (image.pixelColor(int((topLeft.x() + x) * ratio), int((topLeft.y() + y) * ratio)) == highlight)
                ++highlighted;
    QCOMPARE(highlighted, 0);

    // From here on the window itself is checked: current cell, focus, editability and selection
    // must have survived the printing, and no question may have been asked.
    QCOMPARE(view->currentIndex(), current);
    QVERIFY(box->hasFocus());
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->selectedText(), box->text().left(3));
    QCOMPARE(w.t.prompts.asked().size(), 0);
}

// The printout paints its cells its own, leaner way: with nothing for it to leave out (no
// current cell, no focus), it is the window's picture pixel for pixel, coloured cells, titles,
// header boxes and status bar included.
void TestSampFormWindow::printoutShowsWhatTheWindowShows()
{
    TempDrives d;
    d.copyDemo();
    StationWindow w;
    SampleLogView* view = w.window->gridView();
    // A long-text column and a coloured cell, so that the comparison covers more than plain cells.
    w.s().grid().setText(3, ColBtlComments, QStringLiteral("cracked; leaky"));
    w.s().grid().setColour(4, ColSalt, 0x80C0FF);
    QCoreApplication::processEvents();
    // The window's own picture would show the current cell, which the printout leaves out, so it
    // has to go before the two can be equal.
    view->selectionModel()->clear();
    view->setCurrentIndex(QModelIndex());
    // A read-only box paints no blinking cursor, and position 0 shows its text from the start.
    // Otherwise the result could depend on the moment of the grab.
    for (QLineEdit* e : w.window->findChildren<QLineEdit*>()) {
        e->setCursorPosition(0);
        e->setReadOnly(true);
    }
    // QImage's comparison also takes the format into account, so both pictures are brought to the
    // same one first.
    const QImage printed = w.window->printImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(printed.size(), shown.size());
    QVERIFY(printed == shown);
}

// A comment longer than the window is wide: the printout holds every column whole, the last
// one's text to its end, and the status bar below the grid.
void TestSampFormWindow::printoutHoldsTheWholeGrid()
{
    TempDrives d;
    d.copyDemo();
    StationWindow w;
    SampleLogView* view = w.window->gridView();
    // The eight W at the end are wide, dark letters that serve as a marker: finding their ink
    // proves that the text was not cut off.
    const QString comment = QStringLiteral("flask 603 cracked on the rack; ") + QString(150, 'x')
                            + QStringLiteral("WWWWWWWW");
    w.s().grid().setText(1, ColBtlComments, comment);
    QCoreApplication::processEvents();
    // The precondition: the grid must be wider than its view, or the test would not show that the
    // printout reaches past the visible part.
    QVERIFY(view->wholeSize().width() > view->width());

    const QImage image = w.window->printImage();
    const qreal ratio = image.devicePixelRatio();
    const QPoint grid = view->mapTo(w.window.get(), QPoint(view->frameWidth(), view->frameWidth()));
    // The section position counts from the start of the header, so this is the right edge of the
    // comments column even where it lies outside the window.
    const int right = grid.x() + view->horizontalHeader()->sectionPosition(ColBtlComments)
                      + view->horizontalHeader()->sectionSize(ColBtlComments);
    QVERIFY(image.width() / ratio >= right);
    // The comment's last letters lie at the right end of its cell.
    const int top = grid.y() + view->rowViewportPosition(1) - view->verticalScrollBar()->value();
    const int tail = view->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW"));
    int ink = 0;
    // Scans the strip as wide as the marker, plus 6 pixels for the cell's margin, over the height
    // of row 1. A gray value below 100, on a scale from 0 for black to 255 for white, counts as
    // ink.
    for (int x = right - tail - 6; x < right; ++x)
        for (int y = top; y < top + view->rowHeight(1); ++y)
            if (qGray(image.pixel(int(x * ratio), int(y * ratio))) < 100)
                ++ink;
    QVERIFY(ink > 20);
    QVERIFY(image.height() / ratio >= w.window->height());
    QCOMPARE(view->size().width() < view->wholeSize().width(), true);  // the window is as it was
}

// The Expedition box, and every other header box, is as wide as its text.
void TestSampFormWindow::headerBoxesShowTheirWholeText()
{
    TempDrives d;
    d.copyDemo();
    StationWindow w;
    auto* expedition = w.window->findChild<QLineEdit*>(QStringLiteral("Text1(1)"));
    auto* line = w.window->findChild<QComboBox*>(QStringLiteral("Combo1(0)"));
    const QString text = QStringLiteral("VelaMOR 2407AB Expedition");
    // Set through the session, the way the program fills the boxes; typing into the widget is
    // tested separately below.
    w.s().header().setText(ctl::ExpeditionBox, text);
    w.s().header().setText(ctl::LineCombo, text);
    QCoreApplication::processEvents();
    QVERIFY(expedition->width() > expedition->fontMetrics().horizontalAdvance(text));
    QVERIFY(line->width() > line->fontMetrics().horizontalAdvance(text));

    const QString more = QStringLiteral(" and its second leg");  // as the crew types it
    expedition->setFocus();
    // Puts the cursor at the end without selecting, so that the typing adds to the text. Anywhere
    // else the box would not hold text + more, whose width is measured below.
    expedition->end(false);
    QTest::keyClicks(expedition, more);
    QCoreApplication::processEvents();
    QVERIFY(expedition->width() > expedition->fontMetrics().horizontalAdvance(text + more));
}

// Supplies main with a QApplication, which widgets need. The moc file is included after it because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestSampFormWindow)
#include "tst_sampformwindow.moc"
