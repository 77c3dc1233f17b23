#pragma once

class QMainWindow;

// "Import Deck Folder" and "Export Deck Folder" in the deck library, and the back in the card editor.
namespace deckfolder {

// Adds the two buttons beside the library's Import button.
void addLibraryButtons(QMainWindow *library);

// What the buttons do; the library is the deck library screen.
void importFolderInto(QMainWindow *library);
void exportSelectedDeck(QMainWindow *library);

// Adds "Deck Back" below the card editor's Insert Pictures: the deck's own back, from a picture file.
void addEditorBackButton(QMainWindow *editor);

} // namespace deckfolder
