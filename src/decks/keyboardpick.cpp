/*
 * Watches a tree list for key presses and passes its current-entry changes to the pick callback
 * only while a key is down. The callback is deferred to the event loop.
 */
#include "decks/keyboardpick.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

namespace decks {

namespace {
class KeyWatch : public QObject {
public:
    using QObject::QObject;
    bool down = false;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            down = true;
        else if (e->type() == QEvent::KeyRelease || e->type() == QEvent::FocusOut)
            down = false;
        // Events pass on unchanged; the watcher only observes them.
        return QObject::eventFilter(watched, e);
    }
};
} // namespace

void pickWithKeys(QTreeWidget *list, std::function<void(QTreeWidgetItem *)> pick)
{
    auto *watch = new KeyWatch(list);
    list->installEventFilter(watch);
    QObject::connect(list, &QTreeWidget::currentItemChanged, watch, [list, watch, pick](QTreeWidgetItem *current) {
        if (!current || !watch->down)
            return;
        const int index = list->indexOfTopLevelItem(current);
        // Only the row index crosses the delay, so an emptied row picks nothing. With the watcher
        // as context, the delayed call is dropped if the list and its watcher are destroyed first.
        QTimer::singleShot(0, watch, [list, index, pick] {
            if (QTreeWidgetItem *item = list->topLevelItem(index))
                pick(item);
        });
    });
}

} // namespace decks
