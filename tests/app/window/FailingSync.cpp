#include "FailingSync.h"

#include <atomic>
#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<int> failWith{0};

}  // namespace

TFailingSync::TFailingSync(int error) { failWith = error; }

TFailingSync::~TFailingSync() { failWith = 0; }

// Takes the place of the C library's fsync for the whole test program.
extern "C" int fsync(int descriptor)
{
    if (const int error = failWith.load(); error != 0) {
        errno = error;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}
