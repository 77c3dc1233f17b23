#pragma once

#include <QString>

namespace app {

// One program per data folder: two copies writing the same catalogue and deck files would undo each
// other's changes. The lock is an advisory lock on a file in the data folder, which the system lets go
// the moment its program ends, however it ends: a lock file that no running copy holds is simply
// taken, whatever it holds and whoever made it, as long as it can be opened.
class DataFolderLock {
public:
    DataFolderLock();
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    // Takes the lock of `folder`, or tells the user why not and returns false.
    bool claim(const QString &folder);
    // The same without a window: false with the reason in `why`, as the user is told it.
    bool tryClaim(const QString &folder, QString *why);
    bool held() const { return fd_ >= 0; }

    static QString fileName(); // the lock's name inside the data folder

private:
    // Why a lock was not taken: another copy holds it, or the folder or file is in the way.
    enum class Refusal { None, Running, Blocked };
    Refusal take(const QString &folder, QString *why);
    void release();

    int fd_ = -1;
    QString path_;
};

} // namespace app
