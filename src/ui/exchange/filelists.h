#pragma once

#include <QComboBox>
#include <QListWidget>

// The drive, folder and file lists of the exchange screen. A drive is a mounted volume.

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);
    // Root path of the chosen volume.
    QString drive() const;
    // Chooses the volume that holds `path`, without announcing a change.
    void showDriveOf(const QString &path);

signals:
    void driveChanged(const QString &root);
};

// The current folder, its parent entry and its subfolders; activating an entry opens that folder.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);
    QString path() const { return path_; }
    void setPath(const QString &path);

signals:
    void pathChanged(const QString &path);

protected:
    // Return opens the folder and goes no further: the screen's default button is not pressed.
    void keyPressEvent(QKeyEvent *e) override;

private:
    QString path_;
};

// Every file of one folder, by name.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);
    QString path() const { return path_; }
    void setPath(const QString &folder);
    void refresh();
    // The selected file's name; empty when none is selected.
    QString fileName() const;
    // Selects the file of that name; false when the list has none.
    bool selectFile(const QString &name);

private:
    QString path_;
};
