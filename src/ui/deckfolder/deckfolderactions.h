#pragma once

#include "core/deckfolder/deckimport.h"

class QWidget;

// "Import Deck Folder" and "Export Deck Folder" of the deck library.
namespace deckfolder {

// Asks for a folder, shows what was recognised in it and imports it when the user agrees. A deck
// made is in the result; when none was (the user stopped, or the folder could not be read, which is
// said), its dbName is empty. A folder that takes more than a moment to read shows its progress.
ImportResult importFolder(QWidget *parent);
// How long a reading goes before its progress shows (tests shorten it).
void setReadingPatience(int ms);

// Asks for the folder to write the deck `dbName` into, as a folder named after the deck, and says
// how that went.
void exportFolder(QWidget *parent, const QString &dbName);

} // namespace deckfolder
