#include "core/store/threads.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cerrno>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace app {

void giveWayToInterface(int steps)
{
    thread_local bool lowered = false;
    // A job can run on the interface thread itself: one waited for before any worker took it.
    const QCoreApplication *app = QCoreApplication::instance();
    if (lowered || !app || QThread::currentThread() == app->thread())
        return;
    lowered = true;
    // Linux keeps a nice value per thread; the process's other threads keep theirs.
    const auto tid = id_t(syscall(SYS_gettid));
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, tid);
    if (errno == 0)
        setpriority(PRIO_PROCESS, tid, std::min(19, now + steps));
}

} // namespace app
