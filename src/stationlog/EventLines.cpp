#include "stationlog/EventLines.h"

#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"

#include <QStringList>

namespace skev {

namespace {

constexpr int kMaxHeaderFields = 20;
constexpr int kAtDepthItems = 15;

bool isNoHeader(const QString& line)
{
    return line.startsWith(QLatin1Char(' ')) || line.left(9).contains(QLatin1String(",,"));
}

// Splits one line of the at-depth record into items the way the record's writer quotes them:
// a quoted item is taken without its quotes (commas inside stay), an unquoted one is trimmed.
void appendItems(const QString& line, QStringList& items)
{
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
            ++i;
        QString item;
        if (i < n && line[i] == QLatin1Char('"')) {
            ++i;
            while (i < n && line[i] != QLatin1Char('"'))
                item.append(line[i++]);
            if (i < n)
                ++i;  // closing quote
            while (i < n && line[i] != QLatin1Char(','))
                ++i;  // whatever follows the quotes up to the separator is not part of it
        } else {
            while (i < n && line[i] != QLatin1Char(','))
                item.append(line[i++]);
            item = item.trimmed();
        }
        items.append(item);
        if (i >= n)
            return;
        ++i;  // the comma
    }
}

}  // namespace

QString eventsFilePath(const Session& s)
{
    return s.EventsPath + s.Cruise4 + QStringLiteral("events.csv");
}

void ParseStationHeader(Session& s, QString& line, TextList& fields)
{
    s.NoAtDepthEvent = false;

    if (isNoHeader(line)) {
        s.NoAtDepthEvent = true;
        const std::optional<QStringList> events = readLines(eventsFilePath(s));
        if (!events)
            return;
        QString lastCtd;
        bool found = false;
        for (const QString& l : *events) {
            line = l;
            if (l.contains(QLatin1String("CTD"))) {
                lastCtd = l;
                found = true;
            }
        }
        if (!found)
            return;
        line = lastCtd;
    }

    const qsizetype n = line.trimmed().size();
    if (n < 3)
        return;

    int i = 1;
    for (qsizetype k = 0; k < n && k < line.size(); ++k) {
        const QChar ch = line[k];
        if (ch == QLatin1Char(' '))
            continue;
        if (ch == QLatin1Char(',')) {
            ++i;
            if (i > kMaxHeaderFields) {
                s.prompts.message(QStringLiteral("More that 20 events fields!  Too Many..."));
                return;
            }
            fields.set(i, QString());
            continue;
        }
        fields.append(i, ch);
    }
}

void ReadAtDepthFile(Session& s, const QString& path, TextList& fields)
{
    const std::optional<QStringList> lines = readLines(path);
    QStringList items;
    if (lines) {
        for (const QString& l : *lines) {
            if (l.trimmed().isEmpty())
                continue;  // a blank line holds no item
            appendItems(l, items);
            if (items.size() >= kAtDepthItems)
                break;
        }
    }
    // A file that holds nothing is as good as no file: the header must come from elsewhere.
    bool anything = false;
    for (const QString& item : items)
        anything = anything || !item.isEmpty();
    if (!anything) {
        s.NoAtDepthEvent = true;
        return;
    }
    for (int k = 0; k < kAtDepthItems; ++k)
        fields.set(k + 1, k < items.size() ? items.at(k) : QString());
    s.NoAtDepthEvent = false;
}

}  // namespace skev
