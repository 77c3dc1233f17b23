#pragma once

#include "app/msgbox.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QTemporaryDir>
#include <QVector>

#include <deque>

// A fresh copy of the installed data folder, made the program folder for the test's life.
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

// Records every message box shown while it lives and answers them: queued answers first, then
// `fallback` (Yes to questions unless told otherwise).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    void answerNext(MsgAnswer a) { answers_.push_back(a); }
    void setFallback(MsgAnswer a) { fallback_ = a; }
    const QVector<ShownMessage> &shown() const { return shown_; }
    QStringList texts() const;
    QString last() const { return shown_.isEmpty() ? QString() : shown_.last().text; }
    void clear() { shown_.clear(); }

private:
    QVector<ShownMessage> shown_;
    std::deque<MsgAnswer> answers_;
    MsgAnswer fallback_ = MsgAnswer::Yes;
};

// Records the addresses the program would open in a browser, instead of opening them, while it lives.
class UrlRecorder {
public:
    UrlRecorder();
    ~UrlRecorder();
    QList<QUrl> opened;
};

// Catches the program's end instead of quitting the test process.
class ExitCatcher {
public:
    ExitCatcher();
    ~ExitCatcher();
    bool ended() const;
    int status() const;
};

// Runs deferred deletions so unloaded screens are really gone.
void flushDeletes();

// Where the build put the installed data.
QString pristineFolder();

// Runs statements on a database file (made when missing), as hostile or damaged files need
// statements the program itself never runs.
bool runSql(const QString &path, const QString &sql);
