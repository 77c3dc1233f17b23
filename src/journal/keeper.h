#pragma once

#include "journal/journal.h"
#include "reading/casting.h"
#include "reading/report.h"

#include <QImage>

class QWidget;

namespace store {
class Recordset;
}

// Gathers a reading while it is laid out and keeps it in the journal once it shows.
namespace journal {

class Keeper {
public:
    Keeper(const QString &spread, bool builtinSpread, const QString &description, const QString &deck,
           const QString &question, const QString &cast, casting::Arcana arcana, bool reverseAllowed);

    const Entry &entry() const { return entry_; }

    // One position as it lies: `positionRow` and `cardRow` are the rows it was laid from, or nullptr
    // when there was none.
    void position(int number, const store::Recordset *positionRow, const store::Recordset *cardRow, bool reversed);
    // The card of position `index` as shown, turned and reversed.
    void setPicture(int index, const QImage &shown);
    // Where the card of position `index` lies at full size, known once the display has laid the cards
    // out (the box's own geometry follows the zoom).
    void setPlace(int index, const QRectF &place);

    // Writes the entry to the journal of the data folder, in the background so the reading shows at
    // once, and only once `shownIn` has painted, so that the write does not compete with showing it.
    // A journal that had to be set aside or cannot be written is said in a message; the reading
    // itself is never held up.
    void keep(QWidget *shownIn = nullptr);

private:
    Entry entry_;
    QList<QImage> shown_; // the cards as they lay, made small and stored in the background
};

// Waits until every reading handed to the background has been written (before reading the journal).
void waitForKeeping();

// The report of a kept reading, written by the same blocks as when it was cast.
QVector<report::Run> reportOf(const Entry &entry, const QString &forumAddress);

} // namespace journal
