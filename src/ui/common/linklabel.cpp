/*
 * Turns a QLabel that holds one link into a link usable from the keyboard and by screen readers.
 * make installs a LinkOpener child as the label's event filter; it opens the link on Return, Enter
 * or Space and draws a box while the label has focus, and mouse activation goes through the same
 * opener. An accessibility factory, installed during static initialisation, gives each LinkLabel a
 * Link interface whose press action finds that opener by its object name.
 */
#include "ui/common/linklabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocumentFragment>

namespace linklabel {

namespace {
constexpr int kMark = 2; // the width of the focus mark, kept as a margin while it does not show

// Opens the link on the keys and draws the focus mark; a child of its label.
class LinkOpener : public QObject {
public:
    LinkOpener(QLabel *label, std::function<void()> open) : QObject(label), open_(std::move(open))
    {
        setObjectName(QStringLiteral("linkOpener"));
    }
    void open() const { open_(); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        auto *label = static_cast<QLabel *>(watched);
        switch (e->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                open_();
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            const bool focused = e->type() == QEvent::FocusIn;
            label->setFrameStyle(focused ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
            label->setLineWidth(kMark);
            // The margin swaps with the frame width, so the text keeps its place whether the box
            // shows or not.
            label->setMargin(focused ? 0 : kMark);
            break;
        }
        default: break;
        }
        return false;
    }

private:
    std::function<void()> open_;
};

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<QLabel *>(widget());
        // Without an accessible name, the name is the label's text with its markup stripped, so a
        // reader hears the link's words rather than HTML.
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // The opener is found by the object name set in its constructor; a label never passed to
        // make has none, and pressing it does nothing.
        if (action == pressAction())
            if (auto *opener = widget()->findChild<LinkOpener *>(QStringLiteral("linkOpener")))
                opener->open();
    }
};

QAccessibleInterface *linkFactory(const QString &className, QObject *object)
{
    // Returning null leaves every other class to other factories and to Qt's own interfaces.
    if (className != QLatin1String("LinkLabel"))
        return nullptr;
    return new LinkAccessible(static_cast<QLabel *>(object));
}

// Before any form is made: an interface, once made, stays with its widget.
const bool factoryInstalled = (QAccessible::installFactory(linkFactory), true);
} // namespace

void make(QLabel *label, std::function<void()> open)
{
    auto *opener = new LinkOpener(label, open);
    label->installEventFilter(opener);
    QObject::connect(label, &QLabel::linkActivated, opener, [opener] { opener->open(); });
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setMargin(kMark);
}

} // namespace linklabel
