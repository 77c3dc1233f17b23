#include "ui/common/instancelock.h"

#include "ui/common/msgbox.h"

#include <QDir>
#include <QLockFile>

namespace app {

DataFolderLock::DataFolderLock() = default;
DataFolderLock::~DataFolderLock() = default;

QString DataFolderLock::fileName() { return QStringLiteral("vesperine.lock"); }

bool DataFolderLock::held() const { return lock_ && lock_->isLocked(); }

bool DataFolderLock::take(const QString &folder, QString *why, bool *running)
{
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(fileName()));
    // No age makes a lock stale: a long session is still a session. A lock whose program has ended
    // is recognised by its process and removed by tryLock.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    const QString shown = QDir::toNativeSeparators(QDir(folder).absolutePath());
    *running = lock_->error() == QLockFile::LockFailedError;
    *why = *running ? msgLines({QStringLiteral("Vesperine is already running with the data folder %1.").arg(shown),
                                QStringLiteral("Only one copy can use a data folder at a time: please switch to the "
                                               "Vesperine window that is open.")})
                    : msgLines({QStringLiteral("The data folder %1 cannot be written to.").arg(shown),
                                QStringLiteral("Please check that it exists and that you may change it.")});
    lock_.reset();
    return false;
}

bool DataFolderLock::claim(const QString &folder)
{
    QString why;
    bool running = false;
    if (take(folder, &why, &running))
        return true;
    MsgBox(why, MsgButtons::OK, running ? MsgIcon::Exclamation : MsgIcon::Critical);
    return false;
}

bool DataFolderLock::tryClaim(const QString &folder, QString *why)
{
    bool running = false;
    return take(folder, why, &running);
}

} // namespace app
