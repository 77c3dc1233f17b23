#include "core/deckfolder/recognise.h"

#include "core/store/picturestore.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <toml++/toml.h>

#include <algorithm>
#include <optional>

namespace deckfolder {

namespace {

// A folder of pictures holds a few hundred files; anything far beyond is not a deck, and walking it
// would only hold the user up.
constexpr int kMaxFiles = 5000;
// deck.toml and the name files are small texts.
constexpr qint64 kMaxTomlBytes = 1 << 20;

const QString kDeckToml = QStringLiteral("deck.toml");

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

bool isPictureFile(const QString &path)
{
    return pictures::readableSuffixes().contains(QFileInfo(path).suffix().toLower());
}

// The non-hidden files below `dir` (links are listed, never followed), in natural order, shallow first.
QStringList filesBelow(const QString &dir, bool recursive)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::System | QDir::NoDotAndDotDot,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext() && out.size() < kMaxFiles)
        out << it.next();
    sortNaturally(out);
    return out;
}

std::optional<toml::table> readToml(const QString &path, QString *error)
{
    QFile f(path);
    if (f.size() > kMaxTomlBytes) {
        *error = QStringLiteral("%1 is too large.").arg(QFileInfo(path).fileName());
        return std::nullopt;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 cannot be read.").arg(QFileInfo(path).fileName());
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    try {
        return toml::parse(std::string_view(bytes.constData(), size_t(bytes.size())));
    } catch (const toml::parse_error &e) {
        *error = QStringLiteral("%1 is not a TOML file (line %2: %3).")
                     .arg(QFileInfo(path).fileName())
                     .arg(e.source().begin.line)
                     .arg(QString::fromUtf8(e.description().data(), qsizetype(e.description().size())));
        return std::nullopt;
    }
}

QString tomlText(const toml::node_view<const toml::node> &node)
{
    if (const auto s = node.value<std::string>())
        return QString::fromStdString(*s);
    return QString();
}

class Recogniser {
public:
    explicit Recogniser(FolderMatch &m) : m_(m) {}

    void run(const QString &folder);

private:
    void openDeck();
    void byFileNames();
    void readNames(const QString &namesDir);
    void take(int card, const QString &path);
    void reject(const QString &path, const QString &reason) { m_.unmatched.push_back({path, reason}); }
    void leftOver(const QString &path, const QString &why);
    // A picture file the folder refers to by name; empty (and a warning) when it may not be used.
    QString referred(const QString &relative, const QString &what);
    QString usableBack(const QStringList &files);

    FolderMatch &m_;
    QSet<QString> used_;
};

void Recogniser::run(const QString &folder)
{
    const QFileInfo fi(folder);
    if (!fi.isDir()) {
        m_.error = QStringLiteral("%1 is not a folder.").arg(QDir::toNativeSeparators(folder));
        return;
    }
    m_.folder = fi.canonicalFilePath();
    m_.name = QFileInfo(m_.folder).fileName();
    if (QFileInfo::exists(QDir(m_.folder).filePath(kDeckToml)))
        openDeck();
    else
        byFileNames();
    if (!m_.error.isEmpty())
        return;
    if (m_.matchedCount() == 0)
        m_.error = QStringLiteral("No pictures of tarot cards were found in %1.").arg(QDir::toNativeSeparators(m_.folder));
    sortNaturally(m_.candidates);
}

// A picture that may go to a card: inside the folder, readable, within the size limit. Rejected files
// are listed with their reason.
bool usable(const QString &root, const QString &path, QString *canonical, QString *reason)
{
    const QString relative = QDir(root).relativeFilePath(path);
    *canonical = insideFolder(root, relative);
    if (canonical->isEmpty()) {
        *reason = QStringLiteral("leads outside the folder");
        return false;
    }
    *reason = pictureProblem(*canonical);
    return reason->isEmpty();
}

void Recogniser::take(int card, const QString &path)
{
    QString canonical, reason;
    if (!usable(m_.folder, path, &canonical, &reason))
        return reject(path, reason);
    if (used_.contains(canonical))
        return;
    used_.insert(canonical);
    m_.candidates << canonical;
    if (!m_.pictures[card].isEmpty())
        return reject(canonical, QStringLiteral("%1 has a picture already").arg(englishName(card)));
    m_.pictures[card] = canonical;
}

// A readable picture without a card may still be given one by hand.
void Recogniser::leftOver(const QString &path, const QString &why)
{
    QString canonical, reason;
    if (!usable(m_.folder, path, &canonical, &reason))
        return reject(path, reason);
    m_.candidates << canonical;
    reject(canonical, why);
}

QString Recogniser::referred(const QString &relative, const QString &what)
{
    const QString path = QDir::isAbsolutePath(relative) ? QString() : insideFolder(m_.folder, relative);
    if (path.isEmpty()) {
        m_.warnings << QStringLiteral("deck.toml names %1 outside the folder or missing: %2").arg(what, relative);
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
    for (const QString &f : files) {
        QString canonical, reason;
        if (!isPictureFile(f))
            continue;
        if (usable(m_.folder, f, &canonical, &reason)) {
            used_.insert(canonical);
            return canonical;
        }
        reject(f, reason);
    }
    return QString();
}

void Recogniser::openDeck()
{
    m_.scheme = Scheme::OpenDeck;
    const QDir root(m_.folder);
    QString error;
    const QString deckToml = insideFolder(m_.folder, kDeckToml);
    if (deckToml.isEmpty()) {
        m_.error = QStringLiteral("deck.toml leads outside the folder.");
        return;
    }
    const std::optional<toml::table> deck = readToml(deckToml, &error);
    if (!deck) {
        m_.error = error;
        return;
    }
    if (const QString name = tomlText((*deck)["deck"]["name"]).trimmed(); !name.isEmpty())
        m_.name = name;
    m_.author = tomlText((*deck)["deck"]["author"]);
    m_.description = tomlText((*deck)["deck"]["description"]);

    // The largest h<height> folder that holds raster pictures.
    static const QRegularExpression heightDir(QStringLiteral("^h(\\d{1,6})$"));
    int bestHeight = -1;
    QStringList bestFiles;
    for (const QFileInfo &d : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto mt = heightDir.match(d.fileName());
        if (!mt.hasMatch() || mt.captured(1).toInt() <= bestHeight || insideFolder(m_.folder, d.fileName()).isEmpty())
            continue;
        const QStringList files = filesBelow(d.filePath(), true);
        if (std::any_of(files.begin(), files.end(), isPictureFile)) {
            bestHeight = mt.captured(1).toInt();
            bestFiles = files;
        }
    }
    const QString h = QStringLiteral("h%1").arg(bestHeight);

    // Pictures deck.toml names itself come first.
    if (const toml::table *cards = (*deck)["cards"].as_table()) {
        for (int card = 0; card < kStandardCards; ++card) {
            const QString file = tomlText(toml::node_view<const toml::node>(cards->get(layoutPath(card).toStdString())));
            if (!file.isEmpty())
                if (const QString path = referred(file, englishName(card)); !path.isEmpty())
                    take(card, path);
        }
    }
    QHash<QString, int> byPath;
    for (int card = 0; card < kStandardCards; ++card)
        byPath.insert(h + QLatin1Char('/') + layoutPath(card), card);
    for (const QString &f : std::as_const(bestFiles)) {
        const QFileInfo fi(f);
        const QString key = QDir(root.relativeFilePath(fi.path())).filePath(fi.completeBaseName()).toLower();
        const auto it = byPath.constFind(key);
        if (!isPictureFile(f))
            reject(f, QStringLiteral("is not a picture"));
        else if (it != byPath.constEnd())
            take(it.value(), f);
        else
            leftOver(f, QStringLiteral("no card has this place"));
    }

    if (const QString back = tomlText((*deck)["deck"]["back"]); !back.isEmpty())
        m_.back = referred(back, QStringLiteral("the back"));
    if (m_.back.isEmpty() && root.exists(QStringLiteral("card_backs")))
        m_.back = usableBack(filesBelow(root.filePath(QStringLiteral("card_backs")), false));
    if (m_.back.isEmpty())
        m_.back = usableBack(root.entryList({QStringLiteral("back.*")}, QDir::Files));

    const QDir names(root.filePath(QStringLiteral("names")));
    if (names.exists() && !insideFolder(m_.folder, QStringLiteral("names")).isEmpty())
        readNames(names.path());
}

// names/en.toml when there is one, else the first language in name order.
void Recogniser::readNames(const QString &namesDir)
{
    QStringList files = QDir(namesDir).entryList({QStringLiteral("*.toml")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return;
    if (files.contains(QStringLiteral("en.toml")))
        files.prepend(QStringLiteral("en.toml"));
    const QString path = insideFolder(m_.folder, QStringLiteral("names/") + files.first());
    if (path.isEmpty()) {
        m_.warnings << QStringLiteral("names/%1 leads outside the folder.").arg(files.first());
        return;
    }
    QString error;
    const std::optional<toml::table> t = readToml(path, &error);
    if (!t) {
        m_.warnings << error;
        return;
    }
    for (int card = 0; card < kStandardCards; ++card) {
        const std::string p = layoutPath(card).replace(QLatin1Char('/'), QLatin1Char('.')).toStdString();
        const auto node = t->at_path(p);
        CardTexts &texts = m_.texts[card];
        if (node.is_string()) {
            texts.name = tomlText(node);
            continue;
        }
        texts.name = tomlText(node["name"]);
        texts.keyword = tomlText(node["keyword"]);
        texts.upright = tomlText(node["upright"]);
        texts.reversed = tomlText(node["reversed"]);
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
    fromOne = has78 && !hasZero;
    int numbered = 0, named = 0;
    QStringList backs;
    for (const QString &f : files) {
        const QString base = QFileInfo(f).completeBaseName();
        if (!isPictureFile(f)) {
            reject(f, QStringLiteral("is not a picture"));
            continue;
        }
        if (base.compare(QLatin1String("back"), Qt::CaseInsensitive) == 0) {
            backs << f;
            continue;
        }
        int card = -1;
        if (digits.match(base).hasMatch()) {
            card = base.toInt() - (fromOne ? 1 : 0);
            if (card < 0 || card >= kStandardCards)
                card = -1;
            numbered += card >= 0;
        } else {
            card = cardForName(base);
            named += card >= 0;
        }
        if (card >= 0) {
            take(card, f);
            continue;
        }
        leftOver(f, QStringLiteral("no card of this name"));
    }
    m_.back = usableBack(backs);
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
    if (card < 0 || card >= pictures.size())
        return;
    if (!picture.isEmpty())
        for (QString &p : pictures)
            if (p == picture)
                p.clear();
    pictures[card] = picture;
}

FolderMatch recognise(const QString &folder)
{
    FolderMatch m;
    Recogniser(m).run(folder);
    return m;
}

QString pictureProblem(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return QStringLiteral("cannot be read as a picture");
    const int limitMb = QImageReader::allocationLimit() > 0 ? QImageReader::allocationLimit() : 256;
    if (qint64(size.width()) * size.height() * 4 > qint64(limitMb) * 1024 * 1024)
        return QStringLiteral("is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height());
    return QString();
}

QString insideFolder(const QString &root, const QString &relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || QDir::isAbsolutePath(QDir::fromNativeSeparators(relative)))
        return QString();
    const QString canonical = QFileInfo(QDir(root).filePath(relative)).canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
        return QString();
    return canonical;
}

} // namespace deckfolder
