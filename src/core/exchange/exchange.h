#pragma once

#include "core/app/notice.h"
#include "core/store/safecopy.h"

#include <QString>
#include <QStringList>

// Export of a deck or spread file into a folder of the user's choice, and import of such a file into
// the program's own folders and catalogue. The exchange screen only collects the choices and shows
// the outcome.
namespace exchange {

enum class Kind { Deck, Spread };

// "Deck" or "Spread": the tblType value, the file name prefix and the word in messages.
QString kindWord(Kind kind);
// The program's own folder of that kind of file.
QString libraryFolder(Kind kind);

// The file names of a folder as the file lists show them: every file, hidden ones too, no pattern, by name.
QStringList folderFiles(const QString &folder);
// Whether `name` is among the destination's files, compared exactly, letter case included.
bool isDuplicate(const QString &destinationFolder, const QString &name);

enum class ExportStatus { Exported, Duplicate, DefaultDeck, Failed };
struct ExportResult {
    ExportStatus status = ExportStatus::Failed;
    QString destination; // full path of the copy
};

// Copies the library file `sourceName` into `destinationFolder` under its own name. A default deck
// is refused; a default spread goes out with its default flag cleared, while the library's own file
// keeps it.
ExportResult exportFile(Kind kind, const QString &sourceName, const QString &destinationFolder);
// The message box for a refused or failed export.
Notice exportMessage(Kind kind, ExportStatus status);
// The five lines telling where the exported file went.
QString exportConfirmation(Kind kind, const QString &name, const QString &destination);

// A file from elsewhere holds no more than the program itself could make: the card and position
// limits of creation, and texts and pictures of a generous size, so every screen stays responsive.
constexpr int kMaxImportedText = store::kMaxForeignText; // characters in one text
constexpr qint64 kMaxImportedPicture = 16 << 20;  // bytes of one stored picture
constexpr int kMaxImportedHeaderRows = 100;        // rows of a header or type table

enum class ImportStatus { Imported, DefaultFile, Unsupported, OverLimit, Failed };
struct ImportResult {
    ImportStatus status = ImportStatus::Unsupported;
    Kind kind = Kind::Deck;
    QString itemName;
    QString fileName; // the new file in the library folder
    QString limit;    // OverLimit: the limit the file goes beyond, as the user reads it
    QString error;    // Failed: which file of the data folder could not be written, and why
};

// Examines a deck or spread file from elsewhere (its kind is read from the file itself) and adds it
// to the library under the next numbered file name with a catalogue row. What is examined is a
// private copy of the file as it stands (with any write-ahead log lying beside it), and what is
// placed is a file of the program's own layout holding only the values of the known fields, checked
// for kind, range and size. The user's folder is only read. When the data folder cannot be written
// (a full disk, say) the import fails saying which file and why; the file is not blamed for it.
ImportResult importFile(const QString &sourcePath);
Notice importMessage(const ImportResult &result);

} // namespace exchange
