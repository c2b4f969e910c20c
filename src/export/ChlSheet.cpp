#include "export/ChlSheet.h"

#include "common/Numbers.h"
#include "export/ChlFile.h"
#include "grid/SampleLogLayout.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/Spreadsheet.h"
#include "session/Config.h"
#include "session/Session.h"

#include <QLocale>
#include <memory>

namespace skev {

namespace {

constexpr int kVialLimit = 32000;

}  // namespace

QString ChlFormPathFor(const Session& s)
{
    const QString folder = s.OfflineMode ? s.ProgramPath + s.CruiseId + QStringLiteral("\\Chl\\")
                                         : s.DataPath + QStringLiteral("Chl\\");
    return folder + s.Cruise4 + QStringLiteral("ChlForm") + s.Cast3 + QStringLiteral(".xls");
}

const ChlSheetOutcome& MakeChlSheet(Session& s, TextList& volumes)
{
    s.ChlSheet = ChlSheetOutcome();
    std::unique_ptr<Spreadsheet> own;
    Spreadsheet* sheet = s.spreadsheet;
    if (!sheet) {
        own = makeLibreOfficeSpreadsheet();
        sheet = own.get();
    }

    // The application and the template; without them the vials are still numbered.
    QString problem;
    const bool started = sheet->start(&problem);
    const bool opened = started && sheet->openTemplate(kChlFormTemplate, &problem);
    auto cell = [&](int row, int col, const QString& text) {
        if (opened)
            sheet->setCellText(row, col, text);
    };

    // The station header.
    const FormControls& h = s.header();
    const SampleLog& g = s.grid();
    const QDateTime due = s.clock.now().addSecs(15 * 60);
    cell(3, 3, h.text(ctl::ExpeditionBox));
    cell(4, 3, h.text(ctl::LineCombo) + QLatin1Char(' ') + h.text(ctl::StaCombo));
    cell(5, 3, h.text(ctl::CastTypeCombo));
    cell(3, 6, g.text(kInitialsRow, ColO2T).left(3));
    cell(3, 7, QLocale::system().toString(due.date(), QLocale::ShortFormat));
    cell(3, 8, QLocale::c().toString(due.time(), QStringLiteral("HH:mm")));  // short time: no seconds
    cell(3, 10, h.text(ctl::ProcNumBox));
    cell(5, 10, s.Holdcfg[CfgFluorometer]);

    // The volumes, read afresh for the sheet (a missing file is told again here).
    bool found = false;
    ReadChlVolumes(s, volumes, found);

    // The vial counter: a replaced file numbers the station's vials again from where they
    // began; appending continues after them.
    const QString last = s.Holdcfg[CfgLastChlVial];
    double counter = numericValue(last);
    if (counter >= kVialLimit) {
        s.prompts.message(QStringLiteral("The vial count is ") + last
                          + QStringLiteral("which is too high, correct the SKEV.cfg. Setting vial to 1."));
        counter = 1;
    } else if (s.ChlOverwritten) {
        counter -= s.ChlVial;
    }
    // A hand-edited line can never make vial numbers negative.
    int vial = qMax(0, roundHalfEven(counter));

    // One row per sample.
    int k = 0;
    for (int row = kFirstBottleRow; row <= kLastBottleRow; ++row) {
        if (!HasChlSample(s, row))
            continue;
        ++k;
        ++vial;
        if (numericValue(volumes[row]) == 0)
            volumes.set(row, QStringLiteral("138"));
        cell(8 + k, 2, g.text(row, ColChl));
        cell(8 + k, 3, numberText(vial));
        cell(8 + k, 4, volumes[row]);
        cell(8 + k, 5, QStringLiteral("8"));
    }

    // The counter for the configuration rewrite that follows, written as a number with
    // its sign blank (" 7"), and the sheet's name.
    s.Holdcfg.set(CfgLastChlVial, numberText(vial));
    s.ChlFormPath = ChlFormPathFor(s);

    // Print (not offline), save, close, quit: a failing step never keeps the
    // application from being told to quit.
    bool saved = false;
    QString printProblem;
    if (opened) {
        if (!s.OfflineMode) {
            sheet->setPageHeaderFooter(QString(), QStringLiteral("SKEVv1110.exe"));
            // A printer problem is told but must not cost the saved sheet.
            if (!sheet->print(&printProblem))
                s.setStatus(QStringLiteral("Chl Form NOT printed (") + printProblem + QLatin1Char(')'));
        }
        saved = sheet->saveAs(s.ChlFormPath, &problem);
        QString closeError;
        sheet->close(&closeError);
    }
    if (started)
        sheet->quit();

    // What became of the sheet, for the save's last status and the save-status cell.
    ChlSheetOutcome& outcome = s.ChlSheet;
    outcome.printProblem = printProblem;
    if (saved) {
        outcome.state = ChlSheetOutcome::State::Made;
        s.grid().setText(kInitialsRow, ColBtlComments,
                         s.grid().text(kInitialsRow, ColBtlComments) + QStringLiteral("+Form"));
        return outcome;
    }
    outcome.state = ChlSheetOutcome::State::NotMade;
    outcome.reason = problem;
    s.setStatus(outcome.notice() + QStringLiteral("; Chl file saved"));
    if (sheet->hung()) {
        // The crew waited for it: say so once, in a box, not only in the status line.
        s.prompts.ask(problem + QStringLiteral(". The Chl Form was NOT made; the Chl file is saved."),
                      QStringLiteral("Chl Form NOT made"), Buttons::Ok, Icon::Warning);
    }
    return outcome;
}

}  // namespace skev
