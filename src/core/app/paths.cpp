#include "core/app/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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
        const QString target = QDir(to).filePath(src.relativeFilePath(fi.absoluteFilePath()));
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

FolderResult ensureDataFolder(const QString &target)
{
    if (QFileInfo::exists(target))
        return {};
    const QString pristine = pristineFolder();
    if (!QFileInfo(pristine).isDir())
        return {QStringLiteral("the installed data folder %1 is missing").arg(pristine)};
    // Copy beside the target first so an interrupted first start never leaves a half folder behind.
    const QString partial = target + QStringLiteral(".partial");
    QDir(partial).removeRecursively();
    if (!copyTree(pristine, partial) || !QDir().rename(partial, target)) {
        QDir(partial).removeRecursively();
        return {QStringLiteral("could not create the data folder %1").arg(target)};
    }
    return {};
}

} // namespace paths
