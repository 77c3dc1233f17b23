/*
 * Manages deck files and the catalogue that lists them. Deck tables are opened through the path
 * that paths::deckFile gives for a deck name, and catalogue tables through paths::catalogueFile.
 * createDeck copies the template under a temporary name, fills it in one transaction, renames it
 * into place and only then adds its catalogue row; the file is removed again if that row cannot be
 * added. modifyDeck rewrites the header and card count in one transaction, then renames the
 * catalogue row. Each function opens its own connection.
 */
#include "core/decks/deckfiles.h"

#include "core/app/paths.h"
#include "core/store/catalogue.h"
#include "core/store/filemode.h"
#include "core/store/passwords.h"
#include "core/store/recordset.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QCoreApplication>

namespace decks {

namespace {

bool openTable(store::Recordset &rs, const QString &file, const QString &table)
{
    store::Connection cn;
    store::OpenConnection(cn, file);
    // Only the recordset's opening decides the result.
    return store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table);
}

bool openCatalogue(store::Recordset &rs, const QString &table) { return openTable(rs, paths::catalogueFile(), table); }

// One blank row for each number from `from` to `to`, inclusive; when from exceeds to, as
// modifyDeck passes when no cards are added, the loop adds none.
void addBlankCards(store::Recordset &cards, int from, int to, const QString &deckName)
{
    for (int i = from; i <= to; ++i) {
        cards.AddNew();
        cards.setField(QStringLiteral("cardName"), QStringLiteral("Card %1").arg(i));
        cards.setField(QStringLiteral("deckname"), storedText(deckName));
        cards.setField(QStringLiteral("normaldesc"), storedText(QString()));
        cards.setField(QStringLiteral("reversedesc"), storedText(QString()));
        cards.setField(QStringLiteral("ismajorarcana"), false);
        cards.setField(QStringLiteral("issaved"), QStringLiteral("False"));
    }
    cards.Update();
}

} // namespace

// A null string becomes an empty, non-null one, so text fields are stored empty rather than null;
// any other string passes unchanged.
QString storedText(const QString &s) { return s.isNull() ? QString(QLatin1String("")) : s; }

bool openDeckTable(store::Recordset &rs, const QString &dbName, const QString &table)
{
    return !dbName.isEmpty() && openTable(rs, paths::deckFile(dbName), table);
}

store::Catalogue catalogue() { return store::Catalogue::decks(paths::catalogueFile()); }

bool deckFileExists(const QString &dbName)
{
    return !dbName.isEmpty() && QFileInfo(paths::deckFile(dbName)).isFile();
}

void rememberCardIndex(int index)
{
    store::Recordset rs;
    // The index goes into the lstPictures field of the first row of the catalogue's tblUpdateDeck.
    if (openCatalogue(rs, QStringLiteral("tblUpdateDeck")))
        store::upsertFirstRow(rs, {{QStringLiteral("lstPictures"), index}});
}

Header readHeader(const QString &dbName)
{
    Header h;
    store::Recordset rs;
    if (!openDeckTable(rs, dbName, QStringLiteral("tblDeckNames")) || rs.RecordCount() == 0)
        return h;
    rs.MoveFirst();
    h.found = true;
    h.name = rs.text(QStringLiteral("deckname"));
    // The stored maxcard is checked against kMaxCreatedCards; the lambda opens tblCards and counts
    // its rows only when checkedCount calls it.
    h.cards = store::checkedCount(rs.number(QStringLiteral("maxcard")), kMaxCreatedCards, [&] {
        store::Recordset cards;
        return openDeckTable(cards, dbName, QStringLiteral("tblCards")) ? cards.RecordCount() : 0;
    });
    h.designer = rs.text(QStringLiteral("designedby"));
    h.password = rs.text(QStringLiteral("password"));
    return h;
}

bool isDefaultDeck(const QString &dbName)
{
    store::Recordset rs;
    if (!openDeckTable(rs, dbName, QStringLiteral("tblType")) || rs.RecordCount() == 0)
        return false;
    // One row with isdefault set is enough.
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        if (rs.yes(QStringLiteral("isdefault")))
            return true;
    return false;
}

CreateResult createDeck(const DeckForm &form, const DeckFiller &fill)
{
    auto fail = [](const QString &why) {
        CreateResult r;
        r.error = why;
        return r;
    };
    const QString name = form.name.trimmed();
    const qint64 cards = store::leadingNumber(form.cards);
    // The count comes from the leading number of the form's text; 0, or anything above
    // kMaxCreatedCards, is refused before any file is made.
    if (cards < 1 || cards > kMaxCreatedCards)
        return fail(QCoreApplication::translate("Decks", "A Deck must contain 1 to %1 Cards.").arg(kMaxCreatedCards));
    const QString password = passwords::hashForStorage(form.password.trimmed());
    // A null hash means hashing failed.
    if (password.isNull())
        return fail(QCoreApplication::translate("Decks", "The password could not be stored."));

    const QString dbName = store::nextNumberedFileName(catalogue().lastFile(), QStringLiteral("Deck"), paths::decksFolder());
    const QString target = paths::deckFile(dbName);

    // The file is filled under a temporary name and renamed into place only when complete, so a
    // failure never leaves a half-made deck or a catalogue row without its file.
    QTemporaryFile work(paths::decksFolder() + QStringLiteral("/.newdeck-XXXXXX.part"));
    QFile source(paths::deckTemplate());
    // The temporary file is removed when `work` goes out of scope, so each early return below
    // leaves no part file behind.
    if (!work.open() || !source.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("Decks", "The deck template could not be copied."));
    const QByteArray bytes = source.readAll();
    // An empty template or a short write counts as a failed copy.
    if (bytes.isEmpty() || work.write(bytes) != bytes.size() || !work.flush())
        return fail(QCoreApplication::translate("Decks", "The deck template could not be copied."));
    work.close();
    store::giveUsualPermissions(work.fileName());
    {
        store::Connection cn;
        store::OpenConnection(cn, work.fileName());
        // A return before commit leaves the transaction uncommitted; the block's end closes the
        // connection and recordsets before the file is renamed.
        store::Transaction action(cn);
        store::Recordset header;
        store::Recordset rows;
        if (!action.isActive() || !store::OpenRecordset(header, cn, QStringLiteral("Select * from tblDeckNames"))
            || !store::OpenRecordset(rows, cn, QStringLiteral("Select * from tblCards")))
            return fail(QCoreApplication::translate("Decks", "The deck template is damaged."));
        header.AddNew();
        header.setField(QStringLiteral("deckname"), storedText(name));
        header.setField(QStringLiteral("maxcard"), cards);
        header.setField(QStringLiteral("designedby"), storedText(form.designer.trimmed()));
        header.setField(QStringLiteral("password"), password);
        header.setField(QStringLiteral("Status"), QStringLiteral("Create"));
        header.Update();
        addBlankCards(rows, 1, int(cards), name);
        // The filler writes through the same connection inside the transaction, so its failure
        // discards everything added so far.
        if (fill)
            if (const FillResult filled = fill(cn); !filled.ok)
                return fail(filled.error);
        // A deck whose header promises more cards than it holds is never placed.
        if (!action.commit())
            return fail(store::notWritten(dbName, action.lastError()));
    }
    if (!work.rename(target))
        return fail(QCoreApplication::translate("Decks", "%1 could not be written.").arg(dbName));
    // Set after the rename succeeds, so the placed deck survives the end of `work`.
    work.setAutoRemove(false);

    store::Connection catalogueCn;
    store::Recordset rs;
    // Each step runs only if the one before succeeded; any failure removes the placed file so no
    // deck file stays without its list row.
    bool added = catalogue().open(catalogueCn, rs) && rs.AddNew();
    added = added && rs.setField(QStringLiteral("deckname"), storedText(name)) && rs.setField(QStringLiteral("dbName"), dbName)
        && rs.setField(QStringLiteral("iscomplete"), true) && rs.Update();
    if (!added) {
        QFile::remove(target);
        return fail(QCoreApplication::translate("Decks", "The deck list could not be updated."));
    }
    CreateResult made;
    made.name = name;
    made.dbName = dbName;
    made.row = rs.AbsolutePosition();
    return made;
}

ModifyResult modifyDeck(const QString &listName, int row, const DeckForm &form)
{
    auto fail = [](const QString &why) { return ModifyResult{ModifyOutcome::Failed, why}; };
    const QString dbName = catalogue().fileOf(listName, row);
    if (dbName.isEmpty())
        return {ModifyOutcome::NotFound, {}};
    const qint64 wanted = store::leadingNumber(form.cards);
    // Modifying is bounded by kMaxModifiedCards, not kMaxCreatedCards.
    if (wanted < 1 || wanted > kMaxModifiedCards)
        return {ModifyOutcome::CountOutOfRange, {}};
    const QString name = form.name.trimmed();
    const QString password = passwords::hashForStorage(form.password.trimmed());
    if (password.isNull())
        return fail(QCoreApplication::translate("Decks", "The password could not be stored."));

    store::Connection cn;
    store::OpenConnection(cn, paths::deckFile(dbName));
    store::Transaction action(cn);
    store::Recordset header;
    store::Recordset cards;
    if (!action.isActive() || !store::OpenRecordset(header, cn, QStringLiteral("Select * from tblDeckNames"))
        || !store::OpenRecordset(cards, cn, QStringLiteral("Select * from tblCards")))
        return fail(QCoreApplication::translate("Decks", "%1 could not be opened for writing: %2").arg(dbName, action.lastError()));
    // Every header row is rewritten, not only the first.
    for (header.MoveFirst(); !header.isEOF(); header.MoveNext()) {
        header.setField(QStringLiteral("deckname"), storedText(name));
        header.setField(QStringLiteral("designedby"), storedText(form.designer.trimmed()));
        header.setField(QStringLiteral("password"), password);
        header.setField(QStringLiteral("maxcard"), wanted);
        header.Update();
    }
    // The rows themselves are counted, so the cards always end up matching the header.
    const int have = cards.RecordCount();
    // Cards are removed from the end, pictures included: with 10 rows and 7 wanted, cards 8 to 10
    // go. cutTo counts what such a cut would remove.
    for (int i = have; i > wanted; --i) {
        cards.MoveLast();
        cards.Delete();
    }
    // With 7 rows and 10 wanted, cards 8 to 10 are added; with no shortfall the range is empty.
    addBlankCards(cards, have + 1, int(wanted), name);
    if (!action.commit())
        return fail(store::notWritten(dbName, action.lastError()));

    store::Connection catalogueCn;
    store::Recordset rs;
    // This runs after the deck's commit; on failure the deck file already holds the new values
    // while the list keeps the old name.
    if (!catalogue().open(catalogueCn, rs) || !store::findRowByNameAndPosition(rs, QStringLiteral("deckname"), listName, row)
        || !rs.setField(QStringLiteral("deckname"), storedText(name)) || !rs.Update())
        return fail(QCoreApplication::translate("Decks", "The deck list could not be updated."));
    return {ModifyOutcome::Modified, {}};
}

bool deleteDeck(const QString &name, int row)
{
    const QString dbName = catalogue().fileOf(name, row);
    // The list row goes first; the file is removed only after that, and the result of removing it
    // is not reported.
    if (dbName.isEmpty() || !catalogue().removeRow(name, row))
        return false;
    QFile::remove(paths::deckFile(dbName));
    return true;
}

Cut cutTo(const QString &dbName, qint64 keep)
{
    Cut cut;
    store::Recordset rs;
    // A negative keep, or one at or above the row count, gives an empty Cut.
    if (keep < 0 || !openDeckTable(rs, dbName, QStringLiteral("tblCards")) || rs.RecordCount() <= keep)
        return cut;
    cut.cards = int(rs.RecordCount() - keep);
    // With 10 rows and keep 7, the cut is 3 cards, and pictures are counted on rows 7 to 9, which
    // are cards 8 to 10.
    for (rs.Move(int(keep)); !rs.isEOF(); rs.MoveNext())
        if (!rs.bytes(QStringLiteral("Picture")).isEmpty())
            ++cut.pictures;
    return cut;
}

QVector<bool> savedCards(const QString &dbName)
{
    QVector<bool> out;
    store::Recordset rs;
    if (!openDeckTable(rs, dbName, QStringLiteral("tblCards")) || rs.RecordCount() == 0)
        return out;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        out.push_back(rs.text(QStringLiteral("issaved")) == QLatin1String("True"));
    return out;
}

} // namespace decks
