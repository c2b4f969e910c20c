#include "gridedit/GridKeys.h"

#include "common/Numbers.h"
#include "grid/SampleLogLayout.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"
#include "stationlog/InsuranceLog.h"

#include <QtGlobal>

namespace skev {

namespace {

QString clockText(const Session& s)
{
    return s.clock.now().time().toString(QStringLiteral("HH:mm"));
}

void appendKey(Session& s, int keyAscii)
{
    SampleLog& g = s.grid();
    if (keyAscii == ',') {
        s.prompts.message(QStringLiteral("Commas not allowed, replacing with semicolon"));
        g.setCurrentText(g.currentText() + QLatin1Char(';'));
    } else {
        g.setCurrentText(g.currentText() + QChar(keyAscii));
    }
    if (g.colSel() == ColO2T && s.O2DrawStart.isEmpty())
        s.O2DrawStart = clockText(s);
}

// Salt, Nuts and Chl are numbered down the column from row 1: v in row 1 gives v + r - 1 in
// every filled row r, so the number follows the bottle, not the count of filled rows.
void renumberColumn(Session& s)
{
    SampleLog& g = s.grid();
    const int col = g.colSel();
    if ((col != ColSalt && col != ColNuts && col != ColChl) || g.row() != kFirstBottleRow)
        return;
    const Answer a = s.prompts.ask(QStringLiteral("Change all values in this column?  Y/N"),
                                   QStringLiteral("Change sample bottles/tubes numbering?"),
                                   Buttons::YesNo);
    if (a != Answer::Yes)
        return;
    const double v = numericValue(g.text(kFirstBottleRow, col));
    for (int r = kFirstBottleRow + 1; r <= kLastBottleRow; ++r)
        if (!g.text(r, col).isEmpty())
            g.setText(r, col, trimBlanks(numberText(v + r - kFirstBottleRow)));
    g.setCurrent(kFirstBottleRow, col);
}

// The crew types the draw temperature without its point: 125 is 12.5. Returns false when the
// crew chose to edit an out-of-range value: the key handling ends there.
bool placeDecimalPoint(Session& s)
{
    SampleLog& g = s.grid();
    if (g.col() != ColO2T || !isBottleRow(g.row()))
        return true;
    const QString typed = g.currentText();
    if (trimBlanks(typed).isEmpty() || typed.contains(QLatin1Char('.')))
        return true;
    const QString t = typed.left(typed.size() - 1) + QLatin1Char('.') + typed.right(1);
    const double value = numericValue(t);
    if (!(value > 2) || !(value < 28)) {
        const Answer a = s.prompts.ask(
            QStringLiteral("Temperature out-of-range! Yes to accept, No to edit"),
            QStringLiteral("Temperature out-of-range!"), Buttons::YesNo, Icon::Critical);
        if (a != Answer::Yes)
            return false;
    }
    g.setCurrentText(t);
    return true;
}

void moveToNextBottle(Session& s)
{
    SampleLog& g = s.grid();
    int target = g.row();
    if (s.O2TripOrder && g.row() < kInitialsRow)
        target = g.rowSel() + 1;
    else if (!s.O2TripOrder && g.row() > kFirstBottleRow)
        target = g.rowSel() - 1;
    // After a column-title click the selection ends on the initials row: the cursor stays
    // within the bottle and initials rows.
    target = qBound(kFirstBottleRow, target, kInitialsRow);
    g.setCurrent(target, ColO2T);
}

// Ends the entry of a cell. Returns false when the crew chose to edit the temperature again.
bool enterKey(Session& s)
{
    SampleLog& g = s.grid();
    renumberColumn(s);
    if (!placeDecimalPoint(s))
        return false;
    s.SavedRow = g.row();
    s.SavedCol = g.col();
    if (g.row() <= kLastBottleRow)
        WriteInsuranceLog(s, g.row());
    moveToNextBottle(s);
    return true;
}

}  // namespace

void SampleLog_KeyPress(Session& s, int keyAscii)
{
    SampleLog& g = s.grid();
    s.LogSaved = false;
    if (keyAscii >= 32 && keyAscii <= 127) {
        appendKey(s, keyAscii);
    } else if (keyAscii == kKeyBackspace) {
        const QString t = g.currentText();
        if (!t.isEmpty())
            g.setCurrentText(t.left(t.size() - 1));
    } else if (keyAscii == kKeyEnter) {
        if (!enterKey(s))
            return;
    }
    if (g.colSel() == ColO2T)
        s.O2DrawEnd = clockText(s);
}

bool Form_KeyDown(Session& s, int key)
{
    const SampleLog& g = s.grid();
    if (g.rowSel() < kInitialsRow && g.colSel() == ColDicPh)
        s.LastDicNum = g.currentText();

    switch (key) {
    case Qt::Key_F3: {
        const Answer a = s.prompts.ask(
            QStringLiteral("Reload insurance key-entry? Y/N (Yes reloads O2 draw temps "
                           "key-entered before crash)"),
            QStringLiteral("Reload pre-crash sample log?"), Buttons::YesNo, Icon::Critical);
        if (a != Answer::Yes)
            return true;
        if (!isStationNumber(s.Cast3))
            return true;
        const QString path = s.ProgramPath + s.CruiseId + s.Cast3 + QStringLiteral("slogI.csv");
        if (fileExists(path)) {
            RestoreInsuranceLog(s, path);
            s.LogSaved = false;
        }
        return true;
    }
    case Qt::Key_F12:
        mnuBtl12_Click(s);
        return true;
    default:
        return false;
    }
}

void mnuBtl12_Click(Session& s)
{
    const QString item = ctl::Btl12Item;
    s.header().setChecked(item, !s.header().isChecked(item));
}

}  // namespace skev
