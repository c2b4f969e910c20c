#include "session/CsvFields.h"

#include "common/Numbers.h"
#include "platform/Prompts.h"

namespace skev {

void ParseCsvLine(const QString& line, TextTable& table, int row, Prompts& prompts)
{
    // The walk covers as many characters of the line as it has once trimmed, counted from its
    // very start: leading blanks cost characters at the end.
    const qsizetype n = trimBlanks(line).size();
    if (n < 3)
        return;

    int c = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = line[i];
        if (ch != QLatin1Char(',')) {
            table.append(row, c, ch);
            continue;
        }
        table.set(row, c, trimBlanks(table.at(row, c)));
        if (c >= 32) {
            prompts.message(QStringLiteral("Cannot have commas in the initials box"));
            return;
        }
        ++c;
        table.set(row, c, QString());
    }
}

void SplitFields(const QString& text, TextList& fields, QChar separator, int maxFields,
                 Prompts& prompts)
{
    for (int k = 0; k <= maxFields; ++k)
        fields.set(k, QString());

    const qsizetype n = text.size();
    if (n < 3)
        return;

    int c = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text[i];
        if (ch != separator) {
            fields.append(c, ch);
            continue;
        }
        fields.set(c, trimBlanks(fields.at(c)));
        ++c;
        if (c >= maxFields) {
            prompts.message(QStringLiteral("Too many fields for routine... Max allowed for this is ")
                            + QString::number(maxFields));
            return;
        }
        fields.set(c, QString());
    }
}

}  // namespace skev
