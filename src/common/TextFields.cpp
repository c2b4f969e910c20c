#include "common/TextFields.h"

#include "common/Numbers.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

namespace skev {

void PadText(QString& text, int width, const QString& side, const QString& fill)
{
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
            fields.set(index, QString());
        } else {
            fields.append(index, ch);
        }
    }
}

namespace {

// A line counts when it holds more than blanks; it is kept as read.
QStringList countingLines(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines) {
        if (!trimBlanks(line).isEmpty())
            out.append(line);
    }
    return out;
}

}  // namespace

bool readListLines(const QString& path, QStringList& lines)
{
    lines.clear();
    if (!fileExists(path))
        return false;
    const std::optional<QStringList> read = readLines(path);
    if (!read)
        return false;
    lines = countingLines(*read);
    return true;
}

void ReadListFile(const QString& path, TextList& target, Prompts& prompts)
{
    if (!fileExists(path) && !folderExists(path)) {
        prompts.message(QStringLiteral("Can't find ") + path
                        + QStringLiteral(", fix/find and rerun..."));
        return;
    }
    // A folder of that name, or a file that will not open, is there but gives no lines.
    const std::optional<QStringList> read = fileExists(path) ? readLines(path) : std::nullopt;
    if (!read) {
        prompts.message(QStringLiteral("Can't read ") + path);
        return;
    }
    // The array's bounds are the list's capacity: lines beyond it are left out.
    const QStringList lines = countingLines(*read);
    for (int k = 0; k < int(lines.size()) && k < target.size(); ++k)
        target.set(k, lines[k]);
}

}  // namespace skev
