/*
 * Catches fdatasync and fsync for the whole process and slows them while a SlowDisk lives. Both
 * functions find the live object through active, let its syncing() count, report and wait, and
 * then call the C library's function. With no live object they go straight to that call.
 */
#include "support/SlowDisk.h"

#include <QCoreApplication>
#include <QFile>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

#include <dlfcn.h>

namespace skev::test {

namespace {

std::atomic<SlowDisk*> active{nullptr};

template <typename Sync>
Sync realOne(const char* name)
{
    // RTLD_NEXT searches past this program's own definition; finding that one again would recurse
    // without end.
    return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
}

QString fileOf(int fd)
{
    // Linux keeps a link for each open descriptor here, and its target is the path of the open
    // file.
    return QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
}

}  // namespace

struct SlowDisk::State {
    int delayMs;
    std::function<void(const QString&)> whileSyncing;
    std::atomic<int> syncs{0}, onWindowThread{0};
};

SlowDisk::SlowDisk(int delayMs, std::function<void(const QString& file)> whileSyncing)
    : state_(new State{delayMs, std::move(whileSyncing)})
{
    active.store(this);
}

SlowDisk::~SlowDisk()
{
    active.store(nullptr);
    delete state_;
}

int SlowDisk::syncs() const
{
    return state_->syncs.load();
}

int SlowDisk::syncsOnWindowThread() const
{
    return state_->onWindowThread.load();
}

void SlowDisk::syncing(int fd)
{
    ++state_->syncs;
    QCoreApplication* app = QCoreApplication::instance();
    // The window's thread cannot wait for its own event loop without deadlock, so it skips the
    // callback; without an application there is no loop to run it.
    if (!app || QThread::currentThread() == app->thread()) {
        ++state_->onWindowThread;
    } else if (state_->whileSyncing) {
        QSemaphore seen;
        const QString file = fileOf(fd);
        QMetaObject::invokeMethod(
            app,
            [this, &seen, &file] {
                state_->whileSyncing(file);
                seen.release();
            },
            Qt::QueuedConnection);
        // The queued lambda refers to seen and file on this stack, so the function must not go on
        // before it has run.
        seen.acquire();
    }
    if (state_->delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(state_->delayMs));
}

}  // namespace skev::test

// The program's syncs, and Qt's, come here first.
extern "C" int fdatasync(int fd)
{
    static const auto real = skev::test::realOne<int (*)(int)>("fdatasync");
    if (skev::test::SlowDisk* disk = skev::test::active.load())
        disk->syncing(fd);
    return real(fd);
}

extern "C" int fsync(int fd)
{
    static const auto real = skev::test::realOne<int (*)(int)>("fsync");
    if (skev::test::SlowDisk* disk = skev::test::active.load())
        disk->syncing(fd);
    return real(fd);
}
