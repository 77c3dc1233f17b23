/*
 * Lets the keyboard pick entries in a list. A filter on the list tracks whether a key is down, so
 * a change of current entry counts as a pick only while a key is pressed. Each pick is queued by
 * its row and runs either on the key's release or at the next idle turn, whichever comes first.
 */
#include "ui/common/keyboardpick.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>

namespace listkeys {

namespace {
class KeyPick : public QObject {
public:
    KeyPick(QTreeWidget *list, std::function<void(QTreeWidgetItem *)> pick)
        : QObject(list), list_(list), pick_(std::move(pick))
    {
        list->installEventFilter(this);
        connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
            if (current && down_)
                later(current);
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: {
            down_ = true;
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (QTreeWidgetItem *current = list_->currentItem())
                    later(current);
                // Swallowed so the list does not also act on Space or Return itself.
                return true;
            }
            break;
        }
        case QEvent::KeyRelease:
            down_ = false;
            run();
            break;
        case QEvent::FocusOut:
            // Cleared on focus loss because the key's release may go to another widget and never
            // reach this filter.
            down_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Remembered by its place: the entry itself may go before the pick runs.
    void later(QTreeWidgetItem *item)
    {
        // Only the latest row is kept, so several moves before the pick runs pick only the last
        // entry.
        pending_ = list_->indexOfTopLevelItem(item);
        QTimer::singleShot(0, this, &KeyPick::run);
    }

    void run()
    {
        // Exchange empties the slot first, so whichever of release and timer comes second finds -1
        // and does nothing.
        const int index = std::exchange(pending_, -1);
        if (index < 0)
            return;
        if (QTreeWidgetItem *item = list_->topLevelItem(index))
            pick_(item);
    }

    QTreeWidget *list_;
    std::function<void(QTreeWidgetItem *)> pick_;
    bool down_ = false;
    int pending_ = -1;
};
} // namespace

void pickWithKeys(QTreeWidget *list, std::function<void(QTreeWidgetItem *)> pick) { new KeyPick(list, std::move(pick)); }

} // namespace listkeys
