/*
 * Maps file base names to the 78 standard cards, and gives each card's layout path and English
 * name. matchName compacts a name to lowercase letters and digits and first looks it up in a
 * dictionary. The dictionary is built once per naming from major names, synonyms, suit and rank
 * spellings and codes. When that fails, matchName tries numbered majors, then readings with
 * leading numbers, numerals or "the" stripped. Last comes a bounded edit-distance search over
 * word-only keys.
 */
#include "core/deckfolder/standardcards.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <vector>

namespace deckfolder {

namespace {

// Indexed by card number 0 to 21; both englishName and the dictionary read it.
const char *const kMajorNames[kMajors] = {
    "The Fool",  "The Magician",     "The High Priestess", "The Empress",   "The Emperor", "The Hierophant",
    "The Lovers", "The Chariot",     "Strength",           "The Hermit",    "Wheel of Fortune", "Justice",
    "The Hanged Man", "Death",       "Temperance",         "The Devil",     "The Tower",   "The Star",
    "The Moon",  "The Sun",          "Judgement",          "The World"};

// Further names of majors seen in published decks (Thoth and older French names included).
const QHash<QString, int> &majorSynonyms()
{
    // Keys are in compact form, since lookups compare compacted names; makeDictionary also adds
    // each key with "the" in front.
    static const QHash<QString, int> s{
        {QStringLiteral("juggler"), 1},     {QStringLiteral("priestess"), 2},  {QStringLiteral("popess"), 2},
        {QStringLiteral("pope"), 5},        {QStringLiteral("hierophant"), 5}, {QStringLiteral("love"), 6},
        {QStringLiteral("lust"), 8},        {QStringLiteral("force"), 8},      {QStringLiteral("fortune"), 10},
        {QStringLiteral("wheel"), 10},      {QStringLiteral("adjustment"), 11}, {QStringLiteral("hangedman"), 12},
        {QStringLiteral("hangingman"), 12}, {QStringLiteral("hanged"), 12},    {QStringLiteral("art"), 14},
        {QStringLiteral("judgment"), 20},   {QStringLiteral("aeon"), 20},      {QStringLiteral("universe"), 21},
        {QStringLiteral("magus"), 1},       {QStringLiteral("fortitude"), 8},  {QStringLiteral("lastjudgment"), 20},
        {QStringLiteral("lastjudgement"), 20},
    };
    return s;
}

// Every spelling of a suit, each leading to its suit number.
const QVector<QPair<QString, int>> &suitSpellings()
{
    // Suit numbers follow suitWords: 0 Wands, 1 Cups, 2 Swords, 3 Pentacles.
    static const QVector<QPair<QString, int>> s{
        {QStringLiteral("wands"), 0},     {QStringLiteral("wand"), 0},      {QStringLiteral("rods"), 0},
        {QStringLiteral("rod"), 0},       {QStringLiteral("staves"), 0},    {QStringLiteral("staffs"), 0},
        {QStringLiteral("batons"), 0},    {QStringLiteral("cups"), 1},      {QStringLiteral("cup"), 1},
        {QStringLiteral("chalices"), 1},  {QStringLiteral("swords"), 2},    {QStringLiteral("sword"), 2},
        {QStringLiteral("pentacles"), 3}, {QStringLiteral("pentacle"), 3},  {QStringLiteral("pents"), 3},
        {QStringLiteral("pent"), 3},      {QStringLiteral("coins"), 3},     {QStringLiteral("coin"), 3},
        {QStringLiteral("disks"), 3},     {QStringLiteral("disk"), 3},      {QStringLiteral("discs"), 3},
        {QStringLiteral("disc"), 3},
    };
    return s;
}

// Indexes into rankWords: 10 page, 11 knight, 13 king.
constexpr int kPage = 10, kKnight = 11, kKing = 13;

// Every spelling of a rank in words, each leading to its rank (0 Ace .. 13 King).
QVector<QPair<QString, int>> rankSpellings(Naming naming)
{
    QVector<QPair<QString, int>> out;
    for (int r = 0; r < kRanks; ++r)
        out.push_back({rankWords().at(r), naming == Naming::Thoth && r == kKnight ? kKing : r});
    out += {{QStringLiteral("one"), 0},         {QStringLiteral("princess"), kPage}, {QStringLiteral("valet"), kPage},
            {QStringLiteral("knave"), kPage},     {QStringLiteral("prince"), kKnight}, {QStringLiteral("cavalier"), kKnight},
            {QStringLiteral("horseman"), kKnight}};
    // Digits as words: "3" leads to rank 2 (the Three), giving "3ofcups" and "cups3".
    for (int n = 2; n <= 10; ++n)
        out.push_back({QString::number(n), n - 1});
    return out;
}

// Two-letter codes of the "ar00 / wa01" scheme.
const QHash<QString, int> &rankCodes()
{
    static const QHash<QString, int> s{{QStringLiteral("ac"), 0},  {QStringLiteral("pa"), 10},
                                       {QStringLiteral("kn"), 11}, {QStringLiteral("qu"), 12},
                                       {QStringLiteral("ki"), 13}};
    return s;
}

// Lowercases and drops everything but letters and digits: "Queen_of_Coins" becomes "queenofcoins".
QString compact(const QString &s)
{
    QString out;
    for (const QChar c : s.toLower())
        if (c.isLetterOrNumber())
            out += c;
    return out;
}

// Compact spellings ("aceofwands", "wandsace", "wands01", "w1", "wa01", "waac", "fool", "thefool")
// to their card.
QHash<QString, int> makeDictionary(Naming naming)
{
    // QHash::insert replaces an existing key, so when two spellings compact alike the later
    // insertion decides the card.
    QHash<QString, int> out;
    for (int m = 0; m < kMajors; ++m) {
        const QString name = compact(QString::fromLatin1(kMajorNames[m]));
        out.insert(name, m);
        // "thefool" is also entered as "fool".
        if (name.startsWith(QLatin1String("the")))
            out.insert(name.mid(3), m);
    }
    for (auto it = majorSynonyms().begin(); it != majorSynonyms().end(); ++it) {
        out.insert(it.key(), it.value());
        out.insert(QStringLiteral("the") + it.key(), it.value());
    }
    const QString codes[4] = {QStringLiteral("wa"), QStringLiteral("cu"), QStringLiteral("sw"), QStringLiteral("pe")};
    const QString letters[4] = {QStringLiteral("w"), QStringLiteral("c"), QStringLiteral("s"), QStringLiteral("p")};
    for (int suit = 0; suit < 4; ++suit) {
        // A suit is written by its two-letter code, its first letter, any of its spellings, and
        // for Pentacles also "d".
        QStringList prefixes{codes[suit], letters[suit]};
        if (suit == 3)
            prefixes << QStringLiteral("d"); // Disks
        for (const auto &[word, s] : suitSpellings())
            if (s == suit)
                prefixes << word;
        for (int rank = 0; rank < kRanks; ++rank) {
            const int card = minorCard(suit, rank);
            for (const QString &p : prefixes) {
                // Each rank number goes in both unpadded and padded to two digits: rank 0 gives
                // "wa1" and "wa01". Court numbers are not remapped for Thoth, so "cups12" is
                // always rank 11.
                out.insert(p + QString::number(rank + 1), card);
                out.insert(p + QStringLiteral("%1").arg(rank + 1, 2, 10, QLatin1Char('0')), card);
            }
        }
        for (auto it = rankCodes().begin(); it != rankCodes().end(); ++it)
            out.insert(codes[suit] + it.key(), minorCard(suit, it.value()));
        for (const auto &[word, s] : suitSpellings()) {
            if (s != suit)
                continue;
            // Every rank spelling in three orders: "aceofwands", "acewands", "wandsace".
            for (const auto &[rankWord, rank] : rankSpellings(naming)) {
                out.insert(rankWord + QStringLiteral("of") + word, minorCard(suit, rank));
                out.insert(rankWord + word, minorCard(suit, rank));
                out.insert(word + rankWord, minorCard(suit, rank));
            }
        }
    }
    return out;
}

const QHash<QString, int> &dictionary(Naming naming)
{
    // Both tables are built on first use and only read afterwards.
    static const QHash<QString, int> standard = makeDictionary(Naming::Standard);
    static const QHash<QString, int> thoth = makeDictionary(Naming::Thoth);
    return naming == Naming::Thoth ? thoth : standard;
}

// Letters counted, for a quick lower bound of the edit distance: every edit changes the counts by
// at most two.
using LetterCounts = std::array<quint8, 27>;

// One bucket per letter a to z and one for everything else; counts stop at 255 so a quint8 cannot
// wrap.
LetterCounts letterCounts(const QString &s)
{
    LetterCounts out{};
    for (const QChar c : s) {
        const int i = c >= QLatin1Char('a') && c <= QLatin1Char('z') ? c.unicode() - 'a' : 26;
        out[i] = quint8(std::min(255, out[i] + 1));
    }
    return out;
}

// An insert or delete changes the sum by one, a replace by at most two, a swap not at all. The
// edit distance is therefore at least half of this, rounded up.
int countsApart(const LetterCounts &a, const LetterCounts &b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d += std::abs(int(a[i]) - int(b[i]));
    return d;
}

// Edits (insert, delete, replace, swap of neighbours) from a to b, or limit + 1 when more.
int editDistance(const QString &a, const QString &b, int limit)
{
    // Optimal string alignment: the Levenshtein table plus a swap of two neighbours as one edit,
    // so "hermti" to "hermit" costs 1.
    const int n = int(a.size()), m = int(b.size());
    if (std::abs(n - m) > limit)
        return limit + 1;
    std::vector<std::vector<int>> d(size_t(n + 1), std::vector<int>(size_t(m + 1)));
    for (int i = 0; i <= n; ++i)
        d[i][0] = i;
    for (int j = 0; j <= m; ++j)
        d[0][j] = j;
    for (int i = 1; i <= n; ++i) {
        int rowBest = limit + 1;
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int v = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                v = std::min(v, d[i - 2][j - 2] + 1);
            d[i][j] = v;
            rowBest = std::min(rowBest, v);
        }
        // Each cell is at least the row above's minimum, or the minimum two rows up plus one by a
        // swap. Once a whole row exceeds limit, no later cell can come back under it.
        if (rowBest > limit)
            return limit + 1;
    }
    return d[n][m];
}

// Slips allowed in a name of this length: none in short names, where one slip makes another word.
int slipsAllowed(int length) { return length >= 10 ? 2 : length >= 7 ? 1 : 0; }

struct SpelledName {
    QString key;
    LetterCounts counts;
    int card;
};

// The names that a slip of spelling may be forgiven in: words only, since a slip in a number
// ("wands03") is another card.
const QVector<SpelledName> &spelledNames(Naming naming)
{
    // Keys shorter than seven and keys with a digit are left out, since slipsAllowed gives them
    // nothing to forgive.
    static const auto make = [](Naming n) {
        QVector<SpelledName> out;
        const QHash<QString, int> &d = dictionary(n);
        for (auto it = d.begin(); it != d.end(); ++it)
            if (slipsAllowed(int(it.key().size())) > 0 && std::none_of(it.key().begin(), it.key().end(), [](QChar c) { return c.isDigit(); }))
                out.push_back({it.key(), letterCounts(it.key()), it.value()});
        return out;
    };
    static const QVector<SpelledName> standard = make(Naming::Standard);
    static const QVector<SpelledName> thoth = make(Naming::Thoth);
    return naming == Naming::Thoth ? thoth : standard;
}

// The card whose name is nearest to `name` within the slips its length allows; every card at the
// same least distance when there are several.
NameMatch nearestName(const QString &name, Naming naming)
{
    NameMatch out;
    const int allowed = slipsAllowed(int(name.size()));
    if (allowed == 0)
        return out;
    const LetterCounts counts = letterCounts(name);
    int best = allowed + 1;
    QVector<int> cards;
    for (const SpelledName &s : spelledNames(naming)) {
        // The smaller allowance of the two names holds: "hierophnt" (9, one slip) against
        // "hierophant" (10, two) is allowed one.
        const int limit = std::min(allowed, slipsAllowed(int(s.key.size())));
        // Cheap tests first: a length gap or half the letter-count gap beyond the limit rules a
        // key out before the table is built.
        if (std::abs(int(s.key.size()) - int(name.size())) > limit || (countsApart(counts, s.counts) + 1) / 2 > limit)
            continue;
        // Passing best as the limit lets editDistance stop early once a closer key is known; keys
        // at the same distance are collected.
        const int d = editDistance(name, s.key, std::min(limit, best));
        if (d > limit || d > best)
            continue;
        if (d < best) {
            best = d;
            cards.clear();
        }
        // Several keys lead to one card ("hierophant", "thehierophant"), which is kept once.
        if (!cards.contains(s.card))
            cards << s.card;
    }
    // For example, "hierophnat" (10 letters, two slips) is one swap from "hierophant" alone, so
    // card 5 is found and marked inexact. Several cards leave card at -1 and fill fits.
    if (cards.size() == 1) {
        out.card = cards.first();
        out.inexact = true;
    } else if (cards.size() > 1) {
        std::sort(cards.begin(), cards.end());
        out.fits = cards;
    }
    return out;
}

// The value of a Roman numeral from I to XXI, or -1.
int romanValue(const QString &token)
{
    // Lowercase tens then units: "xiii" gives 1 × 10 + 3 = 13, while "xxii" gives 22, which is
    // past the majors, so -1.
    static const QRegularExpression roman(QStringLiteral("^(x{0,2})(ix|iv|v?i{0,3})$"));
    const auto m = roman.match(token);
    // The pattern also matches an empty token, which is refused here.
    if (token.isEmpty() || !m.hasMatch())
        return -1;
    static const QHash<QString, int> units{{QString(), 0},          {QStringLiteral("i"), 1},   {QStringLiteral("ii"), 2},
                                           {QStringLiteral("iii"), 3}, {QStringLiteral("iv"), 4},  {QStringLiteral("v"), 5},
                                           {QStringLiteral("vi"), 6},  {QStringLiteral("vii"), 7}, {QStringLiteral("viii"), 8},
                                           {QStringLiteral("ix"), 9}};
    const int value = int(m.captured(1).size()) * 10 + units.value(m.captured(2));
    return value < kMajors ? value : -1;
}

// The name without what may stand in front of it: a running number ("10-the-wheel-of-fortune"), a
// Roman numeral ("XIII_Death", "13_XIII_death"), an article ("The_Heirophant"). Each is a reading
// to try.
QStringList bareNames(const QString &baseName, const QString &compacted)
{
    // The full compact name is always the first reading. A leading running number adds one:
    // "10thewheeloffortune" gives "thewheeloffortune".
    QStringList out{compacted};
    static const QRegularExpression numbered(QStringLiteral("^\\d+([a-z].*)$"));
    if (const auto m = numbered.match(compacted); m.hasMatch())
        out << m.captured(1);
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QStringList tokens = baseName.toLower().split(separators, Qt::SkipEmptyParts);
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    // At least one token is kept; "13_XIII_death" loses "13", then the numeral "xiii" below,
    // leaving "death".
    while (tokens.size() > 1 && number.match(tokens.first()).hasMatch())
        tokens.removeFirst(); // "13_XIII_death"
    if (tokens.size() > 1 && romanValue(tokens.first()) >= 0)
        out << compact(tokens.mid(1).join(QString()));
    // n is fixed beforehand, so copies made here are not stripped again; "thewheeloffortune" adds
    // "wheeloffortune".
    for (int i = 0, n = int(out.size()); i < n; ++i)
        if (out[i].startsWith(QLatin1String("the")) && out[i].size() > 3)
            out << out[i].mid(3);
    return out;
}

} // namespace

const QStringList &suitWords()
{
    static const QStringList s{QStringLiteral("wands"), QStringLiteral("cups"), QStringLiteral("swords"),
                               QStringLiteral("pentacles")};
    return s;
}

const QStringList &rankWords()
{
    static const QStringList s{QStringLiteral("ace"),   QStringLiteral("two"),    QStringLiteral("three"),
                               QStringLiteral("four"),  QStringLiteral("five"),   QStringLiteral("six"),
                               QStringLiteral("seven"), QStringLiteral("eight"),  QStringLiteral("nine"),
                               QStringLiteral("ten"),   QStringLiteral("page"),   QStringLiteral("knight"),
                               QStringLiteral("queen"), QStringLiteral("king")};
    return s;
}

QString layoutPath(int card)
{
    // Expects a card from 0 to 77. Majors are two digits ("major_arcana/07"); card 36 is minor 14,
    // suit 14 / 14 = 1 and rank 14 % 14 = 0, giving "minor_arcana/cups/ace".
    if (isMajor(card))
        return QStringLiteral("major_arcana/%1").arg(card, 2, 10, QLatin1Char('0'));
    const int minor = card - kMajors;
    return QStringLiteral("minor_arcana/%1/%2").arg(suitWords().at(minor / kRanks), rankWords().at(minor % kRanks));
}

QString englishName(int card)
{
    if (isMajor(card))
        return QString::fromLatin1(kMajorNames[card]);
    // Card 77 is minor 55: suit 55 / 14 = 3, rank 55 % 14 = 13, giving "King of Pentacles".
    const int minor = card - kMajors;
    QString rank = rankWords().at(minor % kRanks), suit = suitWords().at(minor / kRanks);
    rank[0] = rank[0].toUpper();
    suit[0] = suit[0].toUpper();
    return rank + QStringLiteral(" of ") + suit;
}

NameMatch matchName(const QString &baseName, Naming naming)
{
    NameMatch out;
    const QString c = compact(baseName);
    // A name of separators alone, such as "___", stands for no card.
    if (c.isEmpty())
        return out;
    const auto &d = dictionary(naming);
    if (auto it = d.constFind(c); it != d.constEnd()) {
        out.card = it.value();
        return out;
    }
    // Majors by number: "ar00", "m07", "maj07", "major_12", "RWS_Tarot_08_Strength", "trumps_21".
    static const QRegularExpression majorNumber(
        QStringLiteral("^(?:ar|m|maj|major|trump|trumps|rwstarot|tarot|arcana)(\\d{1,2})(?:[a-z]*)$"));
    // "rwstarot08strength" gives 8. A number of 22 or more ends the search with no card, without
    // trying the readings below.
    if (const auto m = majorNumber.match(c); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        out.card = n < kMajors ? n : -1;
        return out;
    }
    const QStringList bare = bareNames(baseName, c);
    // Every exact reading is tried before any slip is forgiven, so an exact match always beats a
    // near one.
    for (const QString &name : bare)
        if (auto it = d.constFind(name); it != d.constEnd()) {
            out.card = it.value();
            return out;
        }
    // A slip of spelling is forgiven in a reading made of letters alone: a slip in a number is
    // another card.
    static const QRegularExpression letters(QStringLiteral("^[a-z]+$"));
    // Readings are tried in bareNames order; the first that gives a card, or several equally near
    // cards, decides. "The_Heirophant" reaches "heirophant", one swap from "hierophant".
    for (const QString &name : bare)
        if (letters.match(name).hasMatch())
            if (const NameMatch near = nearestName(name, naming); near.card >= 0 || near.ambiguous())
                return near;
    return out;
}

// An ambiguous name gives -1.
int cardForName(const QString &baseName, Naming naming) { return matchName(baseName, naming).card; }

bool isThothCourt(const QString &baseName)
{
    const int card = cardForName(baseName);
    const int rank = card < kMajors ? -1 : (card - kMajors) % kRanks;
    // The standard dictionary is used: "princeofcups" is rank 11 and "princessofwands" rank 10.
    // Both contain "prince", while "knightofcups" does not.
    return (rank == kPage || rank == kKnight) && compact(baseName).contains(QLatin1String("prince"));
}

bool isBackName(const QString &baseName)
{
    // Optional leading digits, "the" and "card" before the word: "00-the-back" compacts to
    // "00theback" and "CardBack" to "cardback", while "reversed" fails the anchored end.
    static const QRegularExpression back(QStringLiteral("^\\d*(?:the)?(?:card)?(?:back|backside|reverse)$"));
    return back.match(compact(baseName)).hasMatch();
}

} // namespace deckfolder
