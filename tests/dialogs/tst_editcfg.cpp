/*
 * Checks the editor of SKEV.cfg, from its boxes through its questions to the bytes of the file.
 * Loading fills one box for each setting, leaving the Study box may set up a new cruise, and
 * Update/Save checks the boxes, writes the file and then offers a restart. Some tests call the
 * form functions on a bare session; others press keys and buttons in the real window, where focus
 * and click order count. Answers to prompts are queued before the step that asks, and each test
 * compares the file or the session afterwards.
 */
#include "app/MenuCommands.h"
#include "dialogs/EditCfg.h"
#include "dialogs/EditCfgDialog.h"
#include "session/Config.h"
#include "support/StationWindow.h"

#include <QLineEdit>
#include <QPushButton>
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
    void updateSaveNoKeepsTheEditThroughTheNextSave();
    void lastDicNumberNeverGoesBack();
    void studyTypedThenUpdateSaveClicked_data();
    void studyTypedThenUpdateSaveClicked();
    void characterOutsideLatin1IsRefused();
    void studyTakesNoPath_data();
    void studyTakesNoPath();
};

namespace {

// Boxes are numbered from 1, like the lines of the file, while lists of lines start at 0: box 3,
// the ship, is value(2) of the lines read back.
QString box(int k)
{
    return indexed(ctl::editCfg::LineBoxes, k);
}

const QString kCfg = QStringLiteral("C:\\SKEV\\SKEV.cfg");
const QString kRestart = QStringLiteral("You have to restart the program to load the changes. Restart now? Y/N");
const QString kNewCruise = QStringLiteral("New cruise number entered, setup for a new cruise? Y/N");
const QString kNothingWritten = QStringLiteral("Nothing was written to C:\\SKEV\\SKEV.cfg.");

// Searches the top-level windows by object name. Returns null when no window has that name, or
// when the one that has it is of another class.
EditCfgDialog* editorWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmEditCfg"))
            return qobject_cast<EditCfgDialog*>(top);
    return nullptr;
}

// Types into a box of the editor as the crew would.
void typeInto(EditCfgDialog* dialog, int k, const QString& text)
{
    // Real key presses make the line edit emit textEdited, which a plain setText does not.
    // Selecting all first makes the new text replace the old instead of being added to it.
    auto* e = dialog->findChild<QLineEdit*>(box(k));
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

}  // namespace

void TestEditCfg::newCruiseDataPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cruise4");
    QTest::addColumn<QString>("result");
    // The last two folders are year and cruise. 1802 gives year 2018, so 2017\1711 becomes
    // 2018\1802.
    QTest::newRow("new year") << "Q:\\SHIPS\\2017\\1711\\" << "1802" << "Q:\\SHIPS\\2018\\1802\\";
    // With the year unchanged only the cruise folder differs. The next row has no closing
    // backslash and must give the same result, which always ends in one.
    QTest::newRow("same year") << "Q:\\SHIPS\\2018\\1802\\" << "1804" << "Q:\\SHIPS\\2018\\1804\\";
    QTest::newRow("same year, no end") << "Q:\\SHIPS\\2018\\1802" << "1804" << "Q:\\SHIPS\\2018\\1804\\";
    // Too few folders to hold a year and a cruise: nothing is replaced, and both are appended to
    // the path.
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
    // The key press is what marks the box as typed in; without it, leaving the box asks nothing,
    // as just shown.
    EditCfg_Text1_KeyPress(t.s, 2);
    t.prompts.answer(Answer::Yes);
    EditCfg_Text1_LostFocus(t.s, 2);
    QCOMPARE(t.prompts.texts(),
             QStringList{QStringLiteral("New cruise number entered, setup for a new cruise? Y/N")});
    QCOMPARE(t.prompts.asked().first().title, QStringLiteral("Reset for new cruise?"));
    // Only the first four characters of 1802XX make the cruise number, and the folders below are
    // built from those four.
    QCOMPARE(t.s.Cruise4, QStringLiteral("1802"));
    QCOMPARE(f.text(box(6)), QStringLiteral("Q:\\SHIPS\\2018\\1802\\"));
    QCOMPARE(f.text(box(8)), QStringLiteral("Q:\\SHIPS\\2018\\1802\\Events\\"));
    QCOMPARE(f.text(box(9)), QStringLiteral("Q:\\SHIPS\\2018\\1802\\Events\\"));
    // The counts of the old cruise start over: box 4 at 1, box 5 at 001 and box 21 at 0.
    QCOMPARE(f.text(box(4)), QStringLiteral("1"));
    QCOMPARE(f.text(box(5)), QStringLiteral("001"));
    QCOMPARE(f.text(box(21)), QStringLiteral("0"));
    // The answer Yes changes only the boxes and the session. The file keeps the old cruise until
    // Update/Save.
    QCOMPARE(d.read(QStringLiteral("C:\\SKEV\\SKEV.cfg")), crlf(configLines({{6, "Q:\\SHIPS\\2017\\1711\\"}})));
}

void TestEditCfg::newCruiseDeclinedChangesNothing()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    // A bare session has not started from the file, so the running cruise is set by hand; it has
    // to survive both refusals.
    t.s.Cruise4 = QStringLiteral("2611");
    EditCfg_FormLoad(t.s);
    FormControls& f = t.s.frmEditCfg.controls;
    f.setText(box(2), QStringLiteral("2701"));
    EditCfg_Text1_KeyPress(t.s, 2);
    t.prompts.answer(Answer::No);
    EditCfg_Text1_LostFocus(t.s, 2);
    // Cancel counts as a refusal like No. The first refusal does not clear the mark that the box
    // was typed in, so no second key press is needed.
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
    // Takes the place of the window's restart and counts the calls; returning true reports that
    // the restart went through.
    t.s.restartMainWindow = [&restarts] { ++restarts; return true; };
    mnuEditCfg_Click(t.s);
    FormControls& f = t.s.frmEditCfg.controls;
    f.setText(box(4), QStringLiteral("2"));
    // The file is written before the restart question, so No still leaves the edit on disk. It
    // only skips the restart and keeps the editor open.
    t.prompts.answer(Answer::No);
    EditCfg_Command1_Click(t.s, 0);
    QCOMPARE(d.read(QStringLiteral("C:\\SKEV\\SKEV.cfg")), crlf(configLines({{4, "2"}})));
    QCOMPARE(t.prompts.texts(), QStringList{QStringLiteral(
                                    "You have to restart the program to load the changes. Restart now? Y/N")});
    QCOMPARE(t.prompts.asked().first().title, QStringLiteral("Restart Program?"));
    QCOMPARE(restarts, 0);
    QVERIFY(t.s.frmEditCfg.visible);

    // With Yes the restart runs once and the form is unloaded as well as hidden.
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
    // Blanks alone count as empty. The message names the box by its label, and as it is the only
    // prompt, the save stopped before the restart question.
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
    // Only the folder exists, so loading finds no file and the boxes keep the texts they were
    // designed with.
    d.mkdir(QStringLiteral("C:\\SKEV"));
    TestSession t;
    EditCfg_FormLoad(t.s);
    FormControls& f = t.s.frmEditCfg.controls;
    QCOMPARE(f.text(box(1)), QStringLiteral("VelaMOR"));
    QCOMPARE(f.text(box(23)), QStringLiteral("StationList113.csv"));
    QCOMPARE(f.text(ctl::Caption), QStringLiteral("C:\\SKEV\\SKEV.cfg Current Settings"));
    QCOMPARE(f.toolTip(box(2)), QStringLiteral("YYMM without shipcode"));
    f.setText(box(2), QStringLiteral("2611"));
    f.setText(box(3), QStringLiteral("RV Alder Crest"));
    EditCfg_Command1_Click(t.s, 0);
    QStringList written;
    // The new file holds the 23 boxes in order, one to a line with CRLF line ends, whether a text
    // was typed or came from the design.
    for (int k = 1; k <= 23; ++k)
        written << f.text(box(k));
    QCOMPARE(d.read(QStringLiteral("C:\\SKEV\\SKEV.cfg")), crlf(written));
}

void TestEditCfg::restartLoadsTheNewSettings()
{
    TempDrives d;
    writeSmallCruise(d);
    // Built after the file is written, because the window takes its settings from the file as it
    // starts.
    StationWindow w;
    Session& s = w.s();
    w.window->menuAction(QStringLiteral("mnuEditCfg"))->trigger();
    EditCfgDialog* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmEditCfg"))
            dialog = qobject_cast<EditCfgDialog*>(top);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    auto* leg = dialog->findChild<QLineEdit*>(box(4));
    QCOMPARE(leg->text(), QStringLiteral("1"));
    // setText does not emit textEdited, so the signal is sent by hand; it carries the text from
    // the widget into the form's controls.
    leg->setText(QStringLiteral("3"));
    emit leg->textEdited(leg->text());  // as typed
    QCOMPARE(s.frmEditCfg.controls.text(box(4)), QStringLiteral("3"));
    // The main window still shows leg 1: an edit reaches the running program only through the
    // restart.
    QCOMPARE(s.header().text(ctl::LegBox), QStringLiteral("1"));

    w.t.prompts.answer(Answer::Yes);
    // No restart function is put in here, so the window's own restart runs, reads the file again
    // and brings leg 3 into the header and the session.
    EditCfg_Command1_Click(s, 0);
    QCOMPARE(s.header().text(ctl::LegBox), QStringLiteral("3"));
    QCOMPARE(s.CruiseLeg, QStringLiteral("3"));
    QVERIFY(!dialog->isVisible());
}

// Update/Save answered No at the restart question: the next station save rewrites SKEV.cfg from
// the program's lines, which are now the edited ones.
void TestEditCfg::updateSaveNoKeepsTheEditThroughTheNextSave()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow w;
    Session& s = w.s();
    w.window->menuAction(QStringLiteral("mnuEditCfg"))->trigger();
    EditCfgDialog* dialog = editorWindow();
    QVERIFY(dialog && dialog->isVisible());
    typeInto(dialog, 3, QStringLiteral("RV Alder Bay"));
    w.t.prompts.answer(Answer::No);
    dialog->findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click();
    QCOMPARE(w.t.prompts.texts(), QStringList{kRestart});
    // Update/Save has already written the new ship, although the restart was declined.
    QCOMPARE(csvLines(d.read(kCfg)).value(2), QStringList{QStringLiteral("RV Alder Bay")});
    QCOMPARE(s.ShipName, QStringLiteral("RV Alder Crest"));  // the running program until restart

    // Had Update/Save changed only the file and not the program's lines, this save would put the
    // old ship name back.
    QVERIFY(SaveConfig(s));  // what every station save does
    const QList<QStringList> lines = csvLines(d.read(kCfg));
    QCOMPARE(lines.value(2), QStringList{QStringLiteral("RV Alder Bay")});
    QCOMPARE(lines.value(4), QStringList{QStringLiteral("008")});
}

// DIC/pH numbers handed out while the program runs are newer than the file: opening the editor
// keeps them, and Update/Save never sets the number back below one handed out.
void TestEditCfg::lastDicNumberNeverGoesBack()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow w;
    Session& s = w.s();
    // Bottles 1041 and 1042 handed out.
    QVERIFY(SetConfigCounter(s, CfgLastDicNumber, QStringLiteral("1042")));
    w.window->menuAction(QStringLiteral("mnuEditCfg"))->trigger();
    EditCfgDialog* dialog = editorWindow();
    auto* dic = dialog->findChild<QLineEdit*>(box(19));
    // The box shows the program's 1042, not the number in the file, and opening the editor has not
    // reset the program's line either.
    QCOMPARE(dic->text(), QStringLiteral("1042"));
    QCOMPARE(s.Holdcfg[19], QStringLiteral("1042"));

    const QByteArray before = d.read(kCfg);
    auto* updateSave = dialog->findChild<QPushButton*>(QStringLiteral("Command1(0)"));
    // 1040 is below the 1042 already handed out. The save is refused, the box goes back to 1042,
    // and neither the file nor the counter changes.
    typeInto(dialog, 19, QStringLiteral("1040"));
    updateSave->click();
    QCOMPARE(w.t.prompts.asked().size(), 1);
    QVERIFY(w.t.prompts.texts().first().startsWith(QStringLiteral("\"Last DIC Sample #:\" cannot go below 1042")));
    QVERIFY(w.t.prompts.texts().first().endsWith(QStringLiteral("Nothing was saved.")));
    QCOMPARE(dic->text(), QStringLiteral("1042"));
    QCOMPARE(d.read(kCfg), before);
    QCOMPARE(s.Holdcfg[19], QStringLiteral("1042"));

    // One more handed out while the editor is open: its box is behind, and is brought up.
    QVERIFY(SetConfigCounter(s, CfgLastDicNumber, QStringLiteral("1043")));
    w.t.prompts.clear();
    updateSave->click();
    QCOMPARE(dic->text(), QStringLiteral("1043"));
    QCOMPARE(d.read(kCfg), before);
    w.t.prompts.clear();
    w.t.prompts.answer(Answer::No);
    updateSave->click();
    QCOMPARE(w.t.prompts.texts(), QStringList{kRestart});
    QCOMPARE(csvLines(d.read(kCfg)).value(18), QStringList{QStringLiteral("1043")});
    QCOMPARE(s.Holdcfg[19], QStringLiteral("1043"));
}

void TestEditCfg::studyTypedThenUpdateSaveClicked_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("dataPath");  // line 6 written; empty: nothing written
    QTest::newRow("Yes") << int(Answer::Yes) << NewCruiseDataPath(QStringLiteral("Q:\\2611\\"), QStringLiteral("2701"));
    QTest::newRow("No") << int(Answer::No) << QStringLiteral("Q:\\2611\\");
    QTest::newRow("Cancel") << int(Answer::Cancel) << QString();
}

// A cruise typed into Study and Update/Save clicked at once: the new-cruise question comes, and
// the click is not lost to it; Cancel writes nothing, and says so.
void TestEditCfg::studyTypedThenUpdateSaveClicked()
{
    QFETCH(int, answer);
    QFETCH(QString, dataPath);
    TempDrives d;
    writeSmallCruise(d);
    StationWindow w;
    w.window->menuAction(QStringLiteral("mnuEditCfg"))->trigger();
    EditCfgDialog* dialog = editorWindow();
    dialog->activateWindow();
    // Focus moves between widgets only in an active window; without this wait the Study box would
    // never be left and no question would come.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    typeInto(dialog, 2, QStringLiteral("2701"));
    const QByteArray before = d.read(kCfg);
    w.t.prompts.answer(Answer(answer));
    // Used by the restart question, which follows when the first answer is Yes or No.
    w.t.prompts.answer(Answer::No);  // no restart
    // The crew presses Update/Save; a box that comes up while the button is held takes the
    // release, as a modal box does, and the button never sees its click.
    auto* updateSave = dialog->findChild<QPushButton*>(QStringLiteral("Command1(0)"));
    // The press alone moves the focus to the button, so the Study box is left and the question
    // comes before any release. If it was asked, no release is sent, and the save has to go ahead
    // without a click.
    QTest::mousePress(updateSave, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), updateSave);
    if (w.t.prompts.asked().isEmpty())
        QTest::mouseRelease(updateSave, Qt::LeftButton);

    if (dataPath.isEmpty()) {
        // After Cancel the second prompt is the notice that nothing was written, in place of the
        // restart question.
        QCOMPARE(w.t.prompts.texts(), (QStringList{kNewCruise, kNothingWritten}));
        QCOMPARE(w.t.prompts.asked().last().title, QStringLiteral("Update/Save"));
        QCOMPARE(d.read(kCfg), before);
        return;
    }
    QCOMPARE(w.t.prompts.texts(), (QStringList{kNewCruise, kRestart}));
    const QList<QStringList> lines = csvLines(d.read(kCfg));
    QCOMPARE(lines.value(1), QStringList{QStringLiteral("2701")});
    QCOMPARE(lines.value(5), QStringList{dataPath});
}

void TestEditCfg::characterOutsideLatin1IsRefused()
{
    TempDrives d;
    writeSmallCruise(d);
    TestSession t;
    EditCfg_FormLoad(t.s);
    // The euro sign has no Latin-1 code, so it could not be stored in the file as one. The save is
    // refused with a message naming the box, and the file stays as it was.
    t.s.frmEditCfg.controls.setText(box(22), QStringLiteral("TOLVAN \u20AC"));
    EditCfg_Command1_Click(t.s, 0);
    QCOMPARE(t.prompts.asked().size(), 1);
    QVERIFY(t.prompts.texts().first().startsWith(QStringLiteral("\"Fluorometer:\" holds a character")));
    QCOMPARE(d.read(kCfg), crlf(configLines()));
    t.s.frmEditCfg.controls.setText(box(22), QStringLiteral("TÖLVAN"));  // Latin-1 is stored
    t.prompts.answer(Answer::No);
    EditCfg_Command1_Click(t.s, 0);
    QCOMPARE(d.read(kCfg), crlf(configLines({{22, QStringLiteral("TÖLVAN")}})));
}

void TestEditCfg::studyTakesNoPath_data()
{
    QTest::addColumn<QString>("study");
    QTest::addColumn<bool>("byUpdateSave");  // else the box is left with Tab
    // Backslash, slash, colon and comma each occur, some after the first four characters, so
    // checking only the part used as the cruise number would not catch them all.
    const char* studies[] = {"..\\x3", "SA..\\x/y:z", "27/01", "2701:", "2701,A"};
    for (const char* study : studies) {
        QTest::addRow("%s, left", study) << QString::fromLatin1(study) << false;
        QTest::addRow("%s, Update/Save", study) << QString::fromLatin1(study) << true;
    }
}

// The cruise id goes into every file name and csv line: a Study with a path or a comma is
// refused, naming the box, before the new-cruise question, and never reaches the data path.
void TestEditCfg::studyTakesNoPath()
{
    QFETCH(QString, study);
    QFETCH(bool, byUpdateSave);
    TempDrives d;
    writeSmallCruise(d);
    StationWindow w;
    Session& s = w.s();
    w.window->menuAction(QStringLiteral("mnuEditCfg"))->trigger();
    EditCfgDialog* dialog = editorWindow();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    const FormControls& f = s.frmEditCfg.controls;
    // Taken before typing, to show afterwards that a refused Study changed neither folder.
    const QString dataPath = f.text(box(6)), eventPath = f.text(box(8));
    const QString cruise4 = s.Cruise4;
    const QByteArray before = d.read(kCfg);
    typeInto(dialog, 2, study);
    // With Yes waiting, a new-cruise question would go on to change the paths, and the checks
    // below would show it.
    w.t.prompts.answer(Answer::Yes);  // were the new-cruise question asked
    w.t.prompts.answer(Answer::No);
    auto* updateSave = dialog->findChild<QPushButton*>(QStringLiteral("Command1(0)"));
    if (byUpdateSave) {
        // As the press moves the focus, the refusal already comes on leaving the box. It must
        // still end with the words for a save, and must not be given a second time.
        QTest::mousePress(updateSave, Qt::LeftButton);
        if (w.t.prompts.asked().isEmpty())
            QTest::mouseRelease(updateSave, Qt::LeftButton);
    } else {
        QTest::keyClick(dialog->findChild<QLineEdit*>(box(2)), Qt::Key_Tab);
    }
    QCOMPARE(w.t.prompts.asked().size(), 1);
    const QString text = w.t.prompts.texts().first();
    QVERIFY2(text.startsWith(QStringLiteral("\"Study:\" cannot take \"%1\"").arg(study)), qPrintable(text));
    // The ending tells the two ways apart: a save that was asked for, or just a box being left.
    QVERIFY2(text.endsWith(byUpdateSave ? QStringLiteral("Nothing was saved.") : QStringLiteral("Nothing was changed.")),
             qPrintable(text));
    QCOMPARE(f.text(box(6)), dataPath);
    QCOMPARE(f.text(box(8)), eventPath);
    QCOMPARE(s.Cruise4, cruise4);
    QCOMPARE(d.read(kCfg), before);
}

QTEST_MAIN(TestEditCfg)
#include "tst_editcfg.moc"
