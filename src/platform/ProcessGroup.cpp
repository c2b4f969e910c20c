#include "platform/ProcessGroup.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace skev {

ProcessGroup::ProcessGroup()
{
#ifdef Q_OS_UNIX
    // Runs in the child before the program: the child leads a new session and process group,
    // which everything it starts joins.
    process_.setChildProcessModifier([] { ::setsid(); });
#endif
}

ProcessGroup::~ProcessGroup()
{
    killAll();
}

void ProcessGroup::start(const QString& program, const QStringList& arguments)
{
    process_.start(program, arguments);
    group_ = process_.processId();
}

void ProcessGroup::killAll()
{
#ifdef Q_OS_UNIX
    // One sweep ends every member; the id is then dropped, as the system may give it again.
    if (group_ > 0)
        ::kill(pid_t(-group_), SIGKILL);
#endif
    group_ = 0;
    if (process_.state() != QProcess::NotRunning)
        process_.kill();
}

}  // namespace skev
