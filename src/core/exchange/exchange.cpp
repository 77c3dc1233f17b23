/*
 * Carries deck and spread files between the library folders and folders of the user's choice, and
 * turns each outcome into the message the exchange screen shows. Export works on a WorkCopy of the
 * library file: the copy has its default flags cleared or refused, and only that copy is placed at
 * the destination. Import opens a private copy of the chosen file read-only, recognises its kind
 * from tblType, and copies only known fields within importRules' bounds into a ".placed" file.
 * That file then goes into the library under the next numbered name before its catalogue row is
 * added. The status enums carry each result on to exportMessage or importMessage.
 */
#include "core/exchange/exchange.h"

#include "core/app/paths.h"
#include "core/decks/deckfiles.h"
#include "core/exchange/workfiles.h"
#include "core/links/pages.h"
#include "core/spreads/spreadcatalogue.h"
#include "core/store/catalogue.h"
#include "core/store/filemode.h"
#include "core/store/integrity.h"
#include "core/store/recordset.h"
#include "core/store/safecopy.h"
#include "core/store/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QCoreApplication>

namespace exchange {

namespace {

Notice message(const QString &text, MsgIcon icon) { return Notice{text, icon}; }

QString libraryFile(Kind kind, const QString &name)
{
    return kind == Kind::Deck ? paths::deckFile(name) : paths::spreadFile(name);
}

// Clears the default flags of a spread's copy; refuses a default deck. False also when the file
// has no readable tblType, which no deck or spread file lacks.
ExportStatus prepareExportCopy(Kind kind, const QString &copy)
{
    store::Connection cn;
    store::OpenConnection(cn, copy);
    store::Recordset rs;
    if (!store::OpenRecordset(rs, cn, QStringLiteral("Select * from tblType")))
        return ExportStatus::Failed;
    // Every row is visited. A deck stops at its first default row with DefaultDeck before anything
    // is written, while a spread has each default row set to false and saved; a failed write stops
    // with Failed.
    for (int i = 0; i < rs.RecordCount(); ++i) {
        rs.Move(i);
        if (!rs.yes(QStringLiteral("isdefault")))
            continue;
        if (kind == Kind::Deck)
            return ExportStatus::DefaultDeck;
        if (!rs.setField(QStringLiteral("isdefault"), false) || !rs.Update())
            return ExportStatus::Failed;
    }
    // A tblType with no rows also counts as Exported, since nothing in it needed clearing.
    return ExportStatus::Exported;
}

// The kind a file from elsewhere claims in its tblType, after the checks that make it safe to read
// and to keep; the last row counts, and any default row refuses the whole file.
ImportStatus recognise(const store::Connection &cn, Kind &kind)
{
    // The integrity and plain-table checks come before any query, so nothing is read from a file
    // that fails them.
    if (!cn.isOpen() || !store::quickCheck(cn) || !store::hasOnlyPlainTables(cn))
        return ImportStatus::Unsupported;
    store::Connection c = cn;
    store::Recordset rs;
    if (!store::OpenRecordset(rs, c, QStringLiteral("Select * from tblType")) || rs.RecordCount() == 0)
        return ImportStatus::Unsupported;
    QString type, software;
    // Type and software are overwritten on each row, so only the last row decides: rows tagged
    // Deck then Spread give Spread. A default row anywhere returns at once.
    for (int i = 0; i < rs.RecordCount(); ++i) {
        rs.Move(i);
        if (rs.yes(QStringLiteral("isdefault")))
            return ImportStatus::DefaultFile;
        type = rs.text(QStringLiteral("Type"));
        software = rs.text(QStringLiteral("software"));
    }
    // The software tag is checked before the type, so a file of unknown software is Unsupported
    // whatever type it claims.
    if (software != QLatin1String(store::kSoftware))
        return ImportStatus::Unsupported;
    if (type == QLatin1String(store::kTypeDeck))
        kind = Kind::Deck;
    else if (type == QLatin1String(store::kTypeSpread))
        kind = Kind::Spread;
    else
        return ImportStatus::Unsupported;
    // Even with the right tags, the file must also match the deck or spread layout as hasLayout
    // judges it.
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
    // The walk runs from the last row back, and the first valid value wins. For example, if the
    // last of three rows has no name, the second row's name is used; if no row has one, the passed
    // file name is kept.
    for (int i = rs.RecordCount() - 1; i >= 0; --i) {
        rs.Move(i);
        const QVariant v = rs.field(field);
        if (v.isValid())
            return v.toString();
    }
    return fallback;
}

using store::FieldDef;
using store::Layout;
using store::TableDef;

// How far each known value of a file from elsewhere may go.
const store::CopyRules &importRules()
{
    // Built once on first use and shared by every import. The first rule caps rows per table:
    // tblCards at 999, tblSpreadCards at the spread position limit, and any other table at 100.
    static const store::CopyRules rules{
        [](const TableDef &t) -> qint64 {
            if (t.name == QLatin1String("tblCards"))
                return decks::kMaxCreatedCards;
            if (t.name == QLatin1String("tblSpreadCards"))
                return spreads::kMaxPositions;
            return kMaxImportedHeaderRows;
        },
        [](const TableDef &, const FieldDef &f) -> store::ValueBounds {
            // The field's type is tested before its name, so TEXT and BLOB fields get size bounds
            // whatever they are called.
            const QLatin1String name(f.name), type(f.type);
            if (type == QLatin1String("TEXT"))
                return {0, kMaxImportedText};
            if (type == QLatin1String("BLOB"))
                return {0, kMaxImportedPicture};
            if (name == QLatin1String("maxcard"))
                return {0, decks::kMaxCreatedCards};
            if (name == QLatin1String("PictureCount"))
                return {0, spreads::kMaxPositions};
            // Yes/no fields: older files may hold -1 for yes.
            if (name == QLatin1String("isdefault") || name == QLatin1String("ismajorarcana") || name == QLatin1String("isrotate"))
                return {-1, 1};
            // Any other field may hold any 32-bit integer.
            return {INT32_MIN, INT32_MAX};
        }};
    return rules;
}

// The limit a refused copy went beyond, in the user's words; empty when the file simply does not fit.
QString limitBroken(const store::CopyOutcome &o)
{
    if (o.problem == store::CopyOutcome::TooManyRows) {
        if (o.table == QLatin1String("tblCards"))
            return QCoreApplication::translate("Exchange", "A Deck can contain at most %1 Cards").arg(decks::kMaxCreatedCards);
        if (o.table == QLatin1String("tblSpreadCards"))
            return QCoreApplication::translate("Exchange", "A Spread can contain at most %1 Cards").arg(spreads::kMaxPositions);
        return QCoreApplication::translate("Exchange", "A Deck or Spread can have at most %1 header rows").arg(kMaxImportedHeaderRows);
    }
    if (o.problem == store::CopyOutcome::TooLong) {
        if (o.field == QLatin1String("Picture"))
            return QCoreApplication::translate("Exchange", "A card picture can be at most %1 MB").arg(kMaxImportedPicture >> 20);
        // Any field other than Picture that is too long is reported as a text.
        return QCoreApplication::translate("Exchange", "A text can be at most %1 characters long").arg(kMaxImportedText);
    }
    // Other problems give an empty text, which importFile reports as Unsupported rather than
    // OverLimit.
    return {};
}

} // namespace

QString kindWord(Kind kind)
{
    return QLatin1String(kind == Kind::Deck ? store::kTypeDeck : store::kTypeSpread);
}

// The kind as messages name it, in the reader's language.
QString shownKind(Kind kind)
{
    return kind == Kind::Deck ? QCoreApplication::translate("Exchange", "Deck") : QCoreApplication::translate("Exchange", "Spread");
}

QString libraryFolder(Kind kind) { return kind == Kind::Deck ? paths::decksFolder() : paths::spreadsFolder(); }

QStringList folderFiles(const QString &folder)
{
    // An empty folder gives no names, rather than the current directory that QDir would list for
    // it.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

bool isDuplicate(const QString &destinationFolder, const QString &name)
{
    // An empty name is never a duplicate.
    return !name.isEmpty() && folderFiles(destinationFolder).contains(name, Qt::CaseSensitive);
}

ExportResult exportFile(Kind kind, const QString &sourceName, const QString &destinationFolder)
{
    // The status starts as Failed, so every early return below reports Failed.
    ExportResult r;
    // The destination is set before any check, so even a Duplicate result carries the full path.
    r.destination = QDir(destinationFolder.trimmed()).filePath(sourceName.trimmed());
    // The duplicate check comes before the emptiness checks, so it runs even for an empty source
    // name.
    if (isDuplicate(destinationFolder.trimmed(), sourceName)) {
        r.status = ExportStatus::Duplicate;
        return r;
    }
    if (sourceName.isEmpty() || destinationFolder.trimmed().isEmpty())
        return r;
    // An invalid work copy gives Failed, and nothing is written at the destination.
    const WorkCopy work(libraryFile(kind, sourceName));
    if (!work.isValid())
        return r;
    r.status = prepareExportCopy(kind, work.path());
    // Only an Exported copy is placed; if placing it fails, the status turns to Failed.
    if (r.status == ExportStatus::Exported && !placeFile(work.path(), r.destination, true))
        r.status = ExportStatus::Failed;
    return r;
}

Notice exportMessage(Kind kind, ExportStatus status)
{
    switch (status) {
    case ExportStatus::Duplicate:
        return message(kind == Kind::Deck ? QCoreApplication::translate("Exchange", "You cannot export 1 deck in the same location twice.")
                                          : QCoreApplication::translate("Exchange", "You cannot export 1 spread in the same location twice."),
                       MsgIcon::Critical);
    case ExportStatus::DefaultDeck:
        return message(QCoreApplication::translate("Exchange", "Default Deck Cannot Be Exported"), MsgIcon::Exclamation);
    case ExportStatus::Failed:
        return message(QCoreApplication::translate("Exchange", "File is not selected properly. Please select the right file."),
                       MsgIcon::Information);
    case ExportStatus::Exported:
        break;
    }
    // Exported needs no message box, so it gets an empty Notice.
    return {};
}

QString exportConfirmation(Kind kind, const QString &name, const QString &destination)
{
    const QString word = shownKind(kind);
    // The lowercase word is used inside a sentence, while shownKind's capitalised word opens the
    // others.
    const QString small = kind == Kind::Deck ? QCoreApplication::translate("Exchange", "deck")
                                             : QCoreApplication::translate("Exchange", "spread");
    return msgLines({QCoreApplication::translate("Exchange", "Your %1 has been exported.").arg(word),
                     QCoreApplication::translate("Exchange", "The name of the %1 is %2").arg(word, name),
                     QCoreApplication::translate("Exchange", "It is located at %1").arg(destination),
                     QCoreApplication::translate("Exchange", "You can go to %1 and start sending your %2 to your friends, "
                                                             "family or others.")
                         .arg(destination, small),
                     QCoreApplication::translate("Exchange", "Click here for more help. %1").arg(links::address(links::Page::ExportHelp))});
}

ImportResult importFile(const QString &sourcePath)
{
    // The status starts as Unsupported, so an early return blames the file unless notWritten is
    // called.
    ImportResult r;
    // A write of the data folder that fails (a full disk, say) is no fault of the file.
    const auto notWritten = [&r](const QString &file, const QString &why) {
        r.status = ImportStatus::Failed;
        r.error = store::notWritten(file, why);
        return r;
    };
    const QString sourceName = QFileInfo(sourcePath).fileName();
    // Everything below reads the private copy: the file as it stands, and nothing written beside it.
    const WorkCopy work(sourcePath, WorkCopy::WithLog);
    if (!work.isValid())
        return work.writeError().isEmpty() ? r : notWritten(sourceName, work.writeError());
    const QString placed = work.path() + QStringLiteral(".placed");
    // The guard removes whatever ".placed" file remains on every exit, so a refused or failed
    // import leaves none beside the work copy.
    const auto dropPlaced = qScopeGuard([&] { QFile::remove(placed); });
    {
        // These braces end the reading of the copy before the catalogue and the library folder are
        // touched.
        store::Connection cn;
        store::OpenConnection(cn, work.path(), store::OpenMode::ReadOnlyUntrusted);
        r.status = recognise(cn, r.kind);
        if (r.status != ImportStatus::Imported)
            return r;
        r.itemName = itemName(cn, r.kind, sourceName);
        const Layout &layout = r.kind == Kind::Deck ? store::deckLayout() : store::spreadLayout();
        const store::CopyOutcome copied = store::copyKnownValues(cn, placed, layout, importRules());
        if (copied.problem == store::CopyOutcome::NotWritten)
            return notWritten(sourceName, copied.error);
        if (copied.problem != store::CopyOutcome::None) {
            r.limit = limitBroken(copied);
            // A limit text makes it OverLimit; without one the file simply does not fit the
            // layout.
            r.status = r.limit.isEmpty() ? ImportStatus::Unsupported : ImportStatus::OverLimit;
            return r;
        }
    }

    // From here on, any failure is the data folder's, not the file's.
    r.status = ImportStatus::Failed;
    const bool deck = r.kind == Kind::Deck;
    store::Connection catalogue;
    store::OpenConnection(catalogue, paths::catalogueFile());
    store::Recordset rows;
    if (!store::OpenRecordset(rows, catalogue,
                              deck ? QStringLiteral("Select * from tblStoreDeck") : QStringLiteral("Select * from tblStoreSpread")))
        return r;
    QString lastDbName;
    // The last catalogue row's dbName seeds the next numbered name; an empty catalogue passes an
    // empty name.
    if (rows.RecordCount() > 0) {
        rows.MoveLast();
        lastDbName = rows.text(QStringLiteral("dbName"));
    }
    r.fileName = store::nextNumberedFileName(lastDbName, kindWord(r.kind), libraryFolder(r.kind));
    const QString target = libraryFile(r.kind, r.fileName);
    // The file goes into place before its row, so a failure never leaves a row without its file.
    if (const store::Result put = placeFile(placed, target, false); !put)
        return notWritten(r.fileName, put.error);
    // The chain stops at the first step that fails, and Update is reached only when every field
    // was set.
    const bool written = rows.AddNew() && rows.setField(deck ? QStringLiteral("deckname") : QStringLiteral("spreadname"), r.itemName)
                         && rows.setField(QStringLiteral("dbName"), r.fileName)
                         && rows.setField(QStringLiteral("iscomplete"), true) && rows.Update();
    if (!written) {
        // The reason is read before the undo steps, so their outcome cannot replace it.
        const QString why = store::Result::failed(rows.lastError()).error;
        rows.Delete();
        // Removing the placed file keeps the library free of a file that has no row.
        QFile::remove(target);
        return notWritten(QFileInfo(paths::catalogueFile()).fileName(), why);
    }
    r.status = ImportStatus::Imported;
    return r;
}

Notice importMessage(const ImportResult &result)
{
    switch (result.status) {
    case ImportStatus::Imported:
        return message(msgLines({QCoreApplication::translate("Exchange", "%1 Imported Successfully").arg(shownKind(result.kind)),
                                 QCoreApplication::translate("Exchange", "Please Restart Vesperine Now")}),
                       MsgIcon::Information);
    case ImportStatus::DefaultFile:
        return message(QCoreApplication::translate("Exchange", "Default Deck Cannot Be Imported"), MsgIcon::Exclamation);
    case ImportStatus::Unsupported:
        return message(msgLines({QCoreApplication::translate("Exchange", "Unknown File Structure."),
                                 QCoreApplication::translate("Exchange", "It seems you have choosen a file which is"),
                                 QCoreApplication::translate("Exchange", "not supported by Vesperine")}),
                       MsgIcon::Critical);
    case ImportStatus::OverLimit:
        return message(msgLines({QCoreApplication::translate("Exchange", "This file holds more than Vesperine can take:"), result.limit + QLatin1Char('.'),
                                 QCoreApplication::translate("Exchange", "Nothing has been imported.")}),
                       MsgIcon::Critical);
    case ImportStatus::Failed:
        break;
    }
    // A Failed status falls through to here; the error line is added only when there is one.
    QStringList lines{QCoreApplication::translate("Exchange", "The file could not be added to your collection.")};
    if (!result.error.isEmpty())
        lines << result.error;
    lines << QCoreApplication::translate("Exchange", "Nothing has been imported.");
    return message(msgLines(lines), MsgIcon::Information);
}

} // namespace exchange
