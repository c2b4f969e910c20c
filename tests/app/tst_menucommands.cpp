/*
 * Triggers the main window's menu commands, or calls their handlers directly, and checks what they
 * print, load, open or tell the user. Each window test first fills the temporary drives, then
 * creates the StationWindow that reads them, queues its answers and runs the command. The largest
 * group loads a backup log over the station on screen, both when that succeeds and when something
 * stops it. Printing and the help page are redirected through an environment variable and a
 * replaceable URL opener, which cleanup() resets.
 */
#include "app/MenuCommands.h"
#include "grid/SampleLogLayout.h"
#include "platform/Help.h"
#include "support/StationWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace skev;
using namespace skev::test;

namespace {
// Compared as a whole text by the backup log tests, so a change of wording in the program has to
// be made here too.
const QString kSaveBefore = QStringLiteral("Save this log before changing? Y/N/Cancel");
}

class TestMenuCommands : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void printGoesToThePdfFile_data();
    void printGoesToThePdfFile();
    void printerErrorToldFromTheMenuOnly();
    void stationKeyOfLog_data();
    void stationKeyOfLog();
    void backupLogShowsItsStation();
    void backupLogReplacesASavedStation();
    void backupLogKeepsTheStation_data();
    void backupLogKeepsTheStation();
    void backupLogDialogCancelledDoesNothing();
    void helpPageOpensThroughTheDesktop();
    void missingHelpPageIsTold();
    void topLevelCommandsShowTheirForms();
    void aboutOpensTheAboutBox();
};

// Qt Test calls this after each test function and each data row, also when a check has failed. The
// URL openers set below capture local variables by reference, so one left installed would refer to
// variables that no longer exist, and a leftover print variable would redirect later printing.
void TestMenuCommands::cleanup()
{
    qunsetenv("SKEV_PRINT_TO_PDF");
    setUrlOpener({});
}

void TestMenuCommands::printGoesToThePdfFile_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait") << "mnuPrint" << false;
    QTest::newRow("landscape") << "mnuLandscape" << true;
}

void TestMenuCommands::printGoesToThePdfFile()
{
    QFETCH(QString, item);
    QFETCH(bool, landscape);
    TempDrives d;
    writeSmallCruise(d);
    StationWindow w;
    const QString pdf = d.root() + QStringLiteral("/print.pdf");
    // Has to be set before the menu item is triggered, since it sends the output to this file
    // instead of a printer.
    qputenv("SKEV_PRINT_TO_PDF", pdf.toLocal8Bit());
    w.window->menuAction(item)->trigger();

    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(w.t.prompts.asked().isEmpty());
    // Reads the page size straight from the PDF text. Latin-1 maps each byte to one character, so
    // the binary parts of the file do not disturb the search.
    const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                         .match(QString::fromLatin1(bytes));
    QVERIFY(box.hasMatch());
    // Width greater than height means landscape: a box of 842 by 595 gives true, one of 595 by 842
    // gives false. The paper size itself is not checked.
    QCOMPARE(box.captured(1).toDouble() > box.captured(2).toDouble(), landscape);
}

void TestMenuCommands::printerErrorToldFromTheMenuOnly()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow w;
    // The folder does not exist, so the PDF cannot be created and printing fails without needing a
    // printer.
    qputenv("SKEV_PRINT_TO_PDF", (d.root() + QStringLiteral("/no such folder/print.pdf")).toLocal8Bit());
    PrintSampleLog(w.s());
    QVERIFY(w.t.prompts.asked().isEmpty());
    w.window->menuAction(QStringLiteral("mnuPrint"))->trigger();
    // The direct call above failed silently, so the one message counted here comes from the menu
    // command.
    QCOMPARE(w.t.prompts.asked().size(), 1);
    QCOMPARE(w.t.prompts.asked().first().title, QStringLiteral("Printer error"));
}

// The key is the three digits just before the extension: 2611045.Log gives 045. For ab.log those
// three characters are "\ab", for x..log "\x.", and for a.log "S\a", which reaches into the folder
// name. None of them is three digits, so the key is empty.
void TestMenuCommands::stationKeyOfLog_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::newRow("base log") << "Q:\\2611\\LOGS\\2611045.Log" << "045";
    QTest::newRow("upper case") << "Q:\\2611\\LOGS\\2611045.LOG" << "045";
    QTest::newRow("short name") << "Q:\\2611\\LOGS\\ab.log" << "";
    QTest::newRow("not digits") << "Q:\\2611\\LOGS\\x..log" << "";
    QTest::newRow("folder before") << "Q:\\2611\\LOGS\\a.log" << "";
}

void TestMenuCommands::stationKeyOfLog()
{
    QFETCH(QString, path);
    QFETCH(QString, key);
    // The qualifier is needed because the slot has the same name and would otherwise hide the
    // function under test.
    QCOMPARE(skev::stationKeyOfLog(path), key);
}

void TestMenuCommands::backupLogShowsItsStation()
{
    TempDrives d;
    writeSmallCruise(d);
    // The backup log is a copy of the demo's 001 log under another number, so the contents
    // expected below are those of 001 while the station must be 045, taken from the file name.
    QFile demo(QString::fromLocal8Bit(qgetenv("SKEV_DEMO_DIR")) + QStringLiteral("/Q/2611/LOGS/2611001.Log"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    d.write(QStringLiteral("Q:\\2611\\LOGS\\2611045.Log"), demo.readAll());
    StationWindow w;
    w.s().grid().setText(3, ColO2T, QStringLiteral("11.1"));  // an entry on station 007
    w.t.prompts.answerFile(QStringLiteral("Q:\\2611\\LOGS\\2611045.Log"));
    w.t.prompts.answer(Answer::No);  // station 007 is not saved: it is offered its save first
    w.window->menuAction(QStringLiteral("mnuLoadBackup"))->trigger();

    Session& s = w.s();
    QCOMPARE(w.t.prompts.fileDialogs(), QStringList{QStringLiteral("Q:\\2611\\LOGS\\|*.log")});
    // value(0) gives an empty string when nothing was asked, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(w.t.prompts.texts().value(0), kSaveBefore);
    QVERIFY(!s.LogSaved);
    QCOMPARE(s.ProcNum, 45);
    QCOMPARE(s.LoadMode, QStringLiteral("LOG"));
    QVERIFY(s.BaseLogLoaded);
    QCOMPARE(s.header().text(ctl::ProcNumBox), QStringLiteral("045"));
    QCOMPARE(s.Cast3, QStringLiteral("045"));
    QCOMPARE(s.header().text(ctl::NextButton), QStringLiteral("NEXT"));
    QVERIFY(s.header().isEnabled(ctl::SaveButton));
    QCOMPARE(s.grid().text(1, 2), QStringLiteral("500.4"));
    QVERIFY(s.header().text(ctl::Caption).startsWith(QStringLiteral("VelaMOR ")));
    QVERIFY(s.header().text(ctl::Caption).endsWith(QStringLiteral(" Sample Log")));
    QVERIFY(s.frmNIVO.controls.text(ctl::Caption).endsWith(QStringLiteral(" NIVO Sample Log")));
}

// The issue of a backup log loaded over a station that was just saved: nothing of that station
// stays under the new one, and the new one is not taken for saved.
void TestMenuCommands::backupLogReplacesASavedStation()
{
    TempDrives d;
    d.copyDemo();
    // Station 045 gets the same base log as 001. What differs between the two is then only what
    // was entered on 001, so anything left over from it is easy to see.
    d.write(QStringLiteral("Q:\\2611\\LOGS\\2611045.Log"), d.read(QStringLiteral("Q:\\2611\\LOGS\\2611001.Log")));
    StationWindow w;
    Session& s = w.s();
    s.grid().setText(3, ColFlask, QStringLiteral("177"));
    s.grid().setText(3, ColO2T, QStringLiteral("9.5"));
    w.t.prompts.answer(Answer::Yes);
    w.key(Qt::Key_F2);
    const QString slog001 = QStringLiteral("Q:\\2611\\LOGS\\2611001SLog.csv");
    // Kept to compare at the end: saving 045 must not touch the saved log of 001.
    const QByteArray saved001 = d.read(slog001);
    QVERIFY(!saved001.isEmpty());
    QVERIFY(s.LogSaved);
    QCOMPARE(s.grid().text(1, ColBtlComments), QStringLiteral("DIC"));
    // Clears the questions of the first save, so that the check for no questions covers the
    // loading alone.
    w.t.prompts.clear();

    w.t.prompts.answerFile(QStringLiteral("Q:\\2611\\LOGS\\2611045.Log"));
    w.window->menuAction(QStringLiteral("mnuLoadBackup"))->trigger();
    QVERIFY(w.t.prompts.asked().isEmpty());  // saved already: nothing to ask
    QCOMPARE(s.header().text(ctl::ProcNumBox), QStringLiteral("045"));
    QCOMPARE(s.Cast3, QStringLiteral("045"));
    QCOMPARE(s.grid().text(3, ColFlask), QString());
    QCOMPARE(s.grid().text(3, ColO2T), QString());
    QCOMPARE(s.grid().text(1, ColBtlComments), QStringLiteral("DIC"));
    QCOMPARE(s.grid().text(kInitialsRow, ColBtlComments), QString());
    // If the flag were carried over from 001, entries on 045 could be left behind without a
    // question. The F2 below confirms it, as the save is offered and writes a log under 045's own
    // name.
    QVERIFY(!s.LogSaved);

    w.t.prompts.answer(Answer::Yes);
    w.key(Qt::Key_F2);
    QCOMPARE(w.t.prompts.texts().value(0), QStringLiteral("Do you want to save the SampleLog & base files?"));
    QVERIFY(d.exists(QStringLiteral("Q:\\2611\\LOGS\\2611045SLog.csv")));
    QCOMPARE(d.read(slog001), saved001);
}

void TestMenuCommands::backupLogKeepsTheStation_data()
{
    QTest::addColumn<QString>("file");
    // Answers travel through the data table as int and are turned back into Answer when they are
    // queued.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    const QString unreadable = QStringLiteral("Q:\\2611\\LOGS\\2611046.Log");
    QTest::newRow("save cancelled") << QStringLiteral("Q:\\2611\\LOGS\\2611045.Log")
                                    << QList<int>{int(Answer::Cancel)} << QStringList{kSaveBefore};
    // This row expects no save question: the name is refused before the gate. The unreadable file
    // is only noticed after it, so that row expects both texts.
    QTest::newRow("no station in its name")
        << QStringLiteral("Q:\\2611\\LOGS\\backup.log") << QList<int>{}
        << QStringList{QStringLiteral("Q:\\2611\\LOGS\\backup.log is not a base log: its name must "
                                      "end in the three digits of the station and .log")};
    QTest::newRow("unreadable") << unreadable << QList<int>{int(Answer::No)}
                                << QStringList{kSaveBefore, QStringLiteral("Unable to read SKEV base file ")
                                                   + unreadable + QStringLiteral(", fix/find and rerun...")};
}

// Whatever stops the backup log, the station on screen stays as it was, unsaved as it was.
void TestMenuCommands::backupLogKeepsTheStation()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    TempDrives d;
    d.copyDemo();
    d.write(QStringLiteral("Q:\\2611\\LOGS\\2611045.Log"), d.read(QStringLiteral("Q:\\2611\\LOGS\\2611001.Log")));
    d.write(QStringLiteral("Q:\\2611\\LOGS\\backup.log"), d.read(QStringLiteral("Q:\\2611\\LOGS\\2611001.Log")));
    // An empty file exists and has a proper station name, so it gets past the name check and fails
    // on reading.
    d.write(QStringLiteral("Q:\\2611\\LOGS\\2611046.Log"), QByteArray());
    StationWindow w;
    Session& s = w.s();
    s.grid().setText(3, ColFlask, QStringLiteral("177"));
    const QString caption = s.header().text(ctl::Caption);
    w.t.prompts.answerFile(file);
    for (int a : answers)
        w.t.prompts.answer(Answer(a));
    w.window->menuAction(QStringLiteral("mnuLoadBackup"))->trigger();
    // The whole list is compared, so an extra question fails the test as surely as a missing one.
    QCOMPARE(w.t.prompts.texts(), asked);
    QCOMPARE(s.header().text(ctl::ProcNumBox), QStringLiteral("001"));
    QCOMPARE(s.Cast3, QStringLiteral("001"));
    QCOMPARE(s.header().text(ctl::Caption), caption);
    QCOMPARE(s.grid().text(3, ColFlask), QStringLiteral("177"));
    QCOMPARE(s.grid().text(1, ColDepth), QStringLiteral("500.4"));
    QVERIFY(!s.LogSaved);
}

void TestMenuCommands::backupLogDialogCancelledDoesNothing()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow w;
    const QString proc = w.s().header().text(ctl::ProcNumBox);
    const QString mode = w.s().LoadMode;
    // An empty optional stands for a cancelled file dialog. The command must stop there, before
    // the save question, which is why no prompt may be recorded.
    w.t.prompts.answerFile(std::nullopt);
    mnuLoadBackup_Click(w.s());
    QCOMPARE(w.s().header().text(ctl::ProcNumBox), proc);
    QCOMPARE(w.s().LoadMode, mode);
    QVERIFY(w.t.prompts.asked().isEmpty());
}

void TestMenuCommands::helpPageOpensThroughTheDesktop()
{
    TempDrives d;
    writeSmallCruise(d);
    d.write(QStringLiteral("C:\\SKEV\\help2012\\module_1.htm"), "<html></html>");
    QList<QUrl> opened;
    // Records the address instead of starting a browser, and returns true to report that the page
    // was opened.
    setUrlOpener([&opened](const QUrl& url) { opened << url; return true; });
    StationWindow w;
    QAction* html = w.window->menuAction(QStringLiteral("mnuhtml"));
    QCOMPARE(html->shortcut(), QKeySequence(Qt::Key_F1));  // F1 is this item's shortcut
    html->trigger();
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().isLocalFile());
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which would make two names of the same file differ.
    QCOMPARE(QFileInfo(opened.first().toLocalFile()).canonicalFilePath(),
             QFileInfo(d.native(QStringLiteral("C:\\SKEV\\help2012\\module_1.htm"))).canonicalFilePath());
    QVERIFY(w.t.prompts.asked().isEmpty());
}

void TestMenuCommands::missingHelpPageIsTold()
{
    TempDrives d;
    writeSmallCruise(d);
    bool called = false;
    // An opener is installed although it must not be called: it shows that the command stops at
    // the missing file and does not hand it to the desktop.
    setUrlOpener([&called](const QUrl&) { called = true; return true; });
    StationWindow w;
    mnuhtml_Click(w.s());
    QVERIFY(!called);
    QCOMPARE(w.t.prompts.texts(), QStringList{QStringLiteral("Cant find C:\\SKEV\\help2012\\module_1.htm")});
}

void TestMenuCommands::topLevelCommandsShowTheirForms()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow w;
    Session& s = w.s();
    // Set to false first, so that the check after the trigger shows the menu command turning it
    // on.
    s.CreateLogMode = false;  // the small cruise's station has no base log yet
    w.window->menuAction(QStringLiteral("createlog"))->trigger();
    QVERIFY(s.CreateLogMode);
    QVERIFY(s.frmCreateLog.visible);

    QVERIFY(!s.frmStaList.visible);
    w.window->menuAction(QStringLiteral("mnuDisplay"))->trigger();
    QVERIFY(s.frmStaList.visible);

    w.window->menuAction(QStringLiteral("mnuEditCfg"))->trigger();
    QVERIFY(s.frmEditCfg.visible);
    QCOMPARE(s.frmEditCfg.controls.text(indexed(ctl::editCfg::LineBoxes, 2)), QStringLiteral("2611"));
}

void TestMenuCommands::aboutOpensTheAboutBox()
{
    TempDrives d;
    writeSmallCruise(d);
    StationWindow w;
    w.window->menuAction(QStringLiteral("mnuAbout"))->trigger();
    // The search starts at the main window, so the box has to be a descendant of it to be found.
    auto* about = w.window->findChild<QDialog*>(QStringLiteral("frmAboutDIC"));
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About Project1"));
}

QTEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
