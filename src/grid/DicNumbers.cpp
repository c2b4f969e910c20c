#include "grid/DicNumbers.h"

#include "common/Numbers.h"
#include "grid/SampleLogLayout.h"

#include <QSet>

namespace skev {

namespace {

// Every number written in the DIC/pH cells of the bottles; notes typed there are no numbers.
QSet<double> heldNumbers(const SampleLog& g)
{
    QSet<double> held;
    for (int r = kFirstBottleRow; r <= kLastBottleRow; ++r) {
        for (const QString& part : g.text(r, ColDicPh).split(QLatin1Char('/'))) {
            bool ok = false;
            const double v = trimBlanks(part).toDouble(&ok);
            if (ok)
                held.insert(v);
        }
    }
    return held;
}

}  // namespace

QString LastDicNumber(const QString& cell)
{
    return trimBlanks(cell.section(QLatin1Char('/'), -1));
}

double NextFreeDicNumber(const SampleLog& g, double after)
{
    const QSet<double> held = heldNumbers(g);
    double next = after + 1;
    while (held.contains(next))
        next += 1;
    return next;
}

}  // namespace skev
