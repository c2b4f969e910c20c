/*
 * Merges an older-layout saved log into the current sample grid, its initials row and the header
 * controls, and checks which entries are replaced and which stay. Most tests fill one or a few
 * cells of a TextTable, call MergeOldSlog on a fresh session and read the grid back; MergedComment
 * is tested alone. The two LoadOldStationSlog tests go through files on temporary drives, so they
 * read and derive the configuration first. Both sides share the session's grid, so a cell given a
 * marker text before the merge shows whether it was overwritten.
 */
#include "session/Config.h"
#include "stationlog/MergeOldSlog.h"
#include "stationlog/SlogReader.h"
#include "support/SessionFixture.h"

#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// An older-layout saved log (no MrkT and MrkS columns): header, titles, 24 bottles, initials.
// Each bottle has flask 1xx (field 3), draw temperature (4), DIC/pH (10) and comment (17).
QStringList oldLog()
{
    QStringList lines;
    // The two literals join into one line of 16 fields. ROSETTE is field 11, and 3, 2B, S1 and Red
    // are fields 12 to 15, the same places titlesAndInitialsRows fills by hand in row 0 of its
    // table.
    lines << "7,0123,VelaMOR 2611,RV Alder Crest,1,05-Jan-2026,12:34:00,34.15,-121.15,80.0,"
             "60.0,ROSETTE,3,2B,S1,Red";
    QStringList titles = {"Nisk", "Smp", "Depth", "Flask", "O2 T", "Salt", "Nuts", "Chl",
                          "Phyto", "Prodo", "DIC/pH", "VORT", "PDA", "NV1", "NV2", "x", "x",
                          "BtlComments"};
    lines << titles.join(QLatin1Char(','));
    for (int b = 1; b <= 24; ++b) {
        // Unset fields stay empty but still yield their commas, so the later fields keep their
        // index after the join.
        QStringList f(18);
        f[0] = f[1] = QStringLiteral("%1").arg(b, 2, 10, QLatin1Char('0'));
        f[3] = QString::number(100 + b);
        f[4] = QStringLiteral("%1.5").arg(b);
        // Bottle 4 alone carries this value and a comment. The blanks of the other bottles let the
        // load test show that an empty old field does not wipe a grid entry.
        f[10] = b == 4 ? QStringLiteral("2004") : QString();
        f[17] = b == 4 ? QStringLiteral("12.4 03:15 abc;flask cracked") : QString();
        lines << f.join(QLatin1Char(','));
    }
    QStringList initials(18);
    // On the initials line the shift is two columns throughout: field 3 goes to grid column 5 and
    // field 15 to column 17. On bottle lines the comment is already in field 17 and stays in that
    // column.
    initials[3] = "GH";
    initials[15] = "IJ";
    lines << initials.join(QLatin1Char(','));
    return lines;
}

}  // namespace

// Qt Test calls the private slots in order of declaration and runs a test once per row of the slot
// with the same name plus _data. The names given to QFETCH must match those given to addColumn.
class TestMergeOldSlog : public QObject {
    Q_OBJECT
private slots:
    void mergeBottleRow_data();
    void mergeBottleRow();
    void commentRule_data();
    void commentRule();
    void titlesAndInitialsRows();
    void loadO2sMergesOldCopy();
    void loadO2sWithoutOldCopyDoesNothing();
};

// Covers one bottle row field by field: flask 3 to column 5, draw temperature 4 to 6, DIC/pH 10 to
// 12 and comment 17 to 17. A flask of zero or without a number, and blank values, must leave the
// cell alone.
void TestMergeOldSlog::mergeBottleRow_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("old");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("merged");  // the grid cell held "before"

    QTest::newRow("flask") << 3 << "345" << 5 << "345";
    QTest::newRow("flask 0 kept out") << 3 << "0" << 5 << "before";
    QTest::newRow("flask text kept out") << 3 << "n/a" << 5 << "before";
    QTest::newRow("draw temperature") << 4 << "12.4" << 6 << "12.4";
    QTest::newRow("draw temperature empty") << 4 << "" << 6 << "before";
    QTest::newRow("DIC/pH trimmed") << 10 << " 1002 " << 12 << "1002";
    QTest::newRow("DIC/pH blank") << 10 << "  " << 12 << "before";
    QTest::newRow("comment") << 17 << "Broken spigot" << 17 << "Broken spigot";
    // Field 5 would land in column 7 under the same shift of two, but the merge does not carry it
    // over.
    QTest::newRow("other fields stay") << 5 << "77" << 7 << "before";
}

void TestMergeOldSlog::mergeBottleRow()
{
    QFETCH(int, field);
    QFETCH(QString, old);
    QFETCH(int, col);
    QFETCH(QString, merged);

    TestSession t;
    t.s.grid().setText(6, col, "before");
    // Row 0 is the header and row 1 the titles, so bottle b is in table row b + 1 and the
    // initials, grid row 25, are in table row 26.
    TextTable table(28, 33);
    table.set(7, field, old);  // file line 8: bottle 6
    MergeOldSlog(t.s, table);
    QCOMPARE(t.s.grid().text(6, col), merged);
}

// The prefix "12.4 03:15 abc" is 14 characters long. Text that starts with a positive number loses
// these 14 and then a following semicolon, so something must remain after them for the comment to
// replace the grid's.
void TestMergeOldSlog::commentRule_data()
{
    QTest::addColumn<QString>("old");
    QTest::addColumn<bool>("replaces");
    QTest::addColumn<QString>("comment");

    QTest::newRow("number prefix and ;") << "12.4 03:15 abc;flask cracked" << true << "flask cracked";
    // Without a semicolon the cut is made at the same place and the space after the prefix is
    // kept.
    QTest::newRow("number prefix") << "12.4 03:15 abc flask" << true << " flask";
    QTest::newRow("starts with a letter") << "Broken spigot; leaked" << true << "Broken spigot; leaked";
    // A leading 0 does not count as a number prefix here, so the whole text is kept, although it
    // is longer than 14 characters.
    QTest::newRow("starts with 0") << "0 bubbles in flask" << true << "0 bubbles in flask";
    QTest::newRow("short with number") << "12 leaked" << false << "";
    QTest::newRow("exactly 14") << "12.4 03:15 abc" << false << "";
    QTest::newRow("negative number") << "-1 very long comment text" << false << "";
    QTest::newRow("blank") << "   " << false << "";
}

void TestMergeOldSlog::commentRule()
{
    QFETCH(QString, old);
    QFETCH(bool, replaces);
    QFETCH(QString, comment);
    QString out;
    QCOMPARE(MergedComment(old, out), replaces);
    // When nothing is replaced, the output argument is not checked.
    if (replaces)
        QCOMPARE(out, comment);
}

// The titles row takes numbers for flask and temperature like a bottle row, but not the DIC/pH and
// comment texts. The initials row follows its own column rule, and header fields 12 to 15 go to
// the type, O2 case, salt case and nutrient rack controls.
void TestMergeOldSlog::titlesAndInitialsRows()
{
    TestSession t;
    SampleLog& g = t.s.grid();
    for (int c = 0; c < 18; ++c) {
        g.setText(0, c, "title");
        g.setText(25, c, "before");
    }
    TextTable table(28, 33);
    table.set(1, 3, "12");      // a titles line with numbers in the flask and temperature fields
    table.set(1, 4, "3.5");
    table.set(1, 10, "DIC");
    table.set(1, 17, "Comment");
    table.set(26, 2, "AB");     // initials row: Sample and Depth keep their place
    table.set(26, 4, "CD");     // old field 4 is O2 T
    table.set(26, 15, "EF");    // old field 15 is BtlComments
    table.set(0, 12, "3");
    table.set(0, 13, "2B");
    table.set(0, 14, "S1");
    table.set(0, 15, "Red");
    // The table's field 11 is left blank, so this value must survive the merge.
    t.s.header().setText(ctl::CastTypeCombo, "ROSETTE");

    MergeOldSlog(t.s, table);
    QCOMPARE(g.text(0, 5), QStringLiteral("12"));
    QCOMPARE(g.text(0, 6), QStringLiteral("3.5"));
    QCOMPARE(g.text(0, 12), QStringLiteral("title"));
    QCOMPARE(g.text(0, 17), QStringLiteral("title"));
    QCOMPARE(g.text(25, 1), QStringLiteral("Init."));  // a blank old field 1
    QCOMPARE(g.text(25, 2), QStringLiteral("AB"));
    // Old field 3 was never set in the initials row, so column 5 keeps its marker.
    QCOMPARE(g.text(25, 5), QStringLiteral("before"));
    QCOMPARE(g.text(25, 6), QStringLiteral("CD"));
    QCOMPARE(g.text(25, 17), QStringLiteral("EF"));
    const FormControls& h = t.s.header();
    QCOMPARE(h.text(ctl::CastTypeCombo), QStringLiteral("ROSETTE"));
    QCOMPARE(h.text(ctl::TypeCombo), QStringLiteral("3"));
    QCOMPARE(h.text(ctl::O2CaseCombo), QStringLiteral("2B"));
    QCOMPARE(h.text(ctl::SaltCaseCombo), QStringLiteral("S1"));
    QCOMPARE(h.text(ctl::NutRackCombo), QStringLiteral("Red"));
}

// Runs the whole path from file to grid: bottle 4 gets flask 104, temperature 4.5, a DIC/pH value
// and a trimmed comment, while cells with no old value, the partner grid, the caption and LogData
// stay as they were.
void TestMergeOldSlog::loadO2sMergesOldCopy()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    Session& s = t.s;
    QVERIFY(ReadConfigFile(kConfigPath, s.Holdcfg));
    QVERIFY(DeriveConfigValues(s));
    d.writeLines("Q:\\2611\\SLOGS\\2611007slog.csv", oldLog());
    s.grid().setText(4, 2, "40.0");
    s.grid().setText(4, 17, "kept?");
    s.grid().setText(5, 12, "plan");
    s.frmNIVO.SampleLog.setText(4, 3, "partner");
    s.header().setText(ctl::Caption, "VelaMOR 2611: Sta 80.0  60.0 Sample Log");
    // With expedition 2611, this number makes up the name of the old copy, 2611007slog.csv, so it
    // must be set before the load.
    s.header().setText(ctl::ProcNumBox, "007");
    s.LogData.set(4, 5, "12.3456");
    s.LogSaved = true;

    QVERIFY(LoadOldStationSlog(s));
    QCOMPARE(s.LoadMode, QStringLiteral("MERGELOGS"));
    QCOMPARE(s.grid().text(4, 5), QStringLiteral("104"));
    QCOMPARE(s.grid().text(4, 6), QStringLiteral("4.5"));
    QCOMPARE(s.grid().text(4, 12), QStringLiteral("2004"));
    QCOMPARE(s.grid().text(4, 17), QStringLiteral("flask cracked"));
    // 100 + 24: the last bottle row is merged too, and is not taken for the initials line after
    // it.
    QCOMPARE(s.grid().text(24, 5), QStringLiteral("124"));
    QCOMPARE(s.grid().text(5, 12), QStringLiteral("plan"));
    QCOMPARE(s.grid().text(4, 2), QStringLiteral("40.0"));
    QCOMPARE(s.grid().text(25, 5), QStringLiteral("GH"));
    QCOMPARE(s.grid().text(25, 17), QStringLiteral("IJ"));
    QCOMPARE(s.frmNIVO.SampleLog.text(4, 3), QStringLiteral("partner"));
    QCOMPARE(s.header().text(ctl::Caption), QStringLiteral("VelaMOR 2611: Sta 80.0  60.0 Sample Log"));
    QCOMPARE(s.header().text(ctl::O2CaseCombo), QStringLiteral("2B"));
    QCOMPARE(s.LogData.at(4, 5), QStringLiteral("12.3456"));  // the same station's base log
    QVERIFY(!s.LogSaved);  // merged entries are not saved yet: the next change asks
    QVERIFY(t.prompts.asked().isEmpty());
}

void TestMergeOldSlog::loadO2sWithoutOldCopyDoesNothing()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    QVERIFY(ReadConfigFile(kConfigPath, t.s.Holdcfg));
    QVERIFY(DeriveConfigValues(t.s));
    d.writeLines("Q:\\2611\\LOGS\\2611007slog.csv", oldLog());  // the current copy, not the old
    // Both values are set so that a false return can be seen to leave the session state untouched.
    t.s.LogSaved = true;
    t.s.LoadMode = "SLOG";
    QVERIFY(!LoadOldStationSlog(t.s));
    QCOMPARE(t.s.LoadMode, QStringLiteral("SLOG"));
    QVERIFY(t.s.LogSaved);
    QCOMPARE(t.s.grid().text(4, 5), QString());
    QVERIFY(t.prompts.asked().isEmpty());
}

// Starts a QCoreApplication without a GUI, so the tests must not create widgets. The moc include
// below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestMergeOldSlog)
#include "tst_mergeoldslog.moc"
