/*
 * Refills the flask column from a run of flasks that starts at the chosen option and ends at entry
 * 24 of the list. The column is emptied first, so rows the run does not reach stay blank. When
 * flasks run short, the crew's answer decides between passing over bottles and tying flasks to row
 * numbers.
 */
#include "stationlog/FirstFlask.h"

#include "common/Numbers.h"
#include "grid/SampleLogLayout.h"
#include "platform/Prompts.h"
#include "session/Session.h"

namespace skev {

namespace {

// A bottle the flasks pass over when the case runs short.
bool skippable(const SampleLog& g, int row)
{
    if (g.text(row, ColSample).isEmpty())
        return true;
    const QString comment = upper(g.text(row, ColBtlComments));
    return comment.contains(QLatin1String("CHLMAX")) || comment.contains(QLatin1String("EXTRA"))
           || comment.contains(QLatin1String("SKIP"));
}

}  // namespace

void frmChangeCols_OK(Session& s)
{
    SampleLog& g = s.grid();
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r)
        g.setText(r, ColFlask, QString());

    const FormControls& f = s.frmChangeCols.controls;
    int b = 0;
    for (int i = 0; i < ctl::changeCols::kFlaskOptionCount; ++i)
        if (f.isChecked(indexed(ctl::changeCols::FlaskOptions, i)))
            b = i;
    // With option 3 checked, 21 flasks are left, entries 4 to 24, so 22 bottles bring up the
    // question.
    const int available = 24 - b;

    bool skip = false;
    if (s.NBottles + b > 24)
        skip = s.prompts.ask(QStringLiteral("Skip bottle(s) for enough flasks? Y/N"),
                             QStringLiteral("Add flasks w/ skip"), Buttons::YesNo)
               == Answer::Yes;

    if (skip) {
        int skipped = 0;
        for (int d = 1; d <= available; ++d) {
            // Passed-over rows push later flasks down: with b at 0 and row 3 skipped, entry 3 goes
            // to row 4.
            int row = d + skipped;
            if (row <= kLastBottleRow && skippable(g, row)) {
                ++row;
                ++skipped;
            }
            if (row <= kLastBottleRow)
                g.setText(row, ColFlask, s.FlaskList[d + b]);
        }
    } else {
        // A row without a sample leaves its flask unused; later rows keep theirs.
        for (int d = 1; d <= available; ++d)
            if (!g.text(d, ColSample).isEmpty())
                g.setText(d, ColFlask, s.FlaskList[d + b]);
    }
    s.frmChangeCols.hide();
}

void frmChangeCols_Cancel(Session& s)
{
    s.frmChangeCols.hide();
}

}  // namespace skev
