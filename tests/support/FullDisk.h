#pragma once
#include <QtGlobal>

#include <sys/resource.h>

namespace skev::test {

// A disk that fills up, for this process's writers: while the object lives, no file can grow
// beyond `bytes` (the kernel's file size limit). A write past it is cut short and the next one
// fails, as on a full disk, on any file system and without root; the signal that would end
// the program instead is ignored. Test output written to a file is cut at that size as well,
// so keep the object around the writes under test and compare afterwards.
class FullDisk {
public:
    explicit FullDisk(qint64 bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace skev::test
