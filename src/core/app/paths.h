#pragma once

#include <QString>

// The data folder plays the role of the program folder: every installed and user file lives under it.
namespace paths {

void setProgramFolder(const QString &folder);
QString programFolder();

// programPath("decks", "Deck1.vsq") -> <data folder>/decks/Deck1.vsq
QString programPath(const QString &a, const QString &b = QString(), const QString &c = QString());

QString decksFolder();
QString spreadsFolder();
QString picsFolder();
QString tempFolder();
QString catalogueFile();      // update.vsq
QString deckTemplate();       // deck.vsq
QString spreadTemplate();     // spread.vsq
QString builtinSpreadsFile(); // spreads/oldspreads.vsq
QString deckFile(const QString &dbName);
QString spreadFile(const QString &dbName);

// The folder the build (pristine/ beside the program) or the installation (share/vesperine/) ships
// the untouched data in.
QString pristineFolder();
// The same data in a language (its cards, spreads and help pages in l10n/<lang>/ of the installed
// data); the English data when that language has none.
QString pristineFolder(const QString &language);
// The per-user data folder used when no --data-dir is given.
QString defaultDataFolder();
// Whether the data folder is there, or why not.
struct FolderResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};
// Creates `target` as a copy of the pristine folder in `language` (English when empty) when it does not
// exist yet. A folder that exists keeps its decks and spreads in whatever language they are.
FolderResult ensureDataFolder(const QString &target, const QString &language = QString());
// Copies a folder tree (but for the installed data's other languages); used for first start and by tests.
bool copyTree(const QString &from, const QString &to);

} // namespace paths
