/*
 * Works out which picture in a folder belongs to which standard tarot card and fills a FolderMatch
 * with the result. A Recogniser reads the folder once. When deck.toml is present it follows the
 * open deck layout: pictures deck.toml names, the tallest size folder, variants, named backs, a
 * names file and the program's own texts. Otherwise it matches file names by number or by card
 * name. Each picture passes through examine, which counts it against the limit and rejects an
 * unusable one with a reason, and used_ keeps one file from going to two places. Readable pictures
 * left without a card stay in candidates, so a user can assign them by hand.
 */
#include "core/deckfolder/recognise.h"

#include "core/app/language.h"
#include "core/deckfolder/tomlfile.h"
#include "core/store/filemode.h"
#include "core/store/picturestore.h"
#include "core/store/safecopy.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace deckfolder {

namespace {

const QString kDeckToml = QStringLiteral("deck.toml");

// Shallower paths sort first because they have fewer '/'. Within one depth the collator compares
// numerically and ignores case, so "2.png" comes before "10.png". The stable sort keeps paths the
// collator finds equal in the order they were listed.
void sortNaturally(QStringList &files)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(files.begin(), files.end(), [&collator](const QString &a, const QString &b) {
        const int da = int(a.count(QLatin1Char('/'))), db = int(b.count(QLatin1Char('/')));
        return da != db ? da < db : collator.compare(a, b) < 0;
    });
}

// Judged by the lower-cased suffix alone; the file's content is not read here.
bool isPictureFile(const QString &path)
{
    return pictures::readableSuffixes().contains(QFileInfo(path).suffix().toLower());
}

// What a picture's header says: its size, or why it cannot be used.
struct PictureHeader {
    QSize size;
    QString problem;
};

// Only the header is read. The format is decided from the content, not the suffix. Special files
// such as fifos are refused with the opener's own error. A picture is too large when width ×
// height × 4 bytes exceeds the allocation limit in MB, or 256 MB when no limit is set. For
// example, 10000 × 8000 × 4 = 320,000,000 bytes, which is more than 268,435,456, so it is refused.
// The size still comes back with the problem.
PictureHeader readPictureHeader(const QString &path)
{
    const store::OpenedFile opened = store::openRegularFile(path);
    if (opened.special)
        return {{}, opened.error};
    if (!opened.ok())
        return {{}, QCoreApplication::translate("DeckFolder", "cannot be read as a picture")};
    QImageReader reader(opened.file.get());
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return {{}, QCoreApplication::translate("DeckFolder", "cannot be read as a picture")};
    const int limitMb = QImageReader::allocationLimit() > 0 ? QImageReader::allocationLimit() : 256;
    if (qint64(size.width()) * size.height() * 4 > qint64(limitMb) * 1024 * 1024)
        return {size, QCoreApplication::translate("DeckFolder", "is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height())};
    return {size, QString()};
}

// The product is taken in 64 bits so that a large picture does not overflow int.
qint64 area(QSize size) { return qint64(size.width()) * size.height(); }

// The file lies in a folder of backs inside `root`: card_backs/ of the folder or of a size folder.
bool inBacksFolder(const QString &root, const QString &path)
{
    // Only the name of the file's immediate folder counts, compared without case. That covers both
    // card_backs/x.png and h1200/card_backs/x.png.
    const QString dir = QDir(root).relativeFilePath(QFileInfo(path).path());
    return QFileInfo(dir).fileName().compare(QLatin1String("card_backs"), Qt::CaseInsensitive) == 0;
}

// Numbers, tables and missing keys all give an empty text.
QString tomlText(const toml::node_view<const toml::node> &node)
{
    if (const auto s = node.value<std::string>())
        return QString::fromStdString(*s);
    return QString();
}

class Recogniser {
public:
    // Both members are references: the FolderMatch and the progress callback must outlive the
    // Recogniser, as they do in recognise().
    Recogniser(FolderMatch &m, const RecogniseProgress &progress) : m_(m), progress_(progress) {}

    void run(const QString &folder);

private:
    // One more file looked at; false once the reading is to stop.
    bool tick();
    // The non-hidden entries of the kinds asked for (QDir::Files, QDir::Dirs) below `dir`, in natural
    // order, shallow first; links are listed, never followed. Every entry read, of any kind, counts
    // against kMaxFolderEntries for the whole folder.
    QStringList filesBelow(const QString &dir, bool recursive, QDir::Filters kinds = QDir::Files);
    // Whether a picture may go to a card, within the number of pictures looked into; a file that may
    // not is listed with its reason.
    bool examine(const QString &path, QString *canonical, QSize *size = nullptr);
    void openDeck();
    // The variant files found in the size folder, the named backs and the excluded cards of deck.toml.
    struct VariantFile {
        int card;
        QString key;
        QString path;
    };
    void artworks(const QVector<VariantFile> &variants);
    QString designPicture(const Artwork &design);
    void byFileNames();
    void readNames(const QString &namesDir);
    // Gives the picture to the card. Where the card has one, the first stays, unless pictures are
    // weighed (two copies of a deck in one folder): then an exact name beats a misspelt one, and among
    // equal names the larger picture wins.
    void take(int card, const QString &path, bool inexact = false);
    void reject(const QString &path, const QString &reason) { m_.unmatched.push_back({path, reason}); }
    void leftOver(const QString &path, const QString &why);
    // A picture file the folder refers to by name; empty (and a warning) when it may not be used.
    QString referred(const QString &relative, const QString &what);
    // The largest usable picture of `files`, the first among equals; the others stay on offer.
    QString usableBack(const QStringList &files);
    // A text of the folder's TOML files, or empty when it is longer than a text from elsewhere may be.
    QString text(const toml::node_view<const toml::node> &node);
    void sayWhatWasLeftUnread();

    FolderMatch &m_;
    const RecogniseProgress &progress_;
    // The canonical paths already given to a card, a back or a variant, so that a file reached
    // twice is taken once.
    QSet<QString> used_;
    // Set only by byFileNames, where one folder may hold two copies of a deck.
    bool weighPictures_ = false;
    struct Held {
        qint64 area = 0;
        bool inexact = false;
    };
    // Indexed by card, alongside m_.pictures: the area and exactness of the picture each card
    // holds.
    QVector<Held> held_ = QVector<Held>(kStandardCards);
    QStringList nonPictures_; // listed last, after the pictures a user may still give to a card
    // Files looked at so far; passed to the progress callback.
    int looked_ = 0;
    // Directory entries read across all listings, held against kMaxFolderEntries.
    int entries_ = 0;
    int examined_ = 0;
    int unexamined_ = 0;
    int refusedTexts_ = 0;
    // Set when the entry limit ended a listing; sayWhatWasLeftUnread then warns.
    bool cut_ = false;
    // Once set it stays set, and the callback is not asked again.
    bool stopped_ = false;
};

bool Recogniser::tick()
{
    ++looked_;
    if (!stopped_ && progress_ && !progress_(looked_))
        stopped_ = true;
    return !stopped_;
}

QStringList Recogniser::filesBelow(const QString &dir, bool recursive, QDir::Filters kinds)
{
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    // Each entry is a tick, so a stop ends the listing. Every entry counts against the limit, even
    // one the kind filter drops. The count carries over between calls because entries_ is a
    // member.
    while (it.hasNext() && tick()) {
        if (++entries_ > kMaxFolderEntries) {
            cut_ = true;
            break;
        }
        const QString path = it.next();
        if (kinds.testFlag(it.fileInfo().isDir() ? QDir::Dirs : QDir::Files))
            out << path;
    }
    // Sorting happens even when the listing was cut short.
    sortNaturally(out);
    return out;
}

void Recogniser::run(const QString &folder)
{
    const QFileInfo fi(folder);
    if (!fi.isDir()) {
        m_.error = QCoreApplication::translate("DeckFolder", "%1 is not a folder.").arg(QDir::toNativeSeparators(folder));
        return;
    }
    // The canonical root is what insideFolder's prefix test compares against, so links in the root
    // path are resolved once here.
    m_.folder = fi.canonicalFilePath();
    m_.name = QFileInfo(m_.folder).fileName();
    if (QFileInfo::exists(QDir(m_.folder).filePath(kDeckToml)))
        openDeck();
    else
        byFileNames();
    // Non-pictures are rejected after every picture, so they come last in unmatched.
    for (const QString &f : std::as_const(nonPictures_))
        reject(f, QCoreApplication::translate("DeckFolder", "is not a picture"));
    // A stopped reading yields an empty match that keeps only the folder, marked cancelled.
    if (stopped_) {
        const QString folderName = m_.folder;
        m_ = FolderMatch();
        m_.folder = folderName;
        m_.cancelled = true;
        m_.error = QCoreApplication::translate("DeckFolder", "The reading of the folder was stopped.");
        return;
    }
    sayWhatWasLeftUnread();
    // An error from openDeck stands alone, without the "no pictures" message.
    if (!m_.error.isEmpty())
        return;
    if (m_.matchedCount() == 0) {
        m_.error = QCoreApplication::translate("DeckFolder", "No pictures of tarot cards were found in %1.").arg(QDir::toNativeSeparators(m_.folder));
        // The cut warning is the first warning because sayWhatWasLeftUnread prepends it.
        if (cut_)
            m_.error += QLatin1Char('\n') + m_.warnings.first();
    }
    sortNaturally(m_.candidates);
}

void Recogniser::sayWhatWasLeftUnread()
{
    // Prepended so that run can rely on warnings.first() being this one.
    if (cut_)
        m_.warnings.prepend(QCoreApplication::translate("DeckFolder", "The folder holds more than %L1 files and folders; "
                                                                      "only %L1 of them were read, so pictures of some "
                                                                      "cards may have been missed.")
                                .arg(kMaxFolderEntries));
    if (unexamined_ > 0)
        m_.warnings << QCoreApplication::translate("DeckFolder", "Only %L1 pictures were looked at; %L2 more were not, "
                                                                 "and cannot be given to a card.")
                           .arg(kMaxExaminedPictures)
                           .arg(unexamined_);
    if (refusedTexts_ > 0)
        m_.warnings << QCoreApplication::translate("DeckFolder", "%L1 texts longer than %L2 characters or holding a NUL "
                                                                 "character were left out.")
                           .arg(refusedTexts_)
                           .arg(store::kMaxForeignText);
}

// A picture that may go to a card: inside the folder, a regular file, readable, within the size limit.
bool usable(const QString &root, const QString &path, QString *canonical, QString *reason, QSize *size)
{
    // The path is made relative and then resolved again by insideFolder, so a link that leads out
    // of the root gives an empty canonical path.
    const QString relative = QDir(root).relativeFilePath(path);
    *canonical = insideFolder(root, relative);
    if (canonical->isEmpty()) {
        *reason = QCoreApplication::translate("DeckFolder", "leads outside the folder");
        return false;
    }
    const PictureHeader header = readPictureHeader(*canonical);
    *reason = header.problem;
    if (size)
        *size = header.size;
    return reason->isEmpty();
}

bool Recogniser::examine(const QString &path, QString *canonical, QSize *size)
{
    if (stopped_)
        return false;
    // The cap counts pictures looked into, not pictures taken. Each one past it is rejected and
    // counted in unexamined_.
    if (examined_ >= kMaxExaminedPictures) {
        ++unexamined_;
        reject(path, QCoreApplication::translate("DeckFolder", "was not looked at: the folder holds too many pictures"));
        return false;
    }
    ++examined_;
    // The result is ignored here; a stop shows up through stopped_ on the next call.
    tick();
    QString reason;
    if (!usable(m_.folder, path, canonical, &reason, size)) {
        reject(path, reason);
        return false;
    }
    return true;
}

void Recogniser::take(int card, const QString &path, bool inexact)
{
    QString canonical;
    QSize size;
    // A file already given out is skipped silently, for example one named in deck.toml and also
    // lying in its place.
    if (!examine(path, &canonical, &size) || used_.contains(canonical))
        return;
    used_.insert(canonical);
    m_.candidates << canonical;
    const Held offered{area(size), inexact};
    QString &current = m_.pictures[card];
    if (!current.isEmpty()) {
        const Held &held = held_[card];
        // When exactness differs, the held picture loses only if its name was misspelt; when it is
        // the same, the larger area wins. For example, a held inexact 1000 × 1700 picture loses to
        // an exact 500 × 850 one ("has a picture named exactly"). Two exact pictures of equal size
        // keep the first ("has a picture already").
        const bool byName = held.inexact != offered.inexact;
        const bool better = weighPictures_ && (byName ? held.inexact : offered.area > held.area);
        const QString why = !weighPictures_ || (!byName && offered.area == held.area)
                                ? QCoreApplication::translate("DeckFolder", "%1 has a picture already")
                            : byName ? QCoreApplication::translate("DeckFolder", "%1 has a picture named exactly")
                                     : QCoreApplication::translate("DeckFolder", "%1 has a larger picture");
        // The loser, old or new, is rejected but stays in candidates.
        reject(better ? current : canonical, why.arg(englishName(card)));
        if (!better)
            return;
    }
    current = canonical;
    held_[card] = offered;
}

// A readable picture without a card may still be given one by hand.
void Recogniser::leftOver(const QString &path, const QString &why)
{
    QString canonical;
    // A picture examine refuses is already rejected with its own reason and does not become a
    // candidate.
    if (!examine(path, &canonical))
        return;
    m_.candidates << canonical;
    reject(canonical, why);
}

QString Recogniser::referred(const QString &relative, const QString &what)
{
    // Absolute paths are refused outright. The file is checked with pictureProblem, not examine,
    // so it neither counts against the pictures looked into nor is marked used here.
    const QString path = QDir::isAbsolutePath(relative) ? QString() : insideFolder(m_.folder, relative);
    if (path.isEmpty()) {
        m_.warnings << QCoreApplication::translate("DeckFolder", "deck.toml names %1 outside the folder or missing: %2").arg(what, relative);
        return QString();
    }
    if (const QString problem = pictureProblem(path); !problem.isEmpty()) {
        m_.warnings << QStringLiteral("%1 %2.").arg(relative, problem);
        return QString();
    }
    return path;
}

QString Recogniser::usableBack(const QStringList &files)
{
    QString best;
    qint64 bestArea = -1;
    QStringList others;
    for (const QString &f : files) {
        QString canonical;
        QSize size;
        // Non-picture files are skipped without a reason.
        if (!isPictureFile(f) || !examine(f, &canonical, &size) || used_.contains(canonical))
            continue;
        used_.insert(canonical);
        // Only a strictly larger area replaces the best, so the first among equal sizes stays. For
        // example, with a 100 × 150, b 200 × 300 and c 200 × 300, b is taken, and a and c are
        // rejected as candidates.
        if (area(size) > bestArea) {
            if (!best.isEmpty())
                others << best;
            best = canonical;
            bestArea = area(size);
        } else {
            others << canonical;
        }
    }
    for (const QString &other : std::as_const(others)) {
        m_.candidates << other;
        reject(other, QCoreApplication::translate("DeckFolder", "another back was taken"));
    }
    return best;
}

QString Recogniser::text(const toml::node_view<const toml::node> &node)
{
    const QString s = tomlText(node);
    // Both an over-long text and one holding NUL count toward the one warning in
    // sayWhatWasLeftUnread.
    if (s.size() <= store::kMaxForeignText && !s.contains(QChar(0)))
        return s;
    ++refusedTexts_;
    return QString();
}

void Recogniser::openDeck()
{
    m_.scheme = Scheme::OpenDeck;
    const QDir root(m_.folder);
    const QString deckToml = insideFolder(m_.folder, kDeckToml);
    if (deckToml.isEmpty()) {
        m_.error = QCoreApplication::translate("DeckFolder", "deck.toml leads outside the folder.");
        return;
    }
    const TomlRead read = readToml(deckToml, kDeckToml);
    if (!read.ok()) {
        m_.error = read.error;
        return;
    }
    const toml::table &deck = *read.table;
    // A name that trims to empty keeps the folder's own name.
    if (const QString name = text(deck["deck"]["name"]).trimmed(); !name.isEmpty())
        m_.name = name;
    // 2.0 names the artist where 1.0 had an author.
    m_.author = text(deck["deck"]["author"]);
    if (m_.author.isEmpty())
        m_.author = text(deck["deck"]["artist"]);
    m_.format = readDeckFormat(deck);
    // Texts readDeckFormat refused join the folder's count for the same warning.
    refusedTexts_ += m_.format.refusedTexts;
    m_.description = text(deck["deck"]["description"]);

    // The largest h<height> folder that holds raster pictures.
    static const QRegularExpression heightDir(QStringLiteral("^h(\\d{1,6})$"));
    int bestHeight = -1;
    QStringList bestFiles;
    for (const QString &d : filesBelow(m_.folder, false, QDir::Dirs)) {
        const QString dirName = QFileInfo(d).fileName();
        const auto mt = heightDir.match(dirName);
        // Only direct subfolders named h plus one to six digits count. One no taller than the best
        // so far is skipped before it is listed. A link leading out of the folder is refused. For
        // example, h600 and h1200, both holding pictures, give h1200.
        if (!mt.hasMatch() || mt.captured(1).toInt() <= bestHeight || insideFolder(m_.folder, dirName).isEmpty())
            continue;
        const QStringList files = filesBelow(d, true);
        // A size folder counts only when at least one of its files has a picture suffix.
        if (std::any_of(files.begin(), files.end(), isPictureFile)) {
            bestHeight = mt.captured(1).toInt();
            bestFiles = files;
        }
    }
    // With no size folder this is "h-1". No place key can then match, and bestFiles is empty.
    const QString h = QStringLiteral("h%1").arg(bestHeight);

    // Pictures deck.toml names itself come first.
    if (const toml::table *cards = deck["cards"].as_table()) {
        for (int card = 0; card < kStandardCards; ++card) {
            // The card's layout path is looked up as a single key, slashes and all. Failing that,
            // the card's canonical id table is tried for its image.
            QString file = tomlText(toml::node_view<const toml::node>(cards->get(layoutPath(card).toStdString())));
            if (file.isEmpty())
                file = tomlText((*cards)[canonicalId(card).toStdString()]["image"]);
            if (!file.isEmpty())
                if (const QString path = referred(file, englishName(card)); !path.isEmpty())
                    take(card, path);
        }
    }
    // Then the files in the places of cards, then the back, then what is left over.
    QHash<QString, int> byPath;
    for (int card = 0; card < kStandardCards; ++card)
        byPath.insert(h + QLatin1Char('/') + layoutPath(card), card);
    QStringList rest;
    QVector<VariantFile> variants;
    for (const QString &f : std::as_const(bestFiles)) {
        const QFileInfo fi(f);
        // The key is the file's path relative to the root, without its last suffix, in lower case,
        // matched against "h<height>/" plus the layout path.
        const QString key = QDir(root.relativeFilePath(fi.path())).filePath(fi.completeBaseName()).toLower();
        const auto it = byPath.constFind(key);
        // "06.two_women": another artwork of major_arcana.06.
        const int dot = int(key.lastIndexOf(QLatin1Char('.')));
        const auto of = dot > 0 ? byPath.constFind(key.left(dot)) : byPath.constEnd();
        // Non-picture files are sorted out first, before any place or variant is matched.
        if (!isPictureFile(f))
            nonPictures_ << f;
        else if (it != byPath.constEnd())
            take(it.value(), f);
        else if (of != byPath.constEnd() && isArtworkKey(key.mid(dot + 1)))
            variants.push_back({of.value(), key.mid(dot + 1), f});
        else
            rest << f;
    }

    // A back deck.toml names comes first. artworks() and the search below fill the back only while
    // it is still empty.
    if (const QString back = tomlText(deck["deck"]["back"]); !back.isEmpty())
        m_.back = referred(back, QCoreApplication::translate("DeckFolder", "the back"));
    artworks(variants);
    if (m_.back.isEmpty()) {
        // A back lies in card_backs/ of the folder or of the size folder, or beside them by its name.
        QStringList backs = root.exists(QStringLiteral("card_backs")) ? filesBelow(root.filePath(QStringLiteral("card_backs")), false)
                                                                      : QStringList();
        // Top-level files, and files left without a place, count as backs when they lie in a
        // card_backs folder or carry a back's name.
        for (const QString &f : filesBelow(m_.folder, false) + rest)
            if (inBacksFolder(m_.folder, f) || isBackName(QFileInfo(f).completeBaseName()))
                backs << f;
        // Files taken as backs are removed from rest, so they are not also offered as left over.
        rest.removeIf([&backs](const QString &f) { return backs.contains(f); });
        m_.back = usableBack(backs);
    }
    for (const QString &f : std::as_const(rest))
        leftOver(f, QCoreApplication::translate("DeckFolder", "no card has this place"));

    const QDir names(root.filePath(QStringLiteral("names")));
    // The names folder is read only when it resolves inside the deck folder.
    if (names.exists() && !insideFolder(m_.folder, QStringLiteral("names")).isEmpty())
        readNames(names.path());
    // The program's own texts, kept in its [app] table, come back over what the names files say.
    for (int card = 0; card < kStandardCards; ++card) {
        const OwnCardTexts &own = m_.format.own[card];
        if (!own.present)
            continue;
        // Only the keyword and both meanings are replaced; the name from the names file stays.
        m_.texts[card].keyword = own.keyword;
        m_.texts[card].upright = own.upright;
        m_.texts[card].reversed = own.reversed;
    }
}

QString Recogniser::designPicture(const Artwork &design)
{
    // A design with its own picture path is resolved through referred.
    if (!design.picture.isEmpty())
        return referred(design.picture, design.key);
    const QDir backs(QDir(m_.folder).filePath(QStringLiteral("card_backs")));
    // Otherwise card_backs/ is searched in name order for a picture whose base name equals the key
    // exactly, with case. The first usable one is taken and marked used.
    for (const QString &f : backs.entryList(QDir::Files | QDir::System, QDir::Name))
        if (QFileInfo(f).completeBaseName() == design.key && isPictureFile(f)) {
            QString canonical;
            if (examine(backs.filePath(f), &canonical)) {
                used_.insert(canonical);
                return canonical;
            }
        }
    return QString();
}

void Recogniser::artworks(const QVector<VariantFile> &variants)
{
    DeckFormat &f = m_.format;
    QVector<Artwork> kept;
    // Named backs: the default one is the deck's back, the others stay with the deck.
    QString defaultBack = f.defaultBack;
    // With no declared default, the lowest key among the back designs is taken by string order;
    // for example, "red" and "blue" give "blue".
    if (defaultBack.isEmpty())
        for (const Artwork &a : std::as_const(f.artworks))
            if (a.card == kBackDesign && (defaultBack.isEmpty() || a.key < defaultBack))
                defaultBack = a.key;
    // A default back that no design lists is added without a picture, so designPicture looks for
    // it in card_backs/.
    if (!defaultBack.isEmpty() && std::none_of(f.artworks.begin(), f.artworks.end(), [&](const Artwork &a) {
            return a.card == kBackDesign && a.key == defaultBack;
        }))
        f.artworks << Artwork{kBackDesign, defaultBack, QString(), QString(), false};
    for (Artwork a : std::as_const(f.artworks)) {
        if (a.card != kBackDesign)
            continue;
        a.isDefault = a.key == defaultBack;
        const QString picture = designPicture(a);
        // The default back is kept without its picture, because that picture is the deck's back.
        // Other backs are kept only when a picture is found for them.
        if (a.isDefault) {
            if (m_.back.isEmpty())
                m_.back = picture;
            a.picture.clear();
            kept << a;
        } else if (!picture.isEmpty()) {
            a.picture = picture;
            kept << a;
        }
    }
    f.defaultBack = defaultBack;

    // Variants of cards: the declared default (else the plain file, else the first variant) is the
    // card's picture.
    QVector<Artwork> cards;
    for (const VariantFile &v : variants) {
        QString canonical;
        // Variant files pass through examine and are marked used. A variant takes its name from
        // the declared artwork of the same card and key, when there is one.
        if (!examine(v.path, &canonical) || used_.contains(canonical))
            continue;
        used_.insert(canonical);
        const auto declared = std::find_if(f.artworks.begin(), f.artworks.end(),
                                           [&](const Artwork &a) { return a.card == v.card && a.key == v.key; });
        cards << Artwork{v.card, v.key, declared == f.artworks.end() ? QString() : declared->name, canonical, false};
    }
    // Declared card artworks whose picture path matched no variant file are added when referred
    // can resolve them.
    for (const Artwork &a : std::as_const(f.artworks))
        if (a.card != kBackDesign && !a.picture.isEmpty() && std::none_of(cards.begin(), cards.end(), [&](const Artwork &c) {
                return c.card == a.card && c.key == a.key;
            }))
            if (const QString path = referred(a.picture, a.key); !path.isEmpty())
                cards << Artwork{a.card, a.key, a.name, path, false};
    for (int card = 0; card < kStandardCards; ++card) {
        QString wanted = f.defaultVariant(card);
        const bool declared = !wanted.isEmpty();
        // A card without a declared default takes its lowest variant key only when no picture came
        // from its place. For example, variants "b_side" and "alt" give "alt".
        if (wanted.isEmpty() && m_.pictures[card].isEmpty())
            for (const Artwork &a : std::as_const(cards))
                if (a.card == card && (wanted.isEmpty() || a.key < wanted))
                    wanted = a.key;
        for (Artwork a : std::as_const(cards)) {
            if (a.card != card)
                continue;
            if (a.key == wanted) {
                // The shown variant replaces a picture from the card's place, which is rejected.
                // The variant is kept with an empty picture and marked as the default.
                if (!m_.pictures[card].isEmpty())
                    reject(m_.pictures[card], QCoreApplication::translate("DeckFolder", "%1 shows its artwork \"%2\"")
                                                  .arg(englishName(card), wanted));
                m_.pictures[card] = a.picture;
                m_.candidates << a.picture;
                a.picture.clear();
                a.isDefault = true;
            }
            kept << a;
        }
        // A declared default that matched no file is still kept as a pictureless default entry, so
        // the declaration is written back.
        if (declared && std::none_of(kept.begin(), kept.end(), [&](const Artwork &a) { return a.card == card && a.isDefault; }))
            kept << Artwork{card, wanted, QString(), QString(), true};
    }
    f.artworks = kept;

    // Cards the deck leaves out get no picture.
    for (int card : std::as_const(f.excluded))
        if (!m_.pictures[card].isEmpty()) {
            reject(m_.pictures[card], QCoreApplication::translate("DeckFolder", "%1 is left out of this deck").arg(englishName(card)));
            m_.pictures[card].clear();
        }
}

// The names in the program's language when the folder has them (names/de.toml, or de_AT.toml when
// German is spoken), else names/en.toml, else the first language in name order.
void Recogniser::readNames(const QString &namesDir)
{
    // Fifos and the like are listed too, so that one there is refused with its reason.
    QStringList files = QDir(namesDir).entryList({QStringLiteral("*.toml")}, QDir::Files | QDir::System, QDir::Name);
    // An empty names folder leaves every text as it was.
    if (files.isEmpty())
        return;
    const QString spoken = language::current();
    const auto own = std::find_if(files.cbegin(), files.cend(), [&spoken](const QString &file) {
        return language::match(QFileInfo(file).completeBaseName()) == spoken;
    });
    // The chosen file is put at the front, so the list may hold it twice; only the first file is
    // read.
    if (own != files.cend())
        files.prepend(*own);
    else if (files.contains(QStringLiteral("en.toml")))
        files.prepend(QStringLiteral("en.toml"));
    const QString relative = QStringLiteral("names/") + files.first();
    const QString path = insideFolder(m_.folder, relative);
    if (path.isEmpty()) {
        m_.warnings << QCoreApplication::translate("DeckFolder", "names/%1 leads outside the folder.").arg(files.first());
        return;
    }
    const TomlRead read = readToml(path, relative);
    if (!read.ok()) {
        m_.warnings << read.error;
        return;
    }
    for (int card = 0; card < kStandardCards; ++card) {
        const std::string p = layoutPath(card).replace(QLatin1Char('/'), QLatin1Char('.')).toStdString();
        const auto node = read.table->at_path(p);
        CardTexts &texts = m_.texts[card];
        // A plain string gives only the name. Otherwise all four texts are set, so a card the file
        // lacks gets empty texts.
        if (node.is_string()) {
            texts.name = text(node);
            continue;
        }
        texts.name = text(node["name"]);
        texts.keyword = text(node["keyword"]);
        texts.upright = text(node["upright"]);
        texts.reversed = text(node["reversed"]);
    }
}

void Recogniser::byFileNames()
{
    const QStringList files = filesBelow(m_.folder, true);
    static const QRegularExpression digits(QStringLiteral("^\\d{1,3}$"));
    // Numbers count from 0 unless the folder runs from 1 to 78.
    bool fromOne = false, hasZero = false, has78 = false;
    for (const QString &f : files) {
        const QString base = QFileInfo(f).completeBaseName();
        if (isPictureFile(f) && digits.match(base).hasMatch()) {
            hasZero = hasZero || base.toInt() == 0;
            has78 = has78 || base.toInt() == kStandardCards;
        }
    }
    // Numbering starts from one only when a 78 exists and a 0 does not. For example, files 1 to 78
    // put 78 on card 77. With 0 to 78 nothing shifts, and 78 falls out of range and is left over.
    fromOne = has78 && !hasZero;
    // Thoth court naming is used for every name as soon as any single picture's name is a Thoth
    // court name.
    const Naming naming = std::any_of(files.begin(), files.end(), [](const QString &f) {
        return isPictureFile(f) && isThothCourt(QFileInfo(f).completeBaseName());
    }) ? Naming::Thoth : Naming::Standard;
    // Pictures are weighed here because a folder may hold two copies of one deck.
    weighPictures_ = true;
    // Files that look like cards are looked into first, then the backs, then what is left over.
    int numbered = 0, named = 0;
    QStringList backs, rest;
    QVector<QPair<QString, QVector<int>>> fitsSeveral;
    for (const QString &f : files) {
        const QString base = QFileInfo(f).completeBaseName();
        if (!isPictureFile(f)) {
            nonPictures_ << f;
            continue;
        }
        if (isBackName(base) || inBacksFolder(m_.folder, f)) {
            backs << f;
            continue;
        }
        NameMatch match;
        // Only one to three digits count as a number; "0078" is matched as a name instead.
        if (digits.match(base).hasMatch()) {
            match.card = base.toInt() - (fromOne ? 1 : 0);
            if (match.card < 0 || match.card >= kStandardCards)
                match.card = -1;
            numbered += match.card >= 0;
        } else {
            match = matchName(base, naming);
            named += match.card >= 0;
        }
        if (match.card >= 0)
            take(match.card, f, match.inexact);
        else if (match.ambiguous())
            fitsSeveral << qMakePair(f, match.fits);
        else
            rest << f;
    }
    // Backs are taken after the cards, and leftovers after the backs, so the limit on pictures
    // looked into favours cards.
    m_.back = usableBack(backs);
    for (const auto &[f, fits] : std::as_const(fitsSeveral)) {
        QStringList cards;
        for (const int card : fits)
            cards << englishName(card);
        leftOver(f, QCoreApplication::translate("DeckFolder", "fits more than one card: %1").arg(cards.join(QStringLiteral(", "))));
    }
    for (const QString &f : std::as_const(rest))
        leftOver(f, QCoreApplication::translate("DeckFolder", "no card of this name"));
    // No matches gives None. Otherwise the larger count decides, and a tie goes to Numbered.
    m_.scheme = numbered + named == 0 ? Scheme::None : numbered >= named ? Scheme::Numbered : Scheme::Named;
}

} // namespace

int FolderMatch::matchedCount() const
{
    return int(std::count_if(pictures.begin(), pictures.end(), [](const QString &p) { return !p.isEmpty(); }));
}

QVector<int> FolderMatch::unmatchedCards() const
{
    QVector<int> out;
    for (int card = 0; card < pictures.size(); ++card)
        if (pictures[card].isEmpty())
            out << card;
    return out;
}

void FolderMatch::assign(int card, const QString &picture)
{
    // An out-of-range card is ignored.
    if (card < 0 || card >= pictures.size())
        return;
    // Giving a picture to a card takes it off any other card, so one picture never shows on two
    // cards. An empty picture only clears the card.
    if (!picture.isEmpty())
        for (QString &p : pictures)
            if (p == picture)
                p.clear();
    pictures[card] = picture;
}

FolderMatch recognise(const QString &folder, const RecogniseProgress &progress)
{
    FolderMatch m;
    Recogniser(m, progress).run(folder);
    return m;
}

QString pictureProblem(const QString &path) { return readPictureHeader(path).problem; }

QString insideFolder(const QString &root, const QString &relative)
{
    // Empty and absolute paths are refused, in native form and in '/' form.
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || QDir::isAbsolutePath(QDir::fromNativeSeparators(relative)))
        return QString();
    // canonicalFilePath resolves links and ".." and gives empty for a missing file.
    const QString canonical = QFileInfo(QDir(root).filePath(relative)).canonicalFilePath();
    // The canonical path must start with root plus '/', so the root itself and a sibling such as
    // "/d/deck2" for root "/d/deck" are refused. The root must itself be canonical for this test
    // to hold.
    if (canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
        return QString();
    return canonical;
}

} // namespace deckfolder
