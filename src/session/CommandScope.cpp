/*
 * Holds the session's CommandRunning flag for a command's lifetime; a scope that finds it already
 * set leaves it alone.
 */
#include "session/CommandScope.h"

#include "session/Session.h"

namespace skev {

CommandScope::CommandScope(Session& s) : s_(s), started_(!s.CommandRunning)
{
    s_.CommandRunning = true;
}

CommandScope::~CommandScope()
{
    if (!started_)
        return;
    // The flag drops first, so afterCommand can start a command of its own.
    s_.CommandRunning = false;
    if (s_.afterCommand)
        s_.afterCommand();
}

}  // namespace skev
