#include "gridedit/GridClicks.h"

#include "common/Numbers.h"
#include "grid/DicNumbers.h"
#include "grid/SampleLogLayout.h"
#include "gridedit/HeldValue.h"
#include "session/Config.h"
#include "session/Session.h"
#include "stationlog/InsuranceLog.h"

namespace skev {

namespace {

// A spare flask is offered only while no bottle of the log holds it yet: pasted once, the
// next empty Flask cell takes its own flask from the case.
bool flaskInUse(const SampleLog& g, const QString& flask)
{
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r)
        if (g.text(r, ColFlask) == flask)
            return true;
    return false;
}

// A value picked up by a double-click goes into the next cell clicked in its own column.
// Returns true when it did (the cell action ends there).
bool paste(Session& s)
{
    SampleLog& g = s.grid();
    const int row = g.row(), col = g.col();
    if (!HeldValueFits(s, row, col))
        return false;
    const QString cell = g.text(row, col);
    if (col == ColFlask && !cell.isEmpty()) {
        g.setText(s.GridClipRow, s.GridClipCol, cell);
        g.setText(row, col, s.GridClip);
        g.setCurrent(s.GridClipRow, s.GridClipCol);
    } else if (col == ColProdo && cell.isEmpty() && isBottleRow(row)) {
        PutProdoValue(s, row, s.GridClip);
        g.setCurrent(row, ColBtlComments);
    } else {
        g.setText(row, col, s.GridClip);
    }
    DropHeldValue(s);
    return true;
}

void fillFlask(Session& s, bool press)
{
    SampleLog& g = s.grid();
    const int row = g.row();
    if (!press) {
        g.setText(row, ColFlask, s.FlaskList[row]);
        return;
    }
    if (!s.SpareFlask.isEmpty() && !flaskInUse(g, s.SpareFlask))
        g.setText(row, ColFlask, s.SpareFlask);
    else
        g.setText(row, ColFlask, s.FlaskList[row]);
}

// Stepping onto an empty O2 T cell saves the bottle entered before it in the insurance log.
void stepToO2Temp(Session& s)
{
    SampleLog& g = s.grid();
    const int row = g.row();
    if (row == kInitialsRow) {
        WriteInsuranceLog(s, s.SavedRow);
        g.setCurrent(kInitialsRow, ColO2T);
        return;
    }
    s.SavedRow = row;
    WriteInsuranceLog(s, row - 1);  // row 1 writes row 0: the station's file is started
}

void fillFromSample(SampleLog& g, const QString& suffix = QString())
{
    g.setCurrentText(g.text(g.row(), ColSample) + suffix);
}

}  // namespace

GridEditWatch::GridEditWatch(Session& s) : s_(s), before_(snapshot()) {}

GridEditWatch::~GridEditWatch()
{
    if (snapshot() != before_)
        s_.LogSaved = false;
}

QVector<QString> GridEditWatch::snapshot() const
{
    QVector<QString> cells;
    for (const SampleLog* g : {&s_.frmSampForm.SampleLog, &s_.frmNIVO.SampleLog}) {
        cells.reserve(cells.size() + g->Rows() * g->Cols());
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                cells << g->text(r, c) + QChar(0x1F) + QString::number(g->colour(r, c));
    }
    return cells;
}

void SelectGridCell(Session& s, int row, int col)
{
    SampleLog& g = s.grid();
    if (row < 0 || row >= g.Rows() || col < 0 || col >= g.Cols())
        return;
    if (row == kTitleRow) {
        g.setCurrent(kFirstBottleRow, col);
        g.setSelectionEnd(kInitialsRow, col);
    } else {
        g.setCurrent(row, col);
    }
}

bool ColumnSelected(const SampleLog& g)
{
    return g.row() == kFirstBottleRow && g.rowSel() == kInitialsRow;
}

void SampleLog_CellAction(Session& s, bool press)
{
    SampleLog& g = s.grid();
    if (g.row() < kFirstBottleRow || g.row() > kInitialsRow || g.col() < 0
        || g.col() >= kSampleCols)
        return;
    // A column title only selects its column: no bottle is filled, pasted into or counted.
    if (ColumnSelected(g))
        return;
    if (paste(s))
        return;

    const int row = g.row(), col = g.col();
    const QString cell = g.text(row, col);
    if (col == ColDicPh) {
        // The initials row holds initials, not a bottle number for the configuration.
        if (isBottleRow(row) && !trimBlanks(cell).isEmpty()) {
            // The counter may be set back to renumber; the numbers handed out next still skip
            // those the station's bottles hold (DicNumbers.h).
            s.LastDicNum = LastDicNumber(cell);
            // Only a whole number the counter takes: a note or a scanned label typed into the
            // cell leaves it as it was.
            SetConfigCounter(s, CfgLastDicNumber, s.LastDicNum);
        }
        return;
    }
    if (col == ColFlask && cell.isEmpty() && isBottleRow(row))
        fillFlask(s, press);
    if (col == ColO2T && cell.isEmpty())
        stepToO2Temp(s);
    if (row == kInitialsRow)
        return;

    switch (col) {
    case ColPhyto:
        if (cell.isEmpty())
            g.setText(row, col, g.text(row, ColSample));
        return;
    case ColBtlComments:
        g.setToolTip(QStringLiteral("Double-click a comments field to append/edit a comment."));
        return;
    case ColSalt: {
        const double value = numericValue(cell);
        if (value != s.SaltCounter) {
            s.SaltCounter = roundHalfEven(value);
            return;
        }
        if (cell.isEmpty())
            fillFromSample(g);
        return;
    }
    case ColNuts:
    case ColProdo:
    case ColVort:
    case ColPda:
    case ColPartner1:
    case ColPartner2:
        if (cell.isEmpty())
            fillFromSample(g, col == ColProdo ? QStringLiteral("ABC") : QString());
        return;
    default:
        return;
    }
}

void SampleLog_MouseDown(Session& s, int row, int col)
{
    const SampleLog& g = s.grid();
    if (row < 0 || row >= g.Rows() || col < 0 || col >= g.Cols())
        return;
    GridEditWatch watch(s);
    SelectGridCell(s, row, col);
    SampleLog_CellAction(s, true);
    ShowHeldValue(s);
}

void SampleLog_Click(Session& s)
{
    GridEditWatch watch(s);
    SampleLog_CellAction(s, false);
    ShowHeldValue(s);
}

void SampleLog_RightPress(Session& s)
{
    const SampleLog& g = s.grid();
    // The dialog is for one bottle's DIC/pH cell, the one it writes into at its OK.
    if (g.col() == ColDicPh && isBottleRow(g.row()) && !ColumnSelected(g))
        s.frmAddDICpH.showFor(g.row(), ColDicPh);
}

}  // namespace skev
