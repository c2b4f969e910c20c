/*
 * Cuts separated text into fields and gathers the lines that overflow into one message. Both
 * cutters walk the text character by character, appending to the current field; a separator trims
 * that field and opens the next one empty. At the limit they note the line in the caller's
 * FieldLimitLines and stop, keeping the fields cut so far.
 */
#include "session/CsvFields.h"

#include "common/Numbers.h"
#include "platform/Prompts.h"

namespace skev {

void FieldLimitLines::note(int lineNumber, const QString& limitMessage)
{
    // Only the first line's number and limit text are kept; later lines just raise the count.
    if (count_++ == 0) {
        firstLine_ = lineNumber;
        limit_ = limitMessage;
    }
}

QString FieldLimitLines::message(const QString& path) const
{
    if (count_ == 0)
        return QString();
    if (count_ == 1) {
        return limit_ + QStringLiteral("\r\nLine %1 of ").arg(firstLine_) + path
            + QStringLiteral(" has more fields; the rest of it was passed over.");
    }
    return limit_ + QStringLiteral("\r\n%1 lines of ").arg(count_) + path
        + QStringLiteral(" have more fields, the first line %1; the rest of each was passed over.")
              .arg(firstLine_);
}

void FieldLimitLines::tell(Prompts& prompts, const QString& path) const
{
    if (count_ > 0)
        prompts.message(message(path));
}

void ParseCsvLine(const QString& line, TextTable& table, int row, FieldLimitLines& cut,
                  int lineNumber)
{
    // The walk covers as many characters of the line as it has once trimmed, counted from its
    // very start: leading blanks cost characters at the end.
    const qsizetype n = trimBlanks(line).size();
    if (n < 3)
        return;

    // Field 0 is appended to without being cleared, unlike the later ones, so the row's first
    // column must be empty beforehand.
    int c = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = line[i];
        if (ch != QLatin1Char(',')) {
            table.append(row, c, ch);
            continue;
        }
        table.set(row, c, trimBlanks(table.at(row, c)));
        // 32 commas fill fields 0 to 32; a 33rd ends the cut, even with nothing after it.
        if (c >= 32) {
            cut.note(lineNumber, QStringLiteral("Cannot have commas in the initials box"));
            return;
        }
        ++c;
        table.set(row, c, QString());
    }
}

void SplitFields(const QString& text, TextList& fields, QChar separator, int maxFields,
                 FieldLimitLines& cut, int lineNumber)
{
    // Clearing comes before the length test, so a text too short to cut still wipes the fields of
    // the previous one.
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
        // With maxFields 3, "a,b,c" fits, but "a,b,c," is noted because its third separator
        // already reaches the limit.
        if (c >= maxFields) {
            cut.note(lineNumber, QStringLiteral("Too many fields for routine... Max allowed for this is ")
                                     + QString::number(maxFields));
            return;
        }
        fields.set(c, QString());
    }
}

}  // namespace skev
