/*
 * Checks the data the build installs: the default deck, the built-in spread layouts, the snapshot
 * pictures and the help pages. It also checks how the vesperine-datagen generator handles broken
 * and translated sources. Most tests open files in the pristine install folder read-only through
 * the store's Connection and Recordset, and walk rows with MoveNext. The generator tests copy the
 * source texts into a temporary folder, edit one passage and run the generator as a separate
 * process. They then read its error output or its output files.
 */
#include "common/support.h"
#include "common/testmain.h"

#include "core/app/units.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"
#include "core/store/schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace store;

namespace {

// Resolves against the build's installed data, not a TempDataFolder, so these tests read exactly
// what ships.
QString installed(const QString &relative) { return QDir(pristineFolder()).filePath(relative); }

// Opens the file read-only as untrusted data. A missing table fails the test with the file and the
// table named.
void openTable(Connection &cn, Recordset &rs, const QString &file, const QString &table)
{
    OpenConnection(cn, installed(file), OpenMode::ReadOnlyUntrusted);
    QVERIFY2(OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table), qPrintable(file + QLatin1Char(' ') + table));
}

} // namespace

// The default deck as the program reads it.
class TestDefaultDeck : public QObject {
    Q_OBJECT

private slots:
    void everyCardIsComplete()
    {
        Connection cn;
        Recordset header, cards, type;
        openTable(cn, header, QStringLiteral("decks/Deck1.vsq"), QStringLiteral("tblDeckNames"));
        openTable(cn, cards, QStringLiteral("decks/Deck1.vsq"), QStringLiteral("tblCards"));
        openTable(cn, type, QStringLiteral("decks/Deck1.vsq"), QStringLiteral("tblType"));
        // The header must be a single row naming 78 cards, with an empty password, and the type
        // table's row must be the default.
        QCOMPARE(header.RecordCount(), 1);
        QCOMPARE(header.number(QStringLiteral("maxcard")), 78);
        QVERIFY(header.text(QStringLiteral("password")).isEmpty());
        QVERIFY(type.yes(QStringLiteral("isdefault")));
        const QString deckName = header.text(QStringLiteral("deckname"));
        QVERIFY(!deckName.isEmpty());

        QCOMPARE(cards.RecordCount(), 78);
        QSet<QString> names;
        QSet<QByteArray> faces;
        int majors = 0;
        // n counts from 1 alongside the cursor, so the nth row must be named Card n.
        for (int n = 1; n <= cards.RecordCount(); ++n, cards.MoveNext()) {
            const QString where = QStringLiteral("card %1").arg(n);
            QCOMPARE(cards.text(QStringLiteral("cardName")), QStringLiteral("Card %1").arg(n));
            QCOMPARE(cards.text(QStringLiteral("deckname")), deckName);
            // Each of these four text fields must hold more than whitespace; the failure names the
            // card and the field.
            for (const char *field : {"card", "keyword", "normaldesc", "reversedesc"})
                QVERIFY2(!cards.text(QString::fromLatin1(field)).trimmed().isEmpty(), qPrintable(where + QLatin1Char(' ') + field));
            names.insert(cards.text(QStringLiteral("card")));
            // Traditional order: the 22 major arcana first.
            const bool major = cards.yes(QStringLiteral("ismajorarcana"));
            QCOMPARE(major, n <= 22);
            majors += major;
            // issaved holds the text True rather than a yes/no value.
            QCOMPARE(cards.text(QStringLiteral("issaved")), QStringLiteral("True"));

            QImage face;
            QVERIFY2(LoadPictureFromDB(face, cards, QStringLiteral("Picture")), qPrintable(where));
            QCOMPARE(face.size(), QSize(kStoredCardWidthPx, kStoredCardHeightPx));
            // A ratio of 2 halves the stored pixel size to the 148.5 by 241 logical size checked
            // next.
            QCOMPARE(face.devicePixelRatio(), 2.0);
            QCOMPARE(face.deviceIndependentSize(), QSizeF(148.5, 241));
            // Hashing the raw stored bytes catches two cards that share one stored picture. A face
            // set smaller than 78 then fails below.
            faces.insert(QCryptographicHash::hash(cards.bytes(QStringLiteral("Picture")), QCryptographicHash::Sha1));
        }
        QCOMPARE(names.size(), 78);
        QCOMPARE(faces.size(), 78);
        QCOMPARE(majors, 22);
    }

    // An ace or court card heads its face with its rank in the deck's language, a number card with
    // its number; below that band the faces of every language are the same.
    void facesHeadTheirRankInTheDecksLanguage()
    {
        // band is the heading strip from y 10 to 64, and panel is the picture area from y 64 down,
        // inset 22 pixels on each side.
        const QRect band(0, 10, kStoredCardWidthPx, 54), panel(22, 64, kStoredCardWidthPx - 44, 330);
        // Loads the face of a 1-based row as RGB32 so the copies compare pixel by pixel. A missing
        // row or picture gives a null image, which the check below rejects.
        const auto face = [](const QString &file, int row) {
            Connection cn;
            Recordset cards;
            openTable(cn, cards, file, QStringLiteral("tblCards"));
            QImage img;
            if (cards.Move(row - 1))
                LoadPictureFromDB(img, cards, QStringLiteral("Picture"));
            return img.convertToFormat(QImage::Format_RGB32);
        };
        // Ace of Wands, Seven of Wands, Knight of Cups, Queen of Swords, King of Pentacles.
        for (const int row : {23, 29, 48, 63, 78}) {
            const QImage english = face(QStringLiteral("decks/Deck1.vsq"), row);
            const QImage german = face(QStringLiteral("l10n/de/decks/Deck1.vsq"), row);
            QVERIFY(!english.isNull() && !german.isNull());
            QCOMPARE(german.copy(panel), english.copy(panel));
            // Only row 29, a number card, heads its face with a number, so its band must match
            // across languages. The bands of the other four rows must differ.
            QCOMPARE(german.copy(band) == english.copy(band), row == 29);
        }
    }

    void catalogueOffersTheDefaultDeckAndTheCelticCross()
    {
        Connection deck, cat;
        Recordset header, display, store;
        openTable(deck, header, QStringLiteral("decks/Deck1.vsq"), QStringLiteral("tblDeckNames"));
        // Both catalogue recordsets come from update.vsq; the display row pairs the Celtic Cross
        // with the default deck's name.
        openTable(cat, display, QStringLiteral("update.vsq"), QStringLiteral("tblUpdateDisplay"));
        openTable(cat, store, QStringLiteral("update.vsq"), QStringLiteral("tblStoreDeck"));
        QCOMPARE(display.RecordCount(), 1);
        QCOMPARE(display.text(QStringLiteral("spreadname")), QStringLiteral("Celtic Cross"));
        QCOMPARE(display.text(QStringLiteral("deckname")), header.text(QStringLiteral("deckname")));
        QCOMPARE(store.text(QStringLiteral("deckname")), header.text(QStringLiteral("deckname")));
        QCOMPARE(store.text(QStringLiteral("dbName")), QStringLiteral("Deck1.vsq"));
    }
};
// Registers the class so testreg::runAll builds and runs it.
VESPERINE_TEST(TestDefaultDeck)

// The built-in spreads as the reading display lays them out.
class TestBuiltinSpreads : public QObject {
    Q_OBJECT

    struct Card {
        // The rectangle the card covers, in twips, after any turn.
        QRect shown;
        // The row's own rotate flag, before the Celtic Cross's built-in turn is applied.
        bool isrotate;
    };

    // The display turns the Celtic Cross's second card itself, and any card whose row says so.
    static QList<Card> layout(const QString &table)
    {
        Connection cn;
        Recordset rs;
        openTable(cn, rs, QStringLiteral("spreads/oldspreads.vsq"), table);
        QList<Card> cards;
        for (int n = 1; n <= rs.RecordCount(); ++n, rs.MoveNext()) {
            const bool isrotate = rs.yes(QStringLiteral("isrotate"));
            // != acts as exclusive or. The second Celtic Cross card is turned when its row says
            // no, and would stand upright if its row said yes.
            const bool turned = isrotate != (table == QLatin1String("CelticCross") && n == 2);
            // A turned card swaps width and height while keeping the row's Left and Top as its
            // corner.
            const int w = turned ? kCardHeightTwips : kCardWidthTwips;
            const int h = turned ? kCardWidthTwips : kCardHeightTwips;
            cards.append({QRect(int(rs.number(QStringLiteral("Left"))), int(rs.number(QStringLiteral("Top"))), w, h), isrotate});
        }
        return cards;
    }

private slots:
    void everySpreadFitsItsWindowWithoutOverlaps_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        // One data row per built-in spread table, with the number of cards it must hold.
        for (const BuiltinTable &b : builtinSpreadTables())
            QTest::newRow(b.table) << QString::fromLatin1(b.table) << b.cards;
    }

    void everySpreadFitsItsWindowWithoutOverlaps()
    {
        QFETCH(QString, table);
        QFETCH(int, count);
        Connection cn;
        Recordset rs;
        openTable(cn, rs, QStringLiteral("spreads/oldspreads.vsq"), table);
        QCOMPARE(rs.RecordCount(), count);
        // Every position must have a non-blank name and meaning.
        for (int n = 1; n <= count; ++n, rs.MoveNext()) {
            QVERIFY(!rs.text(QStringLiteral("Position")).trimmed().isEmpty());
            QVERIFY(!rs.text(QStringLiteral("meaning")).trimmed().isEmpty());
        }

        // The card window: 555 x N x 6 by 960 x N x 6 twips, cards kept clear of its top-left edge.
        const QRect window(0, 0, 555 * count * 6, 960 * count * 6);
        // For a three-card spread the window is 9990 by 17280 twips. Each card must lie inside it
        // with left and top above zero.
        const QList<Card> cards = layout(table);
        for (int i = 0; i < cards.size(); ++i) {
            const QRect &r = cards[i].shown;
            QVERIFY2(window.contains(r), qPrintable(QStringLiteral("card %1").arg(i + 1)));
            QVERIFY(r.left() > 0 && r.top() > 0);
            for (int j = i + 1; j < cards.size(); ++j) {
                // Only the Celtic Cross's first two cards may overlap, and they must. Any other
                // pair overlapping, or that pair not touching, fails.
                const bool crossing = table == QLatin1String("CelticCross") && i == 0 && j == 1;
                QVERIFY2(r.intersects(cards[j].shown) == crossing,
                         qPrintable(QStringLiteral("cards %1 and %2").arg(i + 1).arg(j + 1)));
            }
        }
    }

    void celticCrossCardTwoLiesAcrossCardOne()
    {
        const QList<Card> cards = layout(QStringLiteral("CelticCross"));
        // Card two lies across card one because of the display's own turn, not its row's flag.
        QVERIFY(!cards[1].isrotate);
        QCOMPARE(cards[1].shown.size(), QSize(kCardHeightTwips, kCardWidthTwips));
        // QRect::center() rounds; compare doubled centres to stay exact.
        const auto twiceCentre = [](const QRect &r) { return QPoint(2 * r.left() + r.width(), 2 * r.top() + r.height()); };
        // A card at left 100 and width 55 has doubled x centre 255, with no rounding of 127.5.
        QCOMPARE(twiceCentre(cards[1].shown), twiceCentre(cards[0].shown));
    }

    void chakrasAreReadFromTheBottomUp()
    {
        const QList<Card> cards = layout(QStringLiteral("SevenCardChakraLayout"));
        // Each later card shares the first card's left edge and sits higher, so the cards rise
        // from the bottom one.
        for (int i = 1; i < cards.size(); ++i) {
            QCOMPARE(cards[i].shown.left(), cards[0].shown.left());
            QVERIFY(cards[i].shown.top() < cards[i - 1].shown.top());
        }
    }

    void snapshotsLoad()
    {
        // Fails early when no jpeg reader is available, since every snapshot must read as jpeg.
        QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
        for (int n = 0; n < 8; ++n) {
            const QString path = installed(QStringLiteral("pics/c%1.jpg").arg(n));
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            const QImage img = reader.read();
            QVERIFY2(!img.isNull(), qPrintable(path));
            // Each of the eight snapshots must be at least 200 by 150 pixels.
            QVERIFY(img.width() >= 200 && img.height() >= 150);
        }
    }
};
VESPERINE_TEST(TestBuiltinSpreads)

// The installed help pages hold every page and picture they point to.
class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    void localLinksAndPicturesAreInstalled()
    {
        const QDir help(installed(QStringLiteral("help")));
        const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(pages.contains(QStringLiteral("index.html")));
        // Captures each src or href value up to its first quote, # or colon, so for page.html#part
        // only page.html is checked against the help folder.
        const QRegularExpression target(QStringLiteral("(?:src|href)=\"([^\"#:]+)"));
        int pictures = 0;
        for (const QString &page : pages) {
            QFile f(help.filePath(page));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            for (const QRegularExpressionMatch &m : target.globalMatch(html)) {
                QVERIFY2(QFileInfo(help.filePath(m.captured(1))).isFile(), qPrintable(page + ": " + m.captured(1)));
                // Counts .png targets so that a help set with no pictures at all fails.
                pictures += m.captured(1).endsWith(QLatin1String(".png"));
            }
        }
        QVERIFY(pictures > 0);
    }
};
VESPERINE_TEST(TestHelpPages)

// Broken text sources stop the generator with the file, the record and the fault named.
class TestContentSources : public QObject {
    Q_OBJECT

    static void edit(const QString &path, const QString &from, const QString &to)
    {
        // Replaces only the first occurrence of `from` with `to` and rewrites the file. `from`
        // must occur, so each data row is tied to text the sources really hold.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        QVERIFY2(text.contains(from), qPrintable(from));
        text.replace(text.indexOf(from), from.size(), to);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

private slots:
    void brokenSourcesFailClearly_data()
    {
        // Each row names the source file, the passage to change, its replacement, and text the
        // generator's error output must contain.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing key") << "cards.txt" << "keyword: intuition, hidden knowledge, stillness\n" << ""
                                     << "cards.txt, record 3 (line 18): missing key \"keyword\"";
        QTest::newRow("blank line missing")
            << "cards.txt" << "land.\n\ncard: The Magician" << "land.\ncard: The Magician"
            << "cards.txt, record 1 (line 2): key \"card\" given twice (a blank line missing?) at line 9";
        QTest::newRow("unknown word") << "cards.txt" << "arcana: major" << "arcana: mayor"
                                      << "cards.txt, record 1 (line 2): arcana must be one of major, minor, not \"mayor\"";
        QTest::newRow("bad numeral") << "cards.txt" << "numeral: XXI" << "numeral: 21" << "numeral \"21\" is not a Roman";
        QTest::newRow("not a number") << "spreads.txt" << "top: 6135" << "top: 6l35"
                                      << "spreads.txt, record 1 (line 8): top must be a whole number, not \"6l35\"";
        QTest::newRow("crossing card turned")
            << "spreads.txt" << "top: 6830\nleft: 2825\nrotate: no" << "top: 6830\nleft: 2825\nrotate: yes"
            << "spreads.txt, record 2 (line 16): the Celtic Cross turns its second card itself";
        QTest::newRow("positions out of order") << "spreads.txt" << "table: OneCard\n" << "table: TwoCards\n"
                                                << "record 12 (line 96): position 1 of TwoCards comes after position 1";
        // A translation holds the English records with only their words changed.
        QTest::newRow("translation adds a card")
            << "l10n/de/cards.txt" << "card: The Magician\n"
            << "card: Der Gaukler\nnumeral: I\narcana: major\nsuit: none\nkeyword: k\nupright: u\nreversed: r\n\n"
               "card: The Magician\n"
            << "holds 79 records, the English cards.txt holds 78";
        QTest::newRow("translation renumbers a card")
            << "l10n/de/cards.txt" << "numeral: XXI" << "numeral: XX" << "numeral is \"XX\" where the English record says \"XXI\"";
        QTest::newRow("translation names a rank two ways")
            << "l10n/de/cards.txt" << "card: Queen of Swords" << "card: Regina of Swords"
            << "the Queen is \"Regina\" here but \"Queen\" in another suit";
        QTest::newRow("translation moves a position")
            << "l10n/fr/spreads.txt" << "top: 6135" << "top: 6136" << "top is \"6136\" where the English record says \"6135\"";
    }

    void brokenSourcesFailClearly()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString src = dir.filePath(QStringLiteral("src"));
        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(src));
        // Only the three source texts are copied into the temporary src folder; out is never made
        // here.
        for (const char *name : {"cards.txt", "spreads.txt", "vesperine.ini"})
            QVERIFY(QFile::copy(QStringLiteral(VESPERINE_SOURCE_DIR "/data/") + QLatin1String(name),
                                QDir(src).filePath(QLatin1String(name))));
        // A translation row starts from a copy of the English file placed at its l10n path; the
        // edit then changes that copy.
        if (file.startsWith(QLatin1String("l10n/"))) {
            QVERIFY(QDir(src).mkpath(QFileInfo(file).path()));
            QVERIFY(QFile::copy(QDir(src).filePath(QFileInfo(file).fileName()), QDir(src).filePath(file)));
        }
        edit(QDir(src).filePath(file), from, to);

        QProcess gen;
        // The generator must exit normally within 60 seconds with a non-zero code, and name the
        // fault on standard error. It must leave no out folder behind.
        gen.start(QStringLiteral(VESPERINE_BINARY_DIR "/vesperine-datagen"), {QStringLiteral("--src"), src, QStringLiteral("--out"), out});
        QVERIFY(gen.waitForFinished(60000));
        const QString err = QString::fromUtf8(gen.readAllStandardError());
        QVERIFY2(gen.exitStatus() == QProcess::NormalExit && gen.exitCode() != 0, qPrintable(err));
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY(!QFileInfo::exists(out));
    }

    // A language's data is whole: its own words where it has them, English file by file where not.
    void translationBuildsWithEnglishFallback()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath(QStringLiteral("src")), out = dir.filePath(QStringLiteral("out"));
        const QDir s(src);
        // The German source has only help/index.html and cards.txt. Its about page, spreads and
        // settings must come from English.
        QVERIFY(s.mkpath(QStringLiteral("help")) && s.mkpath(QStringLiteral("l10n/de/help")));
        for (const char *name : {"cards.txt", "spreads.txt", "vesperine.ini"})
            QVERIFY(QFile::copy(QStringLiteral(VESPERINE_SOURCE_DIR "/data/") + QLatin1String(name), s.filePath(QLatin1String(name))));
        const auto write = [&s](const QString &file, const QByteArray &text) {
            QFile f(s.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
        };
        write(QStringLiteral("help/index.html"), "<p>Guide</p>");
        write(QStringLiteral("help/about.html"), "<p>About</p>");
        write(QStringLiteral("l10n/de/help/index.html"), "<p>Anleitung</p>");
        QVERIFY(QFile::copy(s.filePath(QStringLiteral("cards.txt")), s.filePath(QStringLiteral("l10n/de/cards.txt"))));
        // Only the first card's name changes, so that single value tells the German deck from the
        // English one below.
        edit(s.filePath(QStringLiteral("l10n/de/cards.txt")), QStringLiteral("card: The Fool\n"), QStringLiteral("card: Der Narr\n"));

        QProcess gen;
        gen.start(QStringLiteral(VESPERINE_BINARY_DIR "/vesperine-datagen"), {QStringLiteral("--src"), src, QStringLiteral("--out"), out});
        // A full build with one translation gets 120 seconds and must exit with code 0, showing
        // its errors otherwise.
        QVERIFY(gen.waitForFinished(120000));
        QVERIFY2(gen.exitCode() == 0, gen.readAllStandardError().constData());

        const QDir german(QDir(out).filePath(QStringLiteral("l10n/de")));
        const auto text = [](const QString &path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QCOMPARE(text(german.filePath(QStringLiteral("help/index.html"))), QByteArray("<p>Anleitung</p>"));
        // The German about.html is byte for byte the English page, which is the file-by-file
        // fallback.
        QCOMPARE(text(german.filePath(QStringLiteral("help/about.html"))), QByteArray("<p>About</p>"));
        QCOMPARE(text(QDir(out).filePath(QStringLiteral("help/index.html"))), QByteArray("<p>Guide</p>"));
        const auto firstCard = [](const QString &deck) {
            Connection cn;
            Recordset rs;
            OpenConnection(cn, deck, OpenMode::ReadOnlyUntrusted);
            return OpenRecordset(rs, cn, QStringLiteral("Select * from tblCards")) ? rs.text(QStringLiteral("card")) : QString();
        };
        QCOMPARE(firstCard(german.filePath(QStringLiteral("decks/Deck1.vsq"))), QStringLiteral("Der Narr"));
        QCOMPARE(firstCard(QDir(out).filePath(QStringLiteral("decks/Deck1.vsq"))), QStringLiteral("The Fool"));
        // the spreads, which it does not translate, are the English ones
        QVERIFY(QFileInfo(german.filePath(QStringLiteral("spreads/oldspreads.vsq"))).isFile());
        // No out.src-de path may remain beside the output.
        QVERIFY(!QFileInfo::exists(out + QStringLiteral(".src-de")));
    }

    // Every translated deck and spread that comes with the program has the English cards and places.
    void shippedTranslationsKeepTheEnglishRecords()
    {
        // Every language folder in the source tree must have an installed counterpart. There, the
        // deck's names and arcana flags and each built-in table's Top, Left and isrotate must
        // match English row by row.
        const QStringList languages = QDir(QStringLiteral(VESPERINE_SOURCE_DIR "/data/l10n")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Renders each row's chosen fields as one space-joined string. A missing table yields a
        // single marker line, so the comparison fails with the table's name.
        const auto rows = [](const QString &file, const QString &table, const QStringList &fields) {
            Connection cn;
            Recordset rs;
            QStringList out;
            OpenConnection(cn, file, OpenMode::ReadOnlyUntrusted);
            if (!OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table))
                return QStringList{QStringLiteral("no table ") + table};
            for (int n = 0; n < rs.RecordCount(); ++n, rs.MoveNext()) {
                QStringList values;
                for (const QString &f : fields)
                    values << rs.field(f).toString();
                out << values.join(QLatin1Char(' '));
            }
            return out;
        };
        for (const QString &lang : languages) {
            const QString own = installed(QStringLiteral("l10n/") + lang);
            QVERIFY2(QFileInfo(own).isDir(), qPrintable(lang));
            const QStringList cardFields{QStringLiteral("cardName"), QStringLiteral("ismajorarcana")};
            QCOMPARE(rows(own + QStringLiteral("/decks/Deck1.vsq"), QStringLiteral("tblCards"), cardFields),
                     rows(installed(QStringLiteral("decks/Deck1.vsq")), QStringLiteral("tblCards"), cardFields));
            for (const BuiltinTable &b : builtinSpreadTables()) {
                const QString table = QString::fromLatin1(b.table);
                const QStringList placeFields{QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("isrotate")};
                QCOMPARE(rows(own + QStringLiteral("/spreads/oldspreads.vsq"), table, placeFields),
                         rows(installed(QStringLiteral("spreads/oldspreads.vsq")), table, placeFields));
            }
        }
    }
};
VESPERINE_TEST(TestContentSources)

#include "tst_data.moc"
