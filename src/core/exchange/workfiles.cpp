/*
 * Copies files in 1 MiB chunks, either into a private temp copy (WorkCopy) or into place through a
 * temporary file that is then renamed (placeFile). copyBytes tells which side failed, so a copy
 * can blame the disk it writes to rather than the source. removeWithSidecars deletes a copy
 * together with any journal or log files beside it.
 */
#include "core/exchange/workfiles.h"

#include "core/app/paths.h"
#include "core/store/filemode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace exchange {

namespace {

// What a copy of bytes came to: done, or which side failed and why.
struct ByteCopy {
    // Only a Writing failure becomes WorkCopy's writeError; a Reading failure leaves it empty.
    enum Failed { Nothing, Reading, Writing } failed = Nothing;
    QString error;
};

// Writes all of `bytes`. A disk that fills up first takes part of a write without a word; only the
// write after that fails with the system's reason, which is what the user is told.
bool writeAll(QFile &to, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = to.write(bytes.constData() + done, bytes.size() - done);
        // A write that takes nothing counts as failed, so the loop cannot spin forever.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

ByteCopy copyBytes(const QString &from, QFile &to)
{
    const store::OpenedFile in = store::openRegularFile(from);
    if (!in.ok())
        return {ByteCopy::Reading, in.error};
    QByteArray chunk;
    // An empty chunk means either the end or a read error; the check after the loop tells them
    // apart.
    while (!(chunk = in.file->read(1 << 20)).isEmpty())
        if (!writeAll(to, chunk))
            return {ByteCopy::Writing, to.errorString()};
    if (in.file->error() != QFileDevice::NoError)
        return {ByteCopy::Reading, in.file->errorString()};
    // A buffered write that fails on a full disk shows up here rather than being lost at close.
    if (!to.flush())
        return {ByteCopy::Writing, to.errorString()};
    return {};
}

void removeWithSidecars(const QString &path)
{
    // The empty suffix removes the file itself.
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

WorkCopy::WorkCopy(const QString &source, Log log)
{
    QTemporaryFile tmp(QDir(paths::tempFolder()).filePath(QFileInfo(source).fileName() + QStringLiteral(".XXXXXX")));
    // The file outlives tmp; path_ then owns it, and the destructor or the failure branch removes
    // it.
    tmp.setAutoRemove(false);
    if (!tmp.open()) {
        writeError_ = tmp.errorString();
        return;
    }
    ByteCopy copied = copyBytes(source, tmp);
    tmp.close();
    const QString wal = source + QStringLiteral("-wal");
    if (copied.failed == ByteCopy::Nothing && log == WithLog && QFileInfo(wal).isFile()) {
        QFile walCopy(tmp.fileName() + QStringLiteral("-wal"));
        // NewOnly refuses a log file already lying beside the fresh name rather than overwriting
        // it.
        copied = walCopy.open(QIODevice::WriteOnly | QIODevice::NewOnly) ? copyBytes(wal, walCopy)
                                                                         : ByteCopy{ByteCopy::Writing, walCopy.errorString()};
    }
    if (copied.failed == ByteCopy::Nothing)
        path_ = tmp.fileName();
    else
        removeWithSidecars(tmp.fileName());
    if (copied.failed == ByteCopy::Writing)
        writeError_ = copied.error;
}

WorkCopy::~WorkCopy()
{
    if (!path_.isEmpty())
        removeWithSidecars(path_);
}

store::Result placeFile(const QString &from, const QString &to, bool replace)
{
    const QFileInfo target(to);
    const QString exists = QCoreApplication::translate("Exchange", "a file of that name exists already");
    if (!replace && target.exists())
        return store::Result::failed(exists);
    // Staying in the target's folder keeps the final rename on one filesystem.
    QTemporaryFile tmp(target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".XXXXXX")));
    if (!tmp.open())
        return store::Result::failed(tmp.errorString());
    if (const ByteCopy copied = copyBytes(from, tmp); copied.failed != ByteCopy::Nothing)
        return store::Result::failed(copied.error);
    store::giveUsualPermissions(tmp.fileName());
    tmp.close();
    store::Result placed;
    if (replace) {
        std::error_code ec;
        // Unlike QFile::rename, this replaces an existing target in one step.
        std::filesystem::rename(QFile::encodeName(tmp.fileName()).toStdString(), QFile::encodeName(to).toStdString(), ec);
        if (ec)
            placed = store::Result::failed(QString::fromLocal8Bit(ec.message()));
    } else if (!tmp.rename(to)) {
        // A rename refuses an existing target, even one that appeared meanwhile.
        placed = store::Result::failed(QFileInfo::exists(to) ? exists : tmp.errorString());
    }
    // After QFile::rename the object names `to`, so auto-removal would delete the placed file; on
    // failure it removes the leftover temporary.
    if (placed)
        tmp.setAutoRemove(false);
    return placed;
}

} // namespace exchange
