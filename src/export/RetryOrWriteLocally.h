#pragma once
#include "platform/Prompts.h"

#include <QString>
#include <functional>

namespace skev {

// The advice in the failure box of a data path: the save's own files and the O2 box file say
// "(ie re-login)", the other writers "(re-login)".
enum class ReLoginWording { Plain, Ie };

// "Unable to write to " + path + ". Fix network path (re-login) then select Retry; Cancel will
// write locally", title "Fix network path then retry", Retry/Cancel, critical icon.
Answer AskNetworkRetry(Prompts& prompts, const QString& path, ReLoginWording wording);

// The start of a failure message: "Unable to write to " + path + ". ", then the reason in
// brackets and a blank when there is one.
QString UnableToWriteText(const QString& path, const QString& error);

enum class WriteOutcome {
    Written,
    Cancelled,  // the crew said no to the write itself: nothing was written
    Failed,     // not even the local path could be written; the crew was told
};

// A file that goes to the data path first and, once the crew gives up on that, to a local
// path of the program folder.
struct NetworkWrite {
    QString path;            // tried first
    QString localPath;       // where giving up on path sends the file
    bool startLocal = false;  // the write starts at localPath: no box is ever asked
    ReLoginWording wording = ReLoginWording::Plain;
    // One try at a path. Failed leaves the file as it was and gives the reason (which may be
    // empty) in error, so the next try finds what this one found.
    std::function<WriteOutcome(const QString& path, bool local, QString& error)> attempt;
    // What a failure at path leads to: true tries path again, false goes to localPath. Unset:
    // the box above, whose Retry tries again and whose Cancel goes local.
    std::function<bool(const QString& path)> retryPath;
    // A failure at localPath, which has nowhere else to go: the crew is told once.
    std::function<void(const QString& path, const QString& error)> localFailed;
};

// Tries the file until it is written, cancelled, or failed at its local path too.
WriteOutcome RetryOrWriteLocally(Prompts& prompts, const NetworkWrite& write);

}  // namespace skev
