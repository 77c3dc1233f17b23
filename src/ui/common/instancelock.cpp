#include "ui/common/instancelock.h"

#include "ui/common/msgbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

QString shown(const QString &path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

QString accountName(uid_t uid)
{
    if (const passwd *pw = getpwuid(uid))
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(uid);
}

// Whether the open file is the one the name leads to now.
bool stillNamed(int fd, const QByteArray &path)
{
    struct stat held {}, named {};
    return fstat(fd, &held) == 0 && stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

QString runningMessage(const QString &folder)
{
    return msgLines({QCoreApplication::translate("DataFolderLock", "Vesperine is already running with the data folder %1.").arg(shown(folder)),
                     QCoreApplication::translate("DataFolderLock", "Only one copy can use a data folder at a time: please switch to the Vesperine window that "
                        "is open.")});
}

QString unwritableMessage(const QString &folder)
{
    return msgLines({QCoreApplication::translate("DataFolderLock", "The data folder %1 cannot be written to.").arg(shown(folder)),
                     QCoreApplication::translate("DataFolderLock", "Please check that it exists and that you may change it.")});
}

// Why the lock file could be neither made nor opened, with what the user can do about it. `error` is
// the reason the system gave.
QString blockedMessage(const QString &folder, const QString &lockFile, int error)
{
    const QFileInfo dir(folder);
    const bool othersFolder = dir.isDir() && dir.ownerId() != geteuid();
    const QFileInfo file(lockFile);
    if (error != EROFS && file.exists()) {
        // Left by a copy started by another account (with sudo, say), and not readable by this one:
        // whether that copy still runs cannot be told from here.
        return msgLines({QCoreApplication::translate("DataFolderLock", "Vesperine cannot open the lock file %1 (its owner is %2), so it cannot tell whether "
                            "another copy is using the data folder %3.")
                             .arg(shown(lockFile), accountName(file.ownerId()), shown(folder)),
                         QCoreApplication::translate("DataFolderLock", "If no other Vesperine is running, remove that file, for example with this command in a "
                            "terminal:"),
                         QStringLiteral("%1rm -f \"%2\"").arg(othersFolder ? QStringLiteral("sudo ") : QString(),
                                                              shown(lockFile))});
    }
    if (error != EROFS && othersFolder) {
        return msgLines({QCoreApplication::translate("DataFolderLock", "The data folder %1 belongs to the account %2, so Vesperine cannot write to it.")
                             .arg(shown(folder), accountName(dir.ownerId())),
                         QCoreApplication::translate("DataFolderLock", "Give it back to your account, for example with this command in a terminal:"),
                         QStringLiteral("sudo chown -R %1 \"%2\"").arg(accountName(geteuid()), shown(folder))});
    }
    return unwritableMessage(folder);
}

} // namespace

DataFolderLock::DataFolderLock() = default;
DataFolderLock::~DataFolderLock() { release(); }

QString DataFolderLock::fileName() { return QStringLiteral("vesperine.lock"); }

DataFolderLock::Refusal DataFolderLock::take(const QString &folder, QString *why)
{
    release();
    const QString path = QDir(folder).filePath(fileName());
    const QByteArray native = QFile::encodeName(path);
    // A few rounds at most: each one that fails found the file removed by a copy on its way out.
    for (int round = 0; round < 10; ++round) {
        bool ours = true;
        // Close-on-exec: a browser or helper the program starts must not hold the lock after it ends.
        int fd = open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
        if (fd < 0 && (errno == EACCES || errno == EPERM)) {
            // Read-only, or another account's: reading is enough to lock it.
            ours = false;
            fd = open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        }
        if (fd < 0) {
            *why = blockedMessage(folder, path, errno);
            return Refusal::Blocked;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(fd);
            if (error == EWOULDBLOCK) {
                *why = runningMessage(folder);
                return Refusal::Running;
            }
            *why = msgLines({unwritableMessage(folder), QString::fromLocal8Bit(std::strerror(error))});
            return Refusal::Blocked;
        }
        // Another copy removes the file as it ends; one opened just before that is no lock any more.
        if (!stillNamed(fd, native)) {
            close(fd);
            continue;
        }
        if (ours) {
            // Who holds it, for a person who looks; the lock itself is the system's.
            const QByteArray holder = QByteArray::number(qint64(getpid())) + '\n'
                + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
            const bool written = ftruncate(fd, 0) == 0
                && write(fd, holder.constData(), size_t(holder.size())) == ssize_t(holder.size());
            Q_UNUSED(written)
        }
        fd_ = fd;
        path_ = path;
        return Refusal::None;
    }
    *why = runningMessage(folder);
    return Refusal::Running;
}

void DataFolderLock::release()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that no copy starting now locks a file that is about to go.
    const QByteArray native = QFile::encodeName(path_);
    if (stillNamed(fd_, native))
        unlink(native.constData());
    close(fd_);
    fd_ = -1;
}

bool DataFolderLock::claim(const QString &folder)
{
    QString why;
    const Refusal refusal = take(folder, &why);
    if (refusal == Refusal::None)
        return true;
    MsgBox(why, MsgButtons::OK, refusal == Refusal::Running ? MsgIcon::Exclamation : MsgIcon::Critical);
    return false;
}

bool DataFolderLock::tryClaim(const QString &folder, QString *why) { return take(folder, why) == Refusal::None; }

} // namespace app
