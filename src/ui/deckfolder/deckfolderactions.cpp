#include "ui/deckfolder/deckfolderactions.h"

#include "core/decks/deckfiles.h"
#include "ui/common/modal.h"
#include "ui/common/msgbox.h"
#include "ui/deckfolder/deckfolderpreview.h"

#include <QDir>
#include <QRegularExpression>

namespace deckfolder {

namespace {
// A folder name made from a deck name: characters no file system takes become "_".
QString folderName(const QString &deckName)
{
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString s = deckName.trimmed().replace(unsafe, QStringLiteral("_"));
    while (s.startsWith(QLatin1Char('.')))
        s.remove(0, 1);
    return s.isEmpty() ? QStringLiteral("Deck") : s;
}
} // namespace

ImportResult importFolder(QWidget *parent)
{
    const QString folder = modal::chooseFolder(parent, QStringLiteral("Import Deck Folder"), QDir::homePath());
    if (folder.isEmpty())
        return {};
    const FolderMatch match = recognise(folder);
    if (!match.error.isEmpty()) {
        MsgBox(match.error, MsgButtons::OK, MsgIcon::Exclamation);
        return {};
    }
    DeckFolderPreview preview(match, parent);
    if (modal::exec(&preview) != QDialog::Accepted)
        return {};
    return preview.importResult();
}

void exportFolder(QWidget *parent, const QString &dbName)
{
    const QString target = modal::chooseFolder(parent, QStringLiteral("Export Deck Folder"), QDir::homePath());
    if (target.isEmpty())
        return;
    const QString folder = QDir(target).filePath(folderName(decks::readHeader(dbName).name));
    const ExportResult r = exportDeck(dbName, folder);
    if (!r.ok) {
        MsgBox(r.error, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    MsgBox(msgLines({QStringLiteral("The deck has been exported as a folder."),
                     QStringLiteral("It is located at ") + QDir::toNativeSeparators(folder)}));
}

} // namespace deckfolder
