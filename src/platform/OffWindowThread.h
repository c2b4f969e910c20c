#pragma once
#include <functional>

namespace skev {

// Runs work that may keep the disk busy for long (a sync to a slow drive or a network share, a
// rename there) on a worker thread, and returns once it has ended. Meanwhile the windows'
// thread waits in a busy wait: the windows repaint and show the busy cursor, input is dropped,
// and a close of the main window is handed back once the work is over, so the work is never
// left half-done. Called without an application, or from another thread, the work runs in the
// caller's thread.
void runOffWindowThread(const std::function<void()>& work);

}  // namespace skev
