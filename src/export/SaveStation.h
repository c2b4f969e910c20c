#pragma once
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// What became of a save, so a station change or Exit knows whether it may go on.
enum class SaveResult {
    Saved,         // the sample log and the exports were written
    AlreadySaved,  // the log on screen was saved already; nothing to write
    NoStation,     // station 0: nothing to save
    Declined,      // the crew answered No to "Do you want to save ...?"
    Cancelled,     // Cancel to that question or to the line and station check
    Failed,        // a file could not be written; the save was cut short
};

// Returns true when the station may be left: the save completed, there was nothing to save, or the
// crew chose not to save. A Cancel or a failure keeps the station on screen.
bool SaveAllowsLeaving(SaveResult r);

// Saves the station on screen: confirmation, line and station check, the saved sample log and
// the bottle, sample-id and PDA exports (with the Retry/Cancel handling of a failing network
// path and the switch to the local folder), the configuration's next station, then the
// laboratories' files. Status in panel 1. SaveFormOnly is cleared whatever the outcome. A Proc#
// box that is not a whole number 0-999 is refused first (Cancelled, nothing written); a header
// box or grid cell holding a character the files cannot store stops the save before it asks
// anything, naming the box (Failed, nothing written).
// The saved log on disk is at every moment either the old one or the new one, whole: the new
// one is written beside it and moved into place once complete, and the backup of the old one
// is a copy. backedUpSlog names a saved log whose dated copy the caller has made already: it
// is replaced without the overwrite question.
SaveResult SaveStation(Session& s, const QString& backedUpSlog = QString());

// The per-station files of the other laboratories, in the save's fixed order. Returns what
// was not written, by the names the save's last status gives them.
QStringList WriteLaboratoryFiles(Session& s);

// The save's last status: "All files saved/printed..." when every file was written, else
// "Log saved; NOT saved: " and the names of those that were not ("salt, StaCst"). A sheet that
// was not made or not printed is told after it ("... Chl Form NOT made (<reason>)"): the crew
// must never read a plain "saved" over it.
QString SaveEndStatus(const QStringList& notWritten, const QString& sheetNotice = QString());

}  // namespace skev
