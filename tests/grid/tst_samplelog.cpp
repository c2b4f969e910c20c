// The grid as a Qt item model: every change the program makes to it (layout, edits, colours,
// clearing, a new shape, a station's load, the next station, a restart) keeps the model's rules,
// so the view and accessibility always read what the program holds.
#include "app/FormLoad.h"
#include "app/MenuCommands.h"
#include "app/Navigation.h"
#include "app/SampFormDesign.h"
#include "dialogs/StaList.h"
#include "grid/SampleLogLayout.h"
#include "session/Config.h"
#include "stationlog/NivoForm.h"
#include "support/GridStation.h"
#include "support/SessionFixture.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

using namespace skev;
using namespace skev::test;

namespace {

enum class Change { LayOutEmpty, LayOutStation, Edits, Colours, Current, Clear, Reshape,
                    PartnerGrid, StationList, StationLoad, NextStation, Restart };

// The demo cruise's station 001, its base log read, as start-up leaves it.
void startDemo(TestSession& t)
{
    SetSampFormDesign(t.s);
    t.prompts.answer(Answer::Cancel);  // a missing base log is not looked for again
    FormLoad(t.s);
    FormLoadShown(t.s);
    t.prompts.clear();
}

}  // namespace

Q_DECLARE_METATYPE(Change)

class TestSampleLog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keepsTheModelRules_data();
    void keepsTheModelRules();
};

void TestSampleLog::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty(), "run through ctest");
}

void TestSampleLog::keepsTheModelRules_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("layout of an empty grid") << Change::LayOutEmpty;
    QTest::newRow("layout of a station") << Change::LayOutStation;
    QTest::newRow("cell edits") << Change::Edits;
    QTest::newRow("cell colours") << Change::Colours;
    QTest::newRow("current cell and selection") << Change::Current;
    QTest::newRow("clear") << Change::Clear;
    QTest::newRow("new shape") << Change::Reshape;
    QTest::newRow("partner grid layout and unload") << Change::PartnerGrid;
    QTest::newRow("station list") << Change::StationList;
    QTest::newRow("station load") << Change::StationLoad;
    QTest::newRow("save, then the next station") << Change::NextStation;
    QTest::newRow("restart") << Change::Restart;
}

void TestSampleLog::keepsTheModelRules()
{
    QFETCH(Change, change);
    TempDrives d;
    d.copyDemo();
    TestSession t;
    SampleLog empty(0, 0);
    SampleLog* grid = &t.s.grid();
    if (change == Change::LayOutEmpty)
        grid = &empty;
    else if (change == Change::PartnerGrid)
        grid = &t.s.frmNIVO.SampleLog;
    else if (change == Change::StationList)
        grid = &t.s.frmStaList.SampleLog;
    else if (change == Change::NextStation || change == Change::Restart)
        startDemo(t);
    // Rule breaks are reported as failures of this test, at the change that made them.
    QAbstractItemModelTester tester(grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SampleLog& g = *grid;
    // A view learns the grid's shape only from the model's signals: the last shape it was told
    // must be the shape at the end.
    QSize told(g.columnCount(), g.rowCount());
    auto retell = [&] { told = QSize(g.columnCount(), g.rowCount()); };
    QObject listener;  // destroyed before `told`: no signal reaches it afterwards
    connect(&g, &QAbstractItemModel::modelReset, &listener, retell);
    connect(&g, &QAbstractItemModel::layoutChanged, &listener, retell);
    for (auto shapeSignal :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
          &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(&g, shapeSignal, &listener, retell);

    switch (change) {
    case Change::LayOutEmpty:
        LayOutSampleGrid(g);
        QCOMPARE(g.rowCount(), kSampleRows);
        break;
    case Change::LayOutStation:
        prepareGridStation(t.s);
        break;
    case Change::Edits:
        prepareGridStation(t.s);
        g.setText(3, ColO2T, QStringLiteral("12.5"));
        g.setText(3, ColO2T, QStringLiteral("12.5"));  // the same text again
        g.setText(3, ColO2T, QString());
        g.setCurrent(5, ColBtlComments);
        g.setCurrentText(QStringLiteral("bubble"));
        g.setText(-1, 0, QStringLiteral("outside"));
        g.setText(kSampleRows, 0, QStringLiteral("outside"));
        g.setText(0, kSampleCols, QStringLiteral("outside"));
        break;
    case Change::Colours:
        prepareGridStation(t.s);
        g.setColour(2, ColSalt, 0xFFFF00);
        g.setColour(2, ColSalt, 0xFFFF00);
        g.setColour(0, 0, 0x1FFFFFF);  // beyond 24 bits
        g.setColour(kSampleRows, 0, 0xFF);
        break;
    case Change::Current:
        prepareGridStation(t.s);
        g.setCurrent(30, -4);
        g.setSelectionEnd(-1, 99);
        g.setColWidth(ColBtlComments, 3000);
        break;
    case Change::Clear:
        prepareGridStation(t.s);
        g.setColour(1, 1, 0xFF);
        g.clearAll();
        QCOMPARE(g.text(1, ColSample), QString());
        break;
    case Change::Reshape:
        prepareGridStation(t.s);
        g.resize(0, 0);
        LayOutSampleGrid(g);
        g.resize(13, 7);
        break;
    case Change::PartnerGrid:
        LayOutNivoGrid(g);
        g.setText(1, 2, QStringLiteral("x"));
        UnloadNivoForm(t.s);
        break;
    case Change::StationList:
        ReadConfigFile(kConfigPath, t.s.Holdcfg);
        DeriveConfigValues(t.s);
        LoadStaList(t.s);
        QVERIFY(!g.text(1, 1).isEmpty());
        break;
    case Change::StationLoad:
        startDemo(t);
        QCOMPARE(g.text(1, ColNiskin), QStringLiteral("01"));
        break;
    case Change::NextStation:
        t.prompts.answer(Answer::Yes);     // save station 001
        t.prompts.answer(Answer::Cancel);  // no base log for 002: build it by hand
        Command1_Click(t.s, 1);
        QCOMPARE(t.s.Cast3, QStringLiteral("002"));
        break;
    case Change::Restart:
        RestartMainWindow(t.s);
        QCOMPARE(g.text(1, ColNiskin), QStringLiteral("01"));
        break;
    }

    QCOMPARE(told, QSize(g.Cols(), g.Rows()));
    // What a view reads is what the program holds.
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            QCOMPARE(g.data(g.index(r, c), Qt::DisplayRole).toString(), g.text(r, c));
}

QTEST_MAIN(TestSampleLog)
#include "tst_samplelog.moc"
