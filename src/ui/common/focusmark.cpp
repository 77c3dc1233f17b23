/*
 * Installs, once, a proxy style over the current style that draws a ring around a keyboard-focused
 * push button. It also installs an application-wide filter that flags each shown window, so Qt
 * treats focus as keyboard-driven from the start. The filter never consumes an event.
 */
#include "ui/common/focusmark.h"

#include "core/app/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace focusmark {

namespace {
class FocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Both flags are needed; WindowWatch makes the second one true for every window that has
        // been shown.
        const State shown = State_HasFocus | State_KeyboardFocusChange;
        if (element != CE_PushButton || (option->state & shown) != shown)
            return;
        const QColor button = option->palette.color(QPalette::Button);
        // The ring colour comes from readability::readableOn applied to the highlight against the
        // button colour, so it follows the palette.
        const QColor ring = readability::readableOn(option->palette.color(QPalette::Highlight), button);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ring, 2));
        painter->setBrush(Qt::NoBrush);
        // Inset by two pixels so the two-pixel pen stays inside the button.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(2, 2, -2, -2), 2, 2);
        painter->restore();
    }
};

// Qt shows the focus only once a key has moved it; a window shows it from the start.
class WindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow())
                w->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }
};
} // namespace

void install()
{
    // Later calls return here, so no second style or filter is added.
    static WindowWatch *watch = nullptr;
    if (watch)
        return;
    // QApplication takes ownership of the new style.
    QApplication::setStyle(new FocusStyle(QApplication::style()->name()));
    watch = new WindowWatch(qApp);
    qApp->installEventFilter(watch);
}

} // namespace focusmark
