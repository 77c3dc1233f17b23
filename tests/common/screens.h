#pragma once

#include "common/support.h"
#include "ui/common/forms.h"
#include "ui/common/msgbox.h"

#include <QStringList>
#include <QTest>
#include <QVector>

#include <deque>
#include <functional>
#include <type_traits>

// A row of a sweep over every screen (the generated list in allscreens.h): how to open that screen.
using ScreenOpener = std::function<QWidget *()>;
Q_DECLARE_METATYPE(ScreenOpener)

// A screen made only with arguments is opened by another screen for one job, and is swept where that
// job is tested.
template<class T> ScreenOpener screenOpener()
{
    if constexpr (std::is_default_constructible_v<T>)
        return [] { return static_cast<QWidget *>(forms::get<T>()); };
    else
        return {};
}
template<class T> void addScreenRow(const char *name)
{
    if (ScreenOpener open = screenOpener<T>())
        QTest::newRow(name) << open;
}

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

// Catches the program's end instead of quitting the test process.
class ExitCatcher {
public:
    ExitCatcher();
    ~ExitCatcher();
    bool ended() const;
    int status() const;
};

// Every shown top-level window, whatever made it, that lacks a program key: F1 is pressed in each and
// must open the help pages; Ctrl+Q, which would end everything, must be a key of the window that
// ends the program (press it in one window to see it do so). Names the windows that fail.
QStringList windowsWithoutProgramKeys();
