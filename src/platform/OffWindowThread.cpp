#include "platform/OffWindowThread.h"

#include "platform/BusyWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace skev {

namespace {

// The wait has no end of its own: the work always ends (a drive that never answers holds the
// worker, not the windows). The time only sets how often the loop looks again.
constexpr int kLookAgainMs = 60000;

}  // namespace

void runOffWindowThread(const std::function<void()>& work)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work();
        return;
    }
    QFutureWatcher<void> watcher;
    BusyWait wait;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &wait, &BusyWait::wake);
    QFuture<void> future = QtConcurrent::run(work);
    watcher.setFuture(future);
    for (;;) {
        // The work is waited for to its end even when the window is closed meanwhile: the
        // close comes back after it.
        const WaitEnd end = wait.until([&future] { return future.isFinished(); }, kLookAgainMs,
                                       false);
        if (end == WaitEnd::Done)
            return;
        if (end == WaitEnd::WindowClosed) {
            // The program is ending, so no event loop runs again; the work still refers to the
            // caller's state, so it is waited for all the same, serving events meanwhile (the
            // watcher's end of the work is one of them) but no input.
            while (!future.isFinished())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                                | QEventLoop::WaitForMoreEvents);
            return;
        }
    }
}

}  // namespace skev
