/*
 * Pads texts to a width, in place or as a copy, and spreads a comma-separated line over the cells
 * of a TextList, relying on the list to drop writes outside its bounds.
 */
#include "common/TextFields.h"

#include "common/Numbers.h"

namespace skev {

void PadText(QString& text, int width, const QString& side, const QString& fill)
{
    // With width 3 and fill "0", "7" becomes "007" on side L and "700" on side R.
    const qsizetype n = qsizetype(width) - text.size();
    if (n <= 0)
        return;

    QChar pad;
    if (fill == QLatin1String("0"))
        pad = QLatin1Char('0');
    else if (fill.isEmpty() || fill == QLatin1String(" ") || fill.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        pad = QLatin1Char(' ');
    else
        return;

    const QString s = upper(side);
    if (s.isEmpty() || s == QLatin1String("L"))
        text.prepend(QString(n, pad));
    else if (s == QLatin1String("R"))
        text.append(QString(n, pad));
}

QString padded(QString text, int width, const QString& side, const QString& fill)
{
    PadText(text, width, side, fill);
    return text;
}

void SplitCsvNoSpaces(const QString& line, TextList& fields, int& index)
{
    const qsizetype n = trimBlanks(line).size();
    if (n < 3)
        return;

    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = line[i];
        if (ch == QLatin1Char(' '))
            continue;
        if (ch == QLatin1Char(',')) {
            ++index;
            // Only a comma empties a cell, so the first field is added to what fields(index)
            // already holds.
            fields.set(index, QString());
        } else {
            fields.append(index, ch);
        }
    }
}

}  // namespace skev
