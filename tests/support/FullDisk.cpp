/*
 * Swaps this process's file size limit and SIGXFSZ handling, and puts both back on destruction.
 */
#include "support/FullDisk.h"

#include <csignal>

namespace skev::test {

FullDisk::FullDisk(qint64 bytes)
{
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // The hard limit stays, so the old soft limit can be restored without root.
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

}  // namespace skev::test
