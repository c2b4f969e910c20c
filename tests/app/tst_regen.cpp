#include "app/FormLoad.h"
#include "app/Navigation.h"
#include "app/SampFormDesign.h"
#include "app/MenuCommands.h"
#include "app/SampFormWindow.h"
#include "export/CsvCommands.h"
#include "export/SaveStation.h"
#include "grid/SampleLogView.h"
#include "session/Session.h"
#include "support/SessionFixture.h"
#include "support/StationWindow.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

const QString kRegenQuestion =
    QStringLiteral("The will regenerate ALL the sta.csvs & casts.csv entries! You Sure? Y/N");

QString cast3(int station)
{
    return QString::number(station).rightJustified(3, QLatin1Char('0'));
}

QString csvPath(int station)
{
    return QStringLiteral("Q:\\2611\\csv\\2611") + cast3(station) + QStringLiteral(".csv");
}

// A copy of the demo cruise whose first `stations` stations were saved the crew's way: each
// from its base log, the next one brought up with NEXT. The main window is up; the station csv
// of every save is kept as it was written.
struct SavedDemo {
    explicit SavedDemo(int stations)
    {
        d.copyDemo();
        SetSampFormDesign(t.s);
        window = std::make_unique<SampFormWindow>(t.s);
        FormLoad(t.s);
        window->show();
        FormLoadShown(t.s);
        for (int station = 1; station <= stations; ++station) {
            if (station > 1)
                Command1_Click(s(), 1);  // the station before is saved: nothing is asked
            if (s().Cast3 != cast3(station))
                QFAIL(qPrintable(QStringLiteral("NEXT did not bring up station %1").arg(station)));
            t.prompts.answer(Answer::Yes);  // save the station
            if (SaveStation(s()) != SaveResult::Saved)
                QFAIL(qPrintable(QStringLiteral("station %1 did not save").arg(station)));
            saved << d.read(csvPath(station));
        }
        t.prompts.clear();
        s().wait = [this](int ms) { waits << ms; };
    }
    Session& s() { return t.s; }

    TempDrives d;
    TestSession t;
    std::unique_ptr<SampFormWindow> window;
    QList<QByteArray> saved;  // station 1's csv first
    QList<int> waits;
};

// The fields of a station csv's bottle lines.
QList<QStringList> bottleFields(const QByteArray& csv)
{
    QList<QStringList> lines = csvLines(csv);
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

// Records the text a label shows each time it is painted.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Paint
            && (texts.isEmpty() || texts.last() != label_->text()))
            texts << label_->text();
        return false;
    }

private:
    QLabel* label_;
};

}  // namespace

class TestRegen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void regenEqualsTheSave();
    void stationWithoutBaseLogKeepsGridValues();
    void windowStaysPaintedAndTakesNoInput();
};

void TestRegen::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty(), "run through ctest");
}

// An unchanged station's regenerated csv is the csv its save wrote, byte for byte, the
// CTD's three-decimal temperatures and four-decimal salinities included.
void TestRegen::regenEqualsTheSave()
{
    SavedDemo demo(3);
    demo.t.prompts.answer(Answer::Yes);  // the question
    for (int i = 0; i < 3; ++i)
        demo.t.prompts.answer(Answer::Yes);  // overwrite each station csv
    QCOMPARE(mnuRegen_Click(demo.s()), 3);
    QCOMPARE(demo.t.prompts.texts().value(0), kRegenQuestion);
    QCOMPARE(demo.waits, (QList<int>{5000, 5000, 5000}));
    for (int station = 1; station <= 3; ++station) {
        const QByteArray regenerated = demo.d.read(csvPath(station));
        if (station < 3)  // the demo's station 003 is an ancillary cast without samples
            QVERIFY2(!bottleFields(regenerated).isEmpty(), qPrintable(csvPath(station)));
        QVERIFY2(regenerated == demo.saved.at(station - 1), qPrintable(csvPath(station)));
    }
    QCOMPARE(demo.s().status(), QStringLiteral("Casts & Sta.csvs saved"));
    QCOMPARE(demo.s().Cast3, QStringLiteral("003"));  // the last station stays on screen
}

// Without its base log a station is exported from the grid, whose temperatures and
// salinities are rounded; the status says how many stations that was.
void TestRegen::stationWithoutBaseLogKeepsGridValues()
{
    SavedDemo demo(1);
    QVERIFY(QFile::remove(demo.d.native("Q:\\2611\\LOGS\\2611001.Log")));
    demo.t.prompts.answer(Answer::Yes);
    demo.t.prompts.answer(Answer::Yes);
    QCOMPARE(mnuRegen_Click(demo.s()), 1);
    QCOMPARE(demo.s().status(),
             QStringLiteral("1 of 1 stations had no base log: their T and S are the grid's"));

    const QList<QStringList> before = bottleFields(demo.saved.at(0));
    const QList<QStringList> after = bottleFields(demo.d.read(csvPath(1)));
    QCOMPARE(after.size(), before.size());
    bool rounded = false;
    for (qsizetype line = 0; line < before.size(); ++line) {
        QCOMPARE(after[line].size(), before[line].size());
        for (qsizetype field = 0; field < before[line].size(); ++field) {
            if (field == 13 || field == 18) {  // T1degC and Salt1
                rounded = rounded || after[line][field] != before[line][field];
                QCOMPARE(after[line][field].size(), before[line][field].size());
            } else {
                QCOMPARE(after[line][field], before[line][field]);
            }
        }
    }
    QVERIFY(rounded);  // the demo's CTD values carry more places than the grid shows
}

// Through the menu: each station's status texts are painted as they are set, the status bar
// shows "station k of n", and neither a click on NEXT nor F2 reaches the window until the
// loop is done.
void TestRegen::windowStaysPaintedAndTakesNoInput()
{
    SavedDemo demo(3);
    SampFormWindow& w = *demo.window;
    auto* panel = w.findChild<QLabel*>(QStringLiteral("StatusBar1.Panel(1)"));
    auto* bar = w.findChild<QProgressBar*>(QStringLiteral("RegenProgress"));
    auto* next = w.findChild<QPushButton*>(QStringLiteral("Command1(1)"));
    QVERIFY(panel && bar && next);
    QVERIFY(!bar->isVisible());
    PaintedTexts painted(panel);

    QStringList progress;
    demo.s().wait = [&](int) {
        progress << (bar->isVisible() ? bar->text() : QStringLiteral("hidden"));
        const QString onScreen = demo.s().header().text(ctl::ProcNumBox);
        const QString status = demo.s().status();
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::keyClick(w.gridView(), Qt::Key_F2);
        QCOMPARE(demo.s().header().text(ctl::ProcNumBox), onScreen);
        QCOMPARE(demo.s().status(), status);
        waitInEventLoop(20);
    };
    demo.t.prompts.answer(Answer::Yes);
    for (int i = 0; i < 3; ++i)
        demo.t.prompts.answer(Answer::Yes);
    w.menuAction(QStringLiteral("mnuRegen"))->trigger();

    QCOMPARE(progress, (QStringList{"station 1 of 3", "station 2 of 3", "station 3 of 3"}));
    for (int station = 1; station <= 3; ++station) {
        const QString loading = QStringLiteral("Loading Q:\\2611\\LOGS\\2611") + cast3(station)
            + QStringLiteral("slog.csv");
        QVERIFY2(painted.texts.contains(loading), qPrintable(painted.texts.join('|')));
    }
    QCOMPARE(painted.texts.count(QStringLiteral("Casts & Sta.csvs saved")), 3);
    QCOMPARE(demo.t.prompts.texts().size(), 4);  // the question and the three overwrites
    QVERIFY(!bar->isVisible());

    // The window takes input again.
    QTest::keyClick(w.gridView(), Qt::Key_F2);
    QCOMPARE(demo.s().status(), QStringLiteral("All files saved/printed..."));
}

QTEST_MAIN(TestRegen)
#include "tst_regen.moc"
