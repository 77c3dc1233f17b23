#include "ui/common/programkeys.h"

#include "core/links/pages.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace keys {

namespace {
// A window that holds another screen (the frame and its card window) has the key twice; Qt then
// calls it ambiguous, which here means the same thing.
void bind(QWidget *screen, const QKeySequence &key, void (*what)())
{
    auto *s = new QShortcut(key, screen);
    s->setObjectName(QStringLiteral("key") + key.toString(QKeySequence::PortableText));
    QObject::connect(s, &QShortcut::activated, screen, what);
    QObject::connect(s, &QShortcut::activatedAmbiguously, screen, what);
}

const QString kHelpKey = QStringLiteral("keyF1");

class WindowWatch : public QObject {
public:
    explicit WindowWatch(void (*endProgram)()) : QObject(qApp), endProgram_(endProgram) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        // Menus, tool tips and other popups pass with their window.
        const Qt::WindowType type = w->windowType();
        if (!w->isWindow() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
            return false;
        if (!w->findChild<QShortcut *>(kHelpKey, Qt::FindDirectChildrenOnly))
            addProgramKeys(w, endProgram_);
        return false;
    }

private:
    void (*endProgram_)();
};
} // namespace

void addProgramKeys(QWidget *screen, void (*endProgram)())
{
    bind(screen, QKeySequence(Qt::Key_F1), [] { links::OpenOnlineHelp(); });
    bind(screen, QKeySequence(Qt::CTRL | Qt::Key_Q), endProgram);
}

void coverEveryWindow(void (*endProgram)())
{
    static WindowWatch *watch = nullptr;
    if (!watch) {
        watch = new WindowWatch(endProgram);
        qApp->installEventFilter(watch);
    }
}

} // namespace keys
