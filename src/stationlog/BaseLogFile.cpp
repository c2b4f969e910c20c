#include "stationlog/BaseLogFile.h"

#include "common/Numbers.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Session.h"

#include <QStringList>

namespace skev {

namespace {

constexpr int kLastImportRow = 24;
constexpr int kFieldsPerLine = 24;

}  // namespace

QString baseLogPath(const Session& s)
{
    return s.LogsPath + s.Cruise4 + s.Cast3 + QStringLiteral(".Log");
}

QString baseLogReadPath(const Session& s)
{
    return s.LogsPath + s.Cruise4 + s.Cast3 + QStringLiteral(".log");
}

QString baseLogHeaderLine(const Session& s)
{
    const TextList& st = s.StaInfo;
    const QStringList fields{
        s.Cruise4,
        QString(),
        st.at(2),
        st.at(3),
        QString(),
        QString(),
        st.at(6),
        st.at(7),
        st.at(8),
        QStringLiteral("-") + st.at(9),
        QStringLiteral("CTD"),
        QStringLiteral("CTD AT DEPTH"),
        QString(),
        QString(),
        st.at(13),
        st.at(14),
        QStringLiteral("STATION TYPE: ") + trimBlanks(st.at(15)),
        st.at(16),
    };
    return fields.join(QLatin1Char(','));
}

QStringList baseLogDataLines(const Session& s)
{
    QStringList lines;
    for (int row = 0; row <= kLastImportRow; ++row) {
        QStringList fields;
        for (int f = 1; f <= kFieldsPerLine; ++f)
            fields.append(s.ImportTable.at(row, f));
        const QString line = fields.join(QLatin1Char(','));
        if (!line.startsWith(QLatin1String(",,,,,")))
            lines.append(line);
    }
    return lines;
}

bool WriteBaseLogFile(Session& s)
{
    const QString path = baseLogPath(s);

    QStringList lines;
    WriteMode mode = WriteMode::Replace;
    if (fileExists(path)) {
        const Answer a = s.prompts.ask(path + QStringLiteral(" exists! Overwrite? Y/N"),
                                       QStringLiteral("File already exists?  Overwrite it? Y/N"),
                                       Buttons::YesNo, Icon::Critical);
        mode = a == Answer::Yes ? WriteMode::Replace : WriteMode::Append;
    } else {
        lines.append(baseLogHeaderLine(s));
    }
    lines += baseLogDataLines(s);

    // The log is written whole or not at all: an extended log is the old lines and the new
    // ones rewritten together, so a write that fails half-way leaves the old file as it was
    // (or none), never a half-written log the reader would take for a station.
    bool written = false;
    QString error;
    if (mode == WriteMode::Append) {
        const std::optional<QStringList> old = readLines(path);
        if (old)
            written = writeLinesAtomic(path, *old + lines, &error);
    } else {
        written = writeLinesAtomic(path, lines, &error);
    }
    if (written)
        return true;

    // Without this the crew would see no log and no reason; the station is left to be built
    // by hand, as when the CTD files are missing.
    s.prompts.ask(QStringLiteral("Unable to write to ") + path
                      + QStringLiteral(". Use Create Log menu option to manually create a sample log."),
                  QStringLiteral("Unable to write SKEV Base File!"), Buttons::Ok, Icon::Critical);
    return false;
}

}  // namespace skev
