/*
 * Checks what the bottle sampling dialog does to the sample grid: which scheme a caption stands
 * for, and which texts, colours, depths and counters change when it is applied. Most tests fill a
 * cast with texts that name their own cell, queue answers for the prompts to come, then load the
 * dialog, pick a button, open it for a row and press OK. The result is compared with a copy of the
 * row taken earlier or with a snapshot from a second session. The last test repeats the path
 * through real widgets, to show that clicks and the stored form state stay in step.
 */
#include "dialogs/BottleOptLogic.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "session/Session.h"
#include "support/SessionFixture.h"
#include "support/StationWindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QtTest>

using namespace skev;
using namespace skev::test;

namespace {

// Clicks the indicator of a check or option button: a short caption leaves its centre outside.
void clickBox(QAbstractButton* b)
{
    // Six pixels in from the left edge at half height lands on the box itself, whatever the width
    // of the caption.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Lies in the folder that the tests set as ProgramPath; change the two together.
const QString kBottles = QStringLiteral("C:\\SKEV\\bottles.txt");

// One caption per button, in button order. Written to bottles.txt, entry i becomes button i, so a
// test can replace a single entry and still pick it by its number.
QStringList designCaptions()
{
    QStringList l;
    for (int i = 0; i < kBottleSchemes; ++i)
        l << bottleOptDesignCaption(i);
    return l;
}

// A cast of `depths` bottles with every cell of its rows filled with a text naming the cell,
// the partner grid's depths alongside; rows below the cast stay empty.
void fillCast(Session& s, const QList<double>& depths)
{
    // The grid is laid out first so that the texts written below stand over whatever the layout
    // put there.
    LayOutSampleGrid(s.grid());
    SampleLog& g = s.grid();
    for (int r = 1; r <= depths.size(); ++r) {
        const QString n = QString::number(r);
        // The number is written without padding: "3", where the layout's own form is "03". For
        // rows below 10 this tells a renumbered cell from one left alone.
        g.setText(r, ColNiskin, n);
        g.setText(r, ColSample, n);
        // Row 1 is the first bottle while the list starts at 0, hence r - 1. One decimal is kept,
        // so 480 becomes "480.0".
        g.setText(r, ColDepth, QString::number(depths[r - 1], 'f', 1));
        for (int c = ColMrkT; c <= ColPartner2; ++c)
            g.setText(r, c, QStringLiteral("c%1r%2").arg(c).arg(r));
        // Comes after the loop so that the salt cell ends up with the plain bottle number, which
        // the salt tests expect to survive.
        g.setText(r, ColSalt, n);
        g.setText(r, ColBtlComments, QStringLiteral("note%1").arg(r));
        // The "p" keeps the two grids apart: row 1 holds "480.0" in the main grid and "p480.0"
        // here, so a depth copied from the wrong grid would fail the comparison.
        s.frmNIVO.SampleLog.setText(r, 1, QStringLiteral("p") + g.text(r, ColDepth));
    }
    // A marker in the row that holds no bottle. The erase and insert tests read it back to show
    // that moving bottles does not spill into it.
    g.setText(kInitialsRow, ColSample, QStringLiteral("Init."));
}

// The texts of a freshly filled cast, to compare with: main rows and partner depths by row.
struct Snapshot {
    // Row 0 is stored too, so the index is the grid row itself and needs no offset.
    QList<QStringList> rows;
    QStringList partnerDepth;
    QString text(int r, int c) const { return rows[r][c]; }
};

// Fills a session of its own, so nothing done to the session under test can leak into the expected
// texts. Pass the same depths as for the Cast, and remember that cells a test edits after filling
// are not in here.
Snapshot snapshot(const QList<double>& depths)
{
    TestSession t;
    fillCast(t.s, depths);
    Snapshot out;
    for (int r = 0; r < kSampleRows; ++r) {
        QStringList l;
        for (int c = 0; c < kSampleCols; ++c)
            l << t.s.grid().text(r, c);
        out.rows << l;
        out.partnerDepth << t.s.frmNIVO.SampleLog.text(r, 1);
    }
    return out;
}

// A session with a filled cast and its own drives. Declare a new one for each independent case,
// since the dialog reads its captions only once per session and counters such as CreatedBottles
// carry over.
struct Cast : TestSession {
    TempDrives drives;
    explicit Cast(const QList<double>& depths)
    {
        s.ProgramPath = QStringLiteral("C:\\SKEV\\");
        fillCast(s, depths);
    }
    SampleLog& g() { return s.grid(); }
    // bottles.txt holds `captions`; the dialog is loaded with button `button` chosen and the
    // cursor on `row`; then OK.
    void ok(const QStringList& captions, int button, int row)
    {
        drives.writeLines(kBottles, captions);
        if (s.frmBottleOpt.loaded) {  // read once a run: put the captions in as the file would
            for (int i = 0; i < captions.size(); ++i)
                s.frmBottleOpt.controls.setText(indexed(ctl::bottleOpt::SchemeOptions, i), captions[i]);
            // The count has to follow the captions put in by hand, because it decides which
            // buttons are active schemes.
            s.BottleSchemeCount = int(captions.size());
        }
        frmBottleOpt_Load(s);
        s.frmBottleOpt.controls.selectOption(ctl::bottleOpt::SchemeOptions, button, kBottleSchemes);
        g().setCurrent(row, ColNiskin);
        // Records the cell that OK will work on. The cursor set just before is not the target, as
        // a later test shows by moving it in between.
        s.frmBottleOpt.showFor(row, ColNiskin);
        frmBottleOpt_OK(s);
    }
    // The caption becomes the only line of the file and so button 0, the single active scheme.
    void ok(const QString& caption, int row) { ok({caption}, 0, row); }
    // Both ends are included; the defaults cover the 24 bottle rows and leave out the initials
    // row.
    QStringList column(int col, int from = 1, int to = 24)
    {
        QStringList l;
        for (int r = from; r <= to; ++r)
            l << g().text(r, col);
        return l;
    }
    QStringList row(int r)
    {
        QStringList l;
        for (int c = 0; c < kSampleCols; ++c)
            l << g().text(r, c);
        return l;
    }
};

// Depths fall by 20 m per bottle: depths(12) runs from 480 to 260. tenMetreAt counts from 1, so
// the default 0 matches no bottle, and since 500 - 20 * i is never 10, a cast has a 10 m bottle
// only when one is asked for.
QList<double> depths(int n, double tenMetreAt = 0)
{
    QList<double> d;
    for (int i = 1; i <= n; ++i)
        d << (i == tenMetreAt ? 10.0 : 500.0 - 20 * i);
    return d;
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data fills the
// table for the slot of the same name. A test missing from this list is not run.
class TestBottleOpt : public QObject {
    Q_OBJECT
private slots:
    void schemeByKeyword_data();
    void schemeByKeyword();
    void comment_data();
    void comment();
    void noSamplesAndChlMaxRows_data();
    void noSamplesAndChlMaxRows();
    void saltOnlyRowKeepsItsSalt();
    void prodoChangesOnlyTheProdoCell();
    void partnerSaltOnlyHandsPhytoToTheRowAbove();
    void loadStepFromFile();
    void okWithoutFileOrOffTheBottlesChangesNothing();
    void eraseMovesDepthsUp();
    void eraseLastBottlePaintsNutsWhite();
    void eraseAnsweredNoOrBelowCastChangesNothing();
    void eraseTwiceCountsAfresh();
    void sccoosWritesNoPhyto();
    void insertMovesBottlesDown();
    void insertRefusedWhenAllRowsHoldDepths();
    void loadCaseFlasks_data();
    void loadCaseFlasks();
    void widgetOpensFromStoreAndAppliesToGrid();
};

void TestBottleOpt::schemeByKeyword_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("scheme");
    // The caption doubles as the row's name in the test output, so keep captions distinct. The
    // scheme travels as an int, which needs no metatype registration.
    auto row = [](const char* c, BottleScheme s) { QTest::newRow(c) << QString(c) << int(s); };
    // With both keywords present PRODO wins over NIVO.
    row("PRODO NIVO", BottleScheme::Prodo);
    row("prodo only", BottleScheme::Prodo);
    // NIVO by itself selects nothing; with "salt" added, as in the next row, the caption counts as
    // salt only.
    row("nivo", BottleScheme::None);
    row("nivo salt", BottleScheme::SaltOnly);
    // Holds SALT as well, yet gives Nivo, unlike "nivo salt" above.
    row("NIVO ONLY +SALT SAMPLES", BottleScheme::Nivo);
    row("SALT ONLY", BottleScheme::SaltOnly);
    row("QUESTIONABLE -T OFF/ALL SAMPLES", BottleScheme::AllSamples);
    row("O2 TEST -NO SAMPLES", BottleScheme::NoSamples);
    row("chlmax SKIP", BottleScheme::ChlMax);
    // Neither ONLY nor SAMPLES is enough on its own to select a scheme.
    row("FUKUSHIMA-ONLY SAMPLES", BottleScheme::None);
    row("ERASE BOTTLE -MOVE OTHERS UP", BottleScheme::Erase);
    row("INSERT BOTTLE -MOVE OTHERS DOWN", BottleScheme::Insert);
}

void TestBottleOpt::schemeByKeyword()
{
    QFETCH(QString, caption);
    QFETCH(int, scheme);
    QCOMPARE(int(bottleSchemeOf(caption)), scheme);
}

void TestBottleOpt::comment_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // A tag added to an existing comment gets a ";" in front and none behind, while a tag put into
    // an empty comment ends in ";" ("SALTONLY;" below).
    QTest::newRow("salt appends") << "SALT ONLY" << 4 << "ABC" << "ABC;SALTONLY";
    QTest::newRow("salt kept") << "SALT ONLY" << 4 << "SALTONLY;" << "SALTONLY;";
    // A comment that mentions salt in some other form is replaced as a whole: "x" and "y" are lost
    // too.
    QTest::newRow("salt replaces") << "SALT ONLY" << 4 << "x salt y" << "SALTONLY;";
    QTest::newRow("salt empty") << "SALT ONLY" << 4 << "" << "SALTONLY;";
    QTest::newRow("vort empty") << "SALT VORT" << 4 << "" << "VORT; SALTONLY";
    // The comment already ends in ";" and the separator is added regardless, which gives the
    // double ";;" expected here.
    QTest::newRow("vort after only") << "SALT VORT" << 4 << "SALTONLY;" << "SALTONLY;;VORT";
    QTest::newRow("vort kept") << "SALT VORT" << 4 << "vort done" << "vort done";
    QTest::newRow("vort other") << "SALT VORT" << 4 << "abc" << "abc;VORT; SALTONLY";
    QTest::newRow("mistrip") << "MISTRIP -NO SAMPLES" << 5 << "" << "MISTRIP";
    QTest::newRow("skip") << "SKIP    -NO SAMPLES" << 7 << "a" << "a;SKIP";
    // The caption contains none of the known tags, so it is appended in full.
    QTest::newRow("no tag") << "QUESTIONABLE -T OFF/ALL SAMPLES" << 13 << "a"
                            << "a;QUESTIONABLE -T OFF/ALL SAMPLES";
    QTest::newRow("extras") << "EXTRAS  +ALL SAMPLES" << 8 << "" << "EXTRAS";
    QTest::newRow("prodo empty") << "PRODO   +ALL SAMPLES" << 1 << "" << "PRODO;";
    QTest::newRow("prodo appends") << "PRODO   +ALL SAMPLES" << 1 << "x" << "x;PRODO";
    QTest::newRow("prodo kept") << "PRODO   +ALL SAMPLES" << 1 << "prodo y" << "prodo y";
    // Button 3 writes the longer tag with SALTONLY, while the next row, on button 2, gets just
    // "NIVO;".
    QTest::newRow("nivo salt button") << "NIVO ONLY +SALT SAMPLES" << 3 << "" << "NIVO SALTONLY;";
    QTest::newRow("nivo other button") << "NIVO      +ALL SAMPLES" << 2 << "" << "NIVO;";
    QTest::newRow("nivo appends") << "NIVO      +ALL SAMPLES" << 2 << "abc" << "abc;NIVO";
    QTest::newRow("nivo kept") << "NIVO      +ALL SAMPLES" << 2 << "NIVO x" << "NIVO x";
    QTest::newRow("chlmax") << "CHLMAX SKIP" << 9 << "" << "CHLMAX";
}

void TestBottleOpt::comment()
{
    QFETCH(QString, caption);
    QFETCH(int, button);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Cast c(depths(12));
    // Replaces the "note6" that filling the cast left in this cell.
    c.g().setText(6, ColBtlComments, before);
    QStringList captions = designCaptions();
    // The other captions stay in place, so the changed one sits on the button that is chosen and
    // all lower buttons are active too.
    captions[button] = caption;
    c.ok(captions, button, 6);
    QCOMPARE(c.g().text(6, ColBtlComments), after);
    QVERIFY(!c.s.frmBottleOpt.visible);
    // Hiding has to reach both the form's flag and the stored control state.
    QVERIFY(!c.s.frmBottleOpt.controls.isVisible(ctl::FormShown));
}

void TestBottleOpt::noSamplesAndChlMaxRows_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("keepsChl");
    QTest::addColumn<quint32>("colour");
    QTest::newRow("mistrip") << "MISTRIP -NO SAMPLES" << false << colour::Mistrip;
    QTest::newRow("test") << "O2 TEST -NO SAMPLES" << false << colour::TestBottle;
    QTest::newRow("skip") << "SKIP    -NO SAMPLES" << false << colour::NoSamples;
    QTest::newRow("chlmax") << "CHLMAX SKIP" << true << colour::ChlMax;
    // The scheme is recognised in either case, so the row is emptied in the same way, but the
    // lower case caption gets a different colour.
    QTest::newRow("chlmax lower case") << "chlmax SKIP" << true << colour::SchemeMark;
}

void TestBottleOpt::noSamplesAndChlMaxRows()
{
    QFETCH(QString, caption);
    QFETCH(bool, keepsChl);
    QFETCH(quint32, colour);
    Cast c(depths(12));
    const QStringList before = c.row(4);
    c.ok(caption, 4);
    for (int col = 0; col < kSampleCols; ++col) {
        QCOMPARE(c.g().colour(4, col), colour);
        // Everything from the flask to the last partner column is emptied, except the chlorophyll
        // cell for a ChlMax scheme. Columns before the flask, such as the depth, keep their text.
        const bool emptied = col >= ColFlask && col <= ColPartner2 && !(keepsChl && col == ColChl);
        // The comment cell is left out because the scheme adds its tag there.
        if (col != ColBtlComments)
            QCOMPARE(c.g().text(4, col), emptied ? QString() : before[col]);
    }
    // The row above must come through untouched.
    QCOMPARE(c.row(3), snapshot(depths(12)).rows[3]);
}

void TestBottleOpt::saltOnlyRowKeepsItsSalt()
{
    Cast c(depths(12));
    const QStringList before = c.row(4);
    c.ok("SALT ONLY", 4);
    for (int col = 0; col < kSampleCols; ++col) {
        QCOMPARE(c.g().colour(4, col), colour::SaltOnly);
        // The emptied cells are not one block: the flask and O2T cells go, then everything from
        // the nutrients on. The salt number is outside both and stays.
        const bool emptied = col == ColFlask || col == ColO2T || (col >= ColNuts && col <= ColPartner2);
        if (col != ColBtlComments)
            QCOMPARE(c.g().text(4, col), emptied ? QString() : before[col]);
    }
}

void TestBottleOpt::prodoChangesOnlyTheProdoCell()
{
    Cast c(depths(12));
    QStringList expected = c.row(4);
    expected[ColProdo] = "ABC";
    expected[ColBtlComments] = "note4;PRODO";
    // Set to true beforehand so that the check at the end can see the scheme mark the log as
    // unsaved.
    c.s.LogSaved = true;
    c.ok("PRODO   +ALL SAMPLES", 4);
    QCOMPARE(c.row(4), expected);
    QCOMPARE(c.g().colour(4, ColProdo), colour::Prodo);
    // Only the production cell is painted; 0 is what an untouched cell reads in this session.
    QCOMPARE(c.g().colour(4, ColNiskin), 0u);
    QVERIFY(!c.s.LogSaved);
}

void TestBottleOpt::partnerSaltOnlyHandsPhytoToTheRowAbove()
{
    Cast c(depths(12));
    QStringList captions = designCaptions();
    // Bottle 5 becomes salt only, so its Phyto number goes to bottle 4 and reads "4", the number
    // of the row that receives it. Cursor and SavedRow move up with it.
    c.ok(captions, 3, 5);
    for (int col : {ColFlask, ColO2T, ColNuts, ColChl, ColPhyto})
        QCOMPARE(c.g().text(5, col), QString());
    QCOMPARE(c.g().text(5, ColSalt), "5");
    QCOMPARE(c.g().colour(5, ColBtlComments), colour::SaltOnly);
    QCOMPARE(c.g().text(4, ColPhyto), "4");
    QCOMPARE(c.g().row(), 4);
    QCOMPARE(c.s.SavedRow, 4);

    Cast top(depths(12));
    // Starts at a value that cannot be the result, so the 0 expected below proves that SavedRow
    // was written. Row 1 has no bottle above it, and the cursor stays where it is.
    top.s.SavedRow = 9;
    top.ok(captions, 3, 1);
    QCOMPARE(top.g().row(), 1);
    QCOMPARE(top.s.SavedRow, 0);
}

void TestBottleOpt::loadStepFromFile()
{
    TestSession t;
    TempDrives d;
    t.s.ProgramPath = "C:\\SKEV\\";
    // The blank line is skipped and takes no button: three schemes remain, "SALT ONLY " is button
    // 1, and its trailing space is kept.
    d.writeLines(kBottles, {"NORMAL  +ALL SAMPLES", "   ", "SALT ONLY ", "MISTRIP -NO SAMPLES"});
    frmBottleOpt_Load(t.s);
    const FormControls& f = t.s.frmBottleOpt.controls;
    QCOMPARE(t.s.BottleSchemeCount, 3);
    QCOMPARE(f.text(indexed(ctl::bottleOpt::SchemeOptions, 1)), "SALT ONLY ");
    // Buttons without a line in the file are hidden, apart from the last one, which stays visible
    // with its design caption.
    for (int i = 0; i < kBottleSchemes; ++i)
        QCOMPARE(f.isVisible(indexed(ctl::bottleOpt::SchemeOptions, i)), i < 3 || i == 13);
    QCOMPARE(f.text(indexed(ctl::bottleOpt::SchemeOptions, 13)), "QUESTIONABLE -T OFF/ALL SAMPLES");
    QVERIFY(f.isChecked(indexed(ctl::bottleOpt::SchemeOptions, 0)));
    QCOMPARE(f.text(ctl::Caption), "Select Bottle Sampling Scheme");

    // Read once: a changed file is not read again.
    d.writeLines(kBottles, {"SKIP    -NO SAMPLES"});
    frmBottleOpt_Load(t.s);
    QCOMPARE(t.s.BottleSchemeCount, 3);

    // More lines than buttons: the first 14 are used.
    TestSession many;
    many.s.ProgramPath = "C:\\SKEV\\";
    d.writeLines(kBottles, designCaptions() + QStringList{"EXTRA ONE +ALL SAMPLES"});
    frmBottleOpt_Load(many.s);
    QCOMPARE(many.s.BottleSchemeCount, 14);
    QCOMPARE(many.s.frmBottleOpt.controls.text(indexed(ctl::bottleOpt::SchemeOptions, 13)), "QUESTIONABLE -T OFF/ALL SAMPLES");
}

void TestBottleOpt::okWithoutFileOrOffTheBottlesChangesNothing()
{
    // No file: no active scheme; OK changes nothing and the dialog stays.
    Cast none(depths(12));
    // Nothing was written to bottles.txt for this cast, so there is no scheme that OK could apply.
    frmBottleOpt_Load(none.s);
    none.g().setCurrent(4, 0);
    const QStringList before = none.row(4);
    none.s.frmBottleOpt.show();
    frmBottleOpt_OK(none.s);
    QCOMPARE(none.row(4), before);
    QVERIFY(none.s.frmBottleOpt.visible);
    frmBottleOpt_Cancel(none.s);
    QVERIFY(!none.s.frmBottleOpt.visible);

    // The 14th button with its design caption is no active scheme: OK only hides.
    Cast inactive(depths(12));
    // One line in the file makes only button 0 active, so button 13 can be chosen but has no
    // scheme behind it.
    inactive.ok({"NORMAL  +ALL SAMPLES"}, 13, 4);
    QCOMPARE(inactive.g().text(4, ColBtlComments), "note4");
    QVERIFY(!inactive.s.frmBottleOpt.visible);

    // Opened for no bottle (the initials row): nothing changes.
    Cast off(depths(12));
    const QStringList initials = off.row(kInitialsRow);
    off.ok("MISTRIP -NO SAMPLES", kInitialsRow);
    QCOMPARE(off.row(kInitialsRow), initials);
    QVERIFY(off.s.frmBottleOpt.visible);

    // Opened for bottle 4, the cursor moved to bottle 7 since: bottle 4 gets the scheme.
    Cast moved(depths(12));
    const QStringList seventh = moved.row(7);
    moved.drives.writeLines(kBottles, {"MISTRIP -NO SAMPLES"});
    frmBottleOpt_Load(moved.s);
    moved.s.frmBottleOpt.showFor(4, ColNiskin);
    moved.g().setCurrent(7, ColSalt);
    frmBottleOpt_OK(moved.s);
    QCOMPARE(moved.row(7), seventh);
    QCOMPARE(moved.g().colour(7, ColNiskin), 0u);
    QCOMPARE(moved.g().text(4, ColBtlComments), "note4;MISTRIP");
    QCOMPARE(moved.g().colour(4, ColNiskin), colour::Mistrip);
}

void TestBottleOpt::eraseMovesDepthsUp()
{
    Cast c(depths(12, 9));  // the 10 m bottle is row 9; after erasing row 5 it is row 8
    // Gives the 10 m bottle its own number as Phyto. When it moves up to row 8 the cell there must
    // read "8", and the Phyto cells below it are cleared.
    c.g().setText(9, ColPhyto, "9");
    const Snapshot original = snapshot(depths(12, 9));
    // Answers are queued ahead, because the question is asked and answered inside the OK call.
    c.prompts.answer(Answer::Yes);
    c.ok("ERASE BOTTLE -MOVE OTHERS UP", 5);
    QCOMPARE(c.prompts.asked().size(), 1);
    QCOMPARE(c.prompts.asked()[0].text,
             "This will erase the line completely and renumber all subsequent bottles, OK?  Y/N");
    QCOMPARE(c.prompts.asked()[0].title, "Erase sample bottle?  Y/N?");
    QCOMPARE(int(c.prompts.asked()[0].icon), int(Icon::Critical));
    // The count is the one taken before the bottle was removed, so it is still 12 here.
    QCOMPARE(c.s.BottleCount, 12);
    for (int r = 1; r <= 11; ++r) {
        // Rows from the erased one on take the depth of the row below: row 5 now shows 380.0,
        // which was row 6.
        const int from = r >= 5 ? r + 1 : r;
        QCOMPARE(c.g().text(r, ColDepth), original.text(from, ColDepth));
        QCOMPARE(c.s.frmNIVO.SampleLog.text(r, 1), original.partnerDepth[from]);
        // Only depths move. The other cells keep their row, and Phyto is checked separately
        // because it follows the 10 m bottle.
        for (int col = 0; col < kSampleCols; ++col)
            if (col != ColDepth && col != ColPhyto)
                QCOMPARE(c.g().text(r, col), original.text(r, col));
    }
    QCOMPARE(c.column(ColPhyto, 8, 12), QStringList({"8", "", "", "", ""}));
    // Null strings compare equal to empty ones, so this expects a blank row with only the bottle
    // number left.
    QStringList lastRow(kSampleCols);
    lastRow[ColNiskin] = "12";
    QCOMPARE(c.row(12), lastRow);
    QCOMPARE(c.s.frmNIVO.SampleLog.text(12, 1), QString());
    QCOMPARE(c.g().row(), 5);
    QCOMPARE(c.g().colour(12, ColNuts), 0u);
    QCOMPARE(c.g().text(kInitialsRow, ColSample), "Init.");
}

void TestBottleOpt::eraseLastBottlePaintsNutsWhite()
{
    Cast c(depths(12));
    c.prompts.answer(Answer::Yes);
    c.ok("ERASE BOTTLE -MOVE OTHERS UP", 12);
    QCOMPARE(c.g().text(12, ColDepth), QString());
    QCOMPARE(c.g().text(12, ColSalt), QString());
    QCOMPARE(c.g().text(12, ColNiskin), "12");
    // Erasing the last bottle itself paints this cell, whereas erasing a higher one leaves its
    // colour at 0, as the test before this one checks.
    QCOMPARE(c.g().colour(12, ColNuts), colour::Plain);
    QCOMPARE(c.g().text(11, ColDepth), "280.0");
}

void TestBottleOpt::eraseAnsweredNoOrBelowCastChangesNothing()
{
    Cast no(depths(12));
    const QList<QStringList> before = {no.row(5), no.row(12)};
    no.prompts.answer(Answer::No);
    no.ok("ERASE BOTTLE -MOVE OTHERS UP", 5);
    QCOMPARE(QList<QStringList>({no.row(5), no.row(12)}), before);

    // Below the last bottle there is nothing to move: the last bottle is not wiped.
    Cast below(depths(12));
    // No answer is queued, since no question may come up for a row without a bottle.
    below.ok("ERASE BOTTLE -MOVE OTHERS UP", 15);
    QVERIFY(below.prompts.asked().isEmpty());
    QCOMPARE(below.row(12), snapshot(depths(12)).rows[12]);
    // The dialog is already loaded by now, so this caption goes in through the direct path in
    // Cast::ok and not through the file.
    below.ok({"INSERT BOTTLE -MOVE OTHERS DOWN"}, 0, 15);
    QVERIFY(below.prompts.asked().isEmpty());
    QCOMPARE(below.s.CreatedBottles, 0);
}

void TestBottleOpt::eraseTwiceCountsAfresh()
{
    Cast c(depths(12));
    c.prompts.answer(Answer::Yes);
    c.prompts.answer(Answer::Yes);
    c.ok("ERASE BOTTLE -MOVE OTHERS UP", 5);
    // The erase scheme is still selected from the first round, so a new target and OK are enough.
    c.s.frmBottleOpt.showFor(5, ColNiskin);  // double-clicked again on bottle 5
    frmBottleOpt_OK(c.s);
    // The second erase counts the bottles again and finds the 11 that the first one left. Bottles
    // 5 and 6 of the first cast are gone, so 420.0 is followed by 360.0.
    QCOMPARE(c.s.BottleCount, 11);
    QCOMPARE(c.column(ColDepth, 4, 12),
             QStringList({"420.0", "360.0", "340.0", "320.0", "300.0", "280.0", "260.0", "", ""}));
    QCOMPARE(c.g().text(11, ColNiskin), "11");
    QCOMPARE(c.g().text(11, ColSample), QString());
}

void TestBottleOpt::sccoosWritesNoPhyto()
{
    Cast erase(depths(12, 9));
    // Lower case on purpose: the cast type is matched in either case.
    erase.s.header().setText(ctl::CastTypeCombo, "sccoos");
    erase.g().setText(9, ColPhyto, "9");
    erase.prompts.answer(Answer::Yes);
    erase.ok("ERASE BOTTLE -MOVE OTHERS UP", 5);
    // Row 8 keeps its filler text because no number is written for this cast type, but the "9"
    // below the 10 m bottle is still cleared.
    QCOMPARE(erase.column(ColPhyto, 8, 9), QStringList({"c10r8", ""}));

    Cast insert(depths(10, 6));
    insert.s.header().setText(ctl::CastTypeCombo, "SCCOOS");
    insert.prompts.answer(Answer::Yes);
    insert.ok("INSERT BOTTLE -MOVE OTHERS DOWN", 3);
    // The 10 m bottle moved to row 7: the rows above lose their Phyto, row 7 gets none.
    QCOMPARE(insert.column(ColPhyto, 1, 8),
             QStringList({"", "", "", "", "", "", "c10r7", "c10r8"}));

    // Another cast type: row 7 gets its number, in the layout's form.
    Cast rosette(depths(10, 6));
    rosette.prompts.answer(Answer::Yes);
    rosette.ok("INSERT BOTTLE -MOVE OTHERS DOWN", 3);
    QCOMPARE(rosette.column(ColPhyto, 6, 8), QStringList({"", "07", "c10r8"}));
}

void TestBottleOpt::insertMovesBottlesDown()
{
    Cast c(depths(10));
    const Snapshot o = snapshot(depths(10));
    // Case "1A" reads O2Case01.txt. An insert reloads the flask list from the case file, which the
    // FlaskList checks at the end rely on.
    c.s.header().setText(ctl::O2CaseCombo, "1A");
    c.drives.writeLines("C:\\SKEV\\O2Case01.txt", {"101", "", "102", "103"});
    // The file has three usable lines, so entry 4 must survive the reload.
    c.s.FlaskList.set(4, "keep");
    c.prompts.answer(Answer::Yes);
    c.ok("INSERT BOTTLE -MOVE OTHERS DOWN", 3);
    QCOMPARE(c.prompts.asked().size(), 1);
    QCOMPARE(c.prompts.asked()[0].text,
             "This will insert a line and renumber all subsequent bottles, OK?  Y/N");
    QCOMPARE(c.prompts.asked()[0].title, "Insert sample bottle?  Y/N?");
    // After the insert, bottles 3 to 10 sit in rows 4 to 11. Three groups of columns behave
    // differently: some get the new row number, some move down with their bottle, and the rest
    // stay in their row.
    for (int r = 4; r <= 11; ++r) {
        // The layout's own form of the bottle numbers.
        const QString n = QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
        for (int col : {ColNiskin, ColSample, ColSalt, ColNuts, ColChl})
            QCOMPARE(c.g().text(r, col), n);
        // The partner depth moves with its bottle, as the main depth does.
        QCOMPARE(c.s.frmNIVO.SampleLog.text(r, 1), o.partnerDepth[r - 1]);
        for (int col : {ColDepth, ColMrkT, ColMrkS, ColFlask, ColBtlComments})
            QCOMPARE(c.g().text(r, col), o.text(r - 1, col));
        // These cells do not move. Phyto is among them because this cast has no 10 m bottle to set
        // it by.
        for (int col : {ColO2T, ColPhyto, ColProdo, ColDicPh, ColVort, ColPda, ColPartner1, ColPartner2})
            QCOMPARE(c.g().text(r, col), o.text(r, col));
    }
    QCOMPARE(c.g().text(3, ColNiskin), "03");
    QCOMPARE(c.g().text(3, ColSample), "03");
    // The new row keeps the texts of the bottle that was there, so rows 3 and 4 both show 440.0
    // until someone edits them.
    for (int col = ColDepth; col < kSampleCols; ++col)
        QCOMPARE(c.g().text(3, col), o.text(3, col));
    QCOMPARE(c.s.frmNIVO.SampleLog.text(3, 1), o.partnerDepth[3]);
    QCOMPARE(c.s.CreatedBottles, 1);
    QCOMPARE(c.s.BottleCount, 10);
    QCOMPARE(c.s.FlaskList[1], "101");
    // Shows that the blank line was skipped: had it counted, "102" would be here and "103" in
    // entry 4.
    QCOMPARE(c.s.FlaskList[3], "103");
    QCOMPARE(c.s.FlaskList[4], "keep");
    QCOMPARE(c.g().text(kInitialsRow, ColSample), "Init.");
}

void TestBottleOpt::insertRefusedWhenAllRowsHoldDepths()
{
    Cast c(depths(24));
    const QStringList last = c.row(24), initials = c.row(kInitialsRow);
    // A Yes is ready in case the question does come up, so an insert that went ahead would be seen
    // in row 24.
    c.prompts.answer(Answer::Yes);
    c.ok("INSERT BOTTLE -MOVE OTHERS DOWN", 3);
    QCOMPARE(c.prompts.asked().size(), 1);
    // The one prompt has just an OK button: it is a notice, not the usual question.
    QCOMPARE(int(c.prompts.asked()[0].buttons), int(Buttons::Ok));
    QCOMPARE(c.row(24), last);
    QCOMPARE(c.row(kInitialsRow), initials);
    QCOMPARE(c.s.CreatedBottles, 0);
}

void TestBottleOpt::loadCaseFlasks_data()
{
    QTest::addColumn<QString>("caseText");
    QTest::addColumn<QString>("first");
    QTest::newRow("1A") << "1A" << "F1";
    // Case numbers above 6 use the file six lower: 7 reads O2Case01.txt and 12 reads O2Case06.txt.
    QTest::newRow("7 shares case 1") << "7" << "F1";
    QTest::newRow("12B shares case 6") << "12B" << "F6";
    QTest::newRow("13") << "13" << "old";
    QTest::newRow("letter first") << "A1" << "old";
    QTest::newRow("missing file") << "3" << "old";
}

void TestBottleOpt::loadCaseFlasks()
{
    QFETCH(QString, caseText);
    QFETCH(QString, first);
    TestSession t;
    TempDrives d;
    t.s.ProgramPath = "C:\\SKEV\\";
    d.writeLines("C:\\SKEV\\O2Case01.txt", {"F1"});
    d.writeLines("C:\\SKEV\\O2Case06.txt", {"F6"});
    // A marker: wherever no flask file applies, the list must be left as it was.
    t.s.FlaskList.set(1, "old");
    t.s.header().setText(ctl::O2CaseCombo, caseText);
    LoadCaseFlasks(t.s);
    QCOMPARE(t.s.FlaskList[1], first);
}

void TestBottleOpt::widgetOpensFromStoreAndAppliesToGrid()
{
    TempDrives d;
    writeSmallCruise(d);
    // Written before the window is built, so the captions are there whenever the dialog loads.
    d.writeLines(kBottles, designCaptions());
    StationWindow w;
    QVERIFY(!w.s().frmBottleOpt.visible);
    SampleLog& g = w.s().grid();
    g.setCurrent(3, ColNiskin);
    w.s().frmBottleOpt.showFor(3, ColNiskin);
    auto* dialog = w.window->findChild<QDialog*>("frmBottleOpt");
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), "Select Bottle Sampling Scheme");
    auto* mistrip = dialog->findChild<QAbstractButton*>("Option1(5)");
    QCOMPARE(mistrip->text(), "MISTRIP -NO SAMPLES");
    clickBox(mistrip);
    // The click must arrive in the stored state, because that is what the OK step reads.
    QVERIFY(w.s().frmBottleOpt.controls.isChecked(indexed(ctl::bottleOpt::SchemeOptions, 5)));
    QTest::mouseClick(dialog->findChild<QAbstractButton*>("Command1(0)"), Qt::LeftButton);
    QCOMPARE(g.colour(3, ColBtlComments), colour::Mistrip);
    QVERIFY(g.text(3, ColBtlComments).endsWith("MISTRIP"));
    QVERIFY(!dialog->isVisible());
    QVERIFY(!w.s().frmBottleOpt.visible);
}

QTEST_MAIN(TestBottleOpt)
#include "tst_bottleopt.moc"
