#include "dialogs/DicPhDialogLogic.h"

#include "common/Numbers.h"
#include "grid/DicNumbers.h"
#include "grid/SampleLogLayout.h"
#include "platform/Prompts.h"
#include "session/Config.h"
#include "session/Session.h"

#include <cmath>

namespace skev {

namespace {

QString box(int i) { return indexed(ctl::dicPh::Boxes, i); }

// The number of samples as a whole number; anything else (empty, "abc", "1.5") is 0.
int sampleCount(const FormControls& f)
{
    const double v = numericValue(f.text(box(1)));
    return v == std::floor(v) && std::abs(v) < 1000 ? int(v) : 0;
}

// Box k + 1 gets the next bottle number for each sample: the last bottle number + k, passing
// over any number a bottle of the station holds already.
void offerBottles(const SampleLog& g, FormControls& f, int samples)
{
    double number = numericValue(f.text(box(0)));
    for (int k = 1; k <= samples; ++k) {
        number = NextFreeDicNumber(g, number);
        f.setText(box(k + 1), trimBlanks(numberText(number)));
    }
}

void setLabels(FormControls& f, bool ph)
{
    f.setText(ctl::dicPh::LastBottleLabel, QStringLiteral("Last Bottle # Filled: "));
    f.setText(ctl::dicPh::SampleCountLabel, QStringLiteral("Number of Samples: "));
    f.setText(ctl::dicPh::FirstBottleLabel,
              ph ? QStringLiteral("1st pH Bottle #: ") : QStringLiteral("1st DIC Bottle #: "));
    f.setText(ctl::dicPh::SecondBottleLabel,
              ph ? QStringLiteral("2nd pH Bottle #: ") : QStringLiteral("2nd DIC Bottle #: "));
}

void setDesign(Session& s)
{
    FormControls& f = s.frmAddDICpH.controls;
    f.setText(ctl::Caption, QStringLiteral("Add DIC or pH Sample(s) to Sample Log"));
    f.setToolTip(box(0), QStringLiteral("Last DIC or pH bottle # used"));
    f.setVisible(box(4), false);
    f.setVisible(box(5), false);
    f.setText(ctl::dicPh::DicOption, QStringLiteral("DIC"));
    f.setText(ctl::dicPh::PhOption, QStringLiteral("pH"));
    f.selectOption(ctl::dicPh::KindOptions, 0, 2);
    f.setText(ctl::OkButton, QStringLiteral("OK"));
    f.setText(ctl::CancelButton, QStringLiteral("Cancel"));
    f.setText(ctl::dicPh::HelpLabel,
              QStringLiteral("Choose DIC or pH. Change the number of samples or the last bottle # "
                             "as needed. OK inserts the bottle #(s) into the current sample field "
                             "and adds \"DIC\" or \"pH\" to the comments field."));
    setLabels(f, false);
    s.frmAddDICpH.loaded = true;
}

}  // namespace

void frmAddDICpH_Load(Session& s)
{
    if (!s.frmAddDICpH.loaded)
        setDesign(s);
    FormControls& f = s.frmAddDICpH.controls;
    f.setText(box(0), s.LastDicNum.isEmpty() ? s.Holdcfg[CfgLastDicNumber] : s.LastDicNum);
    f.setText(box(1), QStringLiteral("1"));
    s.DICSCnt = 1;
    s.DICbNum = f.text(box(0));
    const int samples = sampleCount(f);
    if (samples < 1 || samples > 4)
        s.prompts.message(
            QStringLiteral("Only 4 or less check samples per station are allowed right now..."));
    else
        offerBottles(s.grid(), f, samples);
}

void frmAddDICpH_TextClick(Session& s)
{
    s.DICbNum = s.frmAddDICpH.controls.text(box(0));
}

void frmAddDICpH_TextLostFocus(Session& s)
{
    FormControls& f = s.frmAddDICpH.controls;
    const int samples = sampleCount(f);
    if (f.text(box(0)) == s.DICbNum && samples == s.DICSCnt)
        return;
    if (samples != 1 && samples != 2) {
        s.prompts.message(
            QStringLiteral("Only 2 or less check samples per station are allowed right now..."));
        return;
    }
    offerBottles(s.grid(), f, samples);
}

void frmAddDICpH_OptionClick(Session& s, int index)
{
    setLabels(s.frmAddDICpH.controls, index == 1);
}

void frmAddDICpH_OK(Session& s)
{
    SampleLog& g = s.grid();
    // The bottle the dialog was opened for, wherever the cursor went since.
    const int row = s.frmAddDICpH.cellRow;
    if (row < kFirstBottleRow || row > kLastBottleRow)
        return;  // opened for no bottle: nothing to write
    const FormControls& f = s.frmAddDICpH.controls;
    const int samples = sampleCount(f);
    // A comma in a cell would split the exported csv line.
    const QString first = f.text(box(2)).replace(QLatin1Char(','), QLatin1Char(';'));
    const QString second = f.text(box(3)).replace(QLatin1Char(','), QLatin1Char(';'));
    const bool ph = f.isChecked(ctl::dicPh::PhOption);

    QString mark;
    if (samples == 1 || samples == 2) {
        const QString last = samples == 1 ? first : second;
        g.setText(row, ColDicPh, samples == 1 ? first : first + QLatin1Char('/') + second);
        SetConfigCounter(s, CfgLastDicNumber, last);
        s.LastDicNum = last;
        mark = ph ? QStringLiteral("PH") : QStringLiteral("DIC");
        if (samples == 2)
            mark += QStringLiteral("x2");
    }
    g.setCurrent(row, ColBtlComments);
    const QString comment = trimBlanks(g.text(row, ColBtlComments));
    g.setText(row, ColBtlComments,
              (comment.isEmpty() ? comment : comment + QLatin1Char(';')) + mark);
    s.LogSaved = false;
    s.frmAddDICpH.hide();
}

void frmAddDICpH_Cancel(Session& s)
{
    s.frmAddDICpH.hide();
}

}  // namespace skev
