#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace app {

// One program per data folder: two copies writing the same catalogue and deck files would undo each
// other's changes. The lock is a file in the data folder; a lock left by a program that no longer
// runs is taken over.
class DataFolderLock {
public:
    DataFolderLock();
    ~DataFolderLock();
    // Takes the lock of `folder`, or tells the user why not and returns false.
    bool claim(const QString &folder);
    // The same without a window: false with the reason in `why`, as the user is told it.
    bool tryClaim(const QString &folder, QString *why);
    bool held() const;

    static QString fileName(); // the lock's name inside the data folder

private:
    bool take(const QString &folder, QString *why, bool *running);

    std::unique_ptr<QLockFile> lock_;
};

} // namespace app
