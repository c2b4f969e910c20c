#include "session/ListFiles.h"

#include "common/Numbers.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

namespace skev {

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
