#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QTemporaryDir>
#include <QVector>

// A fresh copy of the installed data folder with its work folder, as the program's start leaves it, made
// the program folder for the test's life.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString &relative) const;
    bool isValid() const { return valid_; }

private:
    QTemporaryDir dir_;
    QString previous_;
    bool valid_ = false;
};

// Records the addresses the program would open in a browser, instead of opening them, while it lives.
class UrlRecorder {
public:
    UrlRecorder();
    ~UrlRecorder();
    QList<QUrl> opened;
};

// Runs deferred deletions so unloaded screens are really gone.
void flushDeletes();

// Where the build put the installed data.
QString pristineFolder();

// Runs statements on a database file (made when missing), as hostile or damaged files need
// statements the program itself never runs.
bool runSql(const QString &path, const QString &sql);
