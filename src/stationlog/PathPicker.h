#pragma once
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// frmPath ("New Data Path"): choose a new data folder for the hand-made log dialog, or pick a
// base log (".log") anywhere on the drives and load its station. Its store is
// s.frmPath.controls:
//   Drive1: items the drives ("C:", "Q:"), text the chosen one;
//   Dir1:   text the chosen folder (program path, "Q:\" at a drive's root, else no trailing
//           "\"), items its subfolders' names;
//   File1:  items the folder's base logs ("*.log"), text the chosen one (empty: none).
// Folder and file names are taken only from the listings, so nothing typed reaches a folder
// outside the one chosen.

// A folder path with exactly one trailing "\".
QString withTrailingBackslash(const QString& folder);
// A folder path as the folder list gives it: no trailing "\" except at a drive's root.
QString folderListPath(const QString& folder);
// The drives of this workstation whose root folder is there, as "C:".
QStringList availableDrives();
// The station key of a base log file name: the three digits before ".log"; empty when the name
// is not of that form.
QString StationOfLogName(const QString& fileName);

namespace pathform {

// Lists the drives and opens the folder list at DataPath (a missing data folder is told with
// its path and the list opens at its drive's root).
void Form_Load(Session& s);
void Drive1_Change(Session& s, const QString& drive);
// The folder list moves to a folder; a missing one is told with its path and nothing changes.
// The file list shows the folder's base logs.
bool Dir1_Change(Session& s, const QString& folder);
// Opens one of the listed subfolders by name, or ".." for the folder above.
bool Dir1_Open(Session& s, const QString& name);
// Chooses a listed file for Okay; nothing else changes yet.
void File1_Click(Session& s, const QString& name);
// Okay with a file: only the station's own base log (Cruise4, its three digits, ".log") is
// taken; the station on screen is left (Session::leaveStation), then DataPath becomes the
// file's folder (the folder above it when the file lies in a LOGS folder) and the picked
// station is loaded. A log that cannot be read puts the station on screen and both paths back.
// Okay without a file sets the hand-made log's data path; Cancel closes the picker and changes
// nothing.
void Command1_Click(Session& s, int index);  // 0 Okay, 1 Cancel

}  // namespace pathform

}  // namespace skev
