#pragma once

#include "core/store/connection.h"

#include <QString>

namespace exchange {

// A private copy of a file in the program's temp folder, taken under a fresh name so it never
// clobbers another file there. The copy, and any journal the database engine left beside it, goes
// away with this object, so no handler can leave one behind.
class WorkCopy {
public:
    // WithLog also takes the write-ahead log lying beside a database file, so that the copy holds the
    // database as its owner last saw it; the source's folder is only read either way.
    enum Log { WithoutLog, WithLog };
    explicit WorkCopy(const QString &source, Log log = WithoutLog);
    ~WorkCopy();
    WorkCopy(const WorkCopy &) = delete;
    WorkCopy &operator=(const WorkCopy &) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    QString path() const { return path_; }
    // Why no copy was made when the temp folder could not take it (a full disk, say), as the system
    // says it; empty when the copy was made, or when the source could not be read.
    QString writeError() const { return writeError_; }

private:
    QString path_;
    QString writeError_;
};

// Copies `from` to `to` through a temporary file in `to`'s folder that is then renamed into place,
// so `to` is either the whole copy or as it was. With `replace` false an existing `to` is never
// overwritten. The copy gets the permissions of a file the user makes. A failure says why.
store::Result placeFile(const QString &from, const QString &to, bool replace);

} // namespace exchange
