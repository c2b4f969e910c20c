#pragma once
#include <QString>

#include <functional>

namespace skev::test {

// A disk whose syncs are slow, for this process: while the object lives, every fdatasync and
// fsync first waits `delayMs` on the thread that asked for it, and, asked on another thread
// than the windows', also until the windows' thread has run whileSyncing (with the native
// path of the file being synced) in its event loop: a test sees there what the window shows
// while the disk is busy. The calls are caught by defining the two functions in the program
// that links this fixture; the C library's then do the syncing.
class SlowDisk {
public:
    explicit SlowDisk(int delayMs, std::function<void(const QString& file)> whileSyncing = {});
    ~SlowDisk();
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;

    int syncs() const;                // asked for while the object lived
    int syncsOnWindowThread() const;  // of them, those the windows' thread waited for itself

    // Called by the caught functions.
    void syncing(int fd);

private:
    struct State;
    State* state_;
};

}  // namespace skev::test
