/*
 * Checks how a station list csv reaches two places, the session's StaTable and the numbered grid
 * in frmStaList, and how StaListDialog shows that grid. A test sets up temporary drives, points
 * the session at a list with prepare, runs LoadStaList and compares cells; the window tests also
 * open the dialog with mnuDisplay_Click. The configuration has to be set before the load. A main
 * of its own sets the screen size for the offscreen platform.
 */
#include "app/MenuCommands.h"
#include "dialogs/StaList.h"
#include "dialogs/StaListDialog.h"
#include "grid/ColumnFit.h"
#include "support/SessionFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace skev;
using namespace skev::test;

// Qt Test runs the private slots as tests, and a slot ending in _data supplies rows to the slot it
// is named after. The body runs again for each row, so it builds its own drives and session and
// carries nothing over.
class TestStaList : public QObject {
    Q_OBJECT
private slots:
    void readsTheTable_data();
    void readsTheTable();
    void blanksAreDropped();
    void missingFileLeavesAllEmpty();
    void configuredNameMustStayInTheProgramFolder();
    void windowFollowsTheStore();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
};

namespace {

// Station i sits at list index i, since index 0 is the heading. A count above six pads with "x",
// so stationFile(1, 8).last() has six real values and two extra; a count below six cuts the line
// short.
QStringList stationFile(int stations, int fields = 6, const QString& staType = QStringLiteral("1"))
{
    QStringList lines = {QStringLiteral("Line,Sta,DLat,DLon,StaType,BotD")};
    for (int i = 1; i <= stations; ++i) {
        QStringList f = {QStringLiteral("80.0"), QString::number(i) + QStringLiteral(".0"),
                         QStringLiteral("34.15"), QStringLiteral("121.15"), staType,
                         QStringLiteral("3500")};
        while (f.size() < fields)
            f << QStringLiteral("x");
        lines << f.mid(0, fields).join(QLatin1Char(','));
    }
    return lines;
}

// Must run before LoadStaList: entry 23 of Holdcfg is the list's file name, and with ProgramPath
// in front it gives the path the tests write to.
void prepare(Session& s)
{
    s.ProgramPath = QStringLiteral("C:\\SKEV\\");
    s.Holdcfg.set(23, QStringLiteral("StationList113.csv"));
}

}  // namespace

void TestStaList::readsTheTable_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("tableRows");  // the last row of StaTable filled
    QTest::addColumn<bool>("gridFilled");
    QTest::newRow("50 stations") << stationFile(50) << 50 << true;
    QTest::newRow("115 stations") << stationFile(115) << 115 << true;
    // Station 116 is one too many: table rows up to 115 stay filled, but the grid is left without
    // even its headings.
    QTest::newRow("120 stations") << stationFile(120) << 115 << false;
    QStringList eightFields = stationFile(3);
    // A good line follows the eight-field one, yet the last row expected is 3, so reading has to
    // stop at the bad line and not step over it.
    eightFields << stationFile(1, 8).last() << stationFile(1).last();
    QTest::newRow("8 fields") << eightFields << 3 << false;
    QStringList shortLines = stationFile(2);
    // The later position goes in first, so index 2 still means between stations 1 and 2. Station 2
    // must nevertheless land in row 2: a skipped line uses up no row.
    shortLines.insert(2, QStringLiteral(" 1,2 "));
    shortLines.insert(1, QString());
    QTest::newRow("short lines skipped") << shortLines << 2 << true;
}

void TestStaList::readsTheTable()
{
    QFETCH(QStringList, lines);
    QFETCH(int, tableRows);
    QFETCH(bool, gridFilled);
    TempDrives d;
    d.writeLines(QStringLiteral("C:\\SKEV\\StationList113.csv"), lines);
    TestSession t;
    prepare(t.s);
    LoadStaList(t.s);

    QCOMPARE(t.s.StaTable.at(tableRows, 1), QString::number(tableRows) + QStringLiteral(".0"));
    QVERIFY(t.s.StaTable.at(tableRows + 1, 1).isEmpty());
    const SampleLog& g = t.s.frmStaList.SampleLog;
    QCOMPARE(g.Rows(), 115);
    QCOMPARE(g.text(0, 0), gridFilled ? QStringLiteral("Order") : QString());
    QCOMPARE(g.text(1, 2), gridFilled ? QStringLiteral("1.0") : QString());
    if (gridFilled) {
        // The grid shows 113 stations at most while the table holds 115. Grid column 0 is Order,
        // padded to two digits (2 gives "02"), so table field 1 is found in grid column 2.
        const int shown = qMin(tableRows, 113);
        QCOMPARE(g.text(shown, 0), QStringLiteral("%1").arg(shown, 2, 10, QLatin1Char('0')));
        QCOMPARE(g.text(shown, 2), t.s.StaTable.at(shown, 1));
        QCOMPARE(g.text(113, 0), QStringLiteral("113"));  // Order numbers on every shown row
        QVERIFY(g.text(114, 0).isEmpty());
        QCOMPARE(g.colWidth(5), 1500);
    }
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestStaList::blanksAreDropped()
{
    TempDrives d;
    d.writeLines(QStringLiteral("C:\\SKEV\\StationList113.csv"),
                 {QStringLiteral("Line,Sta"), QStringLiteral("80.0, 60.0, 34.15, 121.15, 1, 3500")});
    TestSession t;
    prepare(t.s);
    LoadStaList(t.s);
    const QStringList expected = {"80.0", "60.0", "34.15", "121.15", "1", "3500"};
    for (int f = 0; f < 6; ++f) {
        QCOMPARE(t.s.StaTable.at(1, f), expected[f]);
        QCOMPARE(t.s.frmStaList.SampleLog.text(1, f + 1), expected[f]);
    }
}

void TestStaList::missingFileLeavesAllEmpty()
{
    TempDrives d;
    TestSession t;
    prepare(t.s);
    t.s.StaTable.set(1, 0, QStringLiteral("old"));  // a restart reads the table afresh
    LoadStaList(t.s);
    QVERIFY(t.s.StaTable.at(1, 0).isEmpty());
    QVERIFY(t.s.frmStaList.SampleLog.text(0, 0).isEmpty());
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestStaList::configuredNameMustStayInTheProgramFolder()
{
    TempDrives d;
    // The configured name, taken from the program folder, leads to this file. It exists and is
    // well formed, so an empty table means the name was refused, and the one box sets this apart
    // from a missing file, which asks nothing.
    d.writeLines(QStringLiteral("C:\\Other.csv"), stationFile(3));
    TestSession t;
    prepare(t.s);
    t.s.Holdcfg.set(23, QStringLiteral("..\\Other.csv"));
    LoadStaList(t.s);
    QVERIFY(t.s.StaTable.at(1, 0).isEmpty());
    QCOMPARE(t.prompts.asked().size(), 1);

    t.s.Holdcfg.set(23, QString());  // an empty line means the usual list
    // Written after the first load, so station 2 can come only from the second one.
    d.writeLines(QStringLiteral("C:\\SKEV\\StationList113.csv"), stationFile(2));
    LoadStaList(t.s);
    QCOMPARE(t.s.StaTable.at(2, 1), QStringLiteral("2.0"));
}

void TestStaList::windowFollowsTheStore()
{
    TempDrives d;
    d.writeLines(QStringLiteral("C:\\SKEV\\StationList113.csv"), stationFile(4));
    TestSession t;
    prepare(t.s);
    LoadStaList(t.s);
    StaListDialog dialog(t.s);
    QVERIFY(!dialog.isVisible());
    mnuDisplay_Click(t.s);
    QVERIFY(dialog.isVisible());
    auto* grid = dialog.findChild<QTableView*>(QStringLiteral("msfStalst"));
    QVERIFY(grid);
    QCOMPARE(grid->model()->index(4, 2).data().toString(), QStringLiteral("4.0"));
    // 600 twips in this face, and "Order" fits; the window shows every column.
    QVERIFY(grid->columnWidth(0) >= ColumnWidthPixels(*grid, 600));
    QVERIFY(grid->columnWidth(0) > grid->fontMetrics().horizontalAdvance("Order"));
    QVERIFY(grid->viewport()->width() >= grid->horizontalHeader()->length());
    dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!t.s.frmStaList.visible);
    QCOMPARE(t.s.StaTable.at(4, 1), QStringLiteral("4.0"));  // hidden, not unloaded
    dialog.show();
    dialog.close();  // the window's own close button
    QVERIFY(!t.s.frmStaList.visible);
}

void TestStaList::windowFitsTheScreen_data()
{
    QTest::addColumn<QString>("staType");
    QTest::addColumn<bool>("allColumnsShown");
    QTest::newRow("columns that fit") << QStringLiteral("1") << true;
    // Three copies make 168 characters without a comma, so the text stays a single csv field.
    QTest::newRow("columns wider than the screen")
        << QStringLiteral("Mooring-recovery-then-CTD-and-net-tow-with-extra-bottles").repeated(3) << false;
}

// The window opens within the screen's free area, its Exit button with it, however wide its
// columns: what does not fit is reached by scrolling the table.
void TestStaList::windowFitsTheScreen()
{
    QFETCH(QString, staType);
    QFETCH(bool, allColumnsShown);
    TempDrives d;
    d.writeLines(QStringLiteral("C:\\SKEV\\StationList113.csv"), stationFile(115, 6, staType));
    TestSession t;
    prepare(t.s);
    StaListDialog dialog(t.s);  // there before the list is read: its columns change while hidden
    LoadStaList(t.s);
    mnuDisplay_Click(t.s);
    // The frame's size and position can be relied on only once the window is really on screen, so
    // measuring waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QRect room = dialog.screen()->availableGeometry();
    QVERIFY2(room.contains(dialog.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 window on a %3x%4 screen")
                            .arg(dialog.frameGeometry().width()).arg(dialog.frameGeometry().height())
                            .arg(room.width()).arg(room.height())));
    auto* exit = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(room.contains(QRect(exit->mapToGlobal(QPoint(0, 0)), exit->size())));
    auto* grid = dialog.findChild<QTableView*>(QStringLiteral("msfStalst"));
    QCOMPARE(grid->viewport()->width() >= grid->horizontalHeader()->length(), allColumnsShown);
    QCOMPARE(grid->horizontalScrollBar()->maximum() > 0, !allColumnsShown);
    QVERIFY(grid->verticalScrollBar()->maximum() > 0);  // 115 rows on a small screen
    // Rules out fitting the screen by squeezing the StaType column: the long text must still have
    // its full width.
    QVERIFY(grid->columnWidth(5) > grid->fontMetrics().horizontalAdvance(staType));
}

// A small screen, a laptop's, for the offscreen platform the tests run on.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 600,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    // The platform reads this variable while QApplication is constructed, so it must be set, and
    // the json file closed, before then. Under another platform name it is left alone and that
    // platform's own screen applies.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestStaList test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_stalist.moc"
