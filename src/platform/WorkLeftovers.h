#pragma once
#include <QRegularExpression>
#include <QString>

#include <functional>

// What a killed run leaves behind: the program's own work files and folders (a rewrite's new
// copy before it takes the old file's place, the chlorophyll sheet's job folder). Their names
// carry the id of the process that made them, so a later run tells them from a user's file of
// a similar name, and from the work of a run that is still going, and removes only those.
namespace skev {

// This process's id as work names carry it.
QString workProcessId();

// True when a process of that id runs on this machine.
bool processRunning(qint64 pid);

// Hands each entry of `folder` (native) that `name` matches whole, with the id of the process
// that made it as the first capture, to `remove`, when that process has ended. Done once per
// run for each folder and name: a run's own leftovers can only be found by a later run.
// Safe to call from any thread.
void removeLeftoversOnce(const QString& folder, const QRegularExpression& name,
                         const std::function<void(const QString& path)>& remove);

}  // namespace skev
