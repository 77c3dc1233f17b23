#include "core/app/paths.h"

#include "core/app/startupcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace paths {

namespace {
QString &folderRef()
{
    static QString f;
    return f;
}
} // namespace

void setProgramFolder(const QString &folder) { folderRef() = QDir(folder).absolutePath(); }
QString programFolder() { return folderRef(); }

QString programPath(const QString &a, const QString &b, const QString &c)
{
    QString p = QDir(programFolder()).filePath(a);
    if (!b.isEmpty())
        p = QDir(p).filePath(b);
    if (!c.isEmpty())
        p = QDir(p).filePath(c);
    return p;
}

QString decksFolder() { return programPath(QStringLiteral("decks")); }
QString spreadsFolder() { return programPath(QStringLiteral("spreads")); }
QString picsFolder() { return programPath(QStringLiteral("pics")); }
QString tempFolder() { return programPath(QStringLiteral("temp")); }
QString catalogueFile() { return programPath(QStringLiteral("update.vsq")); }
QString deckTemplate() { return programPath(QStringLiteral("deck.vsq")); }
QString spreadTemplate() { return programPath(QStringLiteral("spread.vsq")); }
QString builtinSpreadsFile() { return programPath(QStringLiteral("spreads"), QStringLiteral("oldspreads.vsq")); }

// File names come from the catalogue, which imported files can fill: keep them inside their folder.
static QString inside(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..")
        || name == QLatin1String("."))
        return QDir(folder).filePath(QStringLiteral(".invalid-name"));
    return QDir(folder).filePath(name);
}

QString deckFile(const QString &dbName) { return inside(decksFolder(), dbName); }
QString spreadFile(const QString &dbName) { return inside(spreadsFolder(), dbName); }

#ifndef VESPERINE_DATA_FROM_BIN
#define VESPERINE_DATA_FROM_BIN "../share/vesperine"
#endif

QString pristineFolder()
{
    // A build keeps the data beside the program; an installation keeps it under share/.
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString built = bin.filePath(QStringLiteral("pristine"));
    if (QFileInfo(built).isDir())
        return built;
    return QDir::cleanPath(bin.filePath(QStringLiteral(VESPERINE_DATA_FROM_BIN)));
}

QString pristineFolder(const QString &language)
{
    const QString base = pristineFolder();
    const QString own = QDir(base).filePath(QStringLiteral("l10n/") + language);
    return !language.isEmpty() && QFileInfo(own).isDir() ? own : base;
}

namespace {
// The installed data's other languages, which no data folder holds.
bool otherLanguages(const QString &relative)
{
    return relative == QLatin1String("l10n") || relative.startsWith(QLatin1String("l10n/"));
}
} // namespace

QString defaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool copyTree(const QString &from, const QString &to)
{
    const QDir src(from);
    if (!src.exists() || !QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString relative = src.relativeFilePath(fi.absoluteFilePath());
        if (otherLanguages(relative))
            continue;
        const QString target = QDir(to).filePath(relative);
        if (fi.isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else {
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!QFile::copy(fi.absoluteFilePath(), target))
                return false;
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        }
    }
    return true;
}

namespace {

// Held while a data folder is made, on a file beside it (the folder cannot hold its own lock before it
// exists). A second first start waits here and then finds the folder whole. The system lets the lock go
// when its program ends, however it ends.
class MakingLock {
public:
    explicit MakingLock(const QString &path) : path_(path)
    {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd_ < 0)
            return;
        int r;
        do
            r = ::flock(fd_, LOCK_EX);
        while (r != 0 && errno == EINTR);
        if (r != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~MakingLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    MakingLock(const MakingLock &) = delete;
    MakingLock &operator=(const MakingLock &) = delete;
    bool held() const { return fd_ >= 0; }
    // Only once the folder is in place: whoever takes the lock after that finds the folder and stops.
    void removeFile() const { QFile::remove(path_); }

private:
    QString path_;
    int fd_ = -1;
};

// What the folder misses that the program needs and the installation ships (the work folder is made
// at each start).
QStringList missingShipped(const QString &target)
{
    QStringList missing = startup::missingEntries(target);
    missing.removeAll(QStringLiteral("temp/"));
    return missing;
}

// A folder that holds nothing but files named as the installed ones was left by a first start cut short
// (or by two first starts that raced before they waited for each other): finishing it from the
// installed data loses nothing of the reader's. Anything else is the reader's, and stays as it is.
bool onlyInstalledFiles(const QString &target, const QString &pristine)
{
    const QDir root(target), shipped(pristine);
    QDirIterator it(target, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        if (relative == QLatin1String("vesperine.lock") || relative.startsWith(QLatin1String("temp/")))
            continue;
        if (!QFileInfo(shipped.filePath(relative)).isFile())
            return false;
    }
    return true;
}

// Puts back every installed file that is missing or cut short, each one whole or not at all.
bool finishFolder(const QString &target, const QString &pristine)
{
    const QDir root(target), shipped(pristine);
    QDirIterator it(pristine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo from(it.next());
        const QString relative = shipped.relativeFilePath(from.absoluteFilePath());
        if (otherLanguages(relative))
            continue;
        const QFileInfo to(root.filePath(relative));
        if (from.isDir()) {
            if (!QDir().mkpath(to.absoluteFilePath()))
                return false;
            continue;
        }
        if (to.isFile() && to.size() == from.size())
            continue;
        QFile in(from.absoluteFilePath());
        QSaveFile out(to.absoluteFilePath());
        if (!QDir().mkpath(to.absolutePath()) || !in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return false;
        while (!in.atEnd()) {
            const QByteArray block = in.read(1 << 20);
            if (block.isEmpty() || out.write(block) != block.size())
                return false;
        }
        if (!out.commit())
            return false;
        QFile::setPermissions(to.absoluteFilePath(), QFile::permissions(to.absoluteFilePath()) | QFileDevice::WriteOwner);
    }
    return true;
}

} // namespace

FolderResult ensureDataFolder(const QString &target, const QString &language)
{
    const bool there = QFileInfo::exists(target);
    if (there && missingShipped(target).isEmpty())
        return {};
    const QString pristine = pristineFolder(language);
    if (!QFileInfo(pristine).isDir())
        return there ? FolderResult{} : FolderResult{QCoreApplication::translate("Paths", "the installed data folder %1 is missing").arg(pristine)};
    const QString failed = QCoreApplication::translate("Paths", "could not create the data folder %1").arg(target);
    const QFileInfo where(target);
    if (!QDir().mkpath(where.absolutePath()))
        return {failed};
    const MakingLock making(where.absoluteFilePath() + QStringLiteral(".lock"));
    if (!making.held())
        return {failed};
    if (QFileInfo::exists(target)) {
        // Another start made it while this one waited, or an earlier start was cut short.
        const bool finished = missingShipped(target).isEmpty() || !onlyInstalledFiles(target, pristine)
                              || finishFolder(target, pristine);
        making.removeFile();
        return finished ? FolderResult{} : FolderResult{failed};
    }
    // Built beside the target and renamed into place, so the folder is whole or not there at all.
    const QString partial = target + QStringLiteral(".partial");
    QDir(partial).removeRecursively();
    if (!copyTree(pristine, partial) || !QDir().rename(partial, target)) {
        QDir(partial).removeRecursively();
        return {failed};
    }
    making.removeFile();
    return {};
}

} // namespace paths
