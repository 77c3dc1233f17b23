#include "core/exchange/workfiles.h"

#include "core/app/paths.h"
#include "core/store/filemode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace exchange {

namespace {

bool copyBytes(const QString &from, QFile &to)
{
    QFile in(from);
    if (!QFileInfo(from).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (to.write(chunk) != chunk.size())
            return false;
    return in.error() == QFileDevice::NoError && to.flush();
}

void removeWithSidecars(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

WorkCopy::WorkCopy(const QString &source, Log log)
{
    QTemporaryFile tmp(QDir(paths::tempFolder()).filePath(QFileInfo(source).fileName() + QStringLiteral(".XXXXXX")));
    tmp.setAutoRemove(false);
    if (!tmp.open())
        return;
    bool ok = copyBytes(source, tmp);
    tmp.close();
    const QString wal = source + QStringLiteral("-wal");
    if (ok && log == WithLog && QFileInfo(wal).isFile()) {
        QFile walCopy(tmp.fileName() + QStringLiteral("-wal"));
        ok = walCopy.open(QIODevice::WriteOnly | QIODevice::NewOnly) && copyBytes(wal, walCopy);
    }
    if (ok)
        path_ = tmp.fileName();
    else
        removeWithSidecars(tmp.fileName());
}

WorkCopy::~WorkCopy()
{
    if (!path_.isEmpty())
        removeWithSidecars(path_);
}

bool placeFile(const QString &from, const QString &to, bool replace)
{
    const QFileInfo target(to);
    if (!replace && target.exists())
        return false;
    QTemporaryFile tmp(target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".XXXXXX")));
    if (!tmp.open() || !copyBytes(from, tmp))
        return false;
    store::giveUsualPermissions(tmp.fileName());
    tmp.close();
    bool placed;
    if (replace) {
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(tmp.fileName()).toStdString(), QFile::encodeName(to).toStdString(), ec);
        placed = !ec;
    } else {
        // QFile::rename refuses an existing target, even one that appeared meanwhile.
        placed = QFile::rename(tmp.fileName(), to);
    }
    if (placed)
        tmp.setAutoRemove(false);
    return placed;
}

} // namespace exchange
