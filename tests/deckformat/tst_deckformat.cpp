/*
 * Tests reading, importing and exporting deck folders described by a deck.toml of schema 1.0 or
 * 2.0, plus how card names pick a language and how shared decks are offered in the library.
 * Helpers build folders of solid-coloured PNGs, so a test can tell which file ended up where by
 * sampling a picture's middle colour. recognise turns a folder into a FolderMatch, importDeck
 * stores it as a deck database, loadDeckFormat reads back the format kept with it, and exportDeck
 * writes a folder that recognise can read again. The shared-deck test points the XDG data
 * variables at temporary folders and drives each modal dialog through modal::setDriver.
 */
#include "common/folderpictures.h"
#include "common/screens.h"
#include "common/testmain.h"

#include "core/app/language.h"
#include "core/app/units.h"
#include "core/app/version.h"
#include "core/deckfolder/deckimport.h"
#include "core/deckfolder/opendeck.h"
#include "core/deckfolder/recognise.h"
#include "core/deckfolder/shareddecks.h"
#include "core/decks/cards.h"
#include "core/decks/deckback.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/decks/decklibrary.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <toml++/toml.h>

using namespace deckfolder;
using namespace folderpictures;

namespace {

// Decodes image bytes stored with the deck format and samples their middle colour, for comparing
// against the colour the source file was painted.
QColor middleOf(const QByteArray &stored) { return middle(QImage::fromData(stored)); }

// Every card in its place below h<height>/, coloured by card.
void openLayout(const QString &dir, const QString &size = QStringLiteral("h10"))
{
    // Defaults to the h10 size folder; the shared-deck test passes h20 for its second deck.
    for (int card = 0; card < kStandardCards; ++card)
        put(dir, size + "/" + layoutPath(card) + ".png", colourOf(card));
}

// Linear search for the first artwork matching both card and key; returns nullptr when none does,
// so callers check it before dereferencing.
const Artwork *artwork(const DeckFormat &f, int card, const QString &key)
{
    for (const Artwork &a : f.artworks)
        if (a.card == card && a.key == key)
            return &a;
    return nullptr;
}

// A 2.0 deck with two artworks of the Lovers (the default one named), two named backs, two cards
// left out, a custom suit and another program's table.
const QByteArray kVersion2 = R"toml([deck]
schema_version = "2.0"
identifier = "org.example/deck/garden"
name = "Garden"
version = "3.1"
artist = "Ada"

[cards."major_arcana.06"]
default_variant = "two_women"

[cards."major_arcana.06:two_women"]
name = "The Lovers (women)"

[cards."major_arcana.06:two_men"]
name = "The Lovers (men)"

[card_backs]
default = "rose"

[card_backs.designs.rose]
name = "Rose"

[card_backs.designs.night]
name = "Night"

[excluded_cards]
cards = ["minor_arcana.pentacles.page", "minor_arcana.pentacles.knight"]

[suits.stars]
name = "Stars"
ranks = ["ace", "knave"]

[app."org.example.viewer"]
bleed = true
)toml";

// Builds on a full layout, so the plain 06.png exists next to both Lovers variants; rows without a
// declared default variant expect that plain file. Returns dir so a caller can use the path
// straight away.
QString version2Folder(const QString &dir)
{
    openLayout(dir);
    put(dir, "h10/major_arcana/06.two_women.png", Qt::red);
    put(dir, "h10/major_arcana/06.two_men.png", Qt::blue);
    put(dir, "card_backs/rose.png", Qt::magenta);
    put(dir, "card_backs/night.png", Qt::darkBlue);
    putText(dir, "deck.toml", kVersion2);
    return dir;
}

// Zero-based card indexes, as used with m.pictures; readCard takes one-based numbers, hence
// kLovers + 1 further down.
const int kLovers = 6;
// These two values must equal what recognise derives from the two names in kVersion2's
// excluded_cards list.
const int kPentaclesPage = minorCard(3, 10);
const int kPentaclesKnight = minorCard(3, 11);

} // namespace

class TestDeckFormat : public QObject {
    Q_OBJECT
private slots:
    // What deck.toml of either version says reaches the match: name, artist, identity, the shown
    // back and artwork, the ones kept aside, and the cards left out.
    void bothVersionsAreRead_data()
    {
        // Each row gives a deck.toml and what the match must report for it.
        QTest::addColumn<QByteArray>("toml");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("backFile");
        QTest::addColumn<QList<int>>("excluded");
        QTest::newRow("2.0") << kVersion2 << "org.example/deck/garden" << "Ada" << "rose.png"
                             << QList<int>{kPentaclesPage, kPentaclesKnight};
        // The 1.0 layout differs from 2.0: id instead of identifier, author instead of artist,
        // excluded cards nested under [deck], and backs as variants with explicit image paths.
        QTest::newRow("1.0") << QByteArray(R"([deck]
id = "garden-one"
schema_version = "1.0"
name = "Garden"
version = "1.0"
author = "Pamela"

[deck.excluded_cards]
cards = ["minor_arcana.pentacles.page"]
reason = "not printed"

[card_backs]
default = "night"

[card_backs.variants.night]
name = "Night"
image = "card_backs/night.png"

[card_backs.variants.rose]
name = "Rose"
image = "card_backs/rose.png"
)") << "garden-one" << "Pamela" << "night.png" << QList<int>{kPentaclesPage};
        // No default back is declared here, and the expected shown back is night.png; identifier
        // and artist come out empty.
        QTest::newRow("2.0 without a default back") << QByteArray(R"([deck]
schema_version = "2.0"
name = "Garden"
version = "1.0"

[card_backs.designs.rose]
[card_backs.designs.night]
)") << "" << "" << "night.png" << QList<int>{};
    }
    void bothVersionsAreRead()
    {
        QFETCH(QByteArray, toml);
        QFETCH(QString, identifier);
        QFETCH(QString, artist);
        QFETCH(QString, backFile);
        QFETCH(QList<int>, excluded);
        QTemporaryDir dir;
        // The picture files are always those of the 2.0 folder; only deck.toml is replaced by the
        // row's text, so every row sees the same images.
        version2Folder(dir.path());
        putText(dir.path(), "deck.toml", toml);

        const FolderMatch m = recognise(dir.path());
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        QCOMPARE(m.name, QStringLiteral("Garden"));
        QCOMPARE(m.author, artist);
        QCOMPARE(m.format.identifier, identifier);
        QCOMPARE(QFileInfo(m.back).fileName(), backFile);
        QCOMPARE(m.format.excluded, QVector<int>(excluded.begin(), excluded.end()));
        // Excluded cards get no picture and do not count as matched: the 2.0 row expects
        // kStandardCards minus 2.
        for (int card : excluded)
            QVERIFY(m.pictures[card].isEmpty());
        QCOMPARE(m.matchedCount(), kStandardCards - int(excluded.size()));
        // The other back is kept with its picture; the shown one is the deck's back.
        const QString otherBack = backFile == "rose.png" ? "night" : "rose";
        QVERIFY(artwork(m.format, kBackDesign, otherBack));
        QCOMPARE(QFileInfo(artwork(m.format, kBackDesign, otherBack)->picture).fileName(), otherBack + ".png");
        // The Lovers show the declared default artwork, else the plain file; the others are kept.
        const QString lovers = QFileInfo(m.pictures[kLovers]).fileName();
        // Only the 2.0 row declares two_women as default; the other rows fall back to the plain
        // 06.png.
        QCOMPARE(lovers, QString(m.format.defaultVariant(kLovers).isEmpty() ? "06.png" : "06.two_women.png"));
        QVERIFY(artwork(m.format, kLovers, "two_men"));
        QCOMPARE(QFileInfo(artwork(m.format, kLovers, "two_men")->picture).fileName(), QStringLiteral("06.two_men.png"));
    }

    // Import keeps what the format says; export writes 2.0 that parses, has every required key and
    // the format's shapes; importing the export gives back every key written.
    void exportThenImportKeepsEveryKey()
    {
        TempDataFolder data;
        QTemporaryDir dir, out;
        version2Folder(dir.path());
        // An empty name leaves the deck's own name in place, as the second import's "Garden"
        // shows.
        const ImportResult first = importDeck(recognise(dir.path()), QString());
        QVERIFY2(first.deck.dbName.size() > 0, qPrintable(first.error));
        // Magenta is the colour painted into rose.png, the declared default back.
        QVERIFY(near(middle(decks::deckBack(first.deck.dbName)), Qt::magenta));
        decks::Card lovers, own;
        QVERIFY(decks::readCard(first.deck.dbName, kLovers + 1, lovers));
        QVERIFY(near(middle(lovers.picture), Qt::red));
        // The program's own texts, arcana included, must come back from its [app] table.
        decks::readCard(first.deck.dbName, 3, own);
        // A quote, an equals sign, a newline and non-ASCII letters check that TOML escaping
        // survives the round trip.
        own.keyword = QStringLiteral("quote \" and = sign");
        own.normal = QStringLiteral("Line one\nline two");
        own.reverse = QStringLiteral("Reversed ünïcode");
        QCOMPARE(decks::saveCardTexts(first.deck.dbName, 3, own), decks::SaveOutcome::Saved);
        // Flipping the major flag on card 4 checks that the export carries it, since b.major is
        // compared below.
        QVERIFY(decks::writeCardField(first.deck.dbName, 4, "ismajorarcana", false));

        QVector<QByteArray> storedArt;
        // storedArt lines up with kept.artworks, so the index found for two_men also selects its
        // picture bytes.
        const DeckFormat kept = loadDeckFormat(first.deck.dbName, &storedArt);
        QCOMPARE(kept.identifier, QStringLiteral("org.example/deck/garden"));
        QCOMPARE(kept.excluded, (QVector<int>{kPentaclesPage, kPentaclesKnight}));
        QCOMPARE(kept.defaultBack, QStringLiteral("rose"));
        QCOMPARE(kept.defaultVariant(kLovers), QStringLiteral("two_women"));
        const int men = int(std::find_if(kept.artworks.begin(), kept.artworks.end(), [](const Artwork &a) { return a.key == "two_men"; })
                            - kept.artworks.begin());
        QVERIFY(men < kept.artworks.size());
        QVERIFY(near(middleOf(storedArt[men]), Qt::blue));

        const QString folder = out.filePath("Garden");
        const ExportResult ex = exportDeck(first.deck.dbName, folder);
        QVERIFY2(ex.ok, qPrintable(ex.error));

        toml::table deckToml, names;
        try {
            deckToml = toml::parse_file((folder + "/deck.toml").toStdString());
            names = toml::parse_file((folder + "/names/en.toml").toStdString());
        } catch (const toml::parse_error &e) {
            QFAIL(e.what());
        }
        // Keys every exported deck.toml must carry as strings.
        for (const char *key : {"id", "schema_version", "name", "version", "identifier", "artist"})
            QVERIFY2(deckToml["deck"][key].is_string(), key);
        QCOMPARE(deckToml["deck"]["schema_version"].value_or(std::string()), std::string("2.0"));
        QCOMPARE(deckToml["deck"]["version"].value_or(std::string()), std::string("3.1"));
        // The export also writes English card names, even though the source folder had no names
        // file.
        QCOMPARE(names["major_arcana"]["00"].value_or(std::string()), std::string("The Fool"));
        QCOMPARE(names["minor_arcana"]["wands"]["ace"].value_or(std::string()), std::string("Ace of Wands"));
        QCOMPARE(deckToml["card_backs"]["default"].value_or(std::string()), std::string("rose"));
        QVERIFY(deckToml["card_backs"]["designs"]["night"].is_table());
        QCOMPARE(deckToml["cards"]["major_arcana.06"]["default_variant"].value_or(std::string()), std::string("two_women"));
        QCOMPARE(deckToml["app"]["org.example.viewer"]["bleed"].value_or(false), true);
        QCOMPARE(deckToml["suits"]["stars"]["ranks"][1].value_or(std::string()), std::string("knave"));
        const auto mine = deckToml["app"][app::appId().toStdString()]["cards"]["major_arcana.02"];
        QCOMPARE(mine["keyword"].value_or(std::string()), own.keyword.toStdString());
        // Exported pictures go under an h482 size folder, whatever size the source used.
        for (const char *file : {"h482/major_arcana/00.png", "h482/major_arcana/06.two_women.png", "h482/major_arcana/06.two_men.png",
                                    "card_backs/rose.png", "card_backs/night.png"})
            QVERIFY2(QFile::exists(folder + "/" + file), file);
        // Excluded cards get no picture file in the export.
        QVERIFY(!QFile::exists(folder + "/h482/minor_arcana/pentacles/page.png"));

        const FolderMatch again = recognise(folder);
        QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
        const ImportResult second = importDeck(again, QString());
        QVERIFY2(second.deck.dbName.size() > 0, qPrintable(second.error));
        QCOMPARE(second.deck.name, QStringLiteral("Garden"));
        QCOMPARE(decks::readHeader(second.deck.dbName).designer, QStringLiteral("Ada"));
        // Card numbers run from 1 here, as readCard expects.
        for (int card = 1; card <= kStandardCards; ++card) {
            decks::Card a, b;
            decks::readCard(first.deck.dbName, card, a);
            decks::readCard(second.deck.dbName, card, b);
            QCOMPARE(b.name, a.name);
            QCOMPARE(b.keyword, a.keyword);
            QCOMPARE(b.normal, a.normal);
            QCOMPARE(b.reverse, a.reverse);
            QCOMPARE(b.major, a.major);
            // Only the presence of a picture is compared, not its pixels.
            QCOMPARE(b.picture.isNull(), a.picture.isNull());
        }
        QVector<QByteArray> storedAgain;
        const DeckFormat back = loadDeckFormat(second.deck.dbName, &storedAgain);
        QCOMPARE(back.identifier, kept.identifier);
        QCOMPARE(back.version, QStringLiteral("3.1"));
        QCOMPARE(back.excluded, kept.excluded);
        QCOMPARE(back.defaultBack, kept.defaultBack);
        QCOMPARE(back.defaultVariant(kLovers), QStringLiteral("two_women"));
        // Whatever the import kept aside must survive export and a second import unchanged.
        QCOMPARE(back.kept, kept.kept);
        for (const Artwork &a : kept.artworks) {
            const Artwork *b = artwork(back, a.card, a.key);
            QVERIFY2(b, qPrintable(a.key));
            QCOMPARE(b->name, a.name);
            QCOMPARE(b->isDefault, a.isDefault);
        }
        QVERIFY(near(middle(decks::deckBack(second.deck.dbName)), Qt::magenta));
    }

    // A deck made here gets an identifier under the program's name and a plain back design.
    void exportOfAPlainDeckIsComplete()
    {
        TempDataFolder data;
        QTemporaryDir dir, out;
        // Files named only by card number, plus back.png, with no deck.toml at all.
        for (int card = 0; card < kStandardCards; ++card)
            put(dir.path(), QStringLiteral("%1.png").arg(card), colourOf(card));
        put(dir.path(), "back.png", Qt::yellow);
        // "Rosé Deck!" must become the id rose-deck: the accent is folded, the punctuation
        // dropped, the space turned into a hyphen and the letters lowercased.
        const ImportResult made = importDeck(recognise(dir.path()), "Rosé Deck!");
        QVERIFY2(made.deck.dbName.size() > 0, qPrintable(made.error));
        const ExportResult ex = exportDeck(made.deck.dbName, out.filePath("x"));
        QVERIFY2(ex.ok, qPrintable(ex.error));
        const toml::table t = toml::parse_file(out.filePath("x/deck.toml").toStdString());
        QCOMPARE(t["deck"]["id"].value_or(std::string()), std::string("rose-deck"));
        QCOMPARE(t["deck"]["identifier"].value_or(std::string()), app::appId().toStdString() + "/deck/rose-deck");
        QCOMPARE(t["deck"]["version"].value_or(std::string()), std::string("1.0"));
        // Nothing in the source names an artist, so the key is left out rather than written empty.
        QVERIFY(!t["deck"]["artist"]);
        // The back design is named after its file, back.png giving "back".
        QCOMPARE(t["card_backs"]["default"].value_or(std::string()), std::string("back"));
        QVERIFY(QFile::exists(out.filePath("x/card_backs/back.png")));
        // With no variants and no excluded cards, neither table is written.
        QVERIFY(!t["cards"] && !t["excluded_cards"]);
    }

    // A folder's card names come in the language the program speaks when it has them, else in
    // English, else in its first language; an export writes them under the language spoken.
    void namesFollowTheSpokenLanguage_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("fool");
        // Every row except the last two offers German, English and French files.
        const QStringList all{"de", "en", "fr"};
        QTest::newRow("own language") << all << "de" << "Fool de";
        QTest::newRow("English when not offered") << all << "es" << "Fool en";
        QTest::newRow("English spoken") << all << "en" << "Fool en";
        QTest::newRow("first without English") << QStringList{"fr", "pt"} << "es" << "Fool fr";
        // A spoken locale with an underscore must match a file named with a hyphen.
        QTest::newRow("regional file") << QStringList{"en", "pt-BR"} << "pt_BR" << "Fool pt-BR";
        // Speaking the bare language picks a regional file of that language over English.
        QTest::newRow("region of the language") << QStringList{"de_AT", "en"} << "de" << "Fool de_AT";
    }

    void namesFollowTheSpokenLanguage()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, spoken);
        QFETCH(QString, fool);
        // The guard resets the language even when a QCOMPARE fails and returns early, so later
        // tests run in English.
        const auto english = qScopeGuard([] { language::apply(QStringLiteral("en")); });
        language::apply(spoken);
        QTemporaryDir dir;
        openLayout(dir.path());
        putText(dir.path(), "deck.toml", "[deck]\nname = \"Names\"\n");
        for (const QString &lang : files)
            putText(dir.path(), "names/" + lang + ".toml", "[major_arcana]\n00 = \"Fool " + lang.toUtf8() + "\"\n");
        // texts[0] is the first card, the Fool.
        QCOMPARE(recognise(dir.path()).texts[0].name, fool);
    }

    void exportNamesTheSpokenLanguage()
    {
        TempDataFolder data;
        QTemporaryDir dir, out;
        openLayout(dir.path());
        putText(dir.path(), "deck.toml", "[deck]\nname = \"Namen\"\n");
        putText(dir.path(), "names/de.toml", "[major_arcana]\n00 = \"Der Narr\"\n");
        const auto english = qScopeGuard([] { language::apply(QStringLiteral("en")); });
        language::apply(QStringLiteral("de"));
        const ImportResult made = importDeck(recognise(dir.path()), QString());
        QVERIFY2(made.deck.dbName.size() > 0, qPrintable(made.error));
        const ExportResult ex = exportDeck(made.deck.dbName, out.filePath("x"));
        QVERIFY2(ex.ok, qPrintable(ex.error));
        // Only the spoken language's names are written; there is no English file alongside.
        QVERIFY(!QFile::exists(out.filePath("x/names/en.toml")));
        const toml::table names = toml::parse_file(out.filePath("x/names/de.toml").toStdString());
        QCOMPARE(names["major_arcana"]["00"].value_or(std::string()), std::string("Der Narr"));
    }

    // The decks under the shared folders are offered first; one chosen opens the same preview, and
    // "Other Folder..." leads to the folder chooser.
    void sharedDecksAreOfferedFirst()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        QTemporaryDir home, system, other;
        // The old values are saved so the guard below can put them back.
        const QByteArray oldHome = qgetenv("XDG_DATA_HOME"), oldDirs = qgetenv("XDG_DATA_DIRS");
        // Pointing both XDG data variables at temporary folders means only the decks made here can
        // be found.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qputenv("XDG_DATA_DIRS", system.path().toUtf8());
        // Besides the environment, the guard clears the dialog driver and file chooser hooks
        // installed below.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", oldHome);
            qputenv("XDG_DATA_DIRS", oldDirs);
            modal::setFileChooser({});
            modal::setDriver({});
        });
        const QString garden = home.filePath("tarot/decks/garden");
        version2Folder(garden);
        // A second deck in the system folder, sized h20, with its own name.
        openLayout(system.filePath("tarot/decks/plain"), "h20");
        putText(system.filePath("tarot/decks/plain"), "deck.toml", "[deck]\nname = \"Plain\"\n");
        // A folder without deck files must not be listed, which is why the count is 2.
        QDir().mkpath(system.filePath("tarot/decks/not-a-deck"));

        const QVector<SharedDeck> shared = sharedDecks();
        // The home deck comes first, then the system one.
        QCOMPARE(shared.size(), 2);
        QCOMPARE(shared[0].name, QStringLiteral("Garden"));
        QCOMPARE(shared[0].cards, kStandardCards);
        QCOMPARE(shared[1].name, QStringLiteral("Plain"));
        QCOMPARE(QFileInfo(shared[0].folder).canonicalFilePath(), QFileInfo(garden).canonicalFilePath());

        QStringList seen;
        QString listedCards;
        QString pick = "cmdOpenSharedDeck";
        // Each dialog that opens modally is recorded by object name, driven by clicks, and its
        // result returned in place of user interaction.
        modal::setDriver([&](QDialog *d) {
            seen << d->objectName();
            if (d->objectName() == "dlgSharedDecks") {
                auto *list = d->findChild<QTreeWidget *>("lstSharedDecks");
                list->setFocus();
                // Column 1 of the second row holds the card count of the Plain deck.
                listedCards = list->topLevelItem(1)->text(1);
                d->grab().save("/tmp/deckformat-shared.png");
                // Down then Up leaves the first deck, Garden, selected before the button is
                // clicked.
                QTest::keyClick(list, Qt::Key_Down); // the keyboard moves to the second deck
                QTest::keyClick(list, Qt::Key_Up);
                // pick decides which button closes the dialog, so the same driver serves both
                // passes.
                QTest::mouseClick(d->findChild<QPushButton *>(pick), Qt::LeftButton);
            } else if (d->objectName() == "frmImportDeckFolder") {
                QTest::mouseClick(d->findChild<QPushButton *>("cmdImport"), Qt::LeftButton);
            }
            return d->result();
        });
        QStringList asked;
        // The chooser records its caption and returns no files, acting as a cancel.
        modal::setFileChooser([&](const QString &caption, const QString &, const QString &) {
            asked << caption;
            return QStringList{};
        });
        auto *library = forms::get<DeckLibrary>();
        library->show();
        QTest::mouseClick(library->findChild<QPushButton *>("cmdImportDeckFolder"), Qt::LeftButton);
        // Opening a shared deck goes straight to the import form without asking for a folder.
        QCOMPARE(seen, (QStringList{"dlgSharedDecks", "frmImportDeckFolder"}));
        QCOMPARE(listedCards, QStringLiteral("78"));
        QVERIFY(asked.isEmpty());
        QVERIFY2(messages.last().startsWith("Deck Created Successfully"), qPrintable(messages.last()));
        // After import, the library selects the new deck.
        QCOMPARE(library->findChild<QTreeWidget *>("lstDeckNames")->currentItem()->text(0), QStringLiteral("Garden"));

        seen.clear();
        // The second pass picks the other-folder button, which must open the chooser and no import
        // form.
        pick = "cmdOtherFolder";
        QTest::mouseClick(library->findChild<QPushButton *>("cmdImportDeckFolder"), Qt::LeftButton);
        QCOMPARE(seen, QStringList{"dlgSharedDecks"});
        QCOMPARE(asked, QStringList{"Import Deck Folder"});
        // The library form is unloaded so it does not remain for later tests.
        forms::unload(library);
        flushDeletes();
    }
};

VESPERINE_TEST(TestDeckFormat)
#include "tst_deckformat.moc"
