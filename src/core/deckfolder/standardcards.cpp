#include "core/deckfolder/standardcards.h"

#include <QHash>
#include <QRegularExpression>

namespace deckfolder {

namespace {

const char *const kMajorNames[kMajors] = {
    "The Fool",  "The Magician",     "The High Priestess", "The Empress",   "The Emperor", "The Hierophant",
    "The Lovers", "The Chariot",     "Strength",           "The Hermit",    "Wheel of Fortune", "Justice",
    "The Hanged Man", "Death",       "Temperance",         "The Devil",     "The Tower",   "The Star",
    "The Moon",  "The Sun",          "Judgement",          "The World"};

// Further names of majors seen in published decks (Thoth and older French names included).
const QHash<QString, int> &majorSynonyms()
{
    static const QHash<QString, int> s{
        {QStringLiteral("juggler"), 1},     {QStringLiteral("priestess"), 2},  {QStringLiteral("popess"), 2},
        {QStringLiteral("pope"), 5},        {QStringLiteral("hierophant"), 5}, {QStringLiteral("love"), 6},
        {QStringLiteral("lust"), 8},        {QStringLiteral("force"), 8},      {QStringLiteral("fortune"), 10},
        {QStringLiteral("wheel"), 10},      {QStringLiteral("adjustment"), 11}, {QStringLiteral("hangedman"), 12},
        {QStringLiteral("hangingman"), 12}, {QStringLiteral("hanged"), 12},    {QStringLiteral("art"), 14},
        {QStringLiteral("judgment"), 20},   {QStringLiteral("aeon"), 20},      {QStringLiteral("universe"), 21},
    };
    return s;
}

// Every spelling of a suit, each leading to its suit number.
const QVector<QPair<QString, int>> &suitSpellings()
{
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

// Every spelling of a rank in words, each leading to its rank (0 Ace .. 13 King).
const QVector<QPair<QString, int>> &rankSpellings()
{
    static const QVector<QPair<QString, int>> s = [] {
        QVector<QPair<QString, int>> out;
        for (int r = 0; r < kRanks; ++r)
            out.push_back({rankWords().at(r), r});
        out += {{QStringLiteral("one"), 0},      {QStringLiteral("princess"), 10}, {QStringLiteral("valet"), 10},
                {QStringLiteral("knave"), 10},   {QStringLiteral("prince"), 11},   {QStringLiteral("cavalier"), 11},
                {QStringLiteral("horseman"), 11}};
        for (int n = 2; n <= 10; ++n)
            out.push_back({QString::number(n), n - 1});
        return out;
    }();
    return s;
}

// Two-letter codes of the "ar00 / wa01" scheme.
const QHash<QString, int> &rankCodes()
{
    static const QHash<QString, int> s{{QStringLiteral("ac"), 0},  {QStringLiteral("pa"), 10},
                                       {QStringLiteral("kn"), 11}, {QStringLiteral("qu"), 12},
                                       {QStringLiteral("ki"), 13}};
    return s;
}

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
const QHash<QString, int> &dictionary()
{
    static const QHash<QString, int> d = [] {
        QHash<QString, int> out;
        for (int m = 0; m < kMajors; ++m) {
            const QString name = compact(QString::fromLatin1(kMajorNames[m]));
            out.insert(name, m);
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
            QStringList prefixes{codes[suit], letters[suit]};
            for (const auto &[word, s] : suitSpellings())
                if (s == suit)
                    prefixes << word;
            for (int rank = 0; rank < kRanks; ++rank) {
                const int card = minorCard(suit, rank);
                for (const QString &p : prefixes) {
                    out.insert(p + QString::number(rank + 1), card);
                    out.insert(p + QStringLiteral("%1").arg(rank + 1, 2, 10, QLatin1Char('0')), card);
                }
            }
            for (auto it = rankCodes().begin(); it != rankCodes().end(); ++it)
                out.insert(codes[suit] + it.key(), minorCard(suit, it.value()));
            for (const auto &[word, s] : suitSpellings()) {
                if (s != suit)
                    continue;
                for (const auto &[rankWord, rank] : rankSpellings()) {
                    out.insert(rankWord + QStringLiteral("of") + word, minorCard(suit, rank));
                    out.insert(rankWord + word, minorCard(suit, rank));
                    out.insert(word + rankWord, minorCard(suit, rank));
                }
            }
        }
        return out;
    }();
    return d;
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
    if (isMajor(card))
        return QStringLiteral("major_arcana/%1").arg(card, 2, 10, QLatin1Char('0'));
    const int minor = card - kMajors;
    return QStringLiteral("minor_arcana/%1/%2").arg(suitWords().at(minor / kRanks), rankWords().at(minor % kRanks));
}

QString englishName(int card)
{
    if (isMajor(card))
        return QString::fromLatin1(kMajorNames[card]);
    const int minor = card - kMajors;
    QString rank = rankWords().at(minor % kRanks), suit = suitWords().at(minor / kRanks);
    rank[0] = rank[0].toUpper();
    suit[0] = suit[0].toUpper();
    return rank + QStringLiteral(" of ") + suit;
}

int cardForName(const QString &baseName)
{
    const QString c = compact(baseName);
    if (c.isEmpty())
        return -1;
    const auto &d = dictionary();
    if (auto it = d.constFind(c); it != d.constEnd())
        return it.value();
    // Majors by number: "ar00", "maj07", "major_12", "RWS_Tarot_08_Strength", "trumps_21".
    static const QRegularExpression majorNumber(
        QStringLiteral("^(?:ar|maj|major|trump|trumps|rwstarot|tarot|arcana)(\\d{1,2})(?:[a-z]*)$"));
    if (const auto m = majorNumber.match(c); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        return n < kMajors ? n : -1;
    }
    // A leading running number before a card name: "00_the_fool", "23-two-of-wands".
    static const QRegularExpression numberedName(QStringLiteral("^\\d+([a-z].*)$"));
    if (const auto m = numberedName.match(c); m.hasMatch())
        if (auto it = d.constFind(m.captured(1)); it != d.constEnd())
            return it.value();
    return -1;
}

} // namespace deckfolder
