#include "core/store/filemode.h"

#include <QFile>

#include <sys/stat.h>

namespace store {

namespace {

// The process's umask can only be read by setting it; the program has one thread that makes files.
mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

bool giveUsualPermissions(const QString &path)
{
    const mode_t mode = 0666 & ~currentUmask();
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace store
