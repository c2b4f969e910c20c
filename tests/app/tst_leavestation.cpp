/*
 * Puts an unsaved station on screen and checks what becomes of it when something tries to replace
 * it or end the program. Station002 builds that starting state; command() gives, for a name, how
 * to run it, which questions come before the save question and how to see that it ran. One
 * data-driven test takes each name in kCommands through Cancel and Yes, and others add an open
 * dialog, a held cell value, a spoilt saved log or a running Regen. Answers are queued before the
 * action, and results are read back from the session, the widgets and the temporary drives.
 */
#include "app/SampFormWindow.h"
#include "grid/SampleLogLayout.h"
#include "grid/SampleLogView.h"
#include "stationlog/PathPicker.h"
#include "support/DemoWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {

// Lies outside Q:\2611, so loading it moves DataPath to another folder. The gate test then checks
// that this folder still holds only this file, which shows that station 002 was not saved there.
const QString kOldLog = QStringLiteral("C:\\SKEV\\old\\2611045.Log");
const QString kBottles = QStringLiteral("Q:\\2611\\CSV\\2611BTL.csv");

// The demo cruise with station 001 saved and station 002 on screen from its base log, its
// first O2 temperature typed and not saved. Station 045's base log lies outside the cruise.
struct Station002 {
    Station002()
        : demo([](TempDrives& d) {
              d.write(QStringLiteral("Q:\\2611\\LOGS\\2611002.Log"), d.read(kBaseLog001));
              d.write(QStringLiteral("Q:\\2611\\LOGS\\2611045.Log"), d.read(kBaseLog001));
              d.write(kOldLog, d.read(kBaseLog001));
          })
    {
        demo.saveWithF2();
        demo.button(1)->click();  // saved: NEXT asks nothing
        QCOMPARE(demo.procBox()->text(), QStringLiteral("002"));
        s().grid().setCurrent(kFirstBottleRow, ColO2T);
        // The point is not typed: the keys 1, 2, 3 end up as 12.3 in the cell. The gate test later
        // looks for this value in the saved log of 002.
        demo.w->type(QStringLiteral("123"));
        QCOMPARE(s().grid().text(kFirstBottleRow, ColO2T), QStringLiteral("12.3"));
        QVERIFY(!s().LogSaved);
        // Drops the questions asked during set-up, so that texts() starts with the first question
        // of the command under test.
        demo.prompts().clear();
    }
    Session& s() { return demo.s(); }
    SampFormWindow& window() { return *demo.w->window; }
    ScriptedPrompts& prompts() { return demo.prompts(); }
    // Looks among the children of the main window first, then among the top-level widgets, because
    // a dialog that is not a descendant of the main window is not found by findChild. The result
    // is null when neither search finds the name, or when a top-level widget of that name is not a
    // QDialog.
    QDialog* dialog(const QString& name)
    {
        if (auto* d = window().findChild<QDialog*>(name))
            return d;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == name)
                return qobject_cast<QDialog*>(top);
        return nullptr;
    }
    QPushButton* dialogButton(const QString& dialogName, const QString& button)
    {
        QDialog* d = dialog(dialogName);
        return d ? d->findChild<QPushButton*>(button) : nullptr;
    }
    DemoWindow demo;
    // Counted up by the wait hook that the Regen command installs; a value above 0 is the sign
    // that Regen got as far as its work.
    int regenWaits = 0;
};

// The questions a command asks before the station is left, and what shows that it ran.
struct Command {
    // An entry that starts with "file " is not a question but the path to give to the file dialog.
    // It is left out when the expected questions are compared.
    QStringList before;  // answered Yes (or by the file given)
    std::function<void(Station002&)> run;
    // Has to be false on the untouched station 002 as well as true afterwards, because the Cancel
    // rows check that it is false.
    std::function<bool(Station002&)> ran;
};

// Builds the script for one name of kCommands. An unknown name gives an empty Command, whose run
// tests as false, so the test stops at its QVERIFY instead of calling an empty function.
Command command(const QString& name)
{
    // The returned lambdas keep only the pointer, not a copy of the text. That holds for string
    // literals, which live as long as the program; a temporary string's data would be gone by the
    // time the lambda runs.
    const auto procIs = [](const char* key) {
        return [key](Station002& st) { return st.demo.procBox()->text() == QLatin1String(key); };
    };
    const auto trigger = [](const char* item) {
        return [item](Station002& st) { st.window().menuAction(QLatin1String(item))->trigger(); };
    };
    if (name == QLatin1String("NEXT"))
        return {{}, [](Station002& st) { st.demo.button(1)->click(); }, procIs("003")};
    if (name == QLatin1String("LOAD"))
        return {{},
                [](Station002& st) {
                    // This is the same button that NEXT uses, with its caption changed first. The
                    // expected station is 003 in both cases, but the gate question differs: LOAD
                    // gets kSaveBefore, NEXT gets kSaveData.
                    st.s().header().setText(ctl::NextButton, QStringLiteral("LOAD"));
                    st.demo.button(1)->click();
                },
                procIs("003")};
    if (name == QLatin1String("Back"))
        return {{}, [](Station002& st) { st.demo.button(0)->click(); }, procIs("001")};
    if (name == QLatin1String("typed Proc#"))
        return {{QStringLiteral("Do you want to load Sample Log 1? Y/N")},
                [](Station002& st) {
                    QLineEdit* box = st.demo.procBox();
                    box->setFocus();
                    // With the old text selected, the typed 1 replaces 002 instead of being added
                    // to it. Return then enters the number, and the box is expected to show it
                    // padded, as 001.
                    box->selectAll();
                    QTest::keyClicks(box, QStringLiteral("1"));
                    QTest::keyClick(box, Qt::Key_Return);
                },
                procIs("001")};
    if (name == QLatin1String("log picker"))
        return {{},
                [](Station002& st) {
                    st.window().menuAction(QStringLiteral("createlog"))->trigger();
                    st.dialogButton(QStringLiteral("frmCreateLog"), QStringLiteral("Command2"))->click();
                    // The folder is set before the file is clicked, because File1_Click gets a
                    // bare file name. Both handlers are called directly with the session; only the
                    // buttons around them are clicked as widgets.
                    QVERIFY(pathform::Dir1_Change(st.s(), QStringLiteral("C:\\SKEV\\old")));
                    pathform::File1_Click(st.s(), QStringLiteral("2611045.Log"));
                    st.dialogButton(QStringLiteral("frmPath"), QStringLiteral("Command1(0)"))->click();
                },
                [](Station002& st) {
                    // The station number alone would not show which 2611045.Log was loaded, since
                    // the fixture also writes one into the cruise's LOGS folder. DataPath tells
                    // the two apart.
                    return st.demo.procBox()->text() == QLatin1String("045")
                        && st.s().DataPath == QLatin1String("C:\\SKEV\\old\\");
                }};
    if (name == QLatin1String("Create Log"))
        return {{},
                [](Station002& st) {
                    st.window().menuAction(QStringLiteral("createlog"))->trigger();
                    st.dialogButton(QStringLiteral("frmCreateLog"), QStringLiteral("Command1(0)"))->click();
                },
                [](Station002& st) { return st.s().grid().text(1, ColDepth) == QLatin1String("515"); }};
    if (name == QLatin1String("CTDBackup Log"))
        return {{QStringLiteral("file Q:\\2611\\LOGS\\2611045.Log")}, trigger("mnuLoadBackup"),
                procIs("045")};
    if (name == QLatin1String("Reload"))
        return {{QStringLiteral("file ") + kSlog001}, trigger("mnuload"), procIs("001")};
    // The file is one of station 002 itself, so the number in the box could not show that it was
    // loaded. LoadMode is checked instead.
    if (name == QLatin1String("insurance log"))
        return {{QStringLiteral("file C:\\SKEV\\2611002SLogI.csv")}, trigger("mnuLoadILog"),
                [](Station002& st) { return st.s().LoadMode == QLatin1String("ILOG"); }};
    if (name == QLatin1String("Regen"))
        return {{QStringLiteral("The will regenerate ALL the sta.csvs & casts.csv entries! You Sure? Y/N")},
                [](Station002& st) {
                    // Replaces the session's wait, so each pause returns at once and is only
                    // counted. It must be in place before the menu item is triggered.
                    st.s().wait = [&st](int) { ++st.regenWaits; };
                    st.window().menuAction(QStringLiteral("mnuRegen"))->trigger();
                },
                [](Station002& st) { return st.regenWaits > 0; }};
    if (name == QLatin1String("restart"))
        return {{QStringLiteral("You have to restart the program to load the changes. Restart now? Y/N")},
                [](Station002& st) {
                    st.window().menuAction(QStringLiteral("mnuEditCfg"))->trigger();
                    st.dialogButton(QStringLiteral("frmEditCfg"), QStringLiteral("Command1(0)"))->click();
                },
                [](Station002& st) { return !st.dialog(QStringLiteral("frmEditCfg"))->isVisible(); }};
    if (name == QLatin1String("Exit"))
        return {{QStringLiteral("Quit? Y/N")}, trigger("mnuExit"),
                [](Station002& st) { return !st.window().isVisible(); }};
    // Closing the window has the same questions and the same sign of success as Exit, but it
    // enters through the window's close event and not through the menu.
    if (name == QLatin1String("close"))
        return {{QStringLiteral("Quit? Y/N")}, [](Station002& st) { st.window().close(); },
                [](Station002& st) { return !st.window().isVisible(); }};
    return {};
}

// Each name becomes two rows of the gate test, 26 in all for these 13. A new name needs a branch
// in command(), and one in gateQuestion() too if its question is not kSaveBefore.
const QStringList kCommands = {"NEXT", "LOAD", "Back", "typed Proc#", "log picker", "Create Log",
                               "CTDBackup Log", "Reload", "insurance log", "Regen", "restart",
                               "Exit", "close"};

// The question each command asks about the unsaved station: NEXT and Exit save it, as the
// save does, the others ask before changing.
QString gateQuestion(const QString& name)
{
    return name == QLatin1String("NEXT") || name == QLatin1String("Exit")
                   || name == QLatin1String("close")
               ? kSaveData
               : kSaveBefore;
}

// What files lie under a folder of the drives ("/C/SKEV/old/").
QStringList filesUnder(const TempDrives& d, const QString& folder)
{
    QStringList out;
    // The folder must end in a slash, since exactly its length is cut off:
    // "/C/SKEV/old/2611045.Log" gives "2611045.Log". Only the comparison ignores case; the names
    // come back as they are stored.
    for (const QString& path : d.files().keys())
        if (path.startsWith(folder, Qt::CaseInsensitive))
            out << path.mid(folder.size());
    return out;
}

}  // namespace

// Each test builds its own window and drives, so none depends on what another left behind. A slot
// ending in _data supplies the rows for the slot of the same name without that ending.
class TestLeaveStation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCommandLeavesThroughTheGate_data();
    void everyCommandLeavesThroughTheGate();
    void openDialogsCloseAsCancelled_data();
    void openDialogsCloseAsCancelled();
    void heldValueGoesBackToItsStation();
    void unreadableSavedLogAtStartUp_data();
    void unreadableSavedLogAtStartUp();
    void noCommandRunsInsideRegen();
};

// When this check fails, Qt Test runs none of the other slots, so a missing demo folder shows up
// as one clear failure instead of many obscure ones.
void TestLeaveStation::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty(), "run through ctest");
}

void TestLeaveStation::everyCommandLeavesThroughTheGate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("save");
    for (const QString& name : kCommands) {
        QTest::newRow(qPrintable(name + QStringLiteral(", Cancel"))) << name << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", Yes"))) << name << true;
    }
}

// An unsaved entry is asked about before any command replaces the station; Cancel changes
// nothing, Yes saves the station into its own cruise's folders, and only then does the command
// do its work.
void TestLeaveStation::everyCommandLeavesThroughTheGate()
{
    QFETCH(QString, name);
    QFETCH(bool, save);
    Station002 st;
    const Command c = command(name);
    QVERIFY(c.run);
    // Both files are read before the command runs, as Cancel must leave them byte for byte the
    // same and Yes must make the bottle file grow.
    const QByteArray config = st.demo.d.read(kConfig);
    const QByteArray bottles = st.demo.d.read(kBottles);
    const QStringList gridBefore = st.demo.gridTexts();
    const QString gate = gateQuestion(name);
    // Answers are queued in the order the questions come: the command's own first, then the gate.
    // "typed Proc#" with Yes needs three, for loading, for the gate and for the save itself; NEXT
    // needs one. For a file entry, mid(5) cuts off the five characters of "file ".
    for (const QString& q : c.before) {
        if (q.startsWith(QLatin1String("file ")))
            st.prompts().answerFile(q.mid(5));
        else
            st.prompts().answer(Answer::Yes);
    }
    if (save) {
        st.prompts().answer(Answer::Yes);
        if (gate == kSaveBefore)
            st.prompts().answer(Answer::Yes);  // the save's own question
    } else {
        st.prompts().answer(Answer::Cancel);
    }

    c.run(st);
    const QStringList asked = st.prompts().texts();
    QStringList questions;
    for (const QString& q : c.before)
        if (!q.startsWith(QLatin1String("file ")))
            questions << q;
    questions << gate;
    // Only the beginning of the list is compared, because the save and the command may ask more
    // afterwards. It also fixes the order: the command's own questions come before the gate.
    QCOMPARE(asked.mid(0, questions.size()), questions);

    if (!save) {
        QCOMPARE(st.demo.procBox()->text(), QStringLiteral("002"));
        QCOMPARE(st.s().Cast3, QStringLiteral("002"));
        QCOMPARE(st.s().DataPath, QStringLiteral("Q:\\2611\\"));
        QCOMPARE(st.demo.gridTexts(), gridBefore);
        QVERIFY(!st.s().LogSaved);
        QVERIFY(!st.demo.d.exists(kSlog002));
        QCOMPARE(st.demo.d.read(kBottles), bottles);
        if (name != QLatin1String("restart"))  // the editor wrote its file before it asked
            QCOMPARE(st.demo.d.read(kConfig), config);
        QVERIFY(!c.ran(st));
        return;
    }
    const QString slog = QString::fromLatin1(st.demo.d.read(kSlog002));
    // The commas make 12.3 match as a whole field and not as part of a longer number such as
    // 112.3.
    QVERIFY2(slog.contains(QStringLiteral(",12.3,")), qPrintable(slog.left(400)));
    for (const char* file : {"Q:\\2611\\salt\\salt002", "Q:\\2611\\csv\\2611002.csv"})
        QVERIFY2(st.demo.d.exists(QLatin1String(file)), file);
    QVERIFY(st.demo.d.read(kBottles).size() > bottles.size());
    // For the log picker this shows the order of steps: had DataPath changed before the save, the
    // files of 002 would have landed in this folder.
    QCOMPARE(filesUnder(st.demo.d, QStringLiteral("/C/SKEV/old/")), QStringList{"2611045.Log"});
    QVERIFY2(c.ran(st), qPrintable(asked.join(QStringLiteral(" | "))));
}

// The column "right" selects how the dialog is opened: by a right click for DIC/pH, by a double
// click for the others. frmInitials appears twice, once for an O2T cell and once for the Prodo
// cell that the test fills with TS.
void TestLeaveStation::openDialogsCloseAsCancelled_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("DIC/pH") << 4 << int(ColDicPh) << true << "frmAddDICpH";
    QTest::newRow("comment") << 4 << int(ColBtlComments) << false << "frmComments";
    QTest::newRow("scheme") << 4 << int(ColNiskin) << false << "frmBottleOpt";
    QTest::newRow("initials") << kInitialsRow << int(ColO2T) << false << "frmInitials";
    QTest::newRow("Prodo initials") << kInitialsRow << int(ColProdo) << false << "frmInitials";
}

// A dialog the grid opened is closed as its Cancel closes it before the station changes, so its
// OK can never write into the next station; initials it held go back into their own station.
void TestLeaveStation::openDialogsCloseAsCancelled()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, right);
    QFETCH(QString, dialog);
    Station002 st;
    st.s().grid().setText(kInitialsRow, ColProdo, QStringLiteral("TS"));
    SampleLogView* view = st.window().gridView();
    const QPoint at = view->visualRect(st.s().grid().index(row, col)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (right) {
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
    } else {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }
    // The pointer is used again after the station has changed, so the test relies on the dialog
    // being hidden and not deleted when it closes.
    QDialog* open = st.dialog(dialog);
    QVERIFY(open && open->isVisible());

    st.prompts().answer(Answer::Yes);  // NEXT saves 002
    st.demo.button(1)->click();
    QCOMPARE(st.demo.procBox()->text(), QStringLiteral("003"));
    QVERIFY(!open->isVisible());
    QVERIFY(!st.s().frmAddDICpH.visible && !st.s().frmComments.visible
            && !st.s().frmBottleOpt.visible && !st.s().frmInitials.visible);
    QVERIFY(st.s().GridClip.isEmpty());
    QCOMPARE(st.s().grid().text(kInitialsRow, ColProdo), QString());
    const QList<QStringList> saved = csvLines(st.demo.d.read(kSlog002));
    // Lines and fields are counted from 0. value() gives an empty result beyond the end, so a log
    // that is too short fails the comparison instead of crashing the test.
    QCOMPARE(saved.value(26).value(ColProdo), QStringLiteral("TS"));
}

// A flask held when the station changes goes back to its own bottle (and so into its saved
// log); nothing of it is pasted into the next station.
void TestLeaveStation::heldValueGoesBackToItsStation()
{
    Station002 st;
    SampleLog& g = st.s().grid();
    g.setText(3, ColFlask, QStringLiteral("603"));
    SampleLogView* view = st.window().gridView();
    // Works out the cell's position at each call, so the click made after the change of station
    // uses the layout of that moment.
    auto at = [&](int r, int c) { return view->visualRect(g.index(r, c)).center(); };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(3, ColFlask));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at(3, ColFlask));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(3, ColFlask));
    // The double click moves the value instead of copying it: the cell is empty while GridClip
    // holds 603. Saving without putting it back first would therefore lose the flask from 002's
    // log.
    QCOMPARE(st.s().GridClip, QStringLiteral("603"));
    QCOMPARE(g.text(3, ColFlask), QString());

    st.prompts().answer(Answer::Yes);
    st.demo.button(1)->click();
    QCOMPARE(st.demo.procBox()->text(), QStringLiteral("003"));
    QVERIFY(st.s().GridClip.isEmpty());
    QVERIFY(!st.s().status().startsWith(QStringLiteral("Holding")));
    QCOMPARE(csvLines(st.demo.d.read(kSlog002)).value(4).value(ColFlask), QStringLiteral("603"));

    // Emptying the cell first makes the check depend on the click alone: if 603 were still held,
    // this is where it could be pasted.
    g.setText(5, ColFlask, QString());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(5, ColFlask));
    QVERIFY(g.text(5, ColFlask) != QLatin1String("603"));
}

void TestLeaveStation::unreadableSavedLogAtStartUp_data()
{
    QTest::addColumn<bool>("withBaseLog");
    QTest::newRow("base log there") << true;
    QTest::newRow("no base log") << false;
}

// A saved log that cannot be read at start-up is said so, and never leaves an empty station that
// F2 could write over it: the base log shows when there is one, else an empty grid stands saved.
void TestLeaveStation::unreadableSavedLogAtStartUp()
{
    QFETCH(bool, withBaseLog);
    // Two lines without any data, one empty and one of two spaces. The file exists but yields no
    // station, which is a different case from a missing file.
    const QByteArray spoilt = crlf({"", "  "});
    DemoWindow st([&](TempDrives& d) {
        d.write(kSlog001, spoilt);
        if (!withBaseLog)
            QFile::remove(d.native(kBaseLog001));
    });
    QCOMPARE(st.procBox()->text(), QStringLiteral("001"));
    QCOMPARE(st.s().Cast3, QStringLiteral("001"));
    if (withBaseLog) {
        QVERIFY(!st.s().grid().text(1, ColDepth).isEmpty());
        QVERIFY(!st.s().LogSaved);
        return;
    }
    QVERIFY(st.s().grid().text(1, ColDepth).isEmpty());
    QVERIFY(st.s().LogSaved);
    QCOMPARE(st.s().status(), QStringLiteral("Cant find ") + kSlog001);
    // Both answers are there so that F2 could go through with a save if it asked. The unchanged
    // file then shows that nothing was written, and not merely that a question went unanswered.
    st.prompts().answer(Answer::Yes);
    st.prompts().answer(Answer::Yes);
    st.w->key(Qt::Key_F2);
    QCOMPARE(st.d.read(kSlog001), spoilt);
}

// While Regen waits between two stations, neither another window's button nor a close of the
// main window starts a command inside it: the editor writes nothing, and the close is asked
// about once Regen has finished.
void TestLeaveStation::noCommandRunsInsideRegen()
{
    DemoWindow st;
    st.saveWithF2();
    SampFormWindow& w = *st.w->window;
    w.menuAction(QStringLiteral("mnuEditCfg"))->trigger();
    QDialog* editor = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmEditCfg"))
            editor = qobject_cast<QDialog*>(top);
    QVERIFY(editor && editor->isVisible());
    auto* updateSave = editor->findChild<QPushButton*>(QStringLiteral("Command1(0)"));
    const QByteArray config = st.d.read(kConfig);
    st.prompts().clear();

    int waits = 0;
    // Acts only in the first wait, while Regen is still on the call stack. processEvents gives
    // anything queued by the click or the close its chance to run there, which is exactly what
    // must not start a command.
    st.s().wait = [&](int) {
        if (waits++ == 0) {
            QTest::mouseClick(updateSave, Qt::LeftButton);
            w.close();
            QCoreApplication::processEvents();
        }
    };
    st.prompts().answer(Answer::Yes);  // You Sure?
    st.prompts().answer(Answer::Yes);  // 001's station csv exists: overwrite
    w.menuAction(QStringLiteral("mnuRegen"))->trigger();
    // Shows that the hook really ran; without it the checks below would pass even if Regen had
    // never paused.
    QCOMPARE(waits, 1);
    QCOMPARE(st.d.read(kConfig), config);
    // The texts are joined because contains() on a list matches whole entries only, while this
    // looks for one word of the restart question.
    QVERIFY(!st.prompts().texts().join('|').contains(QStringLiteral("Restart")));
    QVERIFY(!st.prompts().texts().contains(QStringLiteral("Quit? Y/N")));

    // Marks where Regen's own questions end. With two of them, mid(2) leaves just what the event
    // loop brought up afterwards, which must be the one postponed Quit question.
    const qsizetype regenQuestions = st.prompts().texts().size();
    QCoreApplication::processEvents();
    QCOMPARE(st.prompts().texts().mid(regenQuestions), QStringList{QStringLiteral("Quit? Y/N")});
    QVERIFY(w.isVisible());  // answered No
}

QTEST_MAIN(TestLeaveStation)
#include "tst_leavestation.moc"
