#pragma once
#include <QObject>
#include <utility>

namespace skev {

struct Session;

// One of the crew's commands, from its start to its end. A command waits in local event loops
// (its questions, the save while the office works, Regen's pause per station); a command asked
// for meanwhile, by anything that still gets through, is not started: no command ever runs
// inside another. When the command ends, Session::afterCommand runs (the main window acts on a
// close that was asked meanwhile).
class CommandScope {
public:
    explicit CommandScope(Session& s);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

    bool started() const { return started_; }

private:
    Session& s_;
    bool started_;
};

// Runs the command unless another one is running. Returns whether it ran.
template <typename F>
bool RunCommand(Session& s, F&& command)
{
    const CommandScope scope(s);
    if (scope.started())
        std::forward<F>(command)();
    return scope.started();
}

// Connects the signal to the command, which runs as one command each time it is emitted.
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection connectCommand(Sender* sender, Signal signal, const QObject* context,
                                       Session& s, F command)
{
    return QObject::connect(sender, signal, context,
                            [&s, command = std::move(command)] { RunCommand(s, command); });
}

}  // namespace skev
