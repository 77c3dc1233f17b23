/*
 * Presents card widgets to screen readers as a list with items. A widget tagged as holding cards
 * or backs, through a dynamic property, is reported as a list. Its direct PictureBox children that
 * carry an "index" property are reported as its items. The items are worked out again on every
 * query, ordered by index: visible cards, or backs that are still enabled. A factory, installed by
 * the first call to mark, creates these interfaces. For backs, the index that backMarked stores as
 * another property decides which item is reported as selected and focused, and a Focus event is
 * sent when it moves while the area has the focus.
 */
#include "ui/reading/cardaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

#include <algorithm>

namespace cardaccess {

namespace {
// Name of the dynamic property that tags a list widget with its kind; its value is compared as a
// byte array.
const char *const kKind = "vesperineAccess";
const char *const kCards = "cards";
const char *const kBacks = "backs";
// Property on the backs area that holds the index of the marked back; backMarked writes it and the
// focus and state queries read it.
const char *const kMarked = "markedBack";

// A null object has no kind, so a widget without a parent widget never counts as an item.
bool isKind(const QObject *o, const char *kind) { return o && o->property(kKind).toByteArray() == kind; }

// The items of a list in the order of their "index": the visible cards, or the backs not yet taken.
QList<QWidget *> itemsOf(const QWidget *list)
{
    const bool cards = isKind(list, kCards);
    QList<QWidget *> items;
    // Only direct children are scanned, so widgets nested inside a card are never items.
    for (QWidget *w : list->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->inherits("PictureBox") || !w->property("index").isValid())
            continue;
        // A card hidden on the cloth drops out. A taken back is disabled rather than hidden, so
        // for backs being enabled is the test.
        if (cards ? w->isVisibleTo(list) : w->isEnabled())
            items << w;
    }
    // Example: enabled backs with indexes 5, 2 and 9 come out as 2, 5, 9, so child 1 is the back
    // with index 5. Position in this list, not the index value, is what accessibility sees.
    std::sort(items.begin(), items.end(),
              [](QWidget *a, QWidget *b) { return a->property("index").toInt() < b->property("index").toInt(); });
    return items;
}

class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::List) {}

    // Recounted on every call, so the count follows cards being shown or hidden and backs being
    // taken, with no extra events.
    int childCount() const override { return int(itemsOf(widget()).size()); }
    QAccessibleInterface *child(int i) const override
    {
        // value(i) yields a null pointer for an i outside the current items.
        return QAccessible::queryAccessibleInterface(itemsOf(widget()).value(i));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Gives -1 for a null child, or for one that is no longer among the items, because indexOf
        // gives -1.
        return child ? int(itemsOf(widget()).indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        // The backs area keeps the focus itself, so its focused child comes from the stored mark
        // and not from Qt's focus. An unset mark reads as 0, and a mark that matches no enabled
        // back gives no focused child.
        if (isKind(widget(), kBacks)) {
            const int marked = widget()->property(kMarked).toInt();
            for (QWidget *w : itemsOf(widget()))
                if (w->property("index").toInt() == marked)
                    return QAccessible::queryAccessibleInterface(w);
            return nullptr;
        }
        return QAccessibleWidget::focusChild();
    }
};

class ItemAccessible : public QAccessibleWidget {
public:
    explicit ItemAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::ListItem) {}

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // The kind of the parent decides how the item is named; cards keep their own accessible
        // name.
        const QWidget *list = widget()->parentWidget();
        if (t != QAccessible::Name || !isKind(list, kBacks))
            return QAccessibleWidget::text(t);
        const QList<QWidget *> backs = itemsOf(list);
        // Example: enabled backs with indexes 3, 7 and 8, and this widget has index 7, so the name
        // is "back 2 of 3". The number is the back's place among the backs left, not its index.
        return QCoreApplication::translate("ManualCast", "back %1 of %2")
            .arg(backs.indexOf(widget()) + 1)
            .arg(backs.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Every item can be selected, whichever list it is in.
        s.selectable = true;
        const QWidget *list = widget()->parentWidget();
        if (isKind(list, kBacks)) {
            // The backs area holds the keyboard's focus; the marked back is where it is.
            const bool marked = list->property(kMarked).toInt() == widget()->property("index").toInt();
            s.focusable = true;
            s.selected = marked;
            // The marked back counts as focused only while the area itself has the focus, so it
            // does not claim the focus while the user is somewhere else.
            s.focused = marked && list->hasFocus();
        } else {
            // Cards take the focus themselves, so a card is selected while it has the focus.
            s.selected = widget()->hasFocus();
        }
        return s;
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    // Returning null leaves objects that are not widgets to the other factories.
    if (!object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (isKind(w, kCards) || isKind(w, kBacks))
        return new ListAccessible(w);
    const QWidget *parent = w->parentWidget();
    // Same test as itemsOf, without the visibility or enabled check, so a hidden card or a taken
    // back still gets an item interface when asked for.
    if ((isKind(parent, kCards) || isKind(parent, kBacks)) && w->inherits("PictureBox") && w->property("index").isValid())
        return new ItemAccessible(w);
    return nullptr;
}

void mark(QWidget *list, const char *kind)
{
    // Installed once the application runs, so that it is asked before Qt's own (the lists are plain
    // QWidgets), and before the list is first asked for.
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
    // Stored as a QByteArray so that isKind's byte-array comparison matches.
    list->setProperty(kKind, QByteArray(kind));
}
} // namespace

void markCards(QWidget *cloth) { mark(cloth, kCards); }
void markBacks(QWidget *area) { mark(area, kBacks); }

void backMarked(QWidget *area, int index)
{
    // The mark is stored even when nothing is announced, so later queries of focus and state see
    // it.
    area->setProperty(kMarked, index);
    // Nothing is sent while no assistive technology is active or the area does not have the focus.
    if (!QAccessible::isActive() || !area->hasFocus())
        return;
    QWidget *back = nullptr;
    // Searches only the enabled backs; if no enabled back has this index, back stays null and no
    // event is sent.
    for (QWidget *w : itemsOf(area))
        if (w->property("index").toInt() == index)
            back = w;
    if (QAccessibleInterface *item = QAccessible::queryAccessibleInterface(back)) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace cardaccess
