/*
 * Fills the exchange screen's drive, folder and file lists and keeps them in step with the user's
 * choices. DriveList offers the mounted volumes and reports a user's choice through driveChanged;
 * showDriveOf picks the volume holding a path without reporting it. FolderList shows one folder,
 * its parent and its subfolders, and each entry carries the absolute path it opens, so activating
 * it by click or Return rebuilds the list there and emits pathChanged when the folder differs.
 * FileList names the files that exchange::folderFiles gives for its folder and keeps the selected
 * name across a refresh.
 */
#include "ui/exchange/filelists.h"

#include "core/exchange/exchange.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

namespace {
// Item data role holding the absolute folder an entry opens; the bold current-folder entry has
// none, so activating it does nothing.
constexpr int kPathRole = Qt::UserRole;
}

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    // Sorting by root path gives the volumes the same order on every load.
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo &a, const QStorageInfo &b) { return a.rootPath() < b.rootPath(); });
    for (const QStorageInfo &v : volumes) {
        // Volumes that are invalid or not ready could not be listed, so they are left out.
        if (!v.isValid() || !v.isReady())
            continue;
        const QString name = v.name();
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon),
                name.isEmpty() ? v.rootPath() : QStringLiteral("%1  [%2]").arg(v.rootPath(), name), v.rootPath());
    }
    // Only a user's activation reaches driveChanged; showDriveOf changes the choice with signals
    // blocked.
    connect(this, &QComboBox::activated, this, [this] { emit driveChanged(drive()); });
}

QString DriveList::drive() const { return currentData().toString(); }

void DriveList::showDriveOf(const QString &path)
{
    const QString where = QFileInfo(path).absoluteFilePath();
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        // The longest root that holds the path wins: for "/home/x" with roots "/" and "/home",
        // "/home" (length 5) beats "/" (length 1). Adding the slash keeps "/home" from holding
        // "/homework".
        const bool holds = where == root || where.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    const QSignalBlocker quiet(this);
    // When no root holds the path, best stays -1 and the box shows no volume.
    setCurrentIndex(best);
}

FolderList::FolderList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QString target = item->data(kPathRole).toString();
        if (!target.isEmpty())
            setPath(target);
    });
}

void FolderList::keyPressEvent(QKeyEvent *e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(e);
        return;
    }
    if (QListWidgetItem *item = currentItem())
        emit itemActivated(item);
    // The Return is accepted here so it never reaches the dialog's default button.
    e->accept();
}

void FolderList::setPath(const QString &path)
{
    const QDir dir(path);
    // A folder that does not exist leaves the list and path_ as they were.
    if (!dir.exists())
        return;
    const QString clean = dir.absolutePath();
    clear();
    auto *current = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirOpenIcon), QDir::toNativeSeparators(clean), this);
    QFont bold = current->font();
    bold.setBold(true);
    current->setFont(bold);
    QDir up(clean);
    // cdUp fails at a volume's root, which then gets no ".." entry.
    if (up.cdUp()) {
        auto *parent = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral(".."), this);
        parent->setData(kPathRole, up.absolutePath());
    }
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *item = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon), sub, this);
        item->setData(kPathRole, dir.absoluteFilePath(sub));
    }
    setCurrentItem(current);
    // Rebuilding the same folder does not announce a change.
    const bool changed = clean != path_;
    path_ = clean;
    if (changed)
        emit pathChanged(path_);
}

FileList::FileList(QWidget *parent) : QListWidget(parent) {}

void FileList::setPath(const QString &folder)
{
    path_ = folder;
    // Clearing first empties the selection, so refresh carries no file name from the old folder
    // into the new one.
    clear();
    refresh();
}

void FileList::refresh()
{
    // The selected name is read before clear() drops it and is selected again if the folder still
    // has that file.
    const QString keep = fileName();
    clear();
    for (const QString &name : exchange::folderFiles(path_))
        new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), name, this);
    if (!keep.isEmpty())
        selectFile(keep);
}

QString FileList::fileName() const
{
    const QList<QListWidgetItem *> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

bool FileList::selectFile(const QString &name)
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text() == name) {
            setCurrentItem(item(i));
            return true;
        }
    }
    return false;
}
