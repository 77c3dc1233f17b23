#include "ui/common/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace screenfit {

namespace {
// The window's frame around its contents, as far as the window system has said so.
QMargins frameOf(const QWidget *w)
{
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

constexpr char kPending[] = "screenfit_pending";
constexpr int kWiderStep = 40;

// A window is fitted as it is shown, before the window system has put its frame around it; it is
// fitted again once it is first active, frame and all. Popups and tool tips place themselves.
class Watcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type type = e->type();
        if ((type != QEvent::Show && type != QEvent::WindowActivate) || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (!w->isWindow() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog))
            return false;
        if (type == QEvent::Show) {
            w->setProperty(kPending, true);
            growToContent(w);
            keepOnScreen(w);
        } else if (w->property(kPending).toBool()) {
            // Later activations leave where the user put the window alone.
            w->setProperty(kPending, QVariant());
            keepOnScreen(w);
        }
        return false;
    }
};
} // namespace

QRect available(const QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen)
        screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize firstSize(const QWidget *window, QSize design, double share)
{
    const QSize area = available(window).size();
    if (area.isEmpty())
        return design;
    const QSize large(int(area.width() * share), int(area.height() * share));
    return design.expandedTo(large).boundedTo(area.shrunkBy(frameOf(window)));
}

void growToContent(QWidget *window)
{
    QWidget *content = window;
    if (auto *main = qobject_cast<QMainWindow *>(window))
        content = main->centralWidget();
    QLayout *layout = content ? content->layout() : nullptr;
    if (!layout || !layout->hasHeightForWidth())
        return;
    layout->activate();
    const QRect area = available(window).marginsRemoved(frameOf(window));
    // Menu and status bars around the content keep their size.
    const QSize around = window->size() - content->size();
    const auto needs = [&](int width) { return layout->totalHeightForWidth(width - around.width()) + around.height(); };
    QSize size = window->size();
    for (int tall = needs(size.width()); tall > size.height(); tall = needs(size.width())) {
        if (tall <= area.height()) {
            size.setHeight(tall);
            break;
        }
        // Taller than the screen takes: a wider window wraps its texts onto fewer lines.
        size.setHeight(std::max(size.height(), area.height()));
        if (size.width() >= area.width())
            break;
        size.setWidth(std::min(area.width(), size.width() + kWiderStep));
    }
    if (size != window->size())
        window->resize(size);
}

void keepOnScreen(QWidget *window)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QRect area = available(window);
    if (area.isEmpty())
        return;
    const QMargins frame = frameOf(window);
    const QSize size = window->size().boundedTo(area.size().shrunkBy(frame));
    if (size != window->size())
        window->resize(size);
    // A window larger than the area even so (its controls need the room) shows its top-left corner.
    const QSize outer = window->size().grownBy(frame);
    const QPoint at = window->frameGeometry().topLeft();
    const QPoint inside(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (inside != at)
        window->move(inside);
}

void watchWindows()
{
    static Watcher *watcher = nullptr;
    if (watcher)
        return;
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace screenfit
