/*
 * Picks a sampling scheme from a station's line and station numbers and marks the bottles at the
 * depths the scheme asks for. MarkDicPhPlan reads both texts from the header controls, gets the
 * scheme from DicPhScheme, then walks the grid's bottle rows in order. A row's depth selects a
 * window, the window decides by scheme and usually by distance from the last marked bottle, and a
 * taken row gets a colour and a comment mark. The grid must already hold the depths.
 */
#include "stationlog/DicPhPlan.h"

#include "common/Numbers.h"
#include "grid/Colours.h"
#include "grid/SampleLogLayout.h"
#include "session/Session.h"

#include <cstdlib>
#include <initializer_list>

namespace skev {

namespace {

// True for "030PH" and "0030PH", the two pH schemes of the table; the DIC schemes end otherwise.
bool isPhScheme(const QString& scheme)
{
    return scheme.right(4) == QLatin1String("30PH");
}

bool oneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// The comment gets the mark unless it holds it already.
QString withMarkOnce(const QString& comment, const QString& mark)
{
    if (trimBlanks(comment).isEmpty())
        return mark;
    // This is a plain substring search, so a comment holding "DICx2" also counts as holding "DIC"
    // and stays as it is.
    if (!comment.contains(mark))
        return comment + QLatin1Char(';') + mark;
    return comment;
}

// The comment gets the mark appended, held or not.
QString withMarkAppended(const QString& comment, const QString& mark)
{
    const QString old = trimBlanks(comment);
    return old.isEmpty() ? mark : old + QLatin1Char(';') + mark;
}

}  // namespace

QString DicPhScheme(const QString& lineText, const QString& stationText)
{
    const int L = roundHalfEven(numericValue(lineText));
    const double stationValue = numericValue(stationText);
    const int S = roundHalfEven(stationValue);
    struct Row {
        std::initializer_list<int> lines;
        std::initializer_list<int> stations;
        const char* scheme;
    };
    // First match wins; 90 28 is told from 90 27.7 (both round to 28) by the exact value.
    static const Row table[] = {
        {{80}, {80}, "9DIC41"},
        {{80}, {37, 57, 100}, "10DIC"},
        {{80}, {38, 55, 58}, "9DIC15"},
        {{80}, {51}, "00030DIC"},
        {{80}, {60, 70, 90}, "8DIC"},
        {{82}, {47}, "8DIC"},
        {{78, 79, 81, 82}, {55}, "10DIC"},
        {{83}, {42}, "030PH"},
        {{83}, {41}, "0030PH"},
        {{87}, {35}, "8DIC"},
        {{87}, {33}, "030PH"},
        {{90}, {30}, "8DIC"},
        {{90}, {53, 60}, "10DIC"},
        {{90}, {90}, "12DIC"},
        {{90}, {28, 45, 120}, "030PH"},
        {{90}, {37}, "0030PH"},
        {{93}, {30}, "8DIC"},
        {{93}, {28}, "030PH"},
    };
    for (const Row& row : table) {
        if (!oneOf(L, row.lines) || !oneOf(S, row.stations))
            continue;
        if (QLatin1String(row.scheme) == QLatin1String("030PH") && L == 90 && stationValue == 27.7)
            continue;
        return QString::fromLatin1(row.scheme);
    }
    return QString();
}

void MarkDicPhPlan(Session& s)
{
    SampleLog& g = s.grid();
    const FormControls& h = s.header();
    const int L = roundHalfEven(numericValue(h.text(ctl::LineCombo)));
    const int S = roundHalfEven(numericValue(h.text(ctl::StaCombo)));
    const QString scheme =
        DicPhScheme(h.text(ctl::LineCombo), h.text(ctl::StaCombo));
    // Done before the scheme test, so the current column moves even for a station without a
    // scheme.
    g.setCurrent(g.row(), ColDepth);
    if (scheme.isEmpty())
        return;

    const bool ph = isPhScheme(scheme);
    const bool doubledDic = (scheme == QLatin1String("10DIC") || scheme == QLatin1String("12DIC"))
                            && (L == 90 || (L == 80 && S != 58));

    int lastMarked = -1;
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r) {
        const QString depthText = g.text(r, ColDepth);
        if (trimBlanks(depthText).isEmpty())
            break;
        const int d = roundHalfEven(numericValue(depthText));
        // Measured from the last marked bottle, not the last one seen: under a DIC scheme with 515
        // marked, 512 is 3 m off and left out, 510 is 5 m off and marked.
        const int apart = std::abs(d - lastMarked);
        const QString comment = g.text(r, ColBtlComments);

        QString mark;
        quint32 colour = colour::DicPlanA;
        bool appendAlways = false;  // the comment gets the mark even when it holds it
        bool take = false;

        // The windows do not overlap; a depth in none of them, such as 200, leaves take false and
        // the row untouched.
        if (d > 3490) {
            take = scheme == QLatin1String("12DIC") && apart > 4;
            mark = QStringLiteral("DICx2");
            colour = colour::DicPlanB;
        } else if (d > 490 && d < 540) {
            take = !ph && apart > 4;
            mark = doubledDic ? QStringLiteral("DICx2") : QStringLiteral("DIC");
            colour = doubledDic ? colour::DicPlanB : colour::DicPlanA;
            appendAlways = true;
        } else if ((d > 310 && d < 330) || (d > 220 && d < 255) || (d > 160 && d < 180)
                   || (d > 90 && d < 110) || (d > 45 && d < 55)) {
            take = !ph && apart > 4;
            mark = QStringLiteral("DIC");
        } else if (d > 58 && d <= 69) {
            take = scheme == QLatin1String("00030DIC") && apart > 4;
            mark = QStringLiteral("DIC");
        } else if (d > 39 && d <= 44) {
            take = scheme == QLatin1String("9DIC41") && apart > 4;
            mark = QStringLiteral("DIC");
        } else if (d > 24 && d < 35) {
            take = apart > 4;
            mark = ph ? QStringLiteral("PH") : QStringLiteral("DIC");
            appendAlways = true;
        } else if (d > 12 && d < 18) {
            // No distance test here: under this scheme two bottles at 15 m are both marked.
            take = scheme == QLatin1String("9DIC15");
            mark = QStringLiteral("DIC");
        } else if (d >= 1 && d <= 4) {
            // The window spans just 1 to 4 m, so the limit is smaller: after a mark at 4, a bottle
            // at 1 is taken and one at 2 is not.
            take = apart > 2;
            appendAlways = true;
            if (doubledDic || scheme == QLatin1String("0030PH")) {
                mark = scheme == QLatin1String("0030PH") ? QStringLiteral("PHx2")
                                                         : QStringLiteral("DICx2");
                colour = colour::DicPlanB;
            } else {
                mark = scheme == QLatin1String("030PH") ? QStringLiteral("PH")
                                                        : QStringLiteral("DIC");
            }
        }
        if (!take)
            continue;
        g.setColour(r, ColDicPh, colour);
        g.setText(r, ColBtlComments, appendAlways ? withMarkAppended(comment, mark)
                                                  : withMarkOnce(comment, mark));
        lastMarked = d;
    }
}

}  // namespace skev
