#include "export/ChlFile.h"
#include "export/ChlSheet.h"
#include "session/Config.h"
#include "support/RecordingSpreadsheet.h"
#include "support/SessionFixture.h"
#include "support/StationWindow.h"

#include <QLabel>
#include <QStandardPaths>
#include <QtTest>

using namespace skev;

namespace {

const QString kChl = "Q:\\2611\\Chl\\CHL007";
const QString kForm = "Q:\\2611\\Chl\\2611ChlForm007.xls";

// Station 007 with chlorophyll samples in rows 2, 3 and 5; vial counter (line 21) "000".
struct SheetStation {
    explicit SheetStation(const QString& lastVial = "000")
    {
        // The pairs replace single lines of the cruise configuration, numbered from 1. They have
        // to be in the file before ReadConfigFile runs, since the save takes its vial counter from
        // what was read.
        test::writeSmallCruise(d, {{21, lastVial}, {22, "FLUORO-X"}});
        ReadConfigFile(kConfigPath, s.Holdcfg);
        DeriveConfigValues(s);
        s.Cast3 = "007";
        FormControls& h = s.header();
        h.setText(ctl::ProcNumBox, "007");
        h.setText(ctl::ExpeditionBox, "VelaMOR");
        h.setText(ctl::LineCombo, "80.0");
        h.setText(ctl::StaCombo, "60.0");
        h.setText(ctl::CastTypeCombo, "ROSETTE");
        s.grid().setText(25, 6, "ABCD");
        s.grid().setText(2, 9, "A2");
        s.grid().setText(3, 9, "A3");
        s.grid().setText(5, 9, "A5");
        // Rows 3 and 5 have no volume listed.
        d.writeLines("C:\\SKEV\\chlfiltvol.txt", {"100", "250"});
        // The default volume here is 300 on purpose different from 138, so a test can tell which
        // of the two defaults was used for rows 3 and 5.
        d.writeLines("Q:\\2611\\Chl\\chl.cfg", {"x", "T", "300", "8", "a", "b", "1", "2", "3"});
        s.spreadsheet = &sheet;
    }
    // Vials written, from the fake's cells of the sample rows.
    QStringList vials() const
    {
        QStringList v;
        // The samples fill the form without gaps from row 9 on, whatever their grid rows are: grid
        // rows 2, 3 and 5 land in form rows 9, 10 and 11. Column 3 holds the vial.
        for (int k = 1; k <= 3; ++k)
            v << sheet.cell(8 + k, 3);
        return v;
    }
    QString cfgLine(int n) const
    {
        // Takes the line number as the configuration counts it, from 1. A line past the end gives
        // an empty string, so a short file fails the comparison instead of stopping the test.
        return QString::fromLatin1(d.read(kConfigPath)).split("\r\n").value(n - 1);
    }

    test::TempDrives d;
    test::TestSession t;
    Session& s = t.s;
    RecordingSpreadsheet sheet;
};

}  // namespace

class TestChlSheet : public QObject {
    Q_OBJECT
private slots:
    void fillsPrintsAndSaves();
    void vialNumbering_data();
    void vialNumbering();
    void counterTooHighRestarts();
    void offlineSavesLocallyWithoutPrinting();
    void spreadsheetUnavailable_data();
    void spreadsheetUnavailable();
    void failedStep_data();
    void failedStep();
    void cancelledFileTriesNoSheet();
    void saveChlOnlyTellsThisSave();
    void noLibreOfficeHere();
};

void TestChlSheet::fillsPrintsAndSaves()
{
    SheetStation st;
    SaveChlFile(st.s);
    const RecordingSpreadsheet& x = st.sheet;
    // The order is part of the check: the page header and footer are set before printing, and the
    // print comes before the save, so a failed print can still be followed by a saved sheet.
    QCOMPARE(x.calls, (QStringList{"start", "open C:\\SKEV\\ChlFormMaster.xls",
                                   "header |footer SKEVv1110.exe", "print", "saveAs " + kForm,
                                   "close", "quit"}));
    // The form shows the clock's time plus 15 minutes, so 10:15 gives 10:30. The date is taken
    // after the addition as well: a save at 23:50 would carry the next day's date.
    const QDateTime due = st.t.clock.now().addSecs(15 * 60);
    QMap<QPair<int, int>, QString> expected{
        {{3, 3}, "VelaMOR"},
        {{4, 3}, "80.0 60.0"},
        {{5, 3}, "ROSETTE"},
        {{3, 6}, "ABC"},
        {{3, 7}, QLocale::system().toString(due.date(), QLocale::ShortFormat)},
        {{3, 8}, "10:30"},  // the short time: hours and minutes
        {{3, 10}, "007"},
        {{5, 10}, "FLUORO-X"},
        {{9, 2}, "A2"}, {{9, 3}, " 1"}, {{9, 4}, "250"}, {{9, 5}, "8"},
        // No volume listed: 138, whatever the settings' default (300) is.
        {{10, 2}, "A3"}, {{10, 3}, " 2"}, {{10, 4}, "138"}, {{10, 5}, "8"},
        {{11, 2}, "A5"}, {{11, 3}, " 3"}, {{11, 4}, "138"}, {{11, 5}, "8"},
    };
    // The whole map is compared, keyed by row and column, so a cell written in the wrong place
    // fails as surely as a missing one. "ABCD" from the grid must arrive cut to its first three
    // letters.
    QCOMPARE(x.cells, expected);
    QCOMPARE(st.s.ChlFormPath, kForm);
    QCOMPARE(st.s.grid().text(25, 17), QString("+Chl File+Form"));
    QCOMPARE(st.cfgLine(21), QString(" 3"));  // a number with its sign blank
    QVERIFY(st.s.ChlSheet.made());
    QCOMPARE(st.s.ChlSheet.notice(), QString());
    // The chlorophyll file itself still uses the settings' default for rows without a volume.
    QVERIFY(QString::fromLatin1(st.d.read(kChl)).contains("2  03    0  300 8  "));
}

void TestChlSheet::vialNumbering_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("vials");
    QTest::addColumn<QString>("line21");
    // The first save leaves the counter at 3. Replacing takes this station's three vials back (3 -
    // 3 = 0) and numbers 1 to 3 again, while appending goes on with 4 to 6.
    QTest::newRow("replace numbers again") << int(Answer::Yes) << QStringList{" 1", " 2", " 3"} << " 3";
    QTest::newRow("append continues") << int(Answer::No) << QStringList{" 4", " 5", " 6"} << " 6";
}

void TestChlSheet::vialNumbering()
{
    QFETCH(int, second);
    QFETCH(QStringList, vials);
    QFETCH(QString, line21);
    SheetStation st;
    SaveChlFile(st.s);
    QCOMPARE(st.vials(), (QStringList{" 1", " 2", " 3"}));
    QCOMPARE(st.cfgLine(21), QString(" 3"));

    // The fake keeps its cells between saves. Without clearing them, the vials of the first save
    // could pass for those of the second.
    st.sheet.cells.clear();
    st.t.prompts.answer(Answer(second));
    SaveChlFile(st.s);
    QCOMPARE(st.vials(), vials);
    QCOMPARE(st.cfgLine(21), line21);
    // The copy in memory must agree with the file, because the next save in the same session
    // counts on from Holdcfg.
    QCOMPARE(st.s.Holdcfg[21], line21);
}

void TestChlSheet::counterTooHighRestarts()
{
    SheetStation st("32000");
    SaveChlFile(st.s);
    QCOMPARE(st.t.prompts.texts(),
             QStringList{"The vial count is 32000which is too high, correct the SKEV.cfg. Setting vial to 1."});
    // The counter is set to 1 and counted up before each vial is written, so the first vial after
    // the restart is 2, not 1.
    QCOMPARE(st.vials(), (QStringList{" 2", " 3", " 4"}));
    QCOMPARE(st.cfgLine(21), QString(" 4"));

    // A hand-edited counter below the station's count never gives negative vials.
    SheetStation low("1");
    // Taking three vials back from a counter of 1 would give -2. It stops at 0 instead, and
    // numbering starts at 1. The old file is written first so that the save asks its question and
    // gets the Yes.
    low.t.prompts.answer(Answer::Yes);
    low.d.write(kChl, "old\r\n");
    SaveChlFile(low.s);
    QCOMPARE(low.vials(), (QStringList{" 1", " 2", " 3"}));
}

void TestChlSheet::offlineSavesLocallyWithoutPrinting()
{
    SheetStation st;
    st.s.OfflineMode = true;
    st.d.mkdir("C:\\SKEV\\2611\\Chl");
    SaveChlFile(st.s);
    // Offline there is neither a print call nor the header and footer call that goes with it; the
    // rest of the sequence is the same.
    QCOMPARE(st.sheet.calls, (QStringList{"start", "open C:\\SKEV\\ChlFormMaster.xls",
                                          "saveAs C:\\SKEV\\2611\\Chl\\2611ChlForm007.xls",
                                          "close", "quit"}));
}

void TestChlSheet::spreadsheetUnavailable_data()
{
    QTest::addColumn<bool>("failStart");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("no application") << true << QStringList{"start"};
    // An office that never started gets no "quit", but one that started and could not open the
    // template must still be closed down.
    QTest::newRow("no template") << false
                                 << QStringList{"start", "open C:\\SKEV\\ChlFormMaster.xls", "quit"};
}

void TestChlSheet::spreadsheetUnavailable()
{
    QFETCH(bool, failStart);
    QFETCH(QStringList, calls);
    SheetStation st;
    st.sheet.failStart = failStart;
    st.sheet.failOpen = !failStart;
    SaveChlFile(st.s);
    QCOMPARE(st.sheet.calls, calls);
    QVERIFY(st.sheet.cells.isEmpty());
    // The file is saved, the vials are counted all the same, the crew is told.
    QVERIFY(st.d.exists(kChl));
    QCOMPARE(st.s.grid().text(25, 17), QString("+Chl File"));
    // The vials belong to the samples in the saved file, not to the form. If they were not counted
    // here, the next station would give out the same numbers again.
    QCOMPARE(st.cfgLine(21), QString(" 3"));
    const QString reason = failStart ? "cannot start" : "cannot open";
    QCOMPARE(st.s.status(), "Chl Form NOT made (" + reason + "); Chl file saved");
    // What the save's own status reads afterwards.
    QVERIFY(st.s.ChlSheet.failed());
    QCOMPARE(st.s.ChlSheet.reason, reason);
    QCOMPARE(st.s.ChlSheet.notice(), "Chl Form NOT made (" + reason + ")");
}

void TestChlSheet::failedStep_data()
{
    QTest::addColumn<bool>("failPrint");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("mark");
    // A print that fails is told, and the sheet is saved all the same.
    QTest::newRow("print") << true << "Chl Form NOT printed (cannot print)"
                           << "Chl Form NOT printed (cannot print)" << "+Chl File+Form";
    // A failed save loses the form, so the mark has no "+Form" and the status adds that the file
    // itself is saved. A failed print costs only the paper copy, and the mark stays complete.
    QTest::newRow("save") << false << "Chl Form NOT made (cannot save); Chl file saved"
                          << "Chl Form NOT made (cannot save)" << "+Chl File";
}

void TestChlSheet::failedStep()
{
    QFETCH(bool, failPrint);
    QFETCH(QString, status);
    QFETCH(QString, notice);
    QFETCH(QString, mark);
    SheetStation st;
    st.sheet.failPrint = failPrint;
    st.sheet.failSave = !failPrint;
    SaveChlFile(st.s);
    QVERIFY(st.sheet.calls.contains("saveAs " + kForm));
    QVERIFY(st.sheet.calls.contains("close"));
    QVERIFY(st.sheet.calls.endsWith("quit"));
    QCOMPARE(st.s.grid().text(25, 17), mark);
    QCOMPARE(st.s.status(), status);
    QCOMPARE(st.s.ChlSheet.notice(), notice);
    QVERIFY(st.t.prompts.asked().isEmpty());
}

void TestChlSheet::cancelledFileTriesNoSheet()
{
    SheetStation st;
    SaveChlFile(st.s);
    QVERIFY(st.s.ChlSheet.made());
    st.t.prompts.answer(Answer::Cancel);
    SaveChlFile(st.s);
    // The outcome of the first save must be cleared even when the second is cancelled; otherwise
    // the session would still report a made sheet for a save that wrote nothing.
    QCOMPARE(st.s.ChlSheet.state, ChlSheetOutcome::State::NotRun);
}

// File, "Save Chl File Only" in the window: panel 1 says it is at work while the office is, and
// afterwards tells only what this save has to tell, never an earlier save's notice.
void TestChlSheet::saveChlOnlyTellsThisSave()
{
    test::TempDrives d;
    test::writeSmallCruise(d, {{21, "000"}});
    d.writeLines("C:\\SKEV\\chlfiltvol.txt", {"100"});
    test::StationWindow w;
    Session& s = w.s();
    for (int row : {2, 3})
        s.grid().setText(row, 9, QStringLiteral("A%1").arg(row));
    RecordingSpreadsheet sheet;
    s.spreadsheet = &sheet;
    QStringList shown;
    // The fake calls this while it works, which is the only moment the busy text can be seen; by
    // the time trigger() returns, the status has already been replaced.
    sheet.whileWorking = [&] {
        if (auto* panel = w.window->findChild<QLabel*>(statusPanel(1)))
            shown << panel->text();
    };
    QAction* saveChl = w.window->menuAction(ctl::SaveChlItem);
    QVERIFY(saveChl);

    struct Step {
        bool failSave;
        QList<Answer> answers;  // to "... exists! Do you want to overwrite?"
        QString status;
        bool sheetTried;
    };
    // The steps share one cruise and depend on their order. The first finds no file and asks
    // nothing, but it leaves one behind, so each later step needs an answer. The second expects an
    // empty status right after a failure, which shows that the old notice is gone.
    const Step steps[] = {
        {true, {}, "Chl Form NOT made (cannot save); Chl file saved", true},
        {false, {Answer::Yes}, "", true},
        {true, {Answer::Yes}, "Chl Form NOT made (cannot save); Chl file saved", true},
        {false, {Answer::Cancel}, "", false},  // nothing written: nothing to tell
    };
    for (const Step& step : steps) {
        sheet.failSave = step.failSave;
        sheet.calls.clear();
        shown.clear();
        for (Answer a : step.answers)
            w.t.prompts.answer(a);
        saveChl->trigger();
        QCOMPARE(s.status(), step.status);
        QCOMPARE(!sheet.calls.isEmpty(), step.sheetTried);
        // The busy text is expected once for each recorded call. In the cancelled step there are
        // no calls, so the expected list is empty too.
        QCOMPARE(shown, QStringList(sheet.calls.size(), kSavingChlStatus));
    }
}

void TestChlSheet::noLibreOfficeHere()
{
    if (!qEnvironmentVariable("SKEV_SOFFICE").isEmpty()
        || !QStandardPaths::findExecutable("soffice").isEmpty()
        || QFileInfo::exists("/usr/lib/libreoffice/program/soffice"))
        QSKIP("LibreOffice is installed on this machine");
    SheetStation st;
    // With no spreadsheet set, the save looks for the installed LibreOffice by itself. That is why
    // the test is skipped where one of the three places above has it: the sheet could then be made
    // and the reason would not match.
    st.s.spreadsheet = nullptr;
    SaveChlFile(st.s);
    QCOMPARE(st.s.status(),
             QString("Chl Form NOT made (LibreOffice (soffice) is not installed); Chl file saved"));
    QCOMPARE(st.cfgLine(21), QString(" 3"));
}

QTEST_MAIN(TestChlSheet)
#include "tst_chlsheet.moc"
