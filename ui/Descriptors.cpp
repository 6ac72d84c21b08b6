/*
 * Keeps descriptors available for the moments when the program would otherwise run out. The soft
 * limit is raised, spares wait in reserve until the error display needs them, and the painting
 * threads are started once and kept. Before a dialog opens, a probe takes the wanted number of
 * descriptors and gives them straight back.
 */
#include "Descriptors.h"

#include "errors.h"

#include <QSemaphore>
#include <QThreadPool>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace omq {

namespace {
// Enough for the error display's window, its icon and its text.
constexpr int kReserved = 8;
std::vector<int> reserve;

int openSpare()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}
} // namespace

void raiseOpenFileLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void reserveDescriptors()
{
    if (!reserve.empty())
        return;
    // Opens up to 16 and keeps the first 8, as open hands out the lowest free number. With only 15
    // to be had, all are closed and reserve stays empty, so a later call tries again.
    std::vector<int> taken;
    while (taken.size() < std::size_t(2 * kReserved)) {
        const int fd = openSpare();
        if (fd < 0)
            break;
        taken.push_back(fd);
    }
    const bool room = taken.size() == std::size_t(2 * kReserved);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (room && i < std::size_t(kReserved))
            reserve.push_back(taken[i]);
        else
            ::close(taken[i]);
    }
}

void releaseReservedDescriptors()
{
    for (int fd : reserve)
        ::close(fd);
    reserve.clear();
}

void keepPaintingThreads()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    // Each task waits until all have started, so that each has a thread.
    const int count = pool->maxThreadCount();
    // Shared ownership, because the wait below may give up after five seconds and return while
    // tasks still use the semaphores.
    const auto started = std::make_shared<QSemaphore>(), go = std::make_shared<QSemaphore>();
    for (int i = 0; i < count; ++i)
        pool->start([started, go] {
            started->release();
            go->acquire();
        });
    started->tryAcquire(count, 5000);
    go->release(count);
}

void requireFreeDescriptors(int count)
{
    std::vector<int> taken;
    int err = 0;
    while (int(taken.size()) < count) {
        const int fd = openSpare();
        if (fd < 0) {
            // Saved at once, since the close calls below may change errno.
            err = errno;
            break;
        }
        taken.push_back(fd);
    }
    for (int fd : taken)
        ::close(fd);
    if (err == EMFILE || err == ENFILE)
        throw IoError(io::TooManyOpenFiles);
}

} // namespace omq
