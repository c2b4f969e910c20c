#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

namespace skev {

// A program started in a session (and process group) of its own, with everything it starts in
// turn: one kill ends them all, however deep the tree (an office's launcher, the office, its
// helpers). The group is killed at the latest when this object goes.
class ProcessGroup {
public:
    ProcessGroup();
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    QProcess& process() { return process_; }

    // Starts the program; the group's id is known once it has started.
    void start(const QString& program, const QStringList& arguments);

    // Ends every process of the group that is still there (the leader may have ended already).
    // Call it as soon as the leader has ended: one sweep, after which the group is forgotten.
    void killAll();

private:
    QProcess process_;
    qint64 group_ = 0;
};

}  // namespace skev
