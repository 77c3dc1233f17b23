#pragma once

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace listkeys {

// Lets the keyboard pick entries of a list as a click does: `pick` runs on the entry the user moves to
// with the keys, and on the current entry at Space or Return. The list also moves its current entry
// on its own (filling, taking the focus), and that picks nothing. The pick runs once the key has been
// handled (when it is released, or when the program is next idle), so it may remove the entry.
void pickWithKeys(QTreeWidget *list, std::function<void(QTreeWidgetItem *)> pick);

} // namespace listkeys
