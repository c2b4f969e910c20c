/*
 * Runs start-up against files written to temporary drives and checks what it leaves behind: the
 * messages asked, the header controls, the grid and the session's paths and cast numbers. A test
 * first prepares the drives, then creates the session, calls FormLoad and, where the shown window
 * matters, FormLoadShown. FormLoad returns false when the configuration is missing or incomplete,
 * and true when a list file is missing or refused. Tests share no state, because every one builds
 * its own drives and session.
 */
#include "app/FormLoad.h"
#include "app/SampFormDesign.h"
#include "grid/Colours.h"
#include "support/SessionFixture.h"

#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// Station 007 of the small cruise has no base log: start-up asks for it, which these tests
// answer with Cancel and leave aside.
QStringList messagesBesideBaseLog(const ScriptedPrompts& prompts)
{
    QStringList texts;
    // Questions are told apart by title alone and the rest keep the order in which they were
    // asked, so callers can compare whole lists. If the title were reworded, the base log question
    // would slip through and fail those comparisons.
    for (const auto& a : prompts.asked())
        if (a.title != QStringLiteral("Unable to find SKEV Base File!"))
            texts << a.text;
    return texts;
}

}  // namespace

// Qt Test pairs a slot ending in _data with the slot of the same name without the suffix: it
// supplies the rows and is not run as a test itself.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void missingConfigStopsWithOneMessage();
    void incompleteConfigStopsWithOneMessage_data();
    void incompleteConfigStopsWithOneMessage();
    void setsUpHeaderGridAndLists();
    void stationZeroLoadsNothing_data();
    void stationZeroLoadsNothing();
    void missingListsAreReportedAndStartUpGoesOn();
    void overlongFilesKeepWhatFits();
    void listNamesThatReachAnotherFolderAreRefused();
    void initialsCaptionsAndHiddenBoxes();
    void rowHighlightsToggleTwice();
    void twelveBottleCheckFollowsConfig();
};

void TestStartup::missingConfigStopsWithOneMessage()
{
    // No cruise is written here, so the drives hold no configuration at all.
    TempDrives d;
    TestSession t;
    SetSampFormDesign(t.s);
    QVERIFY(!FormLoad(t.s));
    // The message also says where C: is, for a newcomer who has yet to put the file there.
    QCOMPARE(t.prompts.texts(),
             QStringList{"Unable to find C:\\SKEV\\SKEV.cfg\n\nC: is the folder " + d.root()
                         + "/C (SKEV_DRIVES maps drive letters to folders)"});
    // A completed start-up puts "Init." in this cell; finding it empty shows that FormLoad stopped
    // before filling the grid.
    QCOMPARE(t.s.grid().text(25, 1), QString());
}

// What a write cut short by a full disk leaves: start-up stops as for a missing file, never a
// window without its configuration.
void TestStartup::incompleteConfigStopsWithOneMessage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString empty = "C:\\SKEV\\SKEV.cfg is empty, fix/find and rerun...";
    // Whole lines are kept from the top, so the surviving ones are intact and only their number is
    // short.
    auto cut = [](int lines) { return crlf(configLines().mid(0, lines)); };
    auto has = [](int lines) {
        return QString("C:\\SKEV\\SKEV.cfg has only %1 of the 23 lines the program needs, "
                       "fix/find and rerun...").arg(lines);
    };
    QTest::newRow("empty") << QByteArray() << empty;
    // Line ends alone do not count as content: this file has two, yet it gets the "empty" message
    // and not a line count.
    QTest::newRow("blank lines only") << QByteArray("  \r\n\r\n") << empty;
    QTest::newRow("cut after line 12") << cut(12) << has(12);
    // The boundary case: 22 of 23 lines is still refused.
    QTest::newRow("last line missing") << cut(22) << has(22);
}

void TestStartup::incompleteConfigStopsWithOneMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TempDrives d;
    writeSmallCruise(d);
    // Has to follow writeSmallCruise, which writes a complete configuration of its own. The other
    // cruise files stay in place, so only the configuration can stop start-up.
    d.write(kConfigPath, bytes);
    TestSession t;
    SetSampFormDesign(t.s);
    QVERIFY(!FormLoad(t.s));
    QCOMPARE(t.prompts.texts(), QStringList{message});
    QCOMPARE(t.s.grid().text(25, 1), QString());
}

void TestStartup::setsUpHeaderGridAndLists()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    SetSampFormDesign(t.s);
    QVERIFY(FormLoad(t.s));
    FormLoadShown(t.s);
    FormControls& h = t.s.header();
    QVERIFY(messagesBesideBaseLog(t.prompts).isEmpty());
    QCOMPARE(t.s.status(5), QStringLiteral("v12.05.01"));
    QCOMPARE(t.s.status(2), QStringLiteral("F1 for Help  F2 to Save  F3 Recover "));
    // The station number is padded to three digits, and PrevCast3 below is the one before it: 007
    // gives 006.
    QCOMPARE(h.text(ctl::ProcNumBox), QStringLiteral("007"));
    QCOMPARE(h.text(ctl::ExpeditionBox), QStringLiteral("VelaMOR 2611"));
    QCOMPARE(h.text(ctl::VesselBox), QStringLiteral("RV Alder Crest"));
    QCOMPARE(h.text(ctl::LegBox), QStringLiteral("1"));
    QVERIFY(h.isEnabled(ctl::BackButton));
    QCOMPARE(h.items(ctl::LineCombo), (QStringList{"80.0", "90.0"}));
    QCOMPARE(h.text(ctl::StaCombo), QStringLiteral("51.0"));  // Line800.txt
    QCOMPARE(h.items(ctl::TypeCombo), (QStringList{"1", "2", "3"}));
    QCOMPARE(h.text(ctl::O2CaseCombo), QStringLiteral("1A"));
    QCOMPARE(h.text(ctl::NutRackCombo), QStringLiteral("Red"));
    QCOMPARE(t.s.grid().text(0, 0), QStringLiteral("Nis"));
    QCOMPARE(t.s.grid().text(0, 17), QStringLiteral("BtlComments"));
    QCOMPARE(t.s.grid().text(25, 1), QStringLiteral("Init."));
    QCOMPARE(t.s.grid().colWidth(17), 2400);
    QCOMPARE(h.text(ctl::Caption), QStringLiteral("VelaMOR 2611: Sta 80.0  51.0 Sample Log"));
    QCOMPARE(t.s.grid().row(), 1);
    QCOMPARE(t.s.grid().col(), 6);
    QCOMPARE(t.s.AtDepthFile, QStringLiteral("Q:\\2611\\events\\2611CTDATDEPTH.csv"));
    QCOMPARE(t.s.PrevCast3, QStringLiteral("006"));
    QVERIFY(t.s.ShipIsFirstVessel);  // "RV Alder Crest" holds the first vessel's key
    // Even rows are highlighted, odd rows are not.
    QCOMPARE(t.s.grid().colour(2, 3), colour::EvenRow);
    QCOMPARE(t.s.grid().colour(3, 3), 0u);
}

void TestStartup::stationZeroLoadsNothing_data()
{
    QTest::addColumn<QString>("line5");
    QTest::addColumn<QString>("procBox");
    QTest::addColumn<QString>("prev");
    // Text that is no station number, and 0, appear in the box as written, while 1 is padded to
    // 001. The previous cast stays at 001 in all three rows instead of counting down to 000.
    QTest::newRow("zero") << "0" << "0" << "001";
    QTest::newRow("text") << "abc" << "abc" << "001";
    QTest::newRow("one") << "1" << "001" << "001";
}

void TestStartup::stationZeroLoadsNothing()
{
    QFETCH(QString, line5);
    TempDrives d;
    writeSmallCruise(d, {{5, line5}});
    TestSession t;
    SetSampFormDesign(t.s);
    QVERIFY(FormLoad(t.s));
    // QTEST compares with the named data column directly, which is why procBox and prev are not
    // fetched above.
    QTEST(t.s.header().text(ctl::ProcNumBox), "procBox");
    QTEST(t.s.PrevCast3, "prev");
    QVERIFY(!t.s.header().isEnabled(ctl::BackButton));
    QCOMPARE(t.s.grid().text(1, 2), QString());
}

void TestStartup::missingListsAreReportedAndStartUpGoesOn()
{
    TempDrives d;
    writeSmallCruise(d);
    QFile::remove(d.native("C:\\SKEV\\SampleCols.txt"));
    QFile::remove(d.native("C:\\SKEV\\SaltCases.txt"));
    TestSession t;
    QVERIFY(FormLoad(t.s));
    // The exact list also fixes the order of the reports: column titles before salt cases.
    QCOMPARE(messagesBesideBaseLog(t.prompts),
             (QStringList{"Can't find C:\\SKEV\\SampleCols.txt, fix/find and rerun...",
                          "Can't find C:\\SKEV\\SaltCases.txt, fix/find and rerun..."}));
    QCOMPARE(t.s.grid().text(0, 0), QString());
    // The row label does not come from SampleCols.txt, so it appears even though the titles are
    // missing.
    QCOMPARE(t.s.grid().text(25, 1), QStringLiteral("Init."));
    QVERIFY(t.s.header().items(ctl::SaltCaseCombo).isEmpty());
}

void TestStartup::overlongFilesKeepWhatFits()
{
    TempDrives d;
    writeSmallCruise(d);
    QStringList titles, initials;
    for (int i = 0; i < 30; ++i)
        titles << QStringLiteral("T%1").arg(i);
    for (int i = 0; i < 40; ++i)
        initials << QStringLiteral("I%1").arg(i);
    d.writeLines("C:\\SKEV\\SampleCols.txt", titles);
    d.writeLines("C:\\SKEV\\Initials.txt", initials);
    TestSession t;
    QVERIFY(FormLoad(t.s));
    // Title i belongs to column i, so the surplus is dropped from the end and nothing shifts:
    // column 17 shows T17.
    QCOMPARE(t.s.grid().text(0, 17), QStringLiteral("T17"));
    QCOMPARE(t.s.ColTitles[20], QStringLiteral("T20"));
    const FormControls& f = t.s.frmInitials.controls;
    QCOMPARE(f.text(indexed(ctl::initials::DrawerChecks, 32)), QStringLiteral("I32"));
    // Indexes 0 to 32 take a caption, so 33 of the 40 entries fit; I33 is in the file but is
    // dropped.
    QCOMPARE(f.text(indexed(ctl::initials::DrawerChecks, 33)), QString());
}

void TestStartup::listNamesThatReachAnotherFolderAreRefused()
{
    TempDrives d;
    writeSmallCruise(d, {{10, "..\\..\\etc\\titles.txt"}});
    TestSession t;
    QVERIFY(FormLoad(t.s));
    const QStringList texts = messagesBesideBaseLog(t.prompts);
    // The size is checked first because a failed QCOMPARE leaves the test, so first() is not
    // reached on an empty list.
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().contains("..\\..\\etc\\titles.txt"));
    QCOMPARE(t.s.grid().text(0, 0), QString());
}

void TestStartup::initialsCaptionsAndHiddenBoxes()
{
    TempDrives d;
    writeSmallCruise(d, {{15, "Crew.txt"}});
    d.writeLines("C:\\SKEV\\Watch.txt", {"W1", "", "W2"});
    TestSession t;
    QVERIFY(FormLoad(t.s));
    const FormControls& f = t.s.frmInitials.controls;
    QCOMPARE(f.text(indexed(ctl::initials::DrawerChecks, 0)), QStringLiteral("W1"));
    QCOMPARE(f.text(indexed(ctl::initials::DrawerChecks, 1)), QStringLiteral("W2"));
    QVERIFY(f.isVisible(indexed(ctl::initials::DrawerChecks, 1)));
    // Boxes left without a caption are hidden: index 2 is the first after the two captions, and 33
    // lies beyond the last index that can be filled.
    QVERIFY(!f.isVisible(indexed(ctl::initials::DrawerChecks, 2)));
    QVERIFY(!f.isVisible(indexed(ctl::initials::DrawerChecks, 33)));
}

void TestStartup::rowHighlightsToggleTwice()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    SetSampFormDesign(t.s);
    QVERIFY(FormLoad(t.s));
    FormLoadShown(t.s);
    SampleLog& g = t.s.grid();
    // Sets up three things the toggles must preserve: a filled cell in an even row, a colour of
    // its own in an odd row, and a current cell away from the starting position.
    g.setText(4, 9, "12");
    g.setColour(3, 5, 0x123456);
    g.setCurrent(7, 12);
    mnuHighlights_Click(t.s);
    QVERIFY(!t.s.header().isChecked(ctl::HighlightsItem));
    QCOMPARE(g.colour(2, 0), colour::Plain);
    // The filled colour outranks the row colour, so this cell looks the same with highlights off
    // and on, while the empty cell in row 2 changes.
    QCOMPARE(g.colour(4, 9), colour::ChlFilled);
    mnuHighlights_Click(t.s);
    QVERIFY(t.s.header().isChecked(ctl::HighlightsItem));
    QCOMPARE(g.colour(2, 0), colour::EvenRow);
    QCOMPARE(g.colour(4, 9), colour::ChlFilled);
    QCOMPARE(g.colour(3, 5), 0x123456u);
    // Repainting the grid must not move the crew's current cell.
    QCOMPARE(g.row(), 7);
    QCOMPARE(g.col(), 12);
}

void TestStartup::twelveBottleCheckFollowsConfig()
{
    TempDrives d;
    writeSmallCruise(d, {{18, "12"}});
    TestSession t;
    QVERIFY(FormLoad(t.s));
    FormLoadShown(t.s);
    QVERIFY(t.s.header().isChecked(ctl::Btl12Item));
}

// This main creates no GUI application, so tests here have to read the control and grid stores and
// cannot create widgets.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
