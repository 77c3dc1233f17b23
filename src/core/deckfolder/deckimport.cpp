#include "core/deckfolder/deckimport.h"

#include "core/app/paths.h"
#include "core/app/units.h"
#include "core/decks/cardpictures.h"
#include "core/decks/deckback.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"

#include <QBuffer>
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
        if (!decks::isDefaultDeck(file) || !decks::openDeckTable(rs, file, kCards) || rs.RecordCount() < kStandardCards)
            continue;
        rs.MoveFirst();
        for (int card = 0; card < kStandardCards; ++card, rs.MoveNext())
            out[card] = {rs.text(QStringLiteral("card")), rs.text(QStringLiteral("keyword")),
                         rs.text(QStringLiteral("normaldesc")), rs.text(QStringLiteral("reversedesc"))};
        break;
    }
    return out;
}

QString either(const QString &own, const QString &fallback) { return own.isEmpty() ? fallback : own; }

bool writeTexts(store::Recordset &rs, const FolderMatch &match, QString *error)
{
    const QVector<CardTexts> defaults = defaultTexts();
    if (rs.RecordCount() != kStandardCards) {
        *error = QStringLiteral("The new deck does not have %1 cards.").arg(kStandardCards);
        return false;
    }
    rs.MoveFirst();
    for (int card = 0; card < kStandardCards; ++card, rs.MoveNext()) {
        const CardTexts &own = match.texts[card];
        const CardTexts &def = defaults[card];
        rs.setField(QStringLiteral("card"), either(own.name, either(def.name, englishName(card))));
        rs.setField(QStringLiteral("keyword"), decks::storedText(either(own.keyword, def.keyword)));
        rs.setField(QStringLiteral("normaldesc"), decks::storedText(either(own.upright, def.upright)));
        rs.setField(QStringLiteral("reversedesc"), decks::storedText(either(own.reversed, def.reversed)));
        rs.setField(QStringLiteral("ismajorarcana"), isMajor(card));
        if (!rs.Update()) {
            *error = rs.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

ImportResult importDeck(const FolderMatch &match, const QString &name, const ImportProgress &progress)
{
    ImportResult result;
    if (!match.error.isEmpty()) {
        result.error = match.error;
        return result;
    }
    QVector<int> rows;
    QStringList files;
    for (int card = 0; card < kStandardCards; ++card)
        if (!match.pictures[card].isEmpty()) {
            rows << card;
            files << match.pictures[card];
        }
    const int total = int(files.size()) + (match.back.isEmpty() ? 0 : 1);
    std::atomic_bool stop = false;
    auto report = [&](int done) {
        if (progress && !progress(done, total))
            stop = true;
        return !stop;
    };

    const QString deckName = name.trimmed().isEmpty() ? match.name : name;
    const decks::CreateResult made = decks::createDeck(
        {deckName, QString::number(kStandardCards), match.author, QString()},
        [&](store::Connection &work) -> decks::FillResult {
            // Joins the creation's own transaction: the deck is placed whole or not at all.
            store::Transaction transaction(work);
            store::Recordset rs;
            QString why;
            if (!store::OpenRecordset(rs, work, QStringLiteral("Select * from ") + kCards) || !writeTexts(rs, match, &why))
                return {false, why};
            const decks::PlaceReport placed = decks::storePictures(
                rs, rows, files, [&](int done, int, const QImage &) { report(done); }, &stop);
            result.pictures = int(std::count_if(placed.cards.begin(), placed.cards.end(), [](int c) { return c > 0; }));
            if (!stop && !match.back.isEmpty()) {
                const decks::PreparedPicture back = decks::preparePictureAside(match.back);
                result.back = !back.stored.isEmpty() && decks::writeBack(work, back.stored);
                report(total);
            }
            if (stop) {
                result.cancelled = true;
                return {false, QStringLiteral("The import was cancelled.")};
            }
            if (result.pictures == 0)
                return {false, QStringLiteral("None of the pictures could be read.")};
            if (!transaction.commit())
                return {false, transaction.lastError()};
            return {};
        });
    result.deck = made;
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
    if (reader.format() == "png" && reader.size() == QSize(kStoredCardWidthPx, kStoredCardHeightPx))
        return stored;
    const QImage image = pictures::decode(stored);
    return image.isNull() ? QByteArray() : pictures::encode(decks::FitPictureToBox(image));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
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

// Sets a nested table entry by the slash path of the open layout ("minor_arcana/wands/ace").
toml::table &tableAt(toml::table &root, const QString &layoutPath)
{
    toml::table *t = &root;
    for (const QString &part : layoutPath.split(QLatin1Char('/'))) {
        const std::string key = part.toStdString();
        if (!t->contains(key))
            t->insert(key, toml::table{});
        t = (*t)[key].as_table();
    }
    return *t;
}

} // namespace

ExportResult exportDeck(const QString &dbName, const QString &folder)
{
    ExportResult r;
    const decks::Header header = decks::readHeader(dbName);
    store::Recordset rs;
    if (!header.found || !decks::openDeckTable(rs, dbName, kCards)) {
        r.error = QStringLiteral("The deck cannot be read.");
        return r;
    }
    if (decks::isDefaultDeck(dbName)) {
        r.error = QStringLiteral("Default Deck Cannot Be Exported");
        return r;
    }
    const QFileInfo target(folder);
    if (target.exists() && (!target.isDir() || !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))) {
        r.error = QStringLiteral("%1 exists already and is not an empty folder.").arg(QDir::toNativeSeparators(folder));
        return r;
    }
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent)) {
        r.error = QStringLiteral("%1 cannot be made.").arg(QDir::toNativeSeparators(parent));
        return r;
    }
    QTemporaryDir work(QDir(parent).filePath(QStringLiteral(".%1-XXXXXX").arg(target.fileName())));
    if (!work.isValid()) {
        r.error = QStringLiteral("Nothing can be written in %1.").arg(QDir::toNativeSeparators(parent));
        return r;
    }
    const QDir out(work.path());
    const QString h = QStringLiteral("h%1").arg(kStoredCardHeightPx);

    toml::table names;
    bool ok = true;
    rs.MoveFirst();
    for (int card = 0; card < kStandardCards && !rs.isEOF() && ok; ++card, rs.MoveNext()) {
        toml::table &entry = tableAt(names, layoutPath(card));
        entry.insert("name", rs.text(QStringLiteral("card")).toStdString());
        entry.insert("keyword", rs.text(QStringLiteral("keyword")).toStdString());
        entry.insert("upright", rs.text(QStringLiteral("normaldesc")).toStdString());
        entry.insert("reversed", rs.text(QStringLiteral("reversedesc")).toStdString());
        if (rs.text(QStringLiteral("issaved")) != QLatin1String("True"))
            continue;
        const QByteArray png = cardPng(rs.bytes(QStringLiteral("Picture")));
        if (png.isEmpty())
            continue;
        ok = writeFile(out.filePath(h + QLatin1Char('/') + layoutPath(card) + QStringLiteral(".png")), png);
        r.pictures += ok;
    }
    const QImage back = decks::deckBack(dbName);
    if (ok && !back.isNull())
        ok = writeFile(out.filePath(QStringLiteral("card_backs/back.png")), pictures::encode(back));

    toml::table deck{{"name", header.name.toStdString()}};
    if (!header.designer.isEmpty())
        deck.insert("author", header.designer.toStdString());
    ok = ok && writeFile(out.filePath(QStringLiteral("deck.toml")), tomlBytes(toml::table{{"deck", deck}}))
        && writeFile(out.filePath(QStringLiteral("names/en.toml")), tomlBytes(names));
    if (ok && target.exists())
        ok = QDir().rmdir(folder);
    if (!ok || !QDir().rename(work.path(), folder)) {
        r.error = QStringLiteral("%1 could not be written.").arg(QDir::toNativeSeparators(folder));
        r.pictures = 0;
        return r;
    }
    work.setAutoRemove(false);
    r.ok = true;
    return r;
}

QString deckFileByName(const QString &name)
{
    const QVector<decks::ListedDeck> listed = decks::catalogue().listed();
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (const decks::ListedDeck &d : listed)
            if (d.name.compare(name.trimmed(), cs) == 0)
                return d.dbName;
    return QString();
}

} // namespace deckfolder
