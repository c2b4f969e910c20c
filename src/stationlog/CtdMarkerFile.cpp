#include "stationlog/CtdMarkerFile.h"

#include "common/Numbers.h"
#include "platform/Prompts.h"
#include "session/Session.h"
#include "stationlog/CtdHeaderFile.h"

#include <QVector>

namespace skev {

namespace {

constexpr int kMaxMarks = 24;

// One value column of the mark rows: where it starts in the value lines (from 1; 0 or less
// when the names line does not have it) and how wide it is.
struct Column {
    int field;
    int start;
    int width;
};

int position(const QString& names, const QString& name)
{
    return int(names.indexOf(name)) + 1;  // first occurrence, with case; 0 when absent
}

// The start of a column found by its primary name, or else by its second name (shifted).
int columnStart(const QString& names, const QString& primary, int primaryShift,
                const QString& second = QString(), int secondShift = 0)
{
    const int p = position(names, primary);
    if (p > 0)
        return p - primaryShift;
    if (second.isEmpty())
        return 0;
    return position(names, second) - secondShift;
}

QVector<Column> findColumns(const QString& names)
{
    // The instrument software writes the theta of sigma-theta as the Latin-1 byte 0xE9.
    const QString theta = QString(QChar(0xE9));
    QVector<Column> columns;
    columns.append({3, columnStart(names, QStringLiteral("latitude"), 1), 7});
    columns.append({4, columnStart(upper(names), QStringLiteral("LONGITUDE"), 2), 9});

    // Depth wins over pressure for field 5.
    const int depth = columnStart(names, QStringLiteral("depSM"), 5);
    if (depth >= 1)
        columns.append({5, depth, 8});
    else
        columns.append({5, columnStart(names, QStringLiteral("Press"), 0,
                                       QStringLiteral("prDM"), 6), 8});

    columns.append({6, columnStart(names, QStringLiteral("TempP90M"), 0, QStringLiteral("t0"), 3), 8});
    columns.append({7, columnStart(names, QStringLiteral("SalnP"), 0, QStringLiteral("sal00"), 3), 7});
    columns.append({8, columnStart(names, QStringLiteral("ma-th00"), 0,
                                   QStringLiteral("ma-") + theta + QStringLiteral("00"), 3), 7});
    columns.append({9, columnStart(names, QStringLiteral("TempS90M"), 0, QStringLiteral("t1"), 3), 8});
    columns.append({10, columnStart(names, QStringLiteral("SalnS"), 0, QStringLiteral("sal11"), 3), 7});
    columns.append({11, columnStart(names, QStringLiteral("ma-th11"), 0,
                                    QStringLiteral("ma-") + theta + QStringLiteral("11"), 3), 7});
    columns.append({12, columnStart(names, QStringLiteral("x0ML/L"), 3), 6});
    for (int v = 0; v <= 6; ++v) {
        columns.append({13 + v,
                        columnStart(names, QStringLiteral("Volt#%1").arg(v), 0,
                                    QStringLiteral("v%1").arg(v), 7),
                        6});
    }
    columns.append({20, columnStart(names, QStringLiteral("SPFluor"), 0, QStringLiteral("flSP"), 5), 7});
    return columns;
}

// The mark time: what follows the first "is" and the character after it.
QString markTime(const QString& line)
{
    const qsizetype is = line.indexOf(QLatin1String("is"));
    return is < 0 ? QString() : line.mid(is + 3);
}

}  // namespace

bool ReadMrkLines(const QString& path, QStringList& kept, Prompts& prompts)
{
    return ReadCtdLines(path, kMrkLinesMax, kept, prompts);
}

int markNumber(const QString& line, QString* numberText)
{
    if (numberText)
        numberText->clear();
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 2)  // no comma, or no two characters before it
        return 0;
    const QString text = line.mid(comma - 2, 2);
    if (numberText)
        *numberText = text;
    const QString digits = trimBlanks(text);
    if (digits.isEmpty())
        return 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    return digits.toInt();
}

void ParseMrkLines(Session& session, const QStringList& lines, int lastIndex,
                   TextTable& importTable)
{
    const QVector<Column> columns = findColumns(lines.value(1));
    const int last = qMin(lastIndex, int(lines.size()) - 1);
    for (int i = 2; i <= last; i += 2) {
        const QString& line = lines[i];
        if (!line.contains(QLatin1String("mark number")))
            continue;
        QString numberText;
        const int n = markNumber(line, &numberText);
        if (n <= 0)
            continue;  // 0 or no number: no row to put it in
        if (n > kMaxMarks) {
            session.prompts.message(QStringLiteral("More than 24 markers..."));
            continue;
        }
        importTable.set(n, 1, numberText);
        importTable.set(n, 2, markTime(line));
        const QString values = i + 1 <= last ? lines[i + 1] : QString();
        for (const Column& column : columns) {
            if (column.start >= 1)
                importTable.set(n, column.field,
                                trimBlanks(values.mid(column.start - 1, column.width)));
        }
    }
}

}  // namespace skev
