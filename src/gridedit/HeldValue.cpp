/*
 * Keeps one lifted cell value in the session, as its text in GridClip plus the row and column it
 * came from, until it is pasted, returned or dropped. Empty GridClip text alone means nothing is
 * held, so the stored row and column count only while there is text. The status text is built from
 * the same three fields.
 */
#include "gridedit/HeldValue.h"

#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "session/Session.h"

namespace skev {

namespace {

const QString kHolding = QStringLiteral("Holding ");

QString columnName(int col)
{
    return col == ColFlask ? QStringLiteral("Flask") : QStringLiteral("Prodo");
}

}  // namespace

// Overwrites whatever was held before, so pickUp calls ReturnHeldValue first. An empty cell still
// records its row and column but holds nothing.
void HoldCellValue(Session& s, int row, int col)
{
    SampleLog& g = s.grid();
    s.GridClip = g.text(row, col);
    s.GridClipRow = row;
    s.GridClipCol = col;
    g.setText(row, col, QString());
}

bool HeldValueFits(const Session& s, int row, int col)
{
    if (s.GridClip.isEmpty() || col != s.GridClipCol)
        return false;
    // A flask from bottle 5 fits the Flask cell of any bottle row, but not the initials row.
    return s.GridClipRow == kInitialsRow ? row == kInitialsRow : isBottleRow(row);
}

void DropHeldValue(Session& s)
{
    s.GridClip.clear();
}

void MoveHeldFlaskDown(Session& s, int from, int to)
{
    // With from 4 and to 9, a flask held from row 5 now belongs to row 6; one from row 3 keeps its
    // row.
    if (!s.GridClip.isEmpty() && s.GridClipCol == ColFlask && s.GridClipRow >= from
        && s.GridClipRow <= to)
        ++s.GridClipRow;
}

void ReturnHeldInitials(Session& s)
{
    if (s.GridClip.isEmpty() || s.GridClipRow != kInitialsRow)
        return;
    SampleLog& g = s.grid();
    if (g.text(s.GridClipRow, s.GridClipCol).isEmpty())
        g.setText(s.GridClipRow, s.GridClipCol, s.GridClip);
    DropHeldValue(s);
}

void ReturnHeldValue(Session& s)
{
    if (s.GridClip.isEmpty())
        return;
    SampleLog& g = s.grid();
    const int row = s.GridClipRow, col = s.GridClipCol;
    // If the cell was refilled meanwhile, its new content wins and the held value is discarded.
    if (g.text(row, col).isEmpty()) {
        if (col == ColProdo && isBottleRow(row))
            PutProdoValue(s, row, s.GridClip);
        else
            g.setText(row, col, s.GridClip);
    }
    // Must come last: PutProdoValue takes GridClip by reference, so clearing it earlier would
    // write an empty mark.
    DropHeldValue(s);
}

void PutProdoValue(Session& s, int row, const QString& value)
{
    SampleLog& g = s.grid();
    g.setColour(row, ColProdo, colour::Prodo);
    g.setText(row, ColProdo, value);
    const QString comment = g.text(row, ColBtlComments);
    // A comment that names the productivity bottle already keeps the crew's other words.
    if (comment.isEmpty())
        g.setText(row, ColBtlComments, QStringLiteral("Prodo"));
    else if (!comment.contains(QLatin1String("Prodo"), Qt::CaseInsensitive))
        g.setText(row, ColBtlComments, comment + QStringLiteral(";Prodo"));
    s.frmNIVO.SampleLog.setText(row, ColProdo, QStringLiteral("X"));
}

QString HeldValueStatus(const Session& s)
{
    if (s.GridClip.isEmpty())
        return QString();
    const QString column = columnName(s.GridClipCol);
    if (s.GridClipRow == kInitialsRow)
        return kHolding + s.GridClip + QStringLiteral(" from ") + column
               + QStringLiteral(", initials row - click the initials row's ") + column
               + QStringLiteral(" cell to paste");
    return kHolding + s.GridClip + QStringLiteral(" from ") + column + QStringLiteral(", bottle ")
           + QString::number(s.GridClipRow) + QStringLiteral(" - click a ") + column
           + QStringLiteral(" cell to paste");
}

void ShowHeldValue(Session& s)
{
    const QString text = HeldValueStatus(s);
    s.setStatus(text, kHeldValuePanel);
    const QString shown = s.status();
    if (!text.isEmpty()) {
        if (shown != text)
            s.setStatus(text);
    } else if (shown.startsWith(kHolding)) {
        // The shared prefix identifies the text as a holding notice, so rewording kHolding in only
        // one place would leave stale notices standing.
        s.setStatus(QString());
    }
}

}  // namespace skev
