/*
 * Carries crew entries from an older saved log into the grid on screen, using the kOld field
 * numbers to find them in the old layout. MergeOldSlog walks the rows once for flask, temperature,
 * DIC/pH and comment, with MergedComment deciding what is kept of each comment, and then handles
 * the initials row separately. Blank fields in these rows do not erase what the grid holds.
 */
#include "stationlog/MergeOldSlog.h"

#include "common/Numbers.h"
#include "grid/SampleLogLayout.h"
#include "session/Session.h"

namespace skev {

namespace {

constexpr int kOldFlask = 3;
constexpr int kOldO2T = 4;
constexpr int kOldDicPh = 10;
constexpr int kOldComment = 17;
constexpr int kOldShift = 2;      // old field k (k >= 3) is grid column k + 2
constexpr int kPrefixLength = 14;  // "12.4 03:15 abc" in front of an old comment

}  // namespace

bool MergedComment(const QString& oldComment, QString& comment)
{
    if (trimBlanks(oldComment).isEmpty())
        return false;
    // Two characters are enough to tell the prefix: "12.4 03:15 abc;leaking" starts with 12 and
    // gives "leaking", while "leaking" starts with no number and is kept whole.
    const double lead = numericValue(oldComment.left(2));
    if (lead > 0) {
        if (oldComment.size() <= kPrefixLength)
            return false;
        comment = oldComment.mid(kPrefixLength);
        if (comment.startsWith(QLatin1Char(';')))
            comment.remove(0, 1);
        return true;
    }
    if (lead == 0) {
        comment = oldComment;
        return true;
    }
    return false;
}

void MergeOldSlog(Session& s, const TextTable& table)
{
    FormControls& h = s.header();
    for (int i = 3; i <= 6; ++i)
        h.setText(indexed(ctl::HeaderCombos, i), table.at(0, i + 9));

    SampleLog& g = s.grid();
    for (int a = 1; a <= kInitialsRow + 1; ++a) {
        const int row = a - 1;
        if (numericValue(table.at(a, kOldFlask)) > 0)
            g.setText(row, ColFlask, table.at(a, kOldFlask));
        if (numericValue(table.at(a, kOldO2T)) > 0)
            g.setText(row, ColO2T, table.at(a, kOldO2T));
        // a = 1 belongs to grid row 0, above the bottles. The two fields below are tested as text,
        // not as numbers, so without this skip any wording there would be copied.
        if (a < 2)
            continue;
        const QString dic = trimBlanks(table.at(a, kOldDicPh));
        if (!dic.isEmpty())
            g.setText(row, ColDicPh, dic);
        QString comment;
        if (MergedComment(table.at(a, kOldComment), comment))
            g.setText(row, ColBtlComments, comment);
    }

    // The initials row: Sample and Depth keep their places, the rest sit two to the left.
    const int a = kInitialsRow + 1;
    // Fields 3 to 15 go to columns 5 to 17; columns 3 and 4 are not written.
    for (int k = 1; k <= 15; ++k) {
        const QString field = table.at(a, k);
        const int col = k <= 2 ? k : k + kOldShift;
        if (!trimBlanks(field).isEmpty())
            g.setText(kInitialsRow, col, field);
        else if (k == 1)
            g.setText(kInitialsRow, ColSample, QStringLiteral("Init."));
    }
}

}  // namespace skev
