/*
 * Checks how O2 flasks are given to the bottles of a cast: which file a case text stands for,
 * filling row by row, matching by depth against a template, and the form that picks the first
 * flask of a continued case. Apart from the file name check, a test builds a Cast, writes the
 * files it needs under C:\SKEV\, calls AssignO2Flasks and compares the flask column. For a
 * continued case that call only opens the form, and frmChangeCols_OK fills the cells later.
 */
#include "grid/SampleLogLayout.h"
#include "session/Session.h"
#include "stationlog/FirstFlask.h"
#include "stationlog/O2Flasks.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace skev;
using skev::test::TempDrives;
using skev::test::TestSession;

namespace {

// Consecutive numbers, one per line of a case file: flaskNumbers(101, 12) gives 101 to 112.
QStringList flaskNumbers(int first, int count)
{
    QStringList l;
    for (int i = 0; i < count; ++i)
        l << QString::number(first + i);
    return l;
}

struct Cast : TestSession {
    TempDrives drives;
    // A cast of `depths.size()` bottles, each with its sample number; the crew picked a case.
    explicit Cast(const QList<double>& depths)
    {
        s.ProgramPath = QStringLiteral("C:\\SKEV\\");
        LayOutSampleGrid(s.grid());
        s.BottleCount = s.NBottles = int(depths.size());
        // Row 0 is the titles row, so bottle r sits in row r and takes depths[r - 1]. The sample
        // number matters: a row without one is given no flask.
        for (int r = 1; r <= depths.size(); ++r) {
            s.grid().setText(r, ColSample, QString::number(r).rightJustified(2, QLatin1Char('0')));
            s.grid().setText(r, ColDepth, QString::number(depths[r - 1], 'f', 1));
        }
        // Type 1 selects Type1.txt as the template when a half case is matched by depth.
        s.header().setText(ctl::TypeCombo, QStringLiteral("1"));
        // AssignO2Flasks fills nothing while this is false.
        s.O2CaseChosen = true;
    }
    // The list counts from 0 and the grid from 1, so entry 20 is row 21.
    QStringList flasks(int rows = 24) const
    {
        QStringList l;
        for (int r = 1; r <= rows; ++r)
            l << s.frmSampForm.SampleLog.text(r, ColFlask);
        return l;
    }
};

QList<double> depths24()
{
    QList<double> d;
    for (int i = 0; i < 24; ++i)
        d << 500.0 - 20 * i;  // 500, 480, ... 40
    return d;
}

}  // namespace

class TestO2Flasks : public QObject {
    Q_OBJECT
private slots:
    void caseFileName_data();
    void caseFileName();
    void nothingBeforeACaseIsPicked();
    void wholeCaseRowByRow();
    void missingFiles_data();
    void missingFiles();
    void caseFileOfTwentyFiveFlasks();
    void halfCaseShortCastRowByRow();
    void halfCaseByDepth();
    void halfCaseMissingTemplateKeepsFlasks_data();
    void halfCaseMissingTemplateKeepsFlasks();
    void continuedCaseAndFirstFlask_data();
    void continuedCaseAndFirstFlask();
};

void TestO2Flasks::caseFileName_data()
{
    QTest::addColumn<QString>("caseText");
    QTest::addColumn<QString>("file");
    // A half case is accepted with or without the leading zero and in either letter case.
    for (const char* t : {"1A", "1a", "01A", "01a"})
        QTest::newRow(t) << t << "O2Case01A.txt";
    QTest::newRow("02B") << "02B" << "O2Case02B.txt";
    QTest::newRow("6b") << "6b" << "O2Case06B.txt";
    // The two texts for a whole case differ: the continued one has no leading zero and the plain
    // one needs it, so "03 cont'd" and "3" below match nothing.
    QTest::newRow("3 cont'd") << "3 cont'd" << "O2Case03.txt";
    QTest::newRow("03") << "03" << "O2Case03.txt";
    QTest::newRow("06") << "06" << "O2Case06.txt";
    // A text that matches nothing gives an empty name. The letter case of cont'd counts, and a
    // leading blank is not trimmed.
    QTest::newRow("7A") << "7A" << "";
    QTest::newRow("3") << "3" << "";
    QTest::newRow("03 cont'd") << "03 cont'd" << "";
    QTest::newRow("1 CONT'D") << "1 CONT'D" << "";
    QTest::newRow(" 1A") << " 1A" << "";
}

void TestO2Flasks::caseFileName()
{
    QFETCH(QString, caseText);
    QFETCH(QString, file);
    QCOMPARE(O2CaseFileName(caseText), file);
}

// With no case chosen the cells stay empty and nothing is asked, although the case file is there.
// The cursor still moves to the flask column.
void TestO2Flasks::nothingBeforeACaseIsPicked()
{
    Cast c({100, 50});
    c.drives.writeLines("C:\\SKEV\\O2Case03.txt", {"301", "302"});
    c.s.O2CaseChosen = false;
    AssignO2Flasks(c.s, "03");
    QCOMPARE(c.flasks(2), QStringList({"", ""}));
    QVERIFY(c.prompts.asked().isEmpty());
    QCOMPARE(c.s.grid().col(), int(ColFlask));
}

void TestO2Flasks::wholeCaseRowByRow()
{
    Cast c({100, 50, 20, 10});
    c.drives.writeLines("C:\\SKEV\\O2Case03.txt", {" 301", "", "302", "303", "304"});
    // Row 3 uses up flask 303 even though its cell is left alone, so row 4 gets 304 and not 303.
    c.s.grid().setText(3, ColSample, QString());
    c.s.grid().setText(3, ColFlask, "keep");
    AssignO2Flasks(c.s, "03");
    // Blank lines do not count; a line is kept as read; a row without a sample keeps its cell.
    QCOMPARE(c.flasks(4), QStringList({" 301", "302", "keep", "304"}));
    // FlaskList counts from 1 and leaves out the blank line: 301, 302 and 303 are entries 1 to 3.
    QCOMPARE(c.s.FlaskList[3], QStringLiteral("303"));
}

void TestO2Flasks::missingFiles_data()
{
    QTest::addColumn<QString>("caseText");
    QTest::addColumn<QString>("message");
    QTest::newRow("case file") << "04" << "Flask file C:\\SKEV\\O2Case04.txt not found.";
    // 7B has no file name, so the message ends with the bare program folder.
    QTest::newRow("outside the table") << "7B" << "Flask file C:\\SKEV\\ not found.";
}

void TestO2Flasks::missingFiles()
{
    QFETCH(QString, caseText);
    QFETCH(QString, message);
    Cast c({100, 50});
    // A flask already in the grid has to survive a file that cannot be found.
    c.s.grid().setText(1, ColFlask, "11");
    AssignO2Flasks(c.s, caseText);
    QCOMPARE(c.prompts.texts(), QStringList{message});
    QCOMPARE(c.flasks(2), QStringList({"11", ""}));
}

// One flask more than the 24 rows of a full cast: no cell is filled, not even from the first
// lines, and no message is shown.
void TestO2Flasks::caseFileOfTwentyFiveFlasks()
{
    Cast c({100, 50});
    c.drives.writeLines("C:\\SKEV\\O2Case02.txt", flaskNumbers(201, 25));
    AssignO2Flasks(c.s, "02");
    QCOMPARE(c.flasks(2), QStringList({"", ""}));
    QVERIFY(c.prompts.asked().isEmpty());
}

// Three bottles take the first three of twelve flasks in row order. No template file is written,
// so the depths play no part here.
void TestO2Flasks::halfCaseShortCastRowByRow()
{
    Cast c({100, 50, 20});
    c.drives.writeLines("C:\\SKEV\\O2Case01A.txt", flaskNumbers(101, 12));
    AssignO2Flasks(c.s, "1A");
    QCOMPARE(c.flasks(4), QStringList({"101", "102", "103", ""}));
}

void TestO2Flasks::halfCaseByDepth()
{
    QList<double> d = depths24();
    d[0] = 1.4;    // rounds to 1: within 1 m of the starting depth 0, no flask
    d[20] = 10.2;  // rounds to 10
    d[21] = 10.8;  // rounds to 11: within 1 m of the bottle before, no flask
    d[22] = 1.4;   // 1 m again, now away from the last matched depth
    d[23] = 5;     // no template depth
    Cast c(d);
    c.drives.writeLines("C:\\SKEV\\O2Case02B.txt", flaskNumbers(201, 12));
    // Template: flask k to the bottle at that depth; depths past line 12 are not used.
    c.drives.writeLines("C:\\SKEV\\Type1.txt", {"500", "481", "460", "300", "11", "1", "440",
                                               "420", "400", "380", "360", "340", "320"});
    c.s.grid().setText(9, ColBtlComments, "mistrip");  // 340 m: skipped, spare flask
    c.s.grid().setText(9, ColFlask, "keep");
    c.s.grid().setText(10, ColFlask, "old");  // 320 m: no flask fits, the cell is emptied
    AssignO2Flasks(c.s, "02B");
    // Rows 12 to 20 (280 to 120 m) and row 24 (5 m) have no template depth and stay empty.
    QStringList expected(24);
    const QStringList matched = {"", "202", "203", "207", "208", "209", "210", "211", "keep",
                                 "", "204"};
    for (int i = 0; i < matched.size(); ++i)
        expected[i] = matched[i];
    expected[20] = "205";  // the 10 m bottle takes the 11 m flask
    expected[22] = "206";
    QCOMPARE(c.flasks(), expected);
    // The mistrip came after flask 11 was matched.
    QCOMPARE(c.s.SpareFlask, QStringLiteral("212"));
    QVERIFY(c.prompts.asked().isEmpty());
}

void TestO2Flasks::halfCaseMissingTemplateKeepsFlasks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");
    QTest::newRow("Type1.txt missing") << "1" << "Flask file C:\\SKEV\\Type1.txt not found.";
    QTest::newRow("no template for type 4") << "4" << "Flask file C:\\SKEV\\ not found.";
}

void TestO2Flasks::halfCaseMissingTemplateKeepsFlasks()
{
    QFETCH(QString, type);
    QFETCH(QString, message);
    Cast c(depths24());
    // The case file exists, so only the template can fail. Matching by depth empties cells that
    // get no flask, so the template must be found before a cell is touched, or the 55 in row 1
    // would be lost.
    c.drives.writeLines("C:\\SKEV\\O2Case01A.txt", flaskNumbers(101, 12));
    c.s.header().setText(ctl::TypeCombo, type);
    c.s.grid().setText(1, ColFlask, "55");
    AssignO2Flasks(c.s, "1A");
    QCOMPARE(c.prompts.texts(), QStringList{message});
    QCOMPARE(c.s.grid().text(1, ColFlask), QStringLiteral("55"));
}

void TestO2Flasks::continuedCaseAndFirstFlask_data()
{
    QTest::addColumn<int>("bottles");
    // The option counts from 0, so 4 is the fifth flask, 305.
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("answer");  // -1 no question
    QTest::addColumn<QStringList>("expected");

    // Flasks 305 to 324 are only 20 for 24 bottles, so OK asks about skipping. After No, rows 1 to
    // 20 take them in order and rows 21 to 24 end empty.
    QStringList no(24);
    for (int r = 0; r < 20; ++r)
        no[r] = QString::number(305 + r);
    QTest::newRow("fifth flask, no skip") << 24 << 4 << int(Answer::No) << no;

    // Rows 2 (comment SKIP) and 5 (no sample) are passed over, one row per flask.
    QStringList yes(24);
    yes[0] = "305";
    yes[2] = "306";
    yes[3] = "307";
    yes[5] = "308";
    // Index 6 is row 7: 303 + 6 = 309. Flask 324 lands in row 22, and rows 23 and 24 get none.
    for (int r = 6; r < 22; ++r)
        yes[r] = QString::number(303 + r);
    QTest::newRow("fifth flask, skip") << 24 << 4 << int(Answer::Yes) << yes;

    // Starting at 303 leaves 22 flasks for 4 bottles, which is enough, so there is no question.
    QStringList shortCast(24);
    for (int r = 0; r < 4; ++r)
        shortCast[r] = QString::number(303 + r);
    QTest::newRow("short cast asks nothing") << 4 << 2 << -1 << shortCast;
}

void TestO2Flasks::continuedCaseAndFirstFlask()
{
    QFETCH(int, bottles);
    QFETCH(int, option);
    QFETCH(int, answer);
    QFETCH(QStringList, expected);
    Cast c(depths24().mid(0, bottles));
    c.drives.writeLines("C:\\SKEV\\O2Case03.txt", flaskNumbers(301, 24));
    AssignO2Flasks(c.s, "3 cont'd");
    const FormControls& f = c.s.frmChangeCols.controls;
    QVERIFY(c.s.frmChangeCols.visible);
    QCOMPARE(f.text(ctl::Caption), QStringLiteral("Select first flask"));
    QCOMPARE(f.text(indexed(ctl::changeCols::FlaskOptions, 0)), QStringLiteral("301"));
    QCOMPARE(f.text(indexed(ctl::changeCols::FlaskOptions, 23)), QStringLiteral("324"));
    QVERIFY(!f.isVisible(ctl::changeCols::HiddenFrame));
    QVERIFY(f.isVisible(ctl::changeCols::FlaskFrame));
    QCOMPARE(c.flasks(1), QStringList{""});

    // These marks are set after the form has opened and still count, because OK works from the
    // grid as it is then. The comment is matched in lower case too.
    if (bottles == 24) {
        c.s.grid().setText(2, ColBtlComments, "skip");
        c.s.grid().setText(5, ColSample, QString());
    }
    // Row 24 gets no flask in any of the data rows, so OK has to empty it, even when it lies past
    // the end of a four-bottle cast.
    c.s.grid().setText(24, ColFlask, "old");
    c.s.frmChangeCols.controls.selectOption(ctl::changeCols::FlaskOptions, option, 24);
    // The reply is queued beforehand because the question comes up inside frmChangeCols_OK.
    if (answer >= 0)
        c.prompts.answer(Answer(answer));
    frmChangeCols_OK(c.s);
    if (answer >= 0)
        QCOMPARE(c.prompts.texts(), QStringList{"Skip bottle(s) for enough flasks? Y/N"});
    else
        QVERIFY(c.prompts.asked().isEmpty());
    // After No, row 5 still uses up its flask, 309, and row 6 goes on with 310.
    if (answer == int(Answer::No))
        expected[4] = QString();  // row 5 has no sample
    QCOMPARE(c.flasks(), expected);
    QVERIFY(!c.s.frmChangeCols.visible);
}

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestO2Flasks)
#include "tst_o2flasks.moc"
