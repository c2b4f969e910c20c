#include "stationlog/CtdImport.h"

#include "platform/Prompts.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "session/Session.h"
#include "stationlog/BaseLogDisplay.h"
#include "stationlog/BaseLogFile.h"
#include "stationlog/BaseLogReader.h"
#include "stationlog/CastEventReaders.h"
#include "stationlog/CtdHeaderFile.h"
#include "stationlog/CtdMarkerFile.h"

#include <QStringList>

namespace skev {

namespace {

const QString kCreateLogText =
    QStringLiteral("Use Create Log menu option to manually create a sample log.");

// The first of the cast's file and its backup that exists; empty when neither does.
QString firstExisting(const QString& path, const QString& backup)
{
    if (fileExists(path))
        return path;
    if (fileExists(backup))
        return backup;
    return QString();
}

// A file that is there but could not be read (the reader has named it), or a base log that
// could not be written: the crew builds the station by hand, and no read-back is tried.
void leaveToHand(Session& session)
{
    session.setStatus(kCreateLogText);
    session.CreateLogMode = true;
}

}  // namespace

bool ReadAtDepthEvent(Session& session, QString& line)
{
    // From now on the events file is looked for in the data path's events folder.
    session.EventsPath = session.DataPath + QStringLiteral("events\\");

    const QString atDepth = session.EventsPath + session.Cruise4 + QStringLiteral("CTDATDEPTH.csv");
    if (fileExists(atDepth)) {
        const std::optional<QStringList> lines = readLines(atDepth);
        if (!lines) {
            session.prompts.message(QStringLiteral("Can't read ") + atDepth);
            return false;
        }
        line = lines->value(0);
        session.NoAtDepthEvent = false;
        return true;
    }

    const QString nav = CtdBasePath(session) + QStringLiteral(".nav");
    if (fileExists(nav))
        return ReadNavFile(session, nav);
    return true;
}

bool WriteBaseLog(Session& session, const QString& base)
{
    session.ImportTable.clear();

    const QString mrkPath = firstExisting(base + QStringLiteral(".MRK"), base + QStringLiteral("B.MRK"));
    if (mrkPath.isEmpty()) {
        session.setStatus(kCreateLogText);
        session.CreateLogMode = true;
        return false;
    }
    const QString hdrPath = firstExisting(base + QStringLiteral(".HDR"), base + QStringLiteral("B.HDR"));
    if (hdrPath.isEmpty()) {
        // CreateLogMode keeps its value: the import then looks for a base log of the station.
        session.setStatus(kCreateLogText);
        return false;
    }

    QStringList mrkLines;
    QStringList hdrLines;
    if (!ReadMrkLines(mrkPath, mrkLines, session.prompts)
        || !ReadHdrLines(hdrPath, hdrLines, session.prompts)) {
        leaveToHand(session);
        return false;
    }

    ParseHdrLines(session, hdrLines, int(hdrLines.size()) - 1, session.ImportTable);
    ParseMrkLines(session, mrkLines, int(mrkLines.size()) - 1, session.ImportTable);

    session.LogsPath = session.DataPath + QStringLiteral("LOGS\\");
    // The writer builds the header line from Cruise4 and StaInfo as they stand now, asks
    // before touching an existing log and reports a log it cannot write.
    if (!WriteBaseLogFile(session)) {
        leaveToHand(session);
        return false;
    }
    return true;
}

void BuildBaseLog(Session& session)
{
    PathLookupScope paths;  // the folders are read once for the whole load
    session.ImportTable.clear();

    const QString base = CtdBasePath(session);
    QString hdrPath = base + QStringLiteral(".HDR");
    const QString navPath = base + QStringLiteral(".NAV");

    session.NoAtDepthEvent = true;

    // A file that is there but cannot be read ends the import before anything is written:
    // a base log made without it would look complete and be wrong.
    QString atDepthLine;
    bool read = ReadAtDepthEvent(session, atDepthLine);
    read = read && ReadNavFile(session, navPath);
    read = read && ReadHdrFile(session, hdrPath);
    if (!read) {
        leaveToHand(session);
        return;
    }

    WriteBaseLog(session, base);

    if (!session.CreateLogMode)
        LoadBaseLog(session);

    if (session.BaseLogLoaded && !session.CreateLogMode) {
        session.header().setEnabled(ctl::SaveButton, true);
        ShowBaseLog(session, session.BottleCount);
    }

    session.CreateLogMode = true;
}

}  // namespace skev
