#include "gridedit/GridDoubleClicks.h"

#include "common/Numbers.h"
#include "common/TextFields.h"
#include "grid/Colours.h"
#include "grid/DicNumbers.h"
#include "grid/SampleLogLayout.h"
#include "gridedit/GridClicks.h"
#include "gridedit/HeldValue.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Config.h"
#include "session/Session.h"
#include "stationlog/InsuranceLog.h"

#include <QLocale>

namespace skev {

namespace {

bool twelveBottleMode(Session& s)
{
    return s.header().isChecked(ctl::Btl12Item);
}

void writeFailed(Session& s, const QString& path)
{
    s.prompts.message(QStringLiteral("Unable to write to ") + path);
    s.setStatus(QStringLiteral("Flask file NOT saved"));
}

// The next DIC/pH bottle number after the counter; nothing, and the crew is told, when the
// counter holds no number it can count on from.
std::optional<QString> nextDicNumber(Session& s)
{
    const QString last = s.Holdcfg[CfgLastDicNumber];
    const std::optional<double> next = NextFreeDicNumber(s.grid(), numericValue(last));
    if (!next) {
        s.prompts.message(QStringLiteral("No DIC/pH bottle number follows %1: the last DIC "
                                         "sample # counts whole numbers up to %2")
                              .arg(last)
                              .arg(kMaxDicNumber));
        return std::nullopt;
    }
    return DicNumberText(*next);
}

// The DIC/pH bottle numbers of a bottle. A number handed out is never one another
// bottle of the station holds already, even after a click set the counter back.
void numberDicBottle(Session& s)
{
    SampleLog& g = s.grid();
    const int row = g.rowSel();
    const QString cell = g.text(row, ColDicPh);
    QString comment = g.text(row, ColBtlComments);
    const bool erase = !cell.isEmpty()
                       && s.prompts.ask(QStringLiteral("Erase bottle entry? Y/N - No will add a sample"),
                                        QStringLiteral("Yes to clear the cell; No to add"),
                                        Buttons::YesNo)
                              == Answer::Yes;
    if (erase) {
        const double last = numericValue(s.Holdcfg[CfgLastDicNumber]);
        const double back = cell.contains(QLatin1Char('/')) ? 2 : 1;
        s.Holdcfg.set(CfgLastDicNumber, DicNumberText(last - back));
        // The numbers handed out next follow the configuration again.
        s.LastDicNum = s.Holdcfg[CfgLastDicNumber];
        g.setText(row, ColDicPh, QString());
        comment.remove(QStringLiteral(";2xDIC"));
        comment.remove(QStringLiteral(";DIC"));
    } else {
        const std::optional<QString> next = nextDicNumber(s);
        if (!next)
            return;
        s.Holdcfg.set(CfgLastDicNumber, *next);
        // The DIC/pH dialog offers the number after this one, not one already used.
        s.LastDicNum = *next;
        if (cell.isEmpty()) {
            g.setText(row, ColDicPh, *next);
            if (!comment.contains(QLatin1String("DIC")))
                comment += QStringLiteral(";DIC");
        } else {
            g.setText(row, ColDicPh, cell + QLatin1Char('/') + *next);
            comment.replace(QStringLiteral(";DIC"), QStringLiteral(";2xDIC"));
        }
    }
    comment.replace(QStringLiteral(";;"), QStringLiteral(";"));
    comment.replace(QStringLiteral(";DIC;DIC"), QStringLiteral(";DIC"));
    g.setText(row, ColBtlComments, comment);
    g.setCurrent(row, ColBtlComments);
}

// The initials dialog for a cell of the initials row. Initials the Prodo cell's pick-up
// still holds go back first: the dialog now works on another cell.
void openInitials(Session& s, int col)
{
    ReturnHeldInitials(s);
    s.frmInitials.showFor(kInitialsRow, col);
}

// A Flask or Prodo cell is picked up for the next paste. Only one value is held at a time:
// one still held goes back to its own cell first, so no pick-up drops another.
void pickUp(Session& s)
{
    SampleLog& g = s.grid();
    ReturnHeldValue(s);
    g.setCurrent(g.rowSel(), g.colSel());
    const int row = g.row(), col = g.col();
    HoldCellValue(s, row, col);
    s.SavedRow = row;
    s.SavedCol = col;
    if (col != ColProdo)
        return;  // the flask waits in the clip for the next paste
    if (row == kInitialsRow) {
        // The old initials are held: CANCEL puts them back, OK replaces them.
        s.frmInitials.showFor(kInitialsRow, ColProdo);
        return;
    }
    if (!isBottleRow(row))
        return;
    QString comment = g.text(row, ColBtlComments);
    if (!s.GridClip.isEmpty()) {
        // Unmark the productivity bottle. The marks are written "Prodo" and "PRODO": both go.
        g.setColour(row, col, colour::Plain);
        if (upper(comment) == QLatin1String("PRODO")) {
            comment.clear();
        } else if (upper(comment).contains(QLatin1String("PRODO"))) {
            comment.remove(QStringLiteral("Prodo,"), Qt::CaseInsensitive);
            comment.remove(QStringLiteral("Prodo"), Qt::CaseInsensitive);
        }
        g.setText(row, ColBtlComments, comment);
        s.frmNIVO.SampleLog.setText(row, ColProdo, QString());
    } else {
        g.setColour(row, col, colour::Prodo);
        g.setText(row, col, QStringLiteral("XXX"));
        g.setText(row, ColBtlComments,
                  comment.isEmpty() ? QStringLiteral("PRODO") : comment + QStringLiteral(";PRODO"));
        s.frmNIVO.SampleLog.setText(row, ColProdo, QStringLiteral("X"));
    }
}

void askEntryOrder(Session& s, const QString& text, const QString& title, bool trip)
{
    if (s.prompts.ask(text, title, Buttons::YesNo) == Answer::Yes)
        s.O2TripOrder = trip;
}

void openComments(Session& s)
{
    SampleLog& g = s.grid();
    // The comment editor is for the bottles: a title double-click selects down to the
    // initials row, whose comment cell is the save status.
    if (!isBottleRow(g.rowSel()))
        return;
    g.setCurrent(g.rowSel(), g.col());
    QString text = g.text(g.row(), ColBtlComments);
    if (!text.endsWith(QLatin1Char(';')))
        text += QLatin1Char(';');
    s.frmComments.controls.setText(ctl::comments::CommentBox, text);
    s.frmComments.showFor(g.row(), ColBtlComments);
}

void runRules(Session& s)
{
    SampleLog& g = s.grid();
    const int row = g.row(), col = g.col();
    const int selRow = g.rowSel(), selCol = g.colSel();
    if (row < 0 || row >= g.Rows() || col < 0 || col >= g.Cols())
        return;
    // A title's column selection starts on bottle 1, which the title is not.
    const bool bottle = isBottleRow(row) && !ColumnSelected(g);

    if ((selRow == kInitialsRow || selRow == kTitleRow) && selCol == ColFlask) {
        SaveFlaskFile(s);
    } else if (isBottleRow(selRow) && selCol == ColDicPh) {
        numberDicBottle(s);
    } else if (bottle && (col == ColNiskin || col == ColSample)) {
        s.frmBottleOpt.showFor(row, col);
    } else if (selCol == ColFlask || selCol == ColProdo) {
        pickUp(s);
    } else if (isBottleRow(selRow) && selCol == ColPhyto) {
        g.setCurrent(selRow, selCol);
        s.SavedRow = selRow;
        s.SavedCol = selCol;
        g.setText(selRow, selCol, QString());
    } else if (selCol == ColO2T && row == kFirstBottleRow && !s.O2TripOrder) {
        askEntryOrder(s, QStringLiteral("Do you want to enter O2 temps in trip order (deep to shallow)? Y/N"),
                      QStringLiteral("Deep>Shallow key-entry order?"), true);
    } else if (selCol == ColO2T && isBottleRow(row) && row > kFirstBottleRow && s.O2TripOrder) {
        askEntryOrder(s, QStringLiteral("Do you want to enter O2 temps in reverse order (shallow to deep)? Y/N"),
                      QStringLiteral("Shallow>Deep key-entry order?"), false);
    } else if (row == kInitialsRow && col >= ColO2T) {
        if (col == ColO2T && g.text(row, col).isEmpty()) {
            WriteInsuranceLog(s, s.SavedRow);
            g.setCurrent(kInitialsRow, ColO2T);
        }
        openInitials(s, g.col());
    } else if (col == ColBtlComments) {
        openComments(s);
    } else if (col == ColSalt && bottle && twelveBottleMode(s)) {
        s.SaltCounter += 1;
        g.setText(row, col, formatNumber(s.SaltCounter, QStringLiteral("00")));
    } else {
        // The initials row is the drawers' record: a double-click does not clear it.
        if (!isBottleRow(selRow))
            return;
        g.setCurrent(selRow, selCol);
        if (!g.currentText().isEmpty() && selCol < ColBtlComments)
            g.setCurrentText(QString());
    }
}

}  // namespace

void SaveFlaskFile(Session& s)
{
    const Answer a = s.prompts.ask(QStringLiteral("Do you want to save the flask changes to files? Y/N"),
                                   QStringLiteral("Update Flask File?"), Buttons::YesNo);
    if (a != Answer::Yes)
        return;
    const QString c = padded(s.header().text(ctl::O2CaseCombo), 2, QStringLiteral("L"),
                             QStringLiteral("0"));
    const QString path = s.ProgramPath + QStringLiteral("O2Case") + c + QStringLiteral(".txt");
    // The case box is typed into: a text that would leave the program folder names no file.
    static const QString kNotInName = QStringLiteral("\\/:*?\"<>|");
    for (const QChar ch : c) {
        if (kNotInName.contains(ch) || ch < QLatin1Char(' ')) {
            writeFailed(s, path);
            return;
        }
    }
    QString madeBackup;
    if (fileExists(path)) {
        const QDateTime now = s.clock.now();
        QString backup = path + QLocale::c().toString(now.date(), QStringLiteral("ddMMMyy"))
                         + QLocale::c().toString(now.time(), QStringLiteral("HHmmss"));
        // Every earlier copy is kept: a taken name gets one more "a". It is a copy, so the
        // file keeps its name and content until the new content has been written whole.
        while (fileExists(backup))
            backup += QLatin1Char('a');
        if (!copyFile(path, backup)) {
            writeFailed(s, path);
            return;
        }
        madeBackup = backup;
    }
    const SampleLog& g = s.grid();
    QStringList lines;
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r) {
        const QString flask = g.text(r, ColFlask);
        lines << (flask.isEmpty() ? s.FlaskList[r] : flask);
    }
    if (!writeLinesAtomic(path, lines)) {
        // The old file never left its place: a copy of it is no backup.
        if (!madeBackup.isEmpty())
            removeFile(madeBackup);
        writeFailed(s, path);
    }
}

void SampleLog_DblClick(Session& s)
{
    GridEditWatch watch(s);
    runRules(s);
    ShowHeldValue(s);
}

}  // namespace skev
