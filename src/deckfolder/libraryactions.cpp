/*
 * Adds deck-folder import and export to the deck library window, and a deck-back picture button to
 * the card editor window. Each add function finds its layout and neighbour button by object name,
 * does nothing if either is missing, and connects a new button to the functions here. Import asks
 * for a folder, lets recognise() judge it and shows a preview dialog that does the import. Export
 * turns the selected deck's header name into a folder name under a chosen parent and hands it to
 * exportDeck().
 */
#include "deckfolder/libraryactions.h"

#include "app/modal.h"
#include "app/msgbox.h"
#include "decks/deckback.h"
#include "decks/deckfiles.h"
#include "decks/frmDeckDesign.h"
#include "decks/frmMain.h"
#include "deckfolder/frmImportDeckFolder.h"
#include "store/picturestore.h"

#include <QBoxLayout>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

namespace deckfolder {

namespace {

QPushButton *addButton(QBoxLayout *layout, int at, const QString &name, const QString &text, const QString &accessible)
{
    // The button gets the layout's widget as its parent, so that window owns and deletes it.
    auto *b = new QPushButton(text, layout->parentWidget());
    b->setObjectName(name);
    b->setAccessibleName(accessible);
    layout->insertWidget(at, b);
    return b;
}

// A folder name made from a deck name: characters no file system takes become "_".
QString folderName(const QString &deckName)
{
    // Matches backslash, slash, colon, *, ?, ", <, >, | and every control character from 0x00 to
    // 0x1f.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString s = deckName.trimmed().replace(unsafe, QStringLiteral("_"));
    // Leading dots are removed so the result is never "." or ".." and never a hidden name on
    // Unix-like systems. For example, " ../My:Deck " is trimmed to "../My:Deck", becomes
    // ".._My_Deck" and then "_My_Deck". A name left empty becomes "Deck".
    while (s.startsWith(QLatin1Char('.')))
        s.remove(0, 1);
    return s.isEmpty() ? QStringLiteral("Deck") : s;
}

} // namespace

void addLibraryButtons(QMainWindow *library)
{
    auto *buttons = library->findChild<QBoxLayout *>(QStringLiteral("layoutButtons"));
    auto *import = library->findChild<QPushButton *>(QStringLiteral("cmdImport"));
    if (!buttons || !import)
        return;
    // Both buttons are inserted at the same index. Import goes in last and pushes Export one place
    // to the right, giving the order Import, Import Deck Folder, Export Deck Folder.
    const int at = buttons->indexOf(import) + 1;
    QPushButton *exportButton = addButton(buttons, at, QStringLiteral("cmdExportDeckFolder"),
                                          QStringLiteral("Export Deck F&older"), QStringLiteral("Export Deck Folder"));
    QPushButton *importButton = addButton(buttons, at, QStringLiteral("cmdImportDeckFolder"),
                                          QStringLiteral("Import Deck &Folder"), QStringLiteral("Import Deck Folder"));
    // The library is the connection's context, so the lambdas are dropped when that window is
    // destroyed.
    QObject::connect(importButton, &QPushButton::clicked, library, [library] { importFolderInto(library); });
    QObject::connect(exportButton, &QPushButton::clicked, library, [library] { exportSelectedDeck(library); });
}

void importFolderInto(QMainWindow *library)
{
    const QString folder = modal::chooseFolder(library, QStringLiteral("Import Deck Folder"), QDir::homePath());
    // An empty path means the folder dialog was cancelled.
    if (folder.isEmpty())
        return;
    const FolderMatch match = recognise(folder);
    if (!match.error.isEmpty()) {
        MsgBox(match.error, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    frmImportDeckFolder preview(match, library);
    // The dialog can be accepted with nothing created. In that case the empty dbName ends the flow
    // without a success message.
    if (modal::exec(&preview) != QDialog::Accepted || preview.importResult().deck.dbName.isEmpty())
        return;
    const ImportResult &r = preview.importResult();
    // The new deck is remembered as the selection before the library reloads. The reload only
    // happens when the window really is the deck library.
    decks::rememberSelection(r.deck.name, r.deck.dbName);
    if (auto *deckLibrary = qobject_cast<frmMain *>(library))
        deckLibrary->formLoad();
    MsgBox(msgLines({QStringLiteral("Deck Created Successfully"),
                     QStringLiteral("%1: %2 of %3 cards have a picture.").arg(r.deck.name).arg(r.pictures).arg(kStandardCards)}));
}

void exportSelectedDeck(QMainWindow *library)
{
    auto *list = library->findChild<QTreeWidget *>(QStringLiteral("lstDeckNames"));
    auto *deckLibrary = qobject_cast<frmMain *>(library);
    const QString dbName = deckLibrary ? deckLibrary->dbName() : QString();
    // The deck to export is read from the library's dbName(), not from the list item. The item
    // only has to exist, and the file must be there too.
    if (!list || !list->currentItem() || !decks::deckFileExists(dbName)) {
        MsgBox(QStringLiteral("Please select the deck to export."));
        return;
    }
    const QString parent = modal::chooseFolder(library, QStringLiteral("Export Deck Folder"), QDir::homePath());
    if (parent.isEmpty())
        return;
    const decks::Header header = decks::readHeader(dbName);
    // The folder is named from the name stored in the deck file's header, made fit for a file
    // system. An empty header name gives "Deck".
    const QString target = QDir(parent).filePath(folderName(header.name));
    const ExportResult r = exportDeck(dbName, target);
    if (!r.ok) {
        MsgBox(r.error, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    MsgBox(msgLines({QStringLiteral("The deck has been exported as a folder."),
                     QStringLiteral("It is located at ") + QDir::toNativeSeparators(target)}));
}

void addEditorBackButton(QMainWindow *editor)
{
    auto *column = editor->findChild<QBoxLayout *>(QStringLiteral("layoutPicture"));
    auto *insert = editor->findChild<QPushButton *>(QStringLiteral("cmdBrowsePictures"));
    if (!column || !insert)
        return;
    QPushButton *button = addButton(column, column->indexOf(insert) + 1, QStringLiteral("cmdDeckBack"),
                                    QStringLiteral("Deck B&ack..."), QStringLiteral("Deck Back"));
    button->setToolTip(QStringLiteral("Choose the picture on the back of every card of this deck"));
    // The deck file is looked up at each click, so a deck loaded after the button was added is the
    // one that gets the back.
    QObject::connect(button, &QPushButton::clicked, editor, [editor] {
        auto *design = qobject_cast<frmDeckDesign *>(editor);
        const QString dbName = design ? design->dbName() : QString();
        if (!decks::deckFileExists(dbName))
            return;
        const QStringList files =
            modal::chooseFiles(editor, QStringLiteral("Deck Back"), QDir::homePath(), pictures::fileFilter(), false);
        if (files.isEmpty())
            return;
        QString error;
        // Only the first chosen file is used. A null image means it could not be read, and the
        // reader's reason is shown under the message.
        const QImage picture = pictures::readFile(files.first(), &error);
        if (picture.isNull()) {
            MsgBox(msgLines({QStringLiteral("The picture could not be read."), error}), MsgButtons::OK, MsgIcon::Exclamation);
            return;
        }
        if (decks::setDeckBack(dbName, picture))
            MsgBox(QStringLiteral("The deck's back has been set."));
        else
            MsgBox(QStringLiteral("The deck's back could not be stored."), MsgButtons::OK, MsgIcon::Exclamation);
    });
}

} // namespace deckfolder
