#pragma once

#include "core/journal/journal.h"
#include "core/reading/reading.h"

#include <QImage>

#include <functional>

class QObject;

namespace reading {

// Gathers a reading while it is shown and keeps it in the journal once it has painted.
class Keeper {
public:
    explicit Keeper(const Reading &reading);

    const journal::Entry &entry() const { return entry_; }

    // The card of position `index` as shown, turned and reversed.
    void setPicture(int index, const QImage &shown);
    // Where the card of position `index` lies at full size, known once the display has laid the cards
    // out (the box's own geometry follows the zoom).
    void setPlace(int index, const QRectF &place);

    // What keeping has to tell the user (a journal set aside, one that cannot be written, or one that
    // cannot take the reading yet); it is called on the interface thread, once the write is over.
    using Trouble = std::function<void(const QString &message)>;

    // Writes the entry to the journal of the data folder, in the background so the reading shows at
    // once, and only once `shownIn` (a window, or a widget in one) has painted, so that the write does
    // not compete with showing it. The reading itself is never held up. When the journal is busy or
    // the disk full, the user hears that the reading is not kept yet; it is held and tried again every
    // few seconds while the program runs, and kept once the journal takes it.
    // Once kept, `recurring` is told (on the interface thread) which of its cards keep coming up.
    using Recurring = std::function<void(const QList<journal::Recurrence> &cards)>;
    void keep(QObject *shownIn = nullptr, Trouble trouble = {}, Recurring recurring = {});

private:
    journal::Entry entry_;
    QList<QImage> shown_; // the cards as they lay, made small and stored in the background
};

// Waits until every reading handed to the background has been written (before reading the journal);
// readings held for a busy journal or a full disk are tried once more at once.
void waitForKeeping();

// Calls `then` on the interface thread, while `context` lives, whenever readings have been kept, at
// once or after being held (so that a list of them can show them).
void whenKept(QObject *context, std::function<void()> then);

// How long held readings wait before they are tried again; tests make it short.
void setRetryMs(int ms);

} // namespace reading
