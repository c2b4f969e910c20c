/*
 * Changes one bottle row of the sample log by the scheme picked in the form, or shifts rows to
 * erase or insert a bottle. The load fills the radio buttons from bottles.txt; OK takes the first
 * checked one, and the words of its caption decide through bottleSchemeOf which function
 * applyScheme runs. Those functions edit the session's grid, and erasing and inserting also move
 * depths in the partner log of frmNIVO. A result of true makes OK mark the log as unsaved.
 */
#include "dialogs/BottleOptLogic.h"

#include "common/Numbers.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "gridedit/HeldValue.h"
#include "platform/Prompts.h"
#include "session/ListFiles.h"
#include "session/Session.h"

#include <QRegularExpression>

namespace skev {

namespace {

// The captions before bottles.txt supplies others, one for each button. bottleSchemeOf searches
// their words, so rewording one can change its scheme.
const char* const kDesignCaptions[kBottleSchemes] = {
    "NORMAL  +ALL SAMPLES",
    "PRODO   +ALL SAMPLES",
    "NIVO      +ALL SAMPLES",
    "NIVO ONLY +SALT SAMPLES",
    "SALT ONLY",
    "MISTRIP -NO SAMPLES",
    "O2 TEST -NO SAMPLES",
    "SKIP    -NO SAMPLES",
    "EXTRAS  +ALL SAMPLES",
    "FUKUSHIMA-ONLY SAMPLES",
    "ERASE BOTTLE -MOVE OTHERS UP",
    "INSERT BOTTLE -MOVE OTHERS DOWN",
    "LEAKY   +ALL SAMPLES",
    "QUESTIONABLE -T OFF/ALL SAMPLES",
};

constexpr int kPartnerNiskin = 0;
constexpr int kPartnerDepth = 1;

QString option(int i) { return indexed(ctl::bottleOpt::SchemeOptions, i); }

bool has(const QString& text, const char* word) { return text.contains(QLatin1String(word)); }
bool hasNoCase(const QString& text, const char* word) { return upper(text).contains(QLatin1String(word)); }

void paintRow(SampleLog& g, int row, quint32 colour)
{
    for (int c = ColNiskin; c <= ColBtlComments; ++c)
        g.setColour(row, c, colour);
}

void emptyCells(SampleLog& g, int row, int from, int to, int keep = -1)
{
    for (int c = from; c <= to; ++c)
        if (c != keep)
            g.setText(row, c, QString());
}

// The caption, without the scheme's tag, as a word of the comment.
void addWord(SampleLog& g, int row, const QString& caption, const QString& tag)
{
    QString word = trimBlanks(caption);
    word.remove(tag);
    word = trimBlanks(word);
    const QString comment = g.text(row, ColBtlComments);
    g.setText(row, ColBtlComments, comment.isEmpty() ? word : comment + QLatin1Char(';') + word);
}

quint32 markColour(const QString& caption, quint32 otherwise)
{
    if (has(caption, "MISTRIP"))
        return colour::Mistrip;
    if (has(caption, "TEST"))
        return colour::TestBottle;
    return otherwise;
}

// An empty comment becomes "PRODO;" and "LEAKY" becomes "LEAKY;PRODO"; one that already holds the
// word, in any case, stays, so picking the scheme twice adds nothing.
void applyProdo(SampleLog& g, int row)
{
    const QString comment = g.text(row, ColBtlComments);
    if (comment.isEmpty())
        g.setText(row, ColBtlComments, QStringLiteral("PRODO;"));
    else if (!hasNoCase(comment, "PRODO"))
        g.setText(row, ColBtlComments, comment + QStringLiteral(";PRODO"));
    g.setText(row, ColProdo, QStringLiteral("ABC"));
    g.setColour(row, ColProdo, colour::Prodo);
}

// Serves two kinds of caption. With neither SALT nor ONLY in it, just the comment changes; "NIVO
// ONLY +SALT SAMPLES" also colours the row and empties the other sample cells, leaving the salt
// number.
void applyNivo(Session& s, int row, const QString& caption, int button)
{
    SampleLog& g = s.grid();
    const QString comment = g.text(row, ColBtlComments);
    if (comment.isEmpty())
        g.setText(row, ColBtlComments,
                  button == 3 ? QStringLiteral("NIVO SALTONLY;") : QStringLiteral("NIVO;"));
    else if (!has(comment, "NIVO"))
        g.setText(row, ColBtlComments, comment + QStringLiteral(";NIVO"));
    if (!hasNoCase(caption, "SALT") && !hasNoCase(caption, "ONLY"))
        return;
    paintRow(g, row, colour::SaltOnly);
    for (int c : {ColFlask, ColO2T, ColNuts, ColChl, ColPhyto})
        g.setText(row, c, QString());
    s.SavedRow = 0;
    if (!g.text(row, ColSalt).isEmpty() && row != kFirstBottleRow) {
        // The bottle above takes over the phytoplankton sample this one no longer gives.
        const int above = row - 1;
        g.setText(above, ColPhyto, g.text(above, ColSample));
        g.setCurrent(above, g.col());
        s.SavedRow = above;
    }
}

void applySaltOnly(SampleLog& g, int row, const QString& caption)
{
    const QString comment = g.text(row, ColBtlComments);
    QString out = comment;
    if (!hasNoCase(caption, "VORT")) {
        // A comment that already names salt is replaced whole, other words included, while "LEAKY"
        // becomes "LEAKY;SALTONLY".
        if (comment.isEmpty() || hasNoCase(comment, "SALT"))
            out = QStringLiteral("SALTONLY;");
        else
            out = comment + QStringLiteral(";SALTONLY");
    } else {
        // With VORT in the caption the comment is extended, never replaced: "LEAKY" becomes
        // "LEAKY;VORT; SALTONLY", one with ONLY gets just ";VORT", and one that names VORT stays.
        const bool vort = hasNoCase(comment, "VORT");
        const bool only = hasNoCase(comment, "ONLY");
        if (trimBlanks(comment).isEmpty())
            out = comment + QStringLiteral("VORT; SALTONLY");
        else if (!vort && !only)
            out = comment + QStringLiteral(";VORT; SALTONLY");
        else if (!vort)
            out = comment + QStringLiteral(";VORT");
    }
    g.setText(row, ColBtlComments, out);
    emptyCells(g, row, ColFlask, ColO2T);
    emptyCells(g, row, ColNuts, ColPartner2);
    paintRow(g, row, colour::SaltOnly);
}

void applyNoSamples(SampleLog& g, int row, const QString& caption)
{
    emptyCells(g, row, ColFlask, ColPartner2);
    addWord(g, row, caption, QStringLiteral("-NO SAMPLES"));
    paintRow(g, row, markColour(caption, colour::NoSamples));
}

// Works like applyNoSamples, except that the ColChl cell survives and SKIP is the word taken out
// of the caption. Without CHLMAX in capitals the colour falls back to SchemeMark.
void applyChlMax(SampleLog& g, int row, const QString& caption)
{
    emptyCells(g, row, ColFlask, ColPartner2, ColChl);
    addWord(g, row, caption, QStringLiteral("SKIP"));
    paintRow(g, row, markColour(caption, has(caption, "CHLMAX") ? colour::ChlMax
                                                                : colour::SchemeMark));
}

// Callers take the count as the row of the last bottle, which is right only while the depths fill
// the rows from 1 on without a gap.
int countDepths(const SampleLog& g)
{
    int n = 0;
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r)
        if (!g.text(r, ColDepth).isEmpty())
            ++n;
    return n;
}

// Both limits lie outside the range: 8.5 and 11.9 count, 8 and 12 do not, and a cell without a
// number reads as 0 and fails.
bool isTenMetres(const SampleLog& g, int row)
{
    const double d = numericValue(g.text(row, ColDepth));
    return d > 8 && d < 12;
}

bool isSccoos(Session& s)
{
    return upper(trimBlanks(s.header().text(ctl::CastTypeCombo)))
           == QLatin1String("SCCOOS");
}

// The layout's form of a bottle's own numbers (Niskin, Sample, Salt, Nuts, Chl, Phyto): "04".
QString bottleNumber(int row)
{
    return formatNumber(row, QStringLiteral("00"));
}

// Moves the depths below row t up by one in both logs and empties the last row. With 5 bottles and
// t = 3, rows 3 and 4 take the depths of 4 and 5, and row 5 is cleared. False means nothing was
// touched: t names no bottle, or the answer was not Yes.
bool eraseRow(Session& s, int t)
{
    SampleLog& g = s.grid();
    SampleLog& p = s.frmNIVO.SampleLog;
    const int n = countDepths(g);
    // Below the last bottle there are no depths to move up: erasing there would only wipe the
    // last bottle, so nothing is done.
    if (t < 1 || t > n)
        return false;
    if (s.prompts.ask(QStringLiteral("This will erase the line completely and renumber all "
                                     "subsequent bottles, OK?  Y/N"),
                      QStringLiteral("Erase sample bottle?  Y/N?"), Buttons::YesNo, Icon::Critical)
        != Answer::Yes)
        return false;
    g.setCurrent(t, g.col());
    s.BottleCount = n;
    QStringList depth(kLastBottleRow + 2), partnerDepth(kLastBottleRow + 2);
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r) {
        depth[r] = g.text(r, ColDepth);
        partnerDepth[r] = p.text(r, kPartnerDepth);
    }
    for (int r = t; r <= n - 1; ++r) {
        g.setText(r, ColDepth, depth[r + 1]);
        p.setText(r, kPartnerDepth, partnerDepth[r + 1]);
    }
    g.setText(n, ColDepth, QString());
    emptyCells(g, n, ColMrkS, ColBtlComments);
    for (int c = kPartnerDepth; c < kPartnerCols; ++c)
        p.setText(n, c, QString());
    if (t == n)
        g.setColour(n, ColNuts, colour::Plain);

    // The phytoplankton sample goes to the first bottle near ten metres. The shift may have moved
    // that bottle one row up, so this runs on the new depths and clears the cells below it, its
    // old row among them. A SCCOOS cast gets the clearing but no new number.
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r) {
        if (!isTenMetres(g, r))
            continue;
        if (!isSccoos(s))
            g.setText(r, ColPhyto, g.text(r, ColSample));
        for (int below = r + 1; below <= kLastBottleRow; ++below)
            g.setText(below, ColPhyto, QString());
        break;
    }
    for (int r = n; r <= kLastBottleRow; ++r)
        emptyCells(g, r, ColSample, ColBtlComments);
    return true;
}

// Moves rows t to n down by one and renumbers them. With 5 bottles and t = 3, rows 5, 4 and 3 go
// to 6, 5 and 4, and row 3 is numbered "03". False means nothing was inserted: t names no bottle,
// the log is full, or the answer was not Yes.
bool insertRow(Session& s, int t)
{
    SampleLog& g = s.grid();
    SampleLog& p = s.frmNIVO.SampleLog;
    const int n = countDepths(g);
    if (t < 1 || t > n)
        return false;  // below the last bottle there is nothing to move down
    if (n >= kLastBottleRow) {
        // The last bottle would be pushed into the initials row and lost.
        s.prompts.message(QStringLiteral("All 24 bottles hold depths: there is no row left to "
                                         "move the last bottle into, nothing was inserted."),
                          QStringLiteral("Insert sample bottle?  Y/N?"));
        return false;
    }
    if (s.prompts.ask(QStringLiteral("This will insert a line and renumber all subsequent "
                                     "bottles, OK?  Y/N"),
                      QStringLiteral("Insert sample bottle?  Y/N?"), Buttons::YesNo, Icon::Critical)
        != Answer::Yes)
        return false;
    g.setCurrent(t, g.col());
    s.BottleCount = n;
    QList<QStringList> copy(kLastBottleRow + 1), partner(kLastBottleRow + 1);
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r) {
        for (int c = 0; c < kSampleCols; ++c)
            copy[r] << g.text(r, c);
        partner[r] << p.text(r, kPartnerNiskin) << p.text(r, kPartnerDepth);
    }
    LoadCaseFlasks(s);

    // The partner programme's bottle moves as the main one does: its depth, and its Niskin
    // number (where it has one) renumbered with the main row's.
    for (int k = n; k >= t; --k) {
        const QString number = bottleNumber(k + 1);
        g.setText(k + 1, ColNiskin, number);
        g.setText(k + 1, ColSample, number);
        for (int c : {ColDepth, ColMrkT, ColMrkS, ColFlask, ColBtlComments})
            g.setText(k + 1, c, copy[k][c]);
        for (int c : {ColSalt, ColNuts, ColChl})
            g.setText(k + 1, c, number);
        p.setText(k + 1, kPartnerNiskin, partner[k][kPartnerNiskin].isEmpty() ? QString() : number);
        p.setText(k + 1, kPartnerDepth, partner[k][kPartnerDepth]);
    }
    // The loop writes no row above t + 1, so row t keeps its other cells and the inserted bottle
    // starts with the old one's depth.
    g.setText(t, ColNiskin, bottleNumber(t));
    g.setText(t, ColSample, bottleNumber(t));
    // A flask picked up from a bottle that moved is pasted or swapped from where it is now.
    MoveHeldFlaskDown(s, t, n);
    ShowHeldValue(s);

    // 0 means no bottle near ten metres, and the phytoplankton cells then stay. A ten-metre bottle
    // from row 4 is in row 5 after an insert at 2, but the loop did not move its phytoplankton
    // number, so the cells above its new place are cleared; eraseRow clears below instead.
    int tenMetres = 0;
    for (int r = kFirstBottleRow; r <= kLastBottleRow && !tenMetres; ++r)
        if (isTenMetres(g, r))
            tenMetres = r;
    if (tenMetres) {
        for (int r = kFirstBottleRow; r < tenMetres; ++r)
            g.setText(r, ColPhyto, QString());
        if (!isSccoos(s))
            g.setText(tenMetres, ColPhyto, bottleNumber(tenMetres));
    }
    ++s.CreatedBottles;
    return true;
}

// True means the scheme was carried out. Erase and insert decide this themselves, since they can
// be refused; a caption with no known scheme changes nothing.
bool applyScheme(Session& s, int row, const QString& caption, int button)
{
    SampleLog& g = s.grid();
    switch (bottleSchemeOf(caption)) {
    case BottleScheme::Prodo: applyProdo(g, row); return true;
    case BottleScheme::Nivo: applyNivo(s, row, caption, button); return true;
    case BottleScheme::SaltOnly: applySaltOnly(g, row, caption); return true;
    case BottleScheme::AllSamples:
        addWord(g, row, caption, QStringLiteral("+ALL SAMPLES"));
        return true;
    case BottleScheme::NoSamples: applyNoSamples(g, row, caption); return true;
    case BottleScheme::ChlMax: applyChlMax(g, row, caption); return true;
    case BottleScheme::Erase: return eraseRow(s, row);
    case BottleScheme::Insert: return insertRow(s, row);
    case BottleScheme::None: return false;
    }
    return false;
}

void setDesign(FormControls& f)
{
    f.setText(ctl::Caption, QStringLiteral("Select Bottle Sampling Scheme"));
    for (int i = 0; i < kBottleSchemes; ++i)
        f.setText(option(i), bottleOptDesignCaption(i));
    f.setToolTip(option(13), QStringLiteral("O2 Draw Temperature Odd"));
    f.selectOption(ctl::bottleOpt::SchemeOptions, 0, kBottleSchemes);
    f.setText(ctl::OkButton, QStringLiteral("OK"));
    f.setText(ctl::CancelButton, QStringLiteral("CANCEL"));
}

}  // namespace

QString bottleOptDesignCaption(int index)
{
    if (index < 0 || index >= kBottleSchemes)
        return QString();
    return QLatin1String(kDesignCaptions[index]);
}

// The order of the tests settles captions that match more than one: "PRODO" must be caught before
// "+ALL", and "NIVO ONLY +SALT SAMPLES" before SALT. NIVO counts in capitals only, the other words
// in any case.
BottleScheme bottleSchemeOf(const QString& caption)
{
    const QString u = upper(caption);
    if (u.contains(QLatin1String("PRODO")))
        return BottleScheme::Prodo;
    if (caption.contains(QLatin1String("NIVO")))
        return BottleScheme::Nivo;
    if (u.contains(QLatin1String("SALT")))
        return BottleScheme::SaltOnly;
    if (u.contains(QLatin1String("+ALL")) || u.contains(QLatin1String("ALL SAMP")))
        return BottleScheme::AllSamples;
    if (u.contains(QLatin1String("-NO")) || u.contains(QLatin1String("NO SAMP")))
        return BottleScheme::NoSamples;
    if (u.contains(QLatin1String("CHLMAX")))
        return BottleScheme::ChlMax;
    if (u.contains(QLatin1String("ERASE")))
        return BottleScheme::Erase;
    if (u.contains(QLatin1String("INSERT")))
        return BottleScheme::Insert;
    return BottleScheme::None;
}

void frmBottleOpt_Load(Session& s)
{
    // Later calls do nothing, so frmBottleOpt_OK can call this first without resetting the option
    // the user checked.
    if (s.frmBottleOpt.loaded)
        return;
    FormControls& f = s.frmBottleOpt.controls;
    setDesign(f);
    for (int i = 0; i < kBottleSchemes - 1; ++i)
        f.setVisible(option(i), false);
    int k = 0;
    QStringList lines;
    // Each line is one caption, in button order. If the file cannot be read the count stays 0, and
    // OK then does nothing.
    if (readListLines(s.ProgramPath + QStringLiteral("bottles.txt"), lines)) {
        for (const QString& line : lines) {
            if (k >= kBottleSchemes)
                break;  // the dialog has no button for further schemes
            f.setVisible(option(k), true);
            f.setText(option(k), line);
            ++k;
        }
    }
    s.BottleSchemeCount = k;
    s.frmBottleOpt.loaded = true;
}

void frmBottleOpt_OK(Session& s)
{
    frmBottleOpt_Load(s);
    const int active = s.BottleSchemeCount;
    if (active == 0)
        return;
    // The bottle the dialog was opened for, wherever the cursor went since.
    const int row = s.frmBottleOpt.cellRow;
    if (!isBottleRow(row))
        return;  // opened for no bottle: nothing to change
    const FormControls& f = s.frmBottleOpt.controls;
    for (int i = 0; i < active; ++i) {
        if (!f.isChecked(option(i)))
            continue;
        // A refused erase or insert leaves LogSaved alone, yet the form is hidden either way.
        if (applyScheme(s, row, f.text(option(i)), i))
            s.LogSaved = false;
        break;
    }
    s.frmBottleOpt.hide();
}

void frmBottleOpt_Cancel(Session& s)
{
    s.frmBottleOpt.hide();
}

// Loads the flask list for the O2 case whose number opens the header's text. Without such a number
// from 1 to 12, or without a readable file, the list stays as it was.
void LoadCaseFlasks(Session& s)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = leading.match(s.header().text(ctl::O2CaseCombo));
    if (!m.hasMatch())
        return;
    const int c = m.captured(1).toInt();
    if (c < 1 || c > 12)
        return;
    // Cases 7 to 12 share the files of 1 to 6: case 9 reads O2Case03.txt.
    const int file = c <= 6 ? c : c - 6;
    QStringList lines;
    if (!readListLines(s.ProgramPath + QStringLiteral("O2Case0%1.txt").arg(file), lines))
        return;
    // The first line goes to entry 1, as bottle rows count from 1; a shorter file leaves the later
    // entries unchanged.
    for (int i = 0; i < lines.size() && i < kLastBottleRow; ++i)
        s.FlaskList.set(i + 1, lines[i]);
}

}  // namespace skev
