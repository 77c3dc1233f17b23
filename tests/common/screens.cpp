/*
 * Stands in for the program's message boxes and exit, and checks every visible window for its
 * program keys. MessageRecorder and ExitCatcher install their hooks in the constructor and remove
 * them in the destructor, so each acts only while it lives in a test's scope.
 * windowsWithoutProgramKeys uses UrlRecorder to see what F1 opens.
 */
#include "common/screens.h"

#include "ui/common/forms.h"

#include <QApplication>
#include <QPointer>
#include <QShortcut>
#include <QTest>

MessageRecorder::MessageRecorder()
{
    // Every message is recorded. Queued answers are used first, in order. When none remain, an
    // OK-only box gets OK and any other box gets the fallback.
    setMsgResponder([this](const ShownMessage &m) {
        shown_.push_back(m);
        if (!answers_.empty()) {
            const MsgAnswer a = answers_.front();
            answers_.pop_front();
            return a;
        }
        if (m.buttons == MsgButtons::OK)
            return MsgAnswer::OK;
        return fallback_;
    });
}

// Installs an empty responder so the lambda holding this pointer does not outlive the recorder.
MessageRecorder::~MessageRecorder() { setMsgResponder({}); }

QStringList MessageRecorder::texts() const
{
    QStringList t;
    for (const ShownMessage &m : shown_)
        t << m.text;
    return t;
}

ExitCatcher::ExitCatcher()
{
    // The ended state is reset on both construction and destruction, so one test's exit never
    // shows in the next. The handler ignores the status instead of quitting.
    forms::resetEnded();
    forms::setExitHandler([](int) {});
}

ExitCatcher::~ExitCatcher()
{
    forms::setExitHandler({});
    forms::resetEnded();
}

bool ExitCatcher::ended() const { return forms::ended(); }
int ExitCatcher::status() const { return forms::exitStatus(); }

QStringList windowsWithoutProgramKeys()
{
    QStringList missing;
    // Windows are gathered first and held as QPointer, because pressing keys in one window can
    // close or delete others during the walk.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            windows << w;
    for (const QPointer<QWidget> &w : windows) {
        if (!w || !w->isVisible())
            continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        UrlRecorder urls;
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) {
            missing << name + QStringLiteral(" (never active)");
            continue;
        }
        // F1 goes to the focused widget when there is one, as a real key press would. It passes
        // only if exactly one address ending in help/index.html was opened.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), Qt::Key_F1);
        if (urls.opened.size() != 1 || !urls.opened.first().toString().endsWith(QLatin1String("help/index.html")))
            missing << name + QStringLiteral(": F1");
        bool quits = false;
        // Ctrl+Q counts only when the shortcut is enabled and its parent widget belongs to this
        // very window.
        for (QShortcut *s : w->findChildren<QShortcut *>())
            quits = quits || (s->key() == QKeySequence(Qt::CTRL | Qt::Key_Q) && s->isEnabled() && qobject_cast<QWidget *>(s->parent())->window() == w);
        if (!quits)
            missing << name + QStringLiteral(": Ctrl+Q");
    }
    return missing;
}
