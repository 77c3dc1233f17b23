#include "core/store/filemode.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

// The process's umask can only be read by setting it; the program has one thread that makes files.
mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

OpenedFile notRegular()
{
    OpenedFile r;
    r.special = true;
    r.error = QCoreApplication::translate("Files", "is not an ordinary file (a pipe, socket, device or folder)");
    return r;
}

OpenedFile failed(int code)
{
    OpenedFile r;
    r.error = QString::fromLocal8Bit(std::strerror(code));
    return r;
}

} // namespace

bool giveUsualPermissions(const QString &path)
{
    const mode_t mode = 0666 & ~currentUmask();
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QString notWritten(const QString &file, const QString &why)
{
    return QCoreApplication::translate("Files", "%1 could not be written: %2").arg(file, why);
}

OpenedFile openRegularFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // Looked at before opening, since opening some devices acts on them; and once more on what was
    // opened, in case the name was given to something else in between. O_NONBLOCK keeps the open of a
    // fifo from waiting for a writer.
    if (::stat(native.constData(), &st) != 0)
        return failed(errno);
    if (!S_ISREG(st.st_mode))
        return notRegular();
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular();
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    OpenedFile r;
    r.file = std::make_unique<QFile>(path);
    if (!r.file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        r.error = r.file->errorString();
        r.file.reset();
    }
    return r;
}

} // namespace store
