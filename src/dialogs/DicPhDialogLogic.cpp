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
// over any number a bottle of the station holds already. A last number the counter cannot
// count on from offers nothing: the crew types the bottle numbers.
void offerBottles(const SampleLog& g, FormControls& f, int samples)
{
    const QHash<double, int> held = HeldDicNumbers(g);
    double number = numericValue(f.text(box(0)));
    bool counting = true;
    for (int k = 1; k <= samples; ++k) {
        const std::optional<double> next = counting ? NextFreeDicNumber(held, number) : std::nullopt;
        counting = next.has_value();
        number = next.value_or(number);
        f.setText(box(k + 1), counting ? DicNumberText(number) : QString());
    }
}

// The offer may have gone stale while the dialog was open (a double-click numbered another
// bottle): a number another bottle holds now, or the first of the two, is not written twice.
// It becomes the next free number, and `moved` tells the crew. Nothing when none is free.
std::optional<QString> freeNumber(QHash<double, int>& held, int row, const QString& text,
                                  QStringList& moved)
{
    const std::optional<qint64> count = DicCounterValue(text);
    if (!count)
        return text;  // no bottle count (a note, a scanned label): written as typed
    const double v = double(*count);
    const auto holder = held.constFind(v);
    if (holder == held.constEnd()) {
        held.insert(v, row);
        return text;
    }
    const std::optional<double> next = NextFreeDicNumber(held, v);
    const QString where = holder.value() == row ? QStringLiteral("this bottle")
                                                : QStringLiteral("bottle %1").arg(holder.value());
    if (!next) {
        moved << QStringLiteral("DIC/pH bottle %1 is on %2 already and no free number follows it")
                     .arg(trimBlanks(text), where);
        return std::nullopt;
    }
    held.insert(*next, row);
    moved << QStringLiteral("DIC/pH bottle %1 is on %2 already: bottle %3 gets %4")
                 .arg(trimBlanks(text), where)
                 .arg(row)
                 .arg(DicNumberText(*next));
    return DicNumberText(*next);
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
    if (!isBottleRow(row))
        return;  // opened for no bottle: nothing to write
    const FormControls& f = s.frmAddDICpH.controls;
    const int samples = sampleCount(f);
    // A comma in a cell would split the exported csv line.
    const QString first = f.text(box(2)).replace(QLatin1Char(','), QLatin1Char(';'));
    const QString second = f.text(box(3)).replace(QLatin1Char(','), QLatin1Char(';'));
    const bool ph = f.isChecked(ctl::dicPh::PhOption);

    QString mark;
    if (samples == 1 || samples == 2) {
        QHash<double, int> held = HeldDicNumbers(g, row);
        QStringList moved;
        const std::optional<QString> one = freeNumber(held, row, first, moved);
        const std::optional<QString> two =
            samples == 2 ? freeNumber(held, row, second, moved) : QString();
        if (!moved.isEmpty())
            s.prompts.message(moved.join(QStringLiteral("; ")));
        if (!one || !two)
            return;  // the dialog stays open for a number that is free
        const QString last = samples == 1 ? *one : *two;
        g.setText(row, ColDicPh, samples == 1 ? *one : *one + QLatin1Char('/') + *two);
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
