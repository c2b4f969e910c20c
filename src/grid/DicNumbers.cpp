/*
 * Reads bottle numbers out of DIC/pH cells and finds the next one to hand out. A cell is split at
 * its slashes and its parts are read in two ways: as decimal numbers when asking what is taken, as
 * plain digit counts when looking for the highest. Nothing is kept between calls, so a result
 * holds only until the grid changes.
 */
#include "grid/DicNumbers.h"

#include "common/Numbers.h"
#include "grid/SampleLogLayout.h"

#include <cmath>

namespace skev {

namespace {

QStringList cellNumbers(const SampleLog& g, int row)
{
    // An empty cell gives one empty part, which both readings refuse.
    return g.text(row, ColDicPh).split(QLatin1Char('/'));
}

}  // namespace

std::optional<qint64> DicCounterValue(const QString& text)
{
    const QString t = trimBlanks(text);
    // Eighteen digits fit a qint64, so the conversion below cannot overflow.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const qint64 v = t.toLongLong();
    if (v > kMaxDicNumber)
        return std::nullopt;
    return v;
}

QString DicNumberText(double number)
{
    return trimBlanks(numberText(number));
}

QString LastDicNumber(const QString& cell)
{
    // A cell without a slash is taken whole; "41/" gives an empty text.
    return trimBlanks(cell.section(QLatin1Char('/'), -1));
}

QHash<double, int> HeldDicNumbers(const SampleLog& g, int exceptRow)
{
    QHash<double, int> held;
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r) {
        if (r == exceptRow)
            continue;
        for (const QString& part : cellNumbers(g, r)) {
            bool ok = false;
            const double v = trimBlanks(part).toDouble(&ok);
            // The first row wins for a duplicate, and "41" and "41.0" are one key.
            if (ok && !held.contains(v))
                held.insert(v, r);
        }
    }
    return held;
}

std::optional<double> NextFreeDicNumber(const QHash<double, int>& held, double after)
{
    // Within the counter's range every step by one is exact, and each step passes over one held
    // number at most: the search ends after held.size() + 1 steps at the latest.
    if (!std::isfinite(after) || std::abs(after) >= double(kMaxDicNumber))
        return std::nullopt;
    // With 41 and 42 held and 40 given, the third pass returns 43.
    double next = after + 1;
    for (qsizetype step = 0; step <= held.size() && next <= double(kMaxDicNumber); ++step) {
        if (!held.contains(next))
            return next;
        next += 1;
    }
    return std::nullopt;
}

std::optional<double> NextFreeDicNumber(const SampleLog& g, double after)
{
    return NextFreeDicNumber(HeldDicNumbers(g), after);
}

std::optional<qint64> HighestDicNumber(const SampleLog& g)
{
    std::optional<qint64> highest;
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r)
        for (const QString& part : cellNumbers(g, r))
            if (const auto v = DicCounterValue(part); v && (!highest || *v > *highest))
                highest = v;
    return highest;
}

}  // namespace skev
