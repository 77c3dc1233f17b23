/*
 * Moves decks and spreads between the library folders and folders the user chooses, and turns each
 * outcome into the message box the user sees. Export takes a working copy of the library file,
 * clears or refuses its default flags, and places it in the destination under its library file
 * name. Import opens the chosen file read-only where it lies, checks it and reads its kind from
 * tblType and its name from its header table. It then places the file under the next numbered file
 * name in the library and adds its catalogue row. Each operation returns a status, and the message
 * functions map each status to a text and an icon.
 */
#include "exchange/exchange.h"

#include "app/paths.h"
#include "help/modHelp.h"
#include "exchange/workfiles.h"
#include "store/catalogue.h"
#include "store/integrity.h"
#include "store/recordset.h"
#include "store/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace exchange {

namespace {

// Every box built here carries the program title as its caption.
ShownMessage message(const QString &text, MsgIcon icon)
{
    ShownMessage m;
    m.text = text;
    m.title = app::title();
    m.icon = icon;
    return m;
}

QString libraryFile(Kind kind, const QString &name)
{
    return kind == Kind::Deck ? paths::deckFile(name) : paths::spreadFile(name);
}

// Clears the default flags of a spread's copy; refuses a default deck. False also when the file
// has no readable tblType, which no deck or spread file lacks.
ExportStatus prepareExportCopy(Kind kind, const QString &copy)
{
    // Works on the path it is given, which exportFile passes as the working copy's path, not the
    // library file.
    store::Connection cn;
    store::OpenConnection(cn, copy);
    store::Recordset rs;
    if (!store::OpenRecordset(rs, cn, QStringLiteral("Select * from tblType")))
        return ExportStatus::Failed;
    // Every row is visited: for a spread each default row is cleared, while a deck stops at its
    // first default row.
    for (int i = 0; i < rs.RecordCount(); ++i) {
        rs.Move(i);
        if (!rs.yes(QStringLiteral("isdefault")))
            continue;
        if (kind == Kind::Deck)
            return ExportStatus::DefaultDeck;
        // A failed write ends with Failed, so a copy still marked default is never placed.
        if (!rs.setField(QStringLiteral("isdefault"), false) || !rs.Update())
            return ExportStatus::Failed;
    }
    return ExportStatus::Exported;
}

// The kind a file from elsewhere claims in its tblType, after the checks that make it safe to read
// and to keep; the last row counts, and any default row refuses the whole file.
ImportStatus recognise(const store::Connection &cn, Kind &kind)
{
    // The integrity and table checks come first, so tblType is only read from a file that passed
    // them.
    if (!cn.isOpen() || !store::quickCheck(cn) || !store::hasOnlyPlainTables(cn))
        return ImportStatus::Unsupported;
    store::Connection c = cn;
    store::Recordset rs;
    if (!store::OpenRecordset(rs, c, QStringLiteral("Select * from tblType")) || rs.RecordCount() == 0)
        return ImportStatus::Unsupported;
    QString type, software;
    // Type and software are overwritten row by row. With two non-default rows, a deck then a
    // spread, the file counts as a spread.
    for (int i = 0; i < rs.RecordCount(); ++i) {
        rs.Move(i);
        if (rs.yes(QStringLiteral("isdefault")))
            return ImportStatus::DefaultFile;
        type = rs.text(QStringLiteral("Type"));
        software = rs.text(QStringLiteral("software"));
    }
    // The software mark must match exactly, case included.
    if (software != QLatin1String(store::kSoftware))
        return ImportStatus::Unsupported;
    if (type == QLatin1String(store::kTypeDeck))
        kind = Kind::Deck;
    else if (type == QLatin1String(store::kTypeSpread))
        kind = Kind::Spread;
    else
        return ImportStatus::Unsupported;
    // The layout checked is chosen by the claimed kind, so a file naming itself a deck must also
    // pass the deck layout check.
    const bool complete = store::hasLayout(cn, kind == Kind::Deck ? store::deckLayout() : store::spreadLayout());
    return complete ? ImportStatus::Imported : ImportStatus::Unsupported;
}

// The item's name from the header table, last row first; rows without a name leave it as it was.
QString itemName(const store::Connection &cn, Kind kind, const QString &fallback)
{
    store::Connection c = cn;
    store::Recordset rs;
    const QString field = kind == Kind::Deck ? QStringLiteral("deckname") : QStringLiteral("Name");
    store::OpenRecordset(rs, c, kind == Kind::Deck ? QStringLiteral("Select * from tblDeckNames")
                                                   : QStringLiteral("Select * from tblSpreadMaster"));
    // Rows are read last to first and the first valid value wins, so the newest named row gives
    // the name.
    for (int i = rs.RecordCount() - 1; i >= 0; --i) {
        rs.Move(i);
        const QVariant v = rs.field(field);
        if (v.isValid())
            return v.toString();
    }
    return fallback;
}

} // namespace

QString kindWord(Kind kind)
{
    // These are the same words stored in tblType's Type column. They appear in messages and seed
    // the numbered file names on import.
    return QLatin1String(kind == Kind::Deck ? store::kTypeDeck : store::kTypeSpread);
}

QString libraryFolder(Kind kind) { return kind == Kind::Deck ? paths::decksFolder() : paths::spreadsFolder(); }

// An empty folder gives no names rather than listing the current directory. Only files are listed,
// sorted by name without regard to case.
QStringList folderFiles(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool isDuplicate(const QString &destinationFolder, const QString &name)
{
    // The name test is case-sensitive even though the listing is not sorted by case, so Deck1 and
    // deck1 do not count as the same file.
    return !name.isEmpty() && folderFiles(destinationFolder).contains(name, Qt::CaseSensitive);
}

ExportResult exportFile(Kind kind, const QString &sourceName, const QString &destinationFolder)
{
    ExportResult r;
    // The destination is built before any check, so every result names where the file would go.
    r.destination = QDir(destinationFolder.trimmed()).filePath(sourceName.trimmed());
    // Duplicate is tested before the empty checks; isDuplicate itself answers false for an empty
    // name.
    if (isDuplicate(destinationFolder.trimmed(), sourceName)) {
        r.status = ExportStatus::Duplicate;
        return r;
    }
    // An empty name or folder returns r with its status as ExportResult starts it.
    if (sourceName.isEmpty() || destinationFolder.trimmed().isEmpty())
        return r;
    // The working copy stays in scope until the return, after placeFile has read its path.
    const WorkCopy work(libraryFile(kind, sourceName));
    if (!work.isValid())
        return r;
    r.status = prepareExportCopy(kind, work.path());
    // Only an Exported preparation reaches placeFile; a failed placement turns the result into
    // Failed.
    if (r.status == ExportStatus::Exported && !placeFile(work.path(), r.destination, true))
        r.status = ExportStatus::Failed;
    return r;
}

ShownMessage exportMessage(Kind kind, ExportStatus status)
{
    // Exported gives a default ShownMessage; the screen only asks for a message when the export
    // did not succeed.
    switch (status) {
    case ExportStatus::Duplicate:
        return message(kind == Kind::Deck ? QStringLiteral("You cannot export 1 deck in the same location twice.")
                                          : QStringLiteral("You cannot export 1 spread in the same location twice."),
                       MsgIcon::Critical);
    case ExportStatus::DefaultDeck:
        return message(QStringLiteral("Default Deck Cannot Be Exported"), MsgIcon::Exclamation);
    case ExportStatus::Failed:
        return message(QStringLiteral("File is not selected properly. Please select the right file."),
                       MsgIcon::Information);
    case ExportStatus::Exported:
        break;
    }
    return {};
}

QString exportConfirmation(Kind kind, const QString &name, const QString &destination)
{
    const QString word = kindWord(kind);
    // The kind word keeps its stored case in the first two lines and is lowercased in the fourth.
    // The last line ends with the help address, which the confirmation box shows as a link.
    return msgLines({QStringLiteral("Your %1 has been exported.").arg(word),
                     QStringLiteral("The name of the %1 is ").arg(word) + name,
                     QStringLiteral("It is located at ") + destination,
                     QStringLiteral("You can go to ") + destination + QStringLiteral(" and start ")
                         + QStringLiteral("sending your %1 to your friends, ").arg(word.toLower())
                         + QStringLiteral("family or others."),
                     QStringLiteral("Click here for more help. ") + modHelp::address(modHelp::Page::ExportHelp)});
}

ImportResult importFile(const QString &sourcePath)
{
    ImportResult r;
    {
        // Checked where it lies, before a byte of it is copied anywhere.
        store::Connection cn;
        // The inner block ends this read-only connection's scope before placeFile copies the file
        // into the library.
        store::OpenConnection(cn, sourcePath, store::OpenMode::ReadOnlyUntrusted);
        r.status = recognise(cn, r.kind);
        if (r.status != ImportStatus::Imported)
            return r;
        // The file's own name is the fallback when its header table gives none.
        r.itemName = itemName(cn, r.kind, QFileInfo(sourcePath).fileName());
    }

    // From here every early return reports Failed.
    r.status = ImportStatus::Failed;
    const bool deck = r.kind == Kind::Deck;
    store::Connection catalogue;
    store::OpenConnection(catalogue, paths::catalogueFile());
    store::Recordset rows;
    if (!store::OpenRecordset(rows, catalogue,
                              deck ? QStringLiteral("Select * from tblStoreDeck") : QStringLiteral("Select * from tblStoreSpread")))
        return r;
    // The last catalogue row's dbName seeds the next number; an empty catalogue passes an empty
    // seed.
    QString lastDbName;
    if (rows.RecordCount() > 0) {
        rows.MoveLast();
        lastDbName = rows.text(QStringLiteral("dbName"));
    }
    r.fileName = store::nextNumberedFileName(lastDbName, kindWord(r.kind), libraryFolder(r.kind));
    const QString target = libraryFile(r.kind, r.fileName);
    // The file goes into place before its row, so a failure never leaves a row without its file.
    if (!placeFile(sourcePath, target, false))
        return r;
    // Each step runs only when the one before it succeeded.
    const bool written = rows.AddNew() && rows.setField(deck ? QStringLiteral("deckname") : QStringLiteral("spreadname"), r.itemName)
                         && rows.setField(QStringLiteral("dbName"), r.fileName)
                         && rows.setField(QStringLiteral("iscomplete"), true) && rows.Update();
    // A half-written row is deleted and the placed file removed, so the catalogue and the folder
    // stay in step.
    if (!written) {
        rows.Delete();
        QFile::remove(target);
        return r;
    }
    r.status = ImportStatus::Imported;
    return r;
}

ShownMessage importMessage(const ImportResult &result)
{
    switch (result.status) {
    case ImportStatus::Imported:
        return message(msgLines({QStringLiteral("%1 Imported Successfully").arg(kindWord(result.kind)),
                                 QStringLiteral("Please Restart Vesperine Now")}),
                       MsgIcon::Information);
    case ImportStatus::DefaultFile:
        return message(QStringLiteral("Default Deck Cannot Be Imported"), MsgIcon::Exclamation);
    case ImportStatus::Unsupported:
        return message(msgLines({QStringLiteral("Unknown File Structure."),
                                 QStringLiteral("It seems you have choosen a file which is"),
                                 QStringLiteral("not supported by Vesperine")}),
                       MsgIcon::Critical);
    // Failed leaves the switch and gets the generic not-added box.
    case ImportStatus::Failed:
        break;
    }
    return message(msgLines({QStringLiteral("The file could not be added to your collection."),
                             QStringLiteral("Nothing has been imported.")}),
                   MsgIcon::Information);
}

} // namespace exchange
