#pragma once

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace decks {

// Runs `pick` on the entry the user moves to with the keys, as a click on it would. The list also
// moves its current entry on its own (filling, taking the focus), and that picks nothing. The pick
// runs once the key has been handled, so it may remove the entry.
void pickWithKeys(QTreeWidget *list, std::function<void(QTreeWidgetItem *)> pick);

} // namespace decks
