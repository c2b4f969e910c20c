/*
 * Runs the dialog that changes the data folder or loads a station from a base log picked on disk.
 * Choosing a drive ends in Dir1_Change, as does opening a folder, and that one function refreshes
 * the drive, folder and file lists together. The lists live in the form's controls, and
 * Command1_Click reads the chosen folder and file back from there. With a file chosen it checks
 * the name, leaves the current station, switches the station key and paths in the session and then
 * loads; a failed load puts them back.
 */
#include "stationlog/PathPicker.h"

#include "common/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "session/Captions.h"
#include "session/Session.h"
#include "session/StationKey.h"
#include "session/StationOnScreen.h"
#include "stationlog/BaseLogDisplay.h"
#include "stationlog/BaseLogReader.h"
#include "stationlog/ManualLog.h"
#include "stationlog/NivoForm.h"
#include "stationlog/SlogReader.h"

#include <QDir>

namespace skev {

namespace {

const QString kTitle = QStringLiteral("New Data Path");
const QString& kDrive = ctl::path::DriveList;
const QString& kDir = ctl::path::FolderList;
const QString& kFile = ctl::path::FileList;

FormControls& form(Session& s) { return s.frmPath.controls; }

// Takes both "C:" and "C:\" as a drive's root.
bool isRoot(const QString& folder)
{
    return folder.size() <= 3 && folder.size() >= 2 && folder.at(1) == QLatin1Char(':');
}

// "c:\data" gives "C:"; a path without a drive letter, such as a network share, gives the empty
// text.
QString driveOf(const QString& folder)
{
    return folder.size() >= 2 && folder.at(1) == QLatin1Char(':') ? folder.left(2).toUpper()
                                                                  : QString();
}

QString childPath(const QString& folder, const QString& name)
{
    return withTrailingBackslash(folder) + name;
}

QString parentPath(const QString& folder)
{
    // The folder above a root is the root itself, so ".." there stays in place.
    if (isRoot(folder))
        return folderListPath(folder);
    // Expects the folder list's form without a trailing "\", or the cut would find that one.
    // "C:\data\x" is cut to "C:\data\" and becomes "C:\data"; "C:\data" becomes "C:\", which keeps
    // its backslash.
    const qsizetype cut = folder.lastIndexOf(QLatin1Char('\\'));
    return cut < 0 ? folder : folderListPath(folder.left(cut + 1));
}

void reportMissing(Session& s, const QString& path)
{
    s.prompts.ask(QStringLiteral("Can't find ") + path + QStringLiteral(", fix/find and rerun..."),
                  kTitle, Buttons::Ok, Icon::Warning);
}

QStringList subfolders(const QString& folder)
{
    return QDir(nativePath(withTrailingBackslash(folder)))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QStringList logFiles(const QString& folder)
{
    QStringList names;
    for (const QString& path : filesMatching(withTrailingBackslash(folder), QStringLiteral("*.log")))
        names << fileNameOf(path);
    return names;
}

// The chosen base log's station: its saved log next to it when there is one, else its base
// log from the chosen folder. Returns false when neither could be read.
bool loadChosenStation(Session& s, const QString& path)
{
    FormControls& h = s.header();
    // What belongs to the former station is cleared before either source is read, so the new one
    // starts from empty grids.
    ClearStationData(s);
    procNumFollowsCast3(s);
    h.setText(ctl::ProcNumBox, s.Cast3);
    ClearGrids(s);

    QString slog = upper(path);
    // The caller has checked that the name ends in .log. The last ".LOG" is the one replaced, so a
    // folder with ".log" in its name is left alone: "C:\D\2301045.log" becomes
    // "C:\D\2301045SLOG.CSV".
    slog.replace(slog.lastIndexOf(QStringLiteral(".LOG")), 4, QStringLiteral("SLOG.CSV"));
    if (fileExists(slog)) {
        s.setStatus(QStringLiteral("Loading ") + slog);
        s.SlogPath = slog;
        // Set before the read because ReadSlogFile chooses its parser by LoadMode; a mode left by
        // an insurance log or a merge would treat this file differently.
        s.LoadMode = QStringLiteral("SLOG");
        return ReadSlogFile(s, s.SlogData, slog);
    }
    // A base log read while CreateLogMode is on counts as not loaded.
    if (LoadBaseLog(s) && !s.CreateLogMode) {
        // LoadNivoForm does nothing on a loaded form, so the form is unloaded first. It loads
        // again only after the base log is shown, since it takes depths and header values from
        // there.
        UnloadNivoForm(s);
        ShowBaseLog(s, s.BottleCount);
        LoadNivoForm(s);
        SetCaptionsFromStationHeader(s);
        s.setStatus(QStringLiteral("Loading CTDatDepth info..."), 5);
        h.setText(ctl::NextButton, QStringLiteral("NEXT"));
        return true;
    }
    return false;
}

// The crew's data folder: a base log picked in a cruise's LOGS folder belongs to the cruise
// folder above it, whose csv, salt and O2 folders the saves write into.
QString dataFolderOf(const QString& folder)
{
    const QString f = withTrailingBackslash(folder);
    const QString logs = QStringLiteral("\\LOGS\\");
    // The + 1 keeps the backslash in front of LOGS: "C:\2301\Logs\" gives "C:\2301\", and
    // "C:\LOGS\" gives "C:\".
    if (f.size() > logs.size() && f.endsWith(logs, Qt::CaseInsensitive))
        return f.left(f.size() - logs.size() + 1);
    return f;
}

}  // namespace

// Extra backslashes are stripped before one is added, and the strip stops at "C:\". The empty text
// becomes "\", so callers must test for an empty folder before they call this.
QString withTrailingBackslash(const QString& folder)
{
    QString f = folder;
    while (f.endsWith(QLatin1Char('\\')) && !(f.size() == 3 && f.at(1) == QLatin1Char(':')))
        f.chop(1);
    if (!f.endsWith(QLatin1Char('\\')))
        f += QLatin1Char('\\');
    return f;
}

QString folderListPath(const QString& folder)
{
    // Normalised first so that "C:" and "C:\\" both come out as "C:\", while "C:\data\" loses its
    // backslash.
    QString f = withTrailingBackslash(folder);
    if (!isRoot(f))
        f.chop(1);
    return f;
}

QStringList availableDrives()
{
    QStringList drives;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString drive = QString(QLatin1Char(c)) + QLatin1Char(':');
        if (folderExists(drive + QLatin1Char('\\')))
            drives << drive;
    }
    return drives;
}

QString StationOfLogName(const QString& fileName)
{
    // Seven characters are the shortest valid name, three digits and ".log". "2301045.log" gives
    // "045".
    if (fileName.size() < 7 || !fileName.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive))
        return QString();
    const QString key = fileName.mid(fileName.size() - 7, 3);
    // Compared with '0' to '9' directly, because QChar::isDigit would also accept digits of other
    // scripts.
    for (QChar c : key)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    return key;
}

namespace pathform {

// Empties the lists before it opens a folder, so when no folder can be opened they stay empty and
// not filled from an earlier showing.
void Form_Load(Session& s)
{
    FormControls& f = form(s);
    f.setText(ctl::Caption, kTitle);
    f.setText(ctl::path::PromptLabel,
              QStringLiteral("Select a new datapath         OR        Select a .log file to load"));
    f.setText(ctl::OkButton, QStringLiteral("Okay"));
    f.setToolTip(ctl::OkButton, QStringLiteral("Saves and changes destination Data Directory"));
    f.setText(ctl::CancelButton, QStringLiteral("Cancel"));
    f.setToolTip(ctl::CancelButton, QStringLiteral("Exits without saving/changing Data Path"));
    const QStringList drives = availableDrives();
    f.setItems(kDrive, drives);
    f.setItems(kDir, {});
    f.setItems(kFile, {});
    f.setText(kDir, QString());
    f.setText(kFile, QString());
    s.frmPath.loaded = true;

    const QString start = folderListPath(s.DataPath);
    if (!s.DataPath.isEmpty() && folderExists(withTrailingBackslash(start))) {
        Dir1_Change(s, start);
        return;
    }
    if (!s.DataPath.isEmpty())
        reportMissing(s, s.DataPath);
    // Falls back to the data path's drive, then to the first drive present. value(0) gives the
    // empty text when there are no drives, and then no folder is opened.
    QString drive = driveOf(start);
    if (!drives.contains(drive))
        drive = drives.value(0);
    if (!drive.isEmpty())
        Drive1_Change(s, drive);
}

void Drive1_Change(Session& s, const QString& drive)
{
    // Text that names no drive leaves root as a lone "\", which the length test catches. On
    // refusal the drive box returns to the drive of the folder still listed.
    const QString root = driveOf(drive) + QLatin1Char('\\');
    if (root.size() != 3 || !folderExists(root)) {
        reportMissing(s, root.size() == 3 ? root : drive);
        form(s).setText(kDrive, driveOf(form(s).text(kDir)));
        return;
    }
    Dir1_Change(s, root);
}

bool Dir1_Change(Session& s, const QString& folder)
{
    // The folder is tested before any control changes, so a refusal leaves the previous lists
    // whole.
    const QString path = folderListPath(folder);
    if (!folderExists(withTrailingBackslash(path))) {
        reportMissing(s, withTrailingBackslash(path));
        return false;
    }
    FormControls& f = form(s);
    f.setText(kDrive, driveOf(path));
    f.setItems(kDir, subfolders(path));
    f.setText(kDir, path);
    f.setItems(kFile, logFiles(path));
    // The file choice is dropped with the old folder; otherwise Okay would join the old name to
    // the new folder.
    f.setText(kFile, QString());
    return true;
}

bool Dir1_Open(Session& s, const QString& name)
{
    const QString folder = form(s).text(kDir);
    if (name == QLatin1String(".."))
        return Dir1_Change(s, parentPath(folder));
    // Only a listed subfolder: a typed "..\x" or "a\b" never leads out of the chosen folder.
    if (!isPlainFileName(name) || !form(s).items(kDir).contains(name)) {
        reportMissing(s, withTrailingBackslash(childPath(folder, name)));
        return false;
    }
    return Dir1_Change(s, childPath(folder, name));
}

void File1_Click(Session& s, const QString& name)
{
    FormControls& f = form(s);
    // A name that is not in the current listing is ignored and the earlier choice stays.
    if (!f.items(kFile).contains(name))
        return;
    // The data path follows the pick at Okay, once the station on screen has been left: its
    // own save must still go to its own folders.
    f.setText(kFile, name);
}

void Command1_Click(Session& s, int index)
{
    FormControls& f = form(s);
    if (index == 1) {
        s.frmPath.hide();
        return;
    }
    if (index != 0)
        return;
    const QString folder = f.text(kDir);
    const QString name = f.text(kFile);
    // Without a file, the folder goes through the log dialog's own data path box and its
    // lost-focus handler, as if typed there.
    if (name.isEmpty()) {
        if (folder.isEmpty())
            return;
        s.frmCreateLog.controls.setText(ctl::createLog::DataPathBox, withTrailingBackslash(folder));
        createlog::Text2_LostFocus(s, 4);  // "Saves and changes destination Data Directory"
        s.frmPath.hide();
        return;
    }
    const QString path = childPath(folder, name);
    const QString station = StationOfLogName(name);
    if (station.isEmpty()) {
        s.prompts.ask(path + QStringLiteral(" is not a base log: its name must end in the three "
                                            "digits of the station and .log"),
                      kTitle, Buttons::Ok, Icon::Warning);
        return;
    }
    // LoadBaseLog is given the session and not the picked path, so a log with any other name is
    // refused here, before the current station is left. Letter case is ignored.
    const QString baseLogName = s.Cruise4 + station + QStringLiteral(".log");
    if (name.compare(baseLogName, Qt::CaseInsensitive) != 0) {
        s.prompts.ask(path + QStringLiteral(" cannot be read as the base log of station ") + station
                          + QStringLiteral(": that log is named ") + baseLogName,
                      kTitle, Buttons::Ok, Icon::Warning);
        return;
    }
    // The picked log replaces the station on screen, which is left first.
    if (s.leaveStation && !s.leaveStation())
        return;
    // Taken after leaveStation has finished and before the key changes, so that it holds the
    // station a failed load must bring back.
    const StationOnScreen onScreen(s);
    const QString dataPath = s.DataPath, logsPath = s.LogsPath;
    setCast3Text(s, station);
    // Both flags start false for the new station; ReadSlogFile sets LogSaved again when a saved
    // log is found.
    s.LogSaved = false;
    s.NavPositionRead = false;
    // The data path always ends in "\": every output path is built by appending to it.
    s.DataPath = dataFolderOf(folder);
    // The two paths may differ: a pick in "C:\2301\LOGS" gives the data path "C:\2301\" and the
    // logs path "C:\2301\LOGS\". Both must be set before the load, which works from the session.
    s.LogsPath = withTrailingBackslash(folder);
    if (numericValue(s.header().text(ctl::ProcNumBox)) >= 0 && !loadChosenStation(s, path)) {
        // A log that cannot be read replaces nothing; the picker stays open for another.
        onScreen.restore(s);
        s.DataPath = dataPath;
        s.LogsPath = logsPath;
        return;
    }
    s.frmSampForm.show();  // the log dialog hid it
    s.frmPath.hide();
    s.frmCreateLog.hide();
}

}  // namespace pathform

}  // namespace skev
