/*
 * Moves decks between the program's deck files and open deck folders. importDeck builds a new deck
 * through decks::createDeck. Its fill callback writes the card texts (the folder's own, else the
 * default deck's), the matched pictures, the back and the format extras under one transaction,
 * which commits only when nothing failed or was cancelled. exportDeck reads a deck file's card
 * table and, through loadDeckFormat, its format tables. It writes the pictures, deck.toml and a
 * names file into a temporary folder beside the target, and renames that folder into place last.
 * deckFileByName turns a listed deck name into its file.
 */
#include "core/deckfolder/deckimport.h"

#include "core/app/language.h"
#include "core/app/paths.h"
#include "core/app/units.h"
#include "core/decks/cardpictures.h"
#include "core/decks/deckback.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QTemporaryDir>

#include <toml++/toml.h>

#include <atomic>
#include <sstream>

namespace deckfolder {

namespace {

const QString kCards = QStringLiteral("tblCards");

// The default deck's texts of the 78 cards, read from the first default deck in the decks folder;
// empty entries where there is none.
QVector<CardTexts> defaultTexts()
{
    QVector<CardTexts> out(kStandardCards);
    for (const QString &file : QDir(paths::decksFolder()).entryList({QStringLiteral("*.vsq")}, QDir::Files, QDir::Name)) {
        store::Recordset rs;
        // A default deck with fewer rows than the standard cards is passed over, so the loop below
        // never reads past its end.
        if (!decks::isDefaultDeck(file) || !decks::openDeckTable(rs, file, kCards) || rs.RecordCount() < kStandardCards)
            continue;
        rs.MoveFirst();
        for (int card = 0; card < kStandardCards; ++card, rs.MoveNext())
            out[card] = {rs.text(QStringLiteral("card")), rs.text(QStringLiteral("keyword")),
                         rs.text(QStringLiteral("normaldesc")), rs.text(QStringLiteral("reversedesc"))};
        // Only the first qualifying deck in name order is read.
        break;
    }
    return out;
}

QString either(const QString &own, const QString &fallback) { return own.isEmpty() ? fallback : own; }

// Writes every card row's name, texts and major flag in table order, and stops at the first row
// that fails to update; the error then holds that row's failure.
bool writeTexts(store::Recordset &rs, const FolderMatch &match, QString *error)
{
    const QVector<CardTexts> defaults = defaultTexts();
    // Rows are matched to cards by position, so any other count would misplace the texts.
    if (rs.RecordCount() != kStandardCards) {
        *error = QCoreApplication::translate("DeckFolder", "The new deck does not have %1 cards.").arg(kStandardCards);
        return false;
    }
    rs.MoveFirst();
    for (int card = 0; card < kStandardCards; ++card, rs.MoveNext()) {
        const CardTexts &own = match.texts[card];
        const CardTexts &def = defaults[card];
        // The name falls back once more, to englishName(card), so a row never gets an empty name
        // even when neither the folder nor the default deck has one.
        rs.setField(QStringLiteral("card"), either(own.name, either(def.name, englishName(card))));
        rs.setField(QStringLiteral("keyword"), decks::storedText(either(own.keyword, def.keyword)));
        rs.setField(QStringLiteral("normaldesc"), decks::storedText(either(own.upright, def.upright)));
        rs.setField(QStringLiteral("reversedesc"), decks::storedText(either(own.reversed, def.reversed)));
        // The folder's own major flag (1 or 0) wins; a value below 0, or a card past the end of
        // format.own, keeps the standard isMajor(card).
        const int major = match.format.own.size() > card ? match.format.own[card].major : -1;
        rs.setField(QStringLiteral("ismajorarcana"), major < 0 ? isMajor(card) : major == 1);
        if (!rs.Update()) {
            *error = rs.lastError();
            return false;
        }
    }
    return true;
}

// The format's extras with the pictures of the artworks the deck does not show.
bool storeFormat(store::Connection &work, const DeckFormat &format)
{
    // One entry per artwork, in the same order, because storeDeckFormat pairs them by index; an
    // artwork without a picture path gets empty bytes.
    QVector<QByteArray> stored;
    for (const Artwork &a : format.artworks)
        stored << (a.picture.isEmpty() ? QByteArray() : decks::preparePictureAside(a.picture).stored);
    return storeDeckFormat(work, format, stored);
}

} // namespace

ImportResult importDeck(const FolderMatch &match, const QString &name, const ImportProgress &progress)
{
    ImportResult result;
    if (!match.error.isEmpty()) {
        result.error = match.error;
        return result;
    }
    // rows and files are parallel: rows[i] is the card whose picture is files[i]; cards with no
    // matched picture are left out.
    QVector<int> rows;
    QStringList files;
    for (int card = 0; card < kStandardCards; ++card)
        if (!match.pictures[card].isEmpty()) {
            rows << card;
            files << match.pictures[card];
        }
    // The back counts as one more step: 70 matched pictures and a back give a total of 71, and the
    // back's report passes 71.
    const int total = int(files.size()) + (match.back.isEmpty() ? 0 : 1);
    // Set when the progress callback answers false and never cleared; storePictures is handed its
    // address.
    std::atomic_bool stop = false;
    // Returns whether the import may go on; with no progress callback it never stops.
    auto report = [&](int done) {
        if (progress && !progress(done, total))
            stop = true;
        return !stop;
    };

    // A blank or whitespace-only name falls back to the folder's name; a non-blank one is used
    // untrimmed.
    const QString deckName = name.trimmed().isEmpty() ? match.name : name;
    const decks::CreateResult made = decks::createDeck(
        {deckName, QString::number(kStandardCards), match.author, QString()},
        [&](store::Connection &work) -> decks::FillResult {
            // Joins the creation's own transaction: the deck is placed whole or not at all.
            store::Transaction transaction(work);
            store::Recordset rs;
            QString why;
            // Failing to open the card table or to write the texts ends the fill before any
            // picture is stored.
            if (!store::OpenRecordset(rs, work, QStringLiteral("Select * from ") + kCards) || !writeTexts(rs, match, &why))
                return {false, why};
            const decks::PlaceReport placed = decks::storePictures(
                rs, rows, files, [&](int done, int, const QImage &) { report(done); }, &stop);
            // Counts only the cards that storePictures reports a positive value for, not the files
            // it was given.
            result.pictures = int(std::count_if(placed.cards.begin(), placed.cards.end(), [](int c) { return c > 0; }));
            // A cancel during the pictures skips the back and the format extras.
            if (!stop && !match.back.isEmpty()) {
                const decks::PreparedPicture back = decks::preparePictureAside(match.back);
                result.back = !back.stored.isEmpty() && decks::writeBack(work, back.stored);
                // Reports the last step; a false answer here still cancels before the format is
                // stored.
                report(total);
            }
            if (!stop && !storeFormat(work, match.format)) {
                return {false, QCoreApplication::translate("DeckFolder", "The deck's other artworks could not be stored.")};
            }
            // Checked after the other steps, so a cancel at any report ends as a failure with the
            // cancelled flag set and no commit.
            if (stop) {
                result.cancelled = true;
                return {false, QCoreApplication::translate("DeckFolder", "The import was cancelled.")};
            }
            // A deck where every picture failed is refused rather than committed without pictures.
            if (result.pictures == 0)
                return {false, QCoreApplication::translate("DeckFolder", "None of the pictures could be read.")};
            if (!transaction.commit())
                return {false, transaction.lastError()};
            return {};
        });
    result.deck = made;
    // No deck file means nothing was kept, so the picture and back counts are cleared; cancelled
    // is left as it was.
    if (result.deck.dbName.isEmpty()) {
        result.error = made.error;
        result.pictures = 0;
        result.back = false;
    }
    return result;
}

namespace {

// The stored picture as PNG bytes at the card size: stored pictures already are, older ones are
// brought to it.
QByteArray cardPng(const QByteArray &stored)
{
    QBuffer buffer;
    buffer.setData(stored);
    QImageReader reader(&buffer);
    // Bytes already in PNG at the stored card size (297 x 482) are returned unchanged, so nothing
    // is re-encoded; anything else is decoded and fitted.
    if (reader.format() == "png" && reader.size() == QSize(kStoredCardWidthPx, kStoredCardHeightPx))
        return stored;
    const QImage image = pictures::decode(stored);
    return image.isNull() ? QByteArray() : pictures::encode(decks::FitPictureToBox(image));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders are made first; QSaveFile writes to a temporary file and replaces the
    // path only on commit, so a short write leaves no partial file.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

QByteArray tomlBytes(const toml::table &t)
{
    std::ostringstream out;
    out << t << '\n';
    return QByteArray::fromStdString(out.str());
}

} // namespace

ExportResult exportDeck(const QString &dbName, const QString &folder)
{
    ExportResult r;
    const decks::Header header = decks::readHeader(dbName);
    store::Recordset rs;
    if (!header.found || !decks::openDeckTable(rs, dbName, kCards)) {
        r.error = QCoreApplication::translate("DeckFolder", "The deck cannot be read.");
        return r;
    }
    // Checked after the deck is found readable, so an unreadable default deck reports the read
    // error instead.
    if (decks::isDefaultDeck(dbName)) {
        r.error = QCoreApplication::translate("DeckFolder", "Default Deck Cannot Be Exported");
        return r;
    }
    const QFileInfo target(folder);
    // Hidden and system entries count too, so a folder holding only a dotfile is refused, and so
    // is a plain file at that path.
    if (target.exists() && (!target.isDir() || !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))) {
        r.error = QCoreApplication::translate("DeckFolder", "%1 exists already and is not an empty folder.").arg(QDir::toNativeSeparators(folder));
        return r;
    }
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent)) {
        r.error = QCoreApplication::translate("DeckFolder", "%1 cannot be made.").arg(QDir::toNativeSeparators(parent));
        return r;
    }
    // Made in the target's parent so the final rename stays within one folder; for a target
    // "Tarot" the work folder is named like ".Tarot-a1B2c3".
    QTemporaryDir work(QDir(parent).filePath(QStringLiteral(".%1-XXXXXX").arg(target.fileName())));
    if (!work.isValid()) {
        r.error = QCoreApplication::translate("DeckFolder", "Nothing can be written in %1.").arg(QDir::toNativeSeparators(parent));
        return r;
    }
    const QDir out(work.path());
    const QString h = QStringLiteral("h%1/").arg(kStoredCardHeightPx);
    QVector<QByteArray> artworkPictures;
    // artworkPictures is filled in step with format.artworks, so index i of one belongs to index i
    // of the other.
    const DeckFormat format = loadDeckFormat(dbName, &artworkPictures);

    QStringList cardNames;
    QVector<ExportedCard> texts;
    bool ok = true;
    rs.MoveFirst();
    // Every row read adds its name and texts, even when it has no picture to write; a failed write
    // stops the loop.
    for (int card = 0; card < kStandardCards && !rs.isEOF() && ok; ++card, rs.MoveNext()) {
        cardNames << rs.text(QStringLiteral("card"));
        texts << ExportedCard{rs.text(QStringLiteral("keyword")), rs.text(QStringLiteral("normaldesc")),
                              rs.text(QStringLiteral("reversedesc")), rs.yes(QStringLiteral("ismajorarcana"))};
        // Only rows flagged as saved and not excluded by the format get a picture file.
        if (rs.text(QStringLiteral("issaved")) != QLatin1String("True") || format.isExcluded(card))
            continue;
        const QByteArray png = cardPng(rs.bytes(QStringLiteral("Picture")));
        if (png.isEmpty())
            continue;
        // A card showing a named artwork keeps that name on its file.
        const QString variant = format.defaultVariant(card);
        ok = writeFile(out.filePath(h + layoutPath(card) + (variant.isEmpty() ? QString() : QLatin1Char('.') + variant)
                                    + QStringLiteral(".png")),
                       png);
        r.pictures += ok;
    }
    for (int i = 0; i < format.artworks.size() && ok; ++i) {
        const Artwork &a = format.artworks[i];
        // Default artworks store no picture of their own, because theirs is the card's, written
        // above; value(i) gives empty bytes when the list is shorter.
        const QByteArray png = a.isDefault ? QByteArray() : cardPng(artworkPictures.value(i));
        if (png.isEmpty())
            continue;
        // Back designs go to card_backs/<key>.png; card artworks sit beside the card's picture as
        // <path>.<key>.png.
        ok = writeFile(out.filePath(a.card == kBackDesign ? QStringLiteral("card_backs/%1.png").arg(a.key)
                                                          : h + layoutPath(a.card) + QLatin1Char('.') + a.key + QStringLiteral(".png")),
                       png);
    }
    const QImage back = decks::deckBack(dbName);
    // The deck's own back is saved under the format's default back key, else under "back".
    const QString backKey = format.defaultBack.isEmpty() ? QStringLiteral("back") : format.defaultBack;
    // Without a back of its own the deck names none as its default.
    DeckFormat written = format;
    written.defaultBack = back.isNull() ? QString() : backKey;
    // Without a back image, default back designs are also dropped from the written format.
    written.artworks.removeIf([&](const Artwork &a) { return a.card == kBackDesign && a.isDefault && back.isNull(); });
    if (ok && !back.isNull())
        ok = writeFile(out.filePath(QStringLiteral("card_backs/%1.png").arg(backKey)), pictures::encode(back));

    ok = ok && writeFile(out.filePath(QStringLiteral("deck.toml")), tomlBytes(deckToml(header.name, header.designer, written, texts)))
        && writeFile(out.filePath(QStringLiteral("names/%1.toml").arg(language::current())), tomlBytes(namesToml(cardNames)));
    // An existing target is empty by the check above; it is removed so that the rename can put the
    // work folder in its place.
    if (ok && target.exists())
        ok = QDir().rmdir(folder);
    // On any failure the QTemporaryDir, still set to remove itself, deletes the work folder when
    // it goes out of scope, and no pictures are reported.
    if (!ok || !QDir().rename(work.path(), folder)) {
        r.error = QCoreApplication::translate("DeckFolder", "%1 could not be written.").arg(QDir::toNativeSeparators(folder));
        r.pictures = 0;
        return r;
    }
    // The work folder now lives at folder, so the temporary's removal is switched off.
    work.setAutoRemove(false);
    r.ok = true;
    return r;
}

QString deckFileByName(const QString &name)
{
    const QVector<decks::ListedDeck> listed = decks::catalogue().listed();
    // An exact match anywhere in the list beats an earlier case-insensitive one: with "Tarot"
    // listed before "tarot", asking for "tarot" returns the second. The query is trimmed; listed
    // names are compared as they are.
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (const decks::ListedDeck &d : listed)
            if (d.name.compare(name.trimmed(), cs) == 0)
                return d.dbName;
    return QString();
}

} // namespace deckfolder
