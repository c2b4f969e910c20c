#include "app/MenuCommands.h"
#include "dialogs/EditCfg.h"
#include "dialogs/EditCfgDialog.h"
#include "support/StationWindow.h"

#include <QLineEdit>
#include <QTest>

using namespace skev;
using namespace skev::test;

class TestEditCfg : public QObject {
    Q_OBJECT
private slots:
    void newCruiseDataPath_data();
    void newCruiseDataPath();
    void newCruiseSetsUpTheBoxes();
    void newCruiseDeclinedChangesNothing();
    void updateSaveWritesTheFile();
    void emptyBoxIsNotSaved();
    void missingFileShowsDesignTextsAndSaveCreatesIt();
    void restartLoadsTheNewSettings();
};

namespace {

QString box(int k)
{
    return indexed(QStringLiteral("Text1"), k);
}

}  // namespace

void TestEditCfg::newCruiseDataPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cruise4");
    QTest::addColumn<QString>("result");
    QTest::newRow("new year") << "Q:\\SHIPS\\2017\\1711\\" << "1802" << "Q:\\SHIPS\\2018\\1802\\";
    QTest::newRow("same year") << "Q:\\SHIPS\\2018\\1802\\" << "1804" << "Q:\\SHIPS\\2018\\1804\\";
    QTest::newRow("same year, no end") << "Q:\\SHIPS\\2018\\1802" << "1804" << "Q:\\SHIPS\\2018\\1804\\";
    QTest::newRow("short path") << "Q:\\1711" << "1802" << "Q:\\1711\\2018\\1802\\";
}

void TestEditCfg::newCruiseDataPath()
{
    QFETCH(QString, path);
    QFETCH(QString, cruise4);
    QFETCH(QString, result);
    QCOMPARE(NewCruiseDataPath(path, cruise4), result);
}

void TestEditCfg::newCruiseSetsUpTheBoxes()
{
    TempDrives d;
    writeSmallCruise(d, {{6, "Q:\\SHIPS\\2017\\1711\\"}});
    TestSession t;
    EditCfg_FormLoad(t.s);
    FormControls& f = t.s.frmEditCfg.controls;
    QCOMPARE(f.text(box(6)), QStringLiteral("Q:\\SHIPS\\2017\\1711\\"));
    EditCfg_Text1_LostFocus(t.s, 2);  // nothing typed: no question
    QVERIFY(t.prompts.asked().isEmpty());

    f.setText(box(2), QStringLiteral("1802XX"));
    EditCfg_Text1_KeyPress(t.s, 2);
    t.prompts.answer(Answer::Yes);
    EditCfg_Text1_LostFocus(t.s, 2);
    QCOMPARE(t.prompts.texts(),
             QStringList{QStringLiteral("New cruise number entered, setup for a new cruise? Y/N")});
    QCOMPARE(t.prompts.asked().first().title, QStringLiteral("Reset for new cruise?"));
    QCOMPARE(t.s.Cruise4, QStringLiteral("1802"));
    QCOMPARE(f.text(box(6)), QStringLiteral("Q:\\SHIPS\\2018\\1802\\"));
    QCOMPARE(f.text(box(8)), QStringLiteral("Q:\\SHIPS\\2018\\1802\\Events\\"));
    QCOMPARE(f.text(box(9)), QStringLiteral("Q:\\SHIPS\\2018\\1802\\Events\\"));
    QCOMPARE(f.text(box(4)), QStringLiteral("1"));
    QCOMPARE(f.text(box(5)), QStringLiteral("001"));
    QCOMPARE(f.text(box(21)), QStringLiteral("0"));
    QCOMPARE(d.read(QStringLiteral("C:\\SKEV\\SKEV.cfg")), crlf(configLines({{6, "Q:\\SHIPS\\2017\\1711\\"}})));
}

void TestEditCfg::newCruiseDeclinedChangesNothing()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    t.s.Cruise4 = QStringLiteral("2611");
    EditCfg_FormLoad(t.s);
    FormControls& f = t.s.frmEditCfg.controls;
    f.setText(box(2), QStringLiteral("2701"));
    EditCfg_Text1_KeyPress(t.s, 2);
    t.prompts.answer(Answer::No);
    EditCfg_Text1_LostFocus(t.s, 2);
    t.prompts.answer(Answer::Cancel);
    EditCfg_Text1_LostFocus(t.s, 2);  // leaving again asks again
    QCOMPARE(t.prompts.asked().size(), 2);
    QCOMPARE(t.s.Cruise4, QStringLiteral("2611"));
    QCOMPARE(f.text(box(6)), QStringLiteral("Q:\\2611\\"));
    QCOMPARE(f.text(box(5)), QStringLiteral("7"));
}

void TestEditCfg::updateSaveWritesTheFile()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    int restarts = 0;
    t.s.restartMainWindow = [&restarts] { ++restarts; };
    mnuEditCfg_Click(t.s);
    FormControls& f = t.s.frmEditCfg.controls;
    f.setText(box(4), QStringLiteral("2"));
    t.prompts.answer(Answer::No);
    EditCfg_Command1_Click(t.s, 0);
    QCOMPARE(d.read(QStringLiteral("C:\\SKEV\\SKEV.cfg")), crlf(configLines({{4, "2"}})));
    QCOMPARE(t.prompts.texts(), QStringList{QStringLiteral(
                                    "You have to restart the program to load the changes. Restart now? Y/N")});
    QCOMPARE(t.prompts.asked().first().title, QStringLiteral("Restart Program?"));
    QCOMPARE(restarts, 0);
    QVERIFY(t.s.frmEditCfg.visible);

    t.prompts.answer(Answer::Yes);
    EditCfg_Command1_Click(t.s, 0);
    QCOMPARE(restarts, 1);
    QVERIFY(!t.s.frmEditCfg.visible);
    QVERIFY(!t.s.frmEditCfg.loaded);
}

void TestEditCfg::emptyBoxIsNotSaved()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    EditCfg_FormLoad(t.s);
    t.s.frmEditCfg.controls.setText(box(3), QStringLiteral("  "));
    EditCfg_Command1_Click(t.s, 0);
    QCOMPARE(t.prompts.asked().size(), 1);
    QVERIFY(t.prompts.texts().first().contains(QStringLiteral("Ship:")));
    QCOMPARE(d.read(QStringLiteral("C:\\SKEV\\SKEV.cfg")), crlf(configLines()));
    QVERIFY(t.s.frmEditCfg.loaded);
}

void TestEditCfg::missingFileShowsDesignTextsAndSaveCreatesIt()
{
    TempDrives d;
    d.mkdir(QStringLiteral("C:\\SKEV"));
    TestSession t;
    EditCfg_FormLoad(t.s);
    FormControls& f = t.s.frmEditCfg.controls;
    QCOMPARE(f.text(box(1)), QStringLiteral("VelaMOR"));
    QCOMPARE(f.text(box(23)), QStringLiteral("StationList113.csv"));
    QCOMPARE(f.text(QStringLiteral("Caption")), QStringLiteral("C:\\SKEV\\SKEV.cfg Current Settings"));
    QCOMPARE(f.toolTip(box(2)), QStringLiteral("YYMM without shipcode"));
    f.setText(box(2), QStringLiteral("2611"));
    f.setText(box(3), QStringLiteral("RV Alder Crest"));
    EditCfg_Command1_Click(t.s, 0);
    QStringList written;
    for (int k = 1; k <= 23; ++k)
        written << f.text(box(k));
    QCOMPARE(d.read(QStringLiteral("C:\\SKEV\\SKEV.cfg")), crlf(written));
}

void TestEditCfg::restartLoadsTheNewSettings()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow w;
    Session& s = w.s();
    EditCfgDialog* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmEditCfg"))
            dialog = qobject_cast<EditCfgDialog*>(top);
    QVERIFY(dialog);
    w.window->menuAction(QStringLiteral("mnuEditCfg"))->trigger();
    QVERIFY(dialog->isVisible());
    auto* leg = dialog->findChild<QLineEdit*>(box(4));
    QCOMPARE(leg->text(), QStringLiteral("1"));
    leg->setText(QStringLiteral("3"));
    emit leg->textEdited(leg->text());  // as typed
    QCOMPARE(s.frmEditCfg.controls.text(box(4)), QStringLiteral("3"));
    QCOMPARE(s.header().text(QStringLiteral("Text1(3)")), QStringLiteral("1"));

    w.t.prompts.answer(Answer::Yes);
    EditCfg_Command1_Click(s, 0);
    QCOMPARE(s.header().text(QStringLiteral("Text1(3)")), QStringLiteral("3"));
    QCOMPARE(s.CruiseLeg, QStringLiteral("3"));
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(TestEditCfg)
#include "tst_editcfg.moc"
