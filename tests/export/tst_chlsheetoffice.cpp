// The chlorophyll sheet made by the installed LibreOffice: the cells of the saved workbook read
// back through the office, an office that hangs, the window closed while it works, and the
// reasons given when the office or its Python bridge cannot be had. Skipped only where LibreOffice is not installed.
#include "export/ChlFile.h"
#include "grid/SampleLogView.h"
#include "platform/Spreadsheet.h"
#include "session/Config.h"
#include "support/StationWindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace skev;

namespace {

const QString kForm = "Q:\\2611\\Chl\\2611ChlForm007.xls";
const QString kTemplate = "C:\\SKEV\\ChlFormMaster.xls";

QString installedSoffice()
{
    const QString onPath = QStandardPaths::findExecutable("soffice");
    if (!onPath.isEmpty())
        return onPath;
    const QString debian = "/usr/lib/libreoffice/program/soffice";
    return QFileInfo(debian).isExecutable() ? debian : QString();
}

void writeScript(const QString& path, const QString& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// The command lines of the processes that mention marker (a folder only this test uses);
// a process that has ended but is not yet reaped has none and is not counted.
QStringList processesMentioning(const QString& marker)
{
    QStringList found;
    QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString dir = it.next();
        bool isPid = false;
        it.fileName().toInt(&isPid);
        if (!isPid || it.fileName().toLongLong() == QCoreApplication::applicationPid())
            continue;
        QFile f(dir + "/cmdline");
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray cmd = f.readAll().replace('\0', ' ');
        if (cmd.contains(marker.toUtf8()))
            found << QString::fromUtf8(cmd);
    }
    return found;
}

// The office's processes are killed when the call returns; give the system a moment to
// take them down.
QStringList leftOver(const QString& marker)
{
    QStringList left = processesMentioning(marker);
    for (int i = 0; i < 100 && !left.isEmpty(); ++i) {
        QTest::qWait(20);
        left = processesMentioning(marker);
    }
    return left;
}

// Station 007 on the main window, with chlorophyll samples in rows 2, 3 and 5, vial counter
// "000", and the demo cruise's template in the program folder.
struct OfficeStation {
    OfficeStation()
    {
        test::writeSmallCruise(d, {{21, "000"}, {22, "FLUORO-X"}});
        QFile demo(qEnvironmentVariable("SKEV_DEMO_DIR") + "/C/SKEV/ChlFormMaster.xls");
        if (demo.open(QIODevice::ReadOnly))
            d.write(kTemplate, demo.readAll());
        d.writeLines("C:\\SKEV\\chlfiltvol.txt", {"100", "250"});
        w = std::make_unique<test::StationWindow>();
        s().OfflineMode = false;  // the station's base log is not there, and need not be
        FormControls& h = s().header();
        h.setText(ctl::ProcNumBox, "007");
        h.setText(ctl::ExpeditionBox, "VelaMOR");
        h.setText(ctl::LineCombo, "80.0");
        h.setText(ctl::StaCombo, "60.0");
        h.setText(ctl::CastTypeCombo, "ROSETTE");
        s().Cast3 = "007";
        s().grid().setText(25, 6, "ABCD");
        for (int row = 1; row <= 24; ++row)
            s().grid().setText(row, 9, QString());
        s().grid().setText(2, 9, "A2");
        s().grid().setText(3, 9, "A3");
        s().grid().setText(5, 9, "A5");
    }
    Session& s() { return w->s(); }
    QString cfgLine(int n) const
    {
        return QString::fromLatin1(d.read(kConfigPath)).split("\r\n").value(n - 1);
    }

    test::TempDrives d;
    std::unique_ptr<test::StationWindow> w;
};

}  // namespace

class TestChlSheetOffice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedSheetHoldsTheCells();
    void demoTemplateIsMadeFromItsSource();
    void hungOfficeCostsOneTimeOut();
    void closingTheWindowStopsTheOffice();
    void reasonsNameTheCause_data();
    void reasonsNameTheCause();
    void refusedSaveIsToldInPlainWords();
    void lockLeftByAFailedSaveIsNoHindrance();

private:
    // Reads workbooks back through LibreOffice itself: each as the rows of its first sheet.
    QList<QList<QStringList>> readBack(const QStringList& files);
    // An office that starts but never answers: the real one, without its pipe.
    QString hungOffice();

    QTemporaryDir scratch_;
    QString soffice_;
    QByteArray path_;
};

void TestChlSheetOffice::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("SKEV_DEMO_DIR").isEmpty(), "run through ctest");
    soffice_ = installedSoffice();
    if (soffice_.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; the install script brings it");
    QVERIFY(scratch_.isValid());
    // The office's profiles go below the scratch folder, so its processes can be told from
    // those of other programs.
    qputenv("TMPDIR", scratch_.path().toUtf8());
    path_ = qgetenv("PATH");
}

void TestChlSheetOffice::init()
{
    qunsetenv("SKEV_SOFFICE");
    qunsetenv("SKEV_UNO_PYTHON");
    qputenv("PATH", path_);
}

void TestChlSheetOffice::cleanup()
{
    QCOMPARE(leftOver(scratch_.path()), QStringList());
}

QList<QList<QStringList>> TestChlSheetOffice::readBack(const QStringList& files)
{
    QTemporaryDir out(scratch_.path() + "/csv-XXXXXX");
    QProcess p;
    p.start(soffice_, QStringList{"--headless", "--norestore",
                                  "-env:UserInstallation=" + QUrl::fromLocalFile(out.filePath("profile")).toString(),
                                  "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                                  "--outdir", out.path()}
                          + files);
    p.waitForFinished(120000);
    QList<QList<QStringList>> sheets;
    for (const QString& file : files) {
        QFile csv(out.filePath(QFileInfo(file).completeBaseName() + ".csv"));
        QList<QStringList> rows;
        if (csv.open(QIODevice::ReadOnly))
            for (const QString& line : QString::fromUtf8(csv.readAll()).split('\n'))
                rows << line.trimmed().split(',');
        sheets << rows;
    }
    return sheets;
}

QString TestChlSheetOffice::hungOffice()
{
    const QString path = scratch_.filePath("hung-soffice");
    writeScript(path, "#!/bin/sh\n"
                      "for a do\n"
                      "  shift\n"
                      "  case \"$a\" in --accept=*) ;; *) set -- \"$@\" \"$a\" ;; esac\n"
                      "done\n"
                      "exec '" + soffice_ + "' \"$@\"\n");
    return path;
}

void TestChlSheetOffice::savedSheetHoldsTheCells()
{
    OfficeStation st;
    // A Python without the bridge first on the PATH, as a per-user Python often is.
    QDir(scratch_.path()).mkpath("bin");
    writeScript(scratch_.filePath("bin/python3"), "#!/bin/sh\nexec /usr/bin/python3 -I -S \"$@\"\n");
    qputenv("PATH", scratch_.filePath("bin").toUtf8() + ":" + path_);
    const QString pdf = QFileInfo(qEnvironmentVariable("SKEV_PRINT_TO_PDF")).path() + "/"
        + QFileInfo(qEnvironmentVariable("SKEV_PRINT_TO_PDF")).completeBaseName() + "-sheet.pdf";
    QFile::remove(pdf);
    // The lock file an office leaves beside a workbook it had open when it was killed.
    st.d.write("C:\\SKEV\\.~lock.ChlFormMaster.xls#", ",root,vm,31.12.2026 10:00,file:///tmp/gone;\n");

    SaveChlFile(st.s());
    QCOMPARE(st.s().ChlSheet.notice(), QString());
    QVERIFY(st.s().ChlSheet.made());
    QCOMPARE(st.s().grid().text(25, 17), QString("+Chl File+Form"));
    QCOMPARE(st.cfgLine(21), QString(" 3"));
    QVERIFY(QFileInfo(pdf).size() > 0);  // printed, beside the window's printout
    const QString first = scratch_.filePath("first.xls");
    QVERIFY(QFile::copy(st.d.native(kForm), first));

    // Saved again: replacing the chlorophyll file numbers the vials again, appending goes on.
    // Without a printer (and no PDF asked for) the print fails, is told, and the sheet is
    // saved all the same.
    const QByteArray toPdf = qgetenv("SKEV_PRINT_TO_PDF");
    const bool noPrinter = QPrinterInfo::defaultPrinter().isNull();
    if (noPrinter)
        qunsetenv("SKEV_PRINT_TO_PDF");
    st.w->t.prompts.answer(Answer::Yes);
    SaveChlFile(st.s());
    qputenv("SKEV_PRINT_TO_PDF", toPdf);
    if (noPrinter) {
        QCOMPARE(st.s().ChlSheet.notice(), QString("Chl Form NOT printed (No default printer is set up)"));
        QCOMPARE(st.s().status(), QString("Chl Form NOT printed (No default printer is set up)"));
    }
    QVERIFY(st.s().ChlSheet.made());
    const QString replaced = scratch_.filePath("replaced.xls");
    QVERIFY(QFile::copy(st.d.native(kForm), replaced));
    st.w->t.prompts.answer(Answer::No);
    SaveChlFile(st.s());
    QCOMPARE(st.cfgLine(21), QString(" 6"));

    const auto sheets = readBack({first, replaced, st.d.native(kForm)});
    const QList<QStringList>& rows = sheets[0];
    auto cell = [&](int row, int col) { return rows.value(row - 1).value(col - 1); };
    const QDateTime due = st.w->t.clock.now().addSecs(15 * 60);
    QCOMPARE(cell(3, 3), QString("VelaMOR"));
    QCOMPARE(cell(4, 3), QString("80.0 60.0"));
    QCOMPARE(cell(5, 3), QString("ROSETTE"));
    QCOMPARE(cell(3, 6), QString("ABC"));
    QCOMPARE(cell(3, 7), QLocale::system().toString(due.date(), QLocale::ShortFormat));
    QCOMPARE(cell(3, 8), QString("10:30"));
    QCOMPARE(cell(3, 10), QString("007"));
    QCOMPARE(cell(5, 10), QString("FLUORO-X"));
    QCOMPARE(rows.mid(8, 3), (QList<QStringList>{
        {"1", "A2", " 1", "250", "8", "", "", "", "", ""},
        {"2", "A3", " 2", "138", "8", "", "", "", "", ""},
        {"3", "A5", " 3", "138", "8", "", "", "", "", ""}}));
    // The form's own labels are kept around the values.
    QCOMPARE(cell(3, 2), QString("Expedition:"));
    QCOMPARE(cell(8, 3), QString("Vial"));

    auto vials = [](const QList<QStringList>& sheet) {
        return QStringList{sheet.value(8).value(2), sheet.value(9).value(2), sheet.value(10).value(2)};
    };
    QCOMPARE(vials(sheets[1]), (QStringList{" 1", " 2", " 3"}));
    QCOMPARE(vials(sheets[2]), (QStringList{" 4", " 5", " 6"}));
}

void TestChlSheetOffice::demoTemplateIsMadeFromItsSource()
{
    const QString demo = qEnvironmentVariable("SKEV_DEMO_DIR");
    const QString source = scratch_.filePath("source.fods"), made = scratch_.filePath("made.xls");
    QFile::remove(source);
    QFile::remove(made);
    QVERIFY(QFile::copy(demo + "/../demo-src/ChlFormMaster.fods", source));
    QVERIFY(QFile::copy(demo + "/C/SKEV/ChlFormMaster.xls", made));
    const auto sheets = readBack({source, made});
    QVERIFY(sheets[0].size() > 30);
    QCOMPARE(sheets[1], sheets[0]);
}

void TestChlSheetOffice::hungOfficeCostsOneTimeOut()
{
    OfficeStation st;
    qputenv("SKEV_SOFFICE", hungOffice().toUtf8());
    const auto office = makeLibreOfficeSpreadsheet(3000);
    st.s().spreadsheet = office.get();
    st.s().setStatus("Saving Chl Base file...");
    st.s().grid().setCurrent(1, 9);
    st.s().grid().setText(1, 9, QString());

    // While the office is waited for, the window is served: it repaints, shows the busy
    // cursor and the status, and drops what is typed.
    int ticks = 0;
    bool busyCursor = true;
    QStringList shown;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        ++ticks;
        const QCursor* c = QApplication::overrideCursor();
        busyCursor = busyCursor && c && c->shape() == Qt::WaitCursor;
        if (auto* label = st.w->window->findChild<QLabel*>(statusPanel(1)))
            shown << label->text();
        QTest::keyClick(st.w->window->gridView(), Qt::Key_7);
    });
    probe.start(50);
    SaveChlFile(st.s());
    probe.stop();

    QVERIFY(ticks > 10);
    QVERIFY(busyCursor);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first(), QString("Saving Chl Base file..."));
    QCOMPARE(st.s().grid().text(1, 9), QString());

    const QString reason = "LibreOffice did not answer within 3 seconds and was stopped";
    QCOMPARE(st.s().ChlSheet.reason, reason);
    QCOMPARE(st.s().status(), "Chl Form NOT made (" + reason + "); Chl file saved");
    QCOMPARE(st.w->t.prompts.texts(),
             QStringList{reason + ". The Chl Form was NOT made; the Chl file is saved."});
    QCOMPARE(st.cfgLine(21), QString(" 3"));  // the vials are counted all the same
    QCOMPARE(leftOver(scratch_.path()), QStringList());

    // Nothing of the hung office is in the way of the next sheet.
    qunsetenv("SKEV_SOFFICE");
    st.s().spreadsheet = nullptr;
    st.w->t.prompts.clear();
    st.w->t.prompts.answer(Answer::Yes);
    SaveChlFile(st.s());
    QCOMPARE(st.s().ChlSheet.notice(), QString());
    QVERIFY(st.s().ChlSheet.made());
}

void TestChlSheetOffice::closingTheWindowStopsTheOffice()
{
    OfficeStation st;
    qputenv("SKEV_SOFFICE", hungOffice().toUtf8());
    st.w->window->show();
    QTimer::singleShot(1500, st.w->window.get(), [&st] { st.w->window->close(); });
    SaveChlFile(st.s());

    QCOMPARE(st.s().ChlSheet.reason, QString("LibreOffice was stopped: the window was closed"));
    QVERIFY(st.w->t.prompts.asked().isEmpty());
    QCOMPARE(st.cfgLine(21), QString(" 3"));

    // The close comes back once the work is over, and asks as File, Exit does.
    QVERIFY(st.w->window->isVisible());
    st.s().LogSaved = true;
    st.w->t.prompts.answer(Answer::Yes);
    QTRY_VERIFY(!st.w->window->isVisible());
    QCOMPARE(st.w->t.prompts.texts(), QStringList{"Quit? Y/N"});
}

void TestChlSheetOffice::reasonsNameTheCause_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("reason");  // %1: the stand-in's path
    QTest::newRow("Python without the bridge")
        << "SKEV_UNO_PYTHON" << "exec /usr/bin/python3 -I -S \"$@\""
        << "no Python with the LibreOffice bridge (uno) was found; tried %1: No module named 'uno'";
    // The office's own last word is kept, its Java warning is not.
    QTest::newRow("office that ends at once")
        << "SKEV_SOFFICE"
        << "echo 'Warning: failed to launch javaldx - java may not function correctly' >&2\n"
           "echo 'the profile folder cannot be written' >&2\nexit 1"
        << "LibreOffice did not start: the office ended with code 1 before it answered: "
           "the profile folder cannot be written";
}

void TestChlSheetOffice::reasonsNameTheCause()
{
    QFETCH(QString, variable);
    QFETCH(QString, script);
    QFETCH(QString, reason);
    OfficeStation st;
    const QString standIn = scratch_.filePath("stand-in");
    writeScript(standIn, "#!/bin/sh\n" + script + "\n");
    qputenv(variable.toUtf8(), standIn.toUtf8());
    SaveChlFile(st.s());
    QCOMPARE(st.s().ChlSheet.reason, reason.arg(standIn));
    QCOMPARE(st.s().status(), "Chl Form NOT made (" + reason.arg(standIn) + "); Chl file saved");
    QCOMPARE(st.s().grid().text(25, 17), QString("+Chl File"));
}

// The office refuses to save the sheet (a folder stands where it goes): the crew reads what
// failed and where, by the drive path; the office's own text goes to the standard error stream.
void TestChlSheetOffice::refusedSaveIsToldInPlainWords()
{
    OfficeStation st;
    st.d.mkdir(kForm);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^could not save the sheet to .*: .*SfxBaseModel"));
    SaveChlFile(st.s());
    const QString reason = "could not save the sheet to " + kForm + ": LibreOffice could not write it";
    QCOMPARE(st.s().ChlSheet.reason, reason);
    QCOMPARE(st.s().status(), "Chl Form NOT made (" + reason + "); Chl file saved");
    QCOMPARE(st.s().grid().text(25, 17), QString("+Chl File"));
}

// A save that fails on a full disk leaves the office's empty lock file beside the sheet; once
// there is room again, the next save must not be refused for it.
void TestChlSheetOffice::lockLeftByAFailedSaveIsNoHindrance()
{
    OfficeStation st;
    st.d.write("Q:\\2611\\Chl\\.~lock.2611ChlForm007.xls#", QByteArray());
    SaveChlFile(st.s());
    QCOMPARE(st.s().ChlSheet.notice(), QString());
    QVERIFY(st.s().ChlSheet.made());
    QVERIFY(!st.d.read(kForm).isEmpty());
}

QTEST_MAIN(TestChlSheetOffice)
#include "tst_chlsheetoffice.moc"
