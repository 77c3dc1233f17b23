/*
 * Builds folders of card pictures on disk and checks how they become decks. recognise() reads a
 * folder into a FolderMatch: its naming scheme, a picture path per card index, a back, left-out
 * files with reasons, warnings, and an error that refuses the folder. importDeck() turns a match
 * into a deck file and catalogue entry, reporting progress through a callback that can cancel.
 * exportDeck() writes a deck back out as a folder that recognise() reads again. Further tests feed
 * hostile folders (fifos, sockets, outward links, deeply nested or huge TOML, tens of thousands of
 * files) and drive the preview dialog, the deck library, the card editor and the command line.
 */
#include "common/folderpictures.h"
#include "common/screens.h"
#include "common/testmain.h"

#include "core/app/paths.h"
#include "core/app/units.h"
#include "core/deckfolder/deckimport.h"
#include "core/deckfolder/recognise.h"
#include "core/decks/cards.h"
#include "core/decks/deckback.h"
#include "core/decks/deckfiles.h"
#include "core/exchange/exchange.h"
#include "core/store/picturestore.h"
#include "ui/common/forms.h"
#include "ui/common/instancelock.h"
#include "ui/common/modal.h"
#include "ui/deckfolder/deckfolderactions.h"
#include "ui/deckfolder/deckfolderpreview.h"
#include "ui/decks/cardeditor.h"
#include "ui/decks/decklibrary.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QtEndian>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace deckfolder;
using namespace folderpictures;

namespace {

// Keeps an empty path empty, so a card with no picture compares as an empty name.
QString fileName(const QString &path) { return path.isEmpty() ? QString() : QFileInfo(path).fileName(); }

// A folder of the 78 cards numbered from 0, pictures coloured by card, with or without some.
QString numberedFolder(const QString &dir, const QList<int> &missing = {})
{
    // Each picture is filled with its card's colour, so later checks can tell from the middle
    // pixel which file ended up on which card. The folder is returned so it can be passed straight
    // to recognise().
    for (int card = 0; card < kStandardCards; ++card)
        if (!missing.contains(card))
            put(dir, QStringLiteral("%1.png").arg(card), colourOf(card));
    return dir;
}

// A bitwise CRC as PNG chunks carry it: it starts at all ones and is inverted at the end. For each
// bit, 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the constant is
// xored in only on a set bit.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Hidden files are included, so a leftover temporary file shows up when the before and after lists
// are compared.
QStringList deckFilesOnDisk() { return QDir(paths::decksFolder()).entryList(QDir::Files | QDir::Hidden); }

// A fifo, which holds up whoever opens it for reading until a writer comes.
bool putFifo(const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// A socket bound to a name in the folder.
bool putSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the name and its closing zero, so a name as long as the field is refused.
    // address{} has zeroed the rest of the field, which gives that closing zero.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    // Closing the descriptor leaves the bound name in the folder as a socket entry, which is all
    // the test needs.
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// `count` files other-<n>.<suffix>, each holding `bytes`.
void putMany(const QString &dir, int count, const QString &suffix, const QByteArray &bytes = QByteArray())
{
    // Names run from other-0 to other-(count-1). With 20000 - 78 = 19922 files, the last is
    // other-19921, the name the hostile tests look for.
    for (int n = 0; n < count; ++n) {
        QFile f(QDir(dir).filePath(QStringLiteral("other-%1.%2").arg(n).arg(suffix)));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qWarning("cannot write %s", qPrintable(f.fileName()));
    }
}

// Empty when the file cannot be opened.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDeckFolder : public QObject {
    Q_OBJECT
private slots:
    void picturesMatchTheirCards_data()
    {
        // Files of one folder and the card each goes to: a card number, "back", or "-" for a file
        // left out. Pictures under large/ are written larger than the others.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("scheme");
        // Numbering here starts from 0, so 78.png lies past the last card and is left out, like
        // notes.txt.
        QTest::newRow("numbered from 0") << QStringList{"0.png", "21.png", "22.png", "77.jpg", "78.png", "back.png", "notes.txt"}
                                         << QStringList{"0", "21", "22", "77", "-", "back", "-"} << int(Scheme::Numbered);
        QTest::newRow("numbered from 00") << QStringList{"00.png", "05.png", "40.png"} << QStringList{"0", "5", "40"}
                                          << int(Scheme::Numbered);
        // With no 0.png, numbers count from 1: 1.png is card 0 and 78.png is card 77.
        QTest::newRow("numbered from 1") << QStringList{"1.png", "22.png", "23.png", "78.png"}
                                         << QStringList{"0", "21", "22", "77"} << int(Scheme::Numbered);
        QTest::newRow("ar and suit codes")
            << QStringList{"ar00.png", "ar21.png", "waac.png", "wa02.png", "cu10.png", "swpa.png", "swqu.png", "pekn.png",
                           "peki.png", "ar22.png"}
            << QStringList{"0", "21", "22", "23", "45", "60", "62", "75", "77", "-"} << int(Scheme::Named);
        QTest::newRow("RWS names")
            << QStringList{"RWS_Tarot_00_Fool.jpg", "RWS_Tarot_08_Strength.jpg", "Wands01.jpg", "Cups14.jpg",
                           "Swords11.jpg", "Pents12.jpg"}
            << QStringList{"0", "8", "22", "49", "60", "75"} << int(Scheme::Named);
        QTest::newRow("plain names")
            << QStringList{"fool.png", "high_priestess.png", "The Hanged Man.png", "aceofwands.png", "w02.png",
                           "wands03.png", "queen_of_coins.png", "princess-of-disks.png", "Prince of Cups.png",
                           "valet of swords.png", "cavalier of wands.png", "two of cups.png", "21_the_world.png",
                           "sunset.png", "Back.PNG"}
            << QStringList{"0", "2", "12", "22", "23", "24", "76", "74", "47", "60", "33", "37", "21", "-", "back"}
            << int(Scheme::Named);
        QTest::newRow("two files for one card") << QStringList{"fool.png", "the_fool.png"} << QStringList{"0", "-"}
                                                << int(Scheme::Named);
        // In the open deck layout, the pictures come from the h480 folder, and extra.png there is
        // left out. deck.toml and the h120 copy have an empty expectation: neither matched nor
        // listed as left out.
        QTest::newRow("open deck folder")
            << QStringList{"deck.toml", "h480/major_arcana/00.png", "h480/minor_arcana/cups/queen.webp",
                           "h480/minor_arcana/pentacles/king.png", "h480/extra.png", "h120/major_arcana/01.png",
                           "card_backs/a.png"}
            << QStringList{"", "0", "48", "77", "-", "", "back"} << int(Scheme::OpenDeck);
        // With m00 to m21 as the majors, m22 has no card and is left out.
        QTest::newRow("m00 majors beside w01")
            << QStringList{"m00.jpg", "m13.jpg", "m21.jpg", "m22.jpg", "w01.jpg", "c01.jpg", "s14.jpg", "p10.jpg", "d14.jpg"}
            << QStringList{"0", "13", "21", "-", "22", "36", "63", "73", "77"} << int(Scheme::Named);
        QTest::newRow("Roman numerals before majors")
            << QStringList{"I_The_Magician.png", "VIII_Strength.png", "XI_Justice.png", "XIII_Death.png", "XIX-the-sun.png",
                           "XXI_The_World.png", "Ace_of_Cups.png", "XXIV_Sunset.png", "10_X_wheel of fortune.png"}
            << QStringList{"1", "8", "11", "13", "19", "21", "36", "-", "10"} << int(Scheme::Named);
        QTest::newRow("name variants and slips")
            << QStringList{"fortitude.png", "the_last_judgment.png", "10-the-wheel-of-fortune.png", "The_Heirophant.png",
                           "04_the_emporer.png", "temperence.png", "Nne_of_Cups.png", "sunsets.png", "lovers.png", "covers.png"}
            << QStringList{"8", "20", "10", "5", "4", "14", "-", "-", "6", "-"} << int(Scheme::Named);
        QTest::newRow("Thoth names")
            << QStringList{"princess_of_cups.png", "prince_of_cups.png", "queen_of_cups.png", "knight_of_cups.png",
                           "knight_of_disks.png", "magus.png", "adjustment.png", "lust.png", "art.png", "aeon.png",
                           "universe.png"}
            << QStringList{"46", "47", "48", "49", "77", "1", "11", "8", "14", "20", "21"} << int(Scheme::Named);
        QTest::newRow("knights without Thoth courts")
            << QStringList{"page_of_cups.png", "knight_of_cups.png", "king_of_cups.png"} << QStringList{"46", "47", "49"}
            << int(Scheme::Named);
        // Files under large/ are written at 12x20 against 6x10, and the larger copy of each card
        // wins while the smaller is left out. large/the_hermitt.jpg is expected to be left out,
        // and small/the_hermit.jpg takes card 9.
        QTest::newRow("two copies, the larger wins")
            << QStringList{"ar00.jpg", "ar01.jpg", "large/ar00.jpg", "large/ar01.jpg", "back.jpg", "large/back.jpg",
                           "large/the_hermitt.jpg", "small/the_hermit.jpg"}
            << QStringList{"-", "-", "0", "1", "-", "back", "-", "9"} << int(Scheme::Named);
    }

    void picturesMatchTheirCards()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        QFETCH(int, scheme);
        QTemporaryDir dir;
        // colourOf takes the file's index here, not its card, so every file gets its own colour.
        for (int i = 0; i < files.size(); ++i) {
            if (files[i].endsWith(".toml"))
                putText(dir.path(), files[i], "[deck]\nname = \"Open\"\n");
            else if (files[i].endsWith(".txt"))
                putText(dir.path(), files[i], "not a picture");
            else
                put(dir.path(), files[i], colourOf(i), files[i].startsWith("large/") ? QSize(12, 20) : QSize(6, 10));
        }
        const FolderMatch m = recognise(dir.path());
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        QCOMPARE(int(m.scheme), scheme);
        QStringList leftOut;
        for (const Unmatched &u : m.unmatched)
            leftOut << QDir(m.folder).relativeFilePath(u.file);
        // Each file has one of four outcomes: it is the back, it is listed as left out, its entry
        // is empty (neither matched nor listed), or it is the picture at the given card index.
        for (int i = 0; i < files.size(); ++i) {
            const QString path = QDir(m.folder).filePath(files[i]);
            if (expected[i] == "back")
                QCOMPARE(m.back, path);
            else if (expected[i] == "-")
                QVERIFY2(leftOut.contains(files[i]), qPrintable(files[i] + " not listed as left out"));
            else if (expected[i].isEmpty())
                QVERIFY2(!leftOut.contains(files[i]) && !m.pictures.contains(path), qPrintable(files[i]));
            else
                QVERIFY2(m.pictures[expected[i].toInt()] == path,
                         qPrintable(files[i] + " is not card " + expected[i] + " but " + QString::number(m.pictures.indexOf(path))));
        }
        // matchedCount counts cards only, so neither the back nor left-out files add to it.
        const int matched = int(std::count_if(expected.begin(), expected.end(), [](const QString &e) {
            return !e.isEmpty() && e != "-" && e != "back";
        }));
        QCOMPARE(m.matchedCount(), matched);
    }

    void backsGoByTheirCommonNames_data()
    {
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("openDeck");
        // addRow with %s names each row after its file.
        for (const char *name : {"back.png", "card back.png", "cardback.jpg", "card_back.png", "CardBack.jpeg", "reverse.png",
                                 "the back.png", "00-the-back.webp", "card_backs/celtic.png", "large/card_backs/celtic.png"})
            QTest::addRow("%s", name) << QString(name) << false;
        for (const char *name : {"card_back.png", "card_backs/celtic.png", "h480/card_backs/celtic.png", "h480/back.png"})
            QTest::addRow("open deck: %s", name) << QString(name) << true;
    }

    void backsGoByTheirCommonNames()
    {
        QFETCH(QString, back);
        QFETCH(bool, openDeck);
        QTemporaryDir dir;
        // One card is put beside the back so the folder is accepted. The back must then count
        // neither as a card nor as left out.
        if (openDeck) {
            putText(dir.path(), "deck.toml", "[deck]\nname = \"Open\"\n");
            put(dir.path(), "h480/major_arcana/00.png", Qt::red);
        } else {
            put(dir.path(), "fool.png", Qt::red);
        }
        put(dir.path(), back, Qt::blue);
        const FolderMatch m = recognise(dir.path());
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        QCOMPARE(m.back, QDir(m.folder).filePath(back));
        QCOMPARE(m.matchedCount(), 1);
        QVERIFY(m.unmatched.isEmpty());
    }

    void badFoldersSayWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");      // part of the error that stops everything, or empty
        QTest::addColumn<QString>("leftOut");    // the file left out ...
        QTest::addColumn<QString>("reason");     // ... and part of its reason
        // Error rows stop recognise() altogether. The others carry on, with the bad file listed as
        // left out and its reason.
        QTest::newRow("not a folder") << "missing" << "is not a folder" << "" << "";
        QTest::newRow("no pictures") << "empty" << "No pictures of tarot cards" << "" << "";
        QTest::newRow("deck.toml not TOML") << "badtoml" << "deck.toml is not a TOML file (line 1" << "" << "";
        QTest::newRow("unreadable picture") << "garbage" << "" << "fool.png" << "cannot be read";
        QTest::newRow("picture bomb") << "bomb" << "" << "fool.png" << "too large";
        QTest::newRow("link leading out") << "link" << "" << "fool.png" << "outside the folder";
        QTest::newRow("too many") << "many" << "" << "79.png" << "no card of this name";
    }

    void badFoldersSayWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QFETCH(QString, leftOut);
        QFETCH(QString, reason);
        QTemporaryDir outside;
        QTemporaryDir dir;
        QString folder = dir.path();
        // The magician is named this way so it is not confused with the fool.png that some kinds
        // write.
        put(folder, "magician.png", Qt::red); // one good card, so only the bad file decides
        if (kind == "missing") {
            // The path is never created.
            folder = dir.filePath("nothing");
        } else if (kind == "empty") {
            QFile::remove(dir.filePath("magician.png"));
            putText(folder, "readme.txt", "hello");
        } else if (kind == "badtoml") {
            putText(folder, "deck.toml", "[deck\nname = ");
        } else if (kind == "garbage") {
            putText(folder, "fool.png", QByteArray(200, 'x'));
        } else if (kind == "bomb") {
            // A PNG whose header claims 60000 x 60000 pixels: refused from its header, never decoded.
            QImage small(8, 8, QImage::Format_RGB32);
            small.fill(Qt::blue);
            QByteArray png = pictures::encode(small);
            // In a PNG, the 8 signature bytes and the chunk's length and type take bytes 0 to 15,
            // so the width sits at 16 and the height at 20. The chunk's CRC covers its 4 type
            // bytes and 13 data bytes, 17 bytes starting at 12, and sits at 29. Redoing it keeps
            // the header valid, so only the claimed size can get the file refused.
            const quint32 side = qToBigEndian<quint32>(60000);
            png.replace(16, 4, reinterpret_cast<const char *>(&side), 4);
            png.replace(20, 4, reinterpret_cast<const char *>(&side), 4);
            const quint32 crc = qToBigEndian<quint32>(crc32(png.mid(12, 17)));
            png.replace(29, 4, reinterpret_cast<const char *>(&crc), 4);
            putText(folder, "fool.png", png);
        } else if (kind == "link") {
            // The link inside the folder has a card's name, but its target is a picture in another
            // temporary folder.
            QVERIFY(QFile::link(put(outside.path(), "secret.png", Qt::green), dir.filePath("fool.png")));
        } else if (kind == "many") {
            // The 78 numbered cards plus 78.png and 79.png. With 0.png present, numbering is from
            // 0, so 79.png finds no card.
            numberedFolder(folder);
            put(folder, "78.png", Qt::black);
            put(folder, "79.png", Qt::black);
        }
        const FolderMatch m = recognise(folder);
        if (!error.isEmpty()) {
            QVERIFY2(m.error.contains(error), qPrintable(m.error));
            // Nothing is made from a folder that was refused.
            TempDataFolder data;
            const QStringList before = deckFilesOnDisk();
            QVERIFY(importDeck(m, "X").deck.dbName.isEmpty());
            QCOMPARE(deckFilesOnDisk(), before);
            return;
        }
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        const auto it = std::find_if(m.unmatched.begin(), m.unmatched.end(),
                                     [&](const Unmatched &u) { return QFileInfo(u.file).fileName() == leftOut; });
        QVERIFY2(it != m.unmatched.end(), qPrintable(leftOut));
        QVERIFY2(it->reason.contains(reason), qPrintable(it->reason));
        // Every picture kept in the match lies inside the folder.
        for (const QString &p : m.pictures)
            QVERIFY(p.isEmpty() || p.startsWith(m.folder + "/"));
    }

    // Folders made to hang, crash or swamp the reader: each is refused with its reason, or imported
    // whole with what could not be used named.
    void hostileFoldersAreRefusedOrImportedWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");    // part of the refusal, or empty
        QTest::addColumn<QString>("leftOut");  // a file left out ...
        QTest::addColumn<QString>("reason");   // ... and part of its reason
        QTest::addColumn<QString>("warning");  // part of a warning, or empty for none
        QTest::addColumn<int>("pictures");     // cards with a picture once imported
        const QString special = "is not an ordinary file";
        const QString deep = " nests its tables or keys more than 64 levels deep";
        // A fifo or socket standing in for 5.png leaves card 5 without a picture: 77 of 78. In the
        // pictures column, -1 marks refused rows where nothing is imported.
        QTest::newRow("fifo as a card") << "fifo card" << "" << "5.png" << special << "" << 77;
        QTest::newRow("link to a fifo as a card") << "fifo link" << "" << "fool.png" << special << "" << 78;
        QTest::newRow("socket as a card") << "socket card" << "" << "5.png" << special << "" << 77;
        QTest::newRow("fifo as deck.toml") << "fifo toml" << "deck.toml is not an ordinary file" << "" << "" << "" << -1;
        QTest::newRow("link to a fifo as deck.toml")
            << "fifo toml link" << "deck.toml is not an ordinary file" << "" << "" << "" << -1;
        // Problems in names/en.toml give only a warning: the one card still imports, with default
        // texts where a text was refused.
        QTest::newRow("fifo as the names file") << "fifo names" << "" << "" << "" << "names/en.toml is not an ordinary file" << 1;
        QTest::newRow("deep dotted key") << "dotted" << "deck.toml" + deep << "" << "" << "" << -1;
        QTest::newRow("deep table header") << "header" << "deck.toml" + deep << "" << "" << "" << -1;
        QTest::newRow("deep inline tables") << "inline" << "deck.toml" + deep << "" << "" << "" << -1;
        QTest::newRow("deep arrays") << "arrays" << "deck.toml" + deep << "" << "" << "" << -1;
        QTest::newRow("deep names file") << "deep names" << "" << "" << "" << "names/en.toml" + deep << 1;
        QTest::newRow("oversized deck.toml") << "big toml" << "deck.toml is too large" << "" << "" << "" << -1;
        QTest::newRow("TOML within the bounds") << "lawful toml" << "" << "" << "" << "" << 1;
        QTest::newRow("NUL in a card text") << "nul text" << "" << "" << "" << "holding a NUL character" << 1;
        QTest::newRow("card text too long") << "long text" << "" << "" << "" << "longer than " + QLocale().toString(20000) + " characters" << 1;
        // 19,922 extra files join the 78 cards, making 20,000 in all. As text, the last is left
        // out as not a picture. As copies of 0.png, it falls beyond the pictures looked at, which
        // also gives a warning.
        QTest::newRow("20,000 files with the cards")
            << "many files" << "" << "other-19921.txt" << "is not a picture" << "" << 78;
        QTest::newRow("20,000 pictures with the cards")
            << "many pictures" << "" << "other-19921.png" << "was not looked at" << "Only " + QLocale().toString(1000) + " pictures were looked at" << 78;
        // kMaxFolderEntries extra files push the folder past what is read. This gives a warning
        // rather than a refusal, and all 78 cards still import.
        QTest::newRow("more files than are read")
            << "too many" << "" << "" << "" << "The folder holds more than " + QLocale().toString(50000) + " files and folders" << 78;
    }

    void hostileFoldersAreRefusedOrImportedWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QFETCH(QString, leftOut);
        QFETCH(QString, reason);
        QFETCH(QString, warning);
        QFETCH(int, pictures);
        TempDataFolder data;
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QByteArray openDeck = "[deck]\nname = \"Open\"\n";
        // "a" followed by 39,999 ".a" is 40,000 parts and 1 + 2 * 39,999 = 79,999 bytes.
        QByteArray dotted = "a"; // 40,000 parts, 80 KB
        for (int i = 1; i < 40000; ++i)
            dotted += ".a";
        if (kind == "fifo card" || kind == "socket card") {
            numberedFolder(folder, {5});
            // numberedFolder leaves out card 5, and 5.png is then made as a fifo or a socket.
            QVERIFY(kind == "fifo card" ? putFifo(dir.filePath("5.png")) : putSocket(dir.filePath("5.png")));
        } else if (kind == "fifo link") {
            // The Fool by its name comes first, and leads to the fifo; its number gives the picture.
            numberedFolder(folder);
            QVERIFY(putFifo(dir.filePath("pipe")));
            QVERIFY(QFile::link("pipe", dir.filePath("fool.png")));
        } else if (kind == "fifo toml" || kind == "fifo toml link") {
            put(folder, "h100/major_arcana/00.png", Qt::red);
            QVERIFY(putFifo(dir.filePath(kind == "fifo toml" ? "deck.toml" : "settings")));
            if (kind == "fifo toml link")
                QVERIFY(QFile::link("settings", dir.filePath("deck.toml")));
        } else if (kind == "dotted" || kind == "header" || kind == "inline" || kind == "arrays" || kind == "big toml") {
            put(folder, "h100/major_arcana/00.png", Qt::red);
            QByteArray text = openDeck;
            // The dotted key goes in as a key or a table header. inline nests 20,000 inline
            // tables, and arrays nests 40,000 brackets. The big file carries a comment of 1 << 20
            // = 1,048,576 characters.
            if (kind == "dotted")
                text += dotted + " = 1\n";
            else if (kind == "header")
                text += "[" + dotted + "]\n";
            else if (kind == "inline")
                text += "x = " + QByteArray("{a=").repeated(20000) + "1" + QByteArray(20000, '}') + "\n";
            else if (kind == "arrays")
                text += "x = " + QByteArray(40000, '[') + QByteArray(40000, ']') + "\n";
            else
                text += "# " + QByteArray(1 << 20, 'x') + "\n";
            putText(folder, "deck.toml", text);
        } else if (kind == "many files" || kind == "many pictures" || kind == "too many") {
            numberedFolder(folder);
            // The extra files copy 0.png's bytes, so each is a real picture.
            if (kind == "many pictures")
                putMany(folder, 20000 - kStandardCards, "png", bytesOf(dir.filePath("0.png")));
            else
                putMany(folder, kind == "many files" ? 20000 - kStandardCards : kMaxFolderEntries, "txt");
        } else {
            // An open deck folder with one card and a names file.
            put(folder, "h100/major_arcana/00.png", Qt::red);
            putText(folder, "deck.toml", openDeck);
            QDir().mkpath(dir.filePath("names"));
            QByteArray names;
            if (kind == "fifo names") {
                QVERIFY(putFifo(dir.filePath("names/en.toml")));
            } else if (kind == "deep names") {
                names = dotted + " = 1\n";
            } else if (kind == "lawful toml") {
                // Dots in quotes, brackets in strings and comments, nested arrays and inline tables, and
                // a dotted key 63 levels deep, which is just within the bounds.
                names = "[major_arcana.\"00\"]\nname = \"Fool [x.y.z] {a.b}\"\n"
                        "keyword = '''start.\n[not.a.header]'''\n"
                        "[\"a.b.c.d\".e]\nf = [[1.5, 2.5], {g.h = \"]]\"}, \"\\\" ]\"]  # [[x.y]]\n"
                        "[z]\n" + QByteArray("b.").repeated(61) + "c = 1979-05-27 07:32:00Z\n";
            } else {
                // nul text puts an escaped NUL before a million characters. long text is 20,001
                // characters, one past the 20,000 named in the expected warning.
                names = "[major_arcana.00]\nname = \"Zero\"\nupright = \""
                        + (kind == "nul text" ? "u\\u0000" + QByteArray(1000000, 'x') : QByteArray(20001, 'x')) + "\"\n";
            }
            if (!names.isEmpty())
                putText(folder, "names/en.toml", names);
        }

        const FolderMatch m = recognise(folder);
        if (!error.isEmpty()) {
            QVERIFY2(m.error.contains(error), qPrintable(m.error));
            // A refused match makes no deck.
            QVERIFY(importDeck(m, "X").deck.dbName.isEmpty());
            return;
        }
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        if (!leftOut.isEmpty()) {
            const auto it = std::find_if(m.unmatched.begin(), m.unmatched.end(),
                                         [&](const Unmatched &u) { return QFileInfo(u.file).fileName() == leftOut; });
            QVERIFY2(it != m.unmatched.end(), qPrintable(leftOut));
            QVERIFY2(it->reason.contains(reason), qPrintable(it->reason));
            // A left-out file is also kept out of the candidates.
            QVERIFY(!m.candidates.contains(it->file));
        }
        const QString warnings = m.warnings.join('\n');
        QVERIFY2(warning.isEmpty() ? warnings.isEmpty() : warnings.contains(warning), qPrintable(warnings));
        QVERIFY(m.candidates.size() <= kMaxExaminedPictures);
        QCOMPARE(m.matchedCount(), pictures);

        const ImportResult r = importDeck(m, "Whole");
        QVERIFY2(!r.deck.dbName.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.pictures, pictures);
        decks::Card fool;
        QVERIFY(decks::readCard(r.deck.dbName, 1, fool));
        // The names file gives card 1 its texts, with brackets, dots and the multi-line keyword
        // kept as written.
        if (kind == "lawful toml") {
            QCOMPARE(fool.name, QStringLiteral("Fool [x.y.z] {a.b}"));
            QCOMPARE(fool.keyword, QStringLiteral("start.\n[not.a.header]"));
        } else if (kind == "nul text" || kind == "long text") {
            // The refused text gives way to the default deck's own.
            QCOMPARE(fool.name, QStringLiteral("Zero"));
            QVERIFY(!fool.normal.isEmpty() && fool.normal.size() < 20000 && !fool.normal.contains(QChar(0)));
        }
    }

    // Stopped while it reads, a folder gives nothing to import.
    void readingCanBeStopped()
    {
        TempDataFolder data;
        QTemporaryDir dir;
        numberedFolder(dir.path());
        int calls = 0;
        // The callback returns false on its 10th call. Reading stops there, sets cancelled and an
        // error, and leaves nothing matched.
        const FolderMatch m = recognise(dir.path(), [&calls](int) { return ++calls < 10; });
        QVERIFY(m.cancelled);
        QVERIFY(!m.error.isEmpty());
        QCOMPARE(m.matchedCount(), 0);
        QCOMPARE(calls, 10);
        QVERIFY(importDeck(m, "X").deck.dbName.isEmpty());
    }

    void deckTomlCannotNamePicturesOutside()
    {
        QTemporaryDir outside;
        const QString secret = put(outside.path(), "secret.png", Qt::green);
        QTemporaryDir dir;
        put(dir.path(), "h100/major_arcana/01.png", Qt::red);
        put(dir.path(), "inside.png", Qt::blue);
        // The back climbs out by a relative path to the other temporary folder, and card 00 names
        // the secret by its absolute path. Both are dropped with a warning each, 2 in all. Card 01
        // from h100 and card 02 from inside.png stay.
        putText(dir.path(), "deck.toml",
                QStringLiteral("[deck]\nname = \"Out\"\nback = \"../%1/secret.png\"\n[cards]\n"
                               "\"major_arcana/00\" = \"%2\"\n\"major_arcana/02\" = \"inside.png\"\n")
                    .arg(QFileInfo(outside.path()).fileName(), secret)
                    .toUtf8());
        const FolderMatch m = recognise(dir.path());
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        QVERIFY(m.back.isEmpty());
        QVERIFY(m.pictures[0].isEmpty());
        QCOMPARE(fileName(m.pictures[1]), QStringLiteral("01.png"));
        QCOMPARE(fileName(m.pictures[2]), QStringLiteral("inside.png"));
        QCOMPARE(m.warnings.size(), 2);
        QVERIFY(m.warnings.join(' ').contains("outside the folder"));
    }

    void importMakesTheDeckWithGaps()
    {
        TempDataFolder data;
        MessageRecorder messages;
        QTemporaryDir dir;
        const QList<int> missing{3, 40, 77};
        numberedFolder(dir.path(), missing);
        put(dir.path(), "back.png", Qt::magenta);
        const FolderMatch m = recognise(dir.path());
        // unmatchedCards lists the cards left without a picture, in card order.
        QCOMPARE(m.unmatchedCards(), QVector<int>(missing.begin(), missing.end()));

        const QStringList catalogueBefore = [] {
            QStringList names;
            for (const decks::ListedDeck &d : decks::catalogue().listed())
                names << d.name;
            return names;
        }();
        int calls = 0;
        // A name of blanks only gives way to the folder's name. The callback always returns true,
        // since done never exceeds total. It is called 75 + 1 = 76 times, one more than the 78 - 3
        // = 75 pictures.
        const ImportResult r = importDeck(m, "  ", [&calls](int done, int total) {
            ++calls;
            return done <= total;
        });
        QVERIFY2(!r.deck.dbName.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.pictures, kStandardCards - int(missing.size()));
        QVERIFY(r.back);
        QCOMPARE(calls, r.pictures + 1);
        QCOMPARE(r.deck.name, QFileInfo(dir.path()).fileName());
        QCOMPARE(decks::catalogue().listed().size(), catalogueBefore.size() + 1);
        QCOMPARE(decks::catalogue().listed().last().dbName, r.deck.dbName);

        // The header counts all 78 cards, though only 75 have pictures. savedCards is false just
        // for the gaps, and every card still has a keyword and text.
        const decks::Header h = decks::readHeader(r.deck.dbName);
        QCOMPARE(h.cards, qint64(kStandardCards));
        const QVector<bool> saved = decks::savedCards(r.deck.dbName);
        for (int card = 0; card < kStandardCards; ++card) {
            QCOMPARE(saved[card], !missing.contains(card));
            decks::Card c;
            QVERIFY(decks::readCard(r.deck.dbName, card + 1, c));
            QCOMPARE(c.major, isMajor(card));
            QVERIFY(!c.keyword.isEmpty() && !c.normal.isEmpty());
            if (missing.contains(card))
                continue;
            // Pictures are stored at kStoredCardWidthPx by kStoredCardHeightPx, whatever their
            // size in the folder.
            QCOMPARE(c.picture.size(), QSize(kStoredCardWidthPx, kStoredCardHeightPx));
            QVERIFY2(near(middle(c.picture), colourOf(card)), qPrintable(QString::number(card)));
        }
        decks::Card fool, last;
        decks::readCard(r.deck.dbName, 1, fool);
        decks::readCard(r.deck.dbName, 78, last);
        QCOMPARE(fool.name, QStringLiteral("The Fool"));
        QCOMPARE(last.name, QStringLiteral("King of Pentacles"));
        QVERIFY(near(middle(decks::deckBack(r.deck.dbName)), Qt::magenta));
        // No .part file is left in the decks folder once the import ends.
        QVERIFY(!deckFilesOnDisk().join(' ').contains(".part"));
    }

    void cancelLeavesNothing()
    {
        TempDataFolder data;
        QTemporaryDir dir;
        const FolderMatch m = recognise(numberedFolder(dir.path()));
        const QStringList files = deckFilesOnDisk();
        const int listed = int(decks::catalogue().listed().size());
        // Progress stops once done reaches 5. The files on disk and the catalogue must then be as
        // they were.
        const ImportResult r = importDeck(m, "Cancelled", [](int done, int) { return done < 5; });
        QVERIFY(r.cancelled);
        QVERIFY(r.deck.dbName.isEmpty());
        QCOMPARE(deckFilesOnDisk(), files);
        QCOMPARE(int(decks::catalogue().listed().size()), listed);
    }

    void exportReadsBackAsTheSameDeck()
    {
        TempDataFolder data;
        QTemporaryDir dir;
        // Card 10 is missing, so the export carries 78 - 1 = 77 pictures.
        numberedFolder(dir.path(), {10});
        put(dir.path(), "back.png", Qt::yellow);
        const ImportResult first = importDeck(recognise(dir.path()), "Round Trip");
        QVERIFY2(!first.deck.dbName.isEmpty(), qPrintable(first.error));
        // Own texts, odd characters included, must survive the trip.
        decks::Card own;
        decks::readCard(first.deck.dbName, 5, own);
        own.name = QStringLiteral("L'Empereur \"IV\"");
        own.keyword = QStringLiteral("rule = order");
        own.normal = QStringLiteral("Line one\nline two with a ' and \\ in it");
        QCOMPARE(decks::saveCardTexts(first.deck.dbName, 5, own), decks::SaveOutcome::Saved);

        QTemporaryDir out;
        const QString folder = out.filePath("Round Trip");
        const ExportResult ex = exportDeck(first.deck.dbName, folder);
        QVERIFY2(ex.ok, qPrintable(ex.error));
        QCOMPARE(ex.pictures, kStandardCards - 1);
        QVERIFY(QFile::exists(folder + "/deck.toml"));
        QVERIFY(QFile::exists(folder + "/names/en.toml"));
        QVERIFY(QFile::exists(folder + "/card_backs/back.png"));
        QCOMPARE(QImageReader(folder + "/h482/minor_arcana/wands/ace.png").size(), QSize(kStoredCardWidthPx, kStoredCardHeightPx));
        // Only the named folder appears in out, with no temporary siblings left beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"Round Trip"});

        const FolderMatch again = recognise(folder);
        QCOMPARE(int(again.scheme), int(Scheme::OpenDeck));
        QCOMPARE(again.name, QStringLiteral("Round Trip"));
        // An empty name takes the one read from deck.toml, Round Trip.
        const ImportResult second = importDeck(again, QString());
        QVERIFY2(!second.deck.dbName.isEmpty(), qPrintable(second.error));
        QCOMPARE(second.deck.name, QStringLiteral("Round Trip"));
        QCOMPARE(decks::savedCards(second.deck.dbName), decks::savedCards(first.deck.dbName));
        for (int card = 1; card <= kStandardCards; ++card) {
            decks::Card a, b;
            decks::readCard(first.deck.dbName, card, a);
            decks::readCard(second.deck.dbName, card, b);
            QCOMPARE(b.name, a.name);
            QCOMPARE(b.keyword, a.keyword);
            QCOMPARE(b.normal, a.normal);
            QCOMPARE(b.reverse, a.reverse);
            QCOMPARE(b.major, a.major);
            // Both are converted to RGB32, so a change in stored pixel format does not count as a
            // difference.
            QCOMPARE(b.picture.convertToFormat(QImage::Format_RGB32), a.picture.convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(decks::deckBack(second.deck.dbName).convertToFormat(QImage::Format_RGB32),
                 decks::deckBack(first.deck.dbName).convertToFormat(QImage::Format_RGB32));

        // Written once; a folder in the way, or the default deck, is refused and left as it was.
        QVERIFY(exportDeck(first.deck.dbName, folder).error.contains("exists already"));
        QVERIFY(exportDeck(QStringLiteral("Deck1.vsq"), out.filePath("default")).error.contains("Default Deck"));
        QVERIFY(!QFileInfo::exists(out.filePath("default")));
    }

    // Deck files travel with or without their own back through the deck file export and import.
    void deckFilesTravelWithOrWithoutTheirBack()
    {
        TempDataFolder data;
        QTemporaryDir out;
        const decks::ListedDeck plain = decks::createDeck({"Plain", "2", QString(), QString()});
        const decks::ListedDeck backed = decks::createDeck({"Backed", "2", QString(), QString()});
        QImage green(10, 16, QImage::Format_RGB32);
        green.fill(Qt::darkGreen);
        QVERIFY(decks::setDeckBack(backed.dbName, green));
        for (const decks::ListedDeck &d : {plain, backed}) {
            const exchange::ExportResult ex = exchange::exportFile(exchange::Kind::Deck, d.dbName, out.path());
            QCOMPARE(int(ex.status), int(exchange::ExportStatus::Exported));
            const exchange::ImportResult im = exchange::importFile(ex.destination);
            QCOMPARE(int(im.status), int(exchange::ImportStatus::Imported));
            // plain never had a back, so its imported copy's back is null. The back set on backed
            // travels with the file.
            QCOMPARE(decks::deckBack(im.fileName).isNull(), d.dbName == plain.dbName);
            if (d.dbName == backed.dbName)
                QVERIFY(near(middle(decks::deckBack(im.fileName)), Qt::darkGreen));
        }
    }

    void webpPicturesAreRead()
    {
        QVERIFY(QImageReader::supportedImageFormats().contains("webp"));
        QVERIFY(pictures::fileFilter().contains("*.webp"));
        TempDataFolder data;
        QTemporaryDir dir;
        QImage img(12, 20, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QVERIFY(img.save(dir.filePath("ar01.webp"), "WEBP", 100));
        const ImportResult r = importDeck(recognise(dir.path()), "WebP");
        QCOMPARE(r.pictures, 1);
        decks::Card magician;
        // ar01 is card index 1, read back as card number 2 because readCard counts from 1.
        decks::readCard(r.deck.dbName, 2, magician);
        QVERIFY(near(middle(magician.picture), Qt::darkGreen));
    }

    void previewLetsTheUserChangeAMatch()
    {
        TempDataFolder data;
        MessageRecorder messages;
        QTemporaryDir dir;
        numberedFolder(dir.path(), {5});
        put(dir.path(), "sunset.png", Qt::darkRed);
        DeckFolderPreview preview(recognise(dir.path()));
        preview.resize(960, 680);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTRY_VERIFY(preview.thumbnailsReady());

        auto *table = preview.findChild<QTableWidget *>("tblCards");
        auto *combo = preview.findChild<QComboBox *>("cboPicture");
        auto *cards = preview.findChild<QListWidget *>("lstUnmatchedCards");
        auto *files = preview.findChild<QListWidget *>("lstUnmatchedFiles");
        QCOMPARE(table->rowCount(), kStandardCards);
        QCOMPARE(cards->count(), 1);
        // Card 5 is missing. Its row reads 6. The Hierophant, since the lists number cards from 1,
        // and sunset.png is the one file left over.
        QCOMPARE(cards->item(0)->text(), QStringLiteral("6. The Hierophant"));
        QCOMPARE(files->count(), 1);
        QVERIFY(files->item(0)->text().startsWith("sunset.png"));
        QVERIFY(!table->item(0, 1)->icon().isNull());
        for (const char *name : {"txtDeckName", "tblCards", "cboPicture", "lstUnmatchedCards", "lstUnmatchedFiles",
                                 "prgImport", "cmdImport", "cmdCancel", "picBack", "lblSummary"})
            QVERIFY2(!preview.findChild<QWidget *>(name)->accessibleName().isEmpty(), name);
        // Saves a picture of the dialog. No check depends on it.
        preview.grab().save("/tmp/deckfolder-preview.png");

        // By keyboard: down to the Hierophant, over to the picture box, and the sunset chosen.
        table->setFocus();
        table->setCurrentCell(0, 0);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentRow(), 5);
        // The Hierophant, having no picture, starts at index 0, and every file comes after that
        // entry.
        QCOMPARE(combo->currentIndex(), 0);
        const int sunset = combo->findText("sunset.png");
        QVERIFY(sunset > 0);
        combo->setCurrentIndex(sunset);
        // setCurrentIndex does not emit activated, the signal for a user's choice, so the signal
        // is emitted by hand to reach the preview's handler.
        emit combo->activated(sunset);
        QCOMPARE(cards->count(), 0);
        QCOMPARE(files->count(), 0);
        // Giving the Fool's picture to the Hierophant takes it off the Fool.
        const int fool = combo->findText("0.png");
        combo->setCurrentIndex(fool);
        emit combo->activated(fool);
        QVERIFY(preview.match().pictures[0].isEmpty());
        QCOMPARE(cards->item(0)->text(), QStringLiteral("1. The Fool"));
        QVERIFY(files->item(0)->text().startsWith("sunset.png"));
        // Back on the Fool, sunset is chosen, so all 78 cards end with a picture: the Fool dark
        // red and the Hierophant in the Fool's colour, as checked after the import.
        table->setCurrentCell(0, 0);
        combo->setCurrentIndex(sunset);
        emit combo->activated(sunset);

        preview.findChild<QLineEdit *>("txtDeckName")->setText("Chosen");
        QTest::mouseClick(preview.findChild<QPushButton *>("cmdImport"), Qt::LeftButton);
        QCOMPARE(preview.result(), int(QDialog::Accepted));
        const ImportResult &r = preview.importResult();
        QCOMPARE(r.pictures, kStandardCards);
        QCOMPARE(preview.findChild<QProgressBar *>("prgImport")->value(), kStandardCards);
        decks::Card c;
        decks::readCard(r.deck.dbName, 1, c);
        QVERIFY(near(middle(c.picture), Qt::darkRed));
        decks::readCard(r.deck.dbName, 6, c);
        QVERIFY(near(middle(c.picture), colourOf(0)));
    }

    void cancelInThePreviewStopsTheImport()
    {
        TempDataFolder data;
        MessageRecorder messages;
        QTemporaryDir dir;
        DeckFolderPreview preview(recognise(numberedFolder(dir.path())));
        preview.show();
        const QStringList files = deckFilesOnDisk();
        auto *progress = preview.findChild<QProgressBar *>("prgImport");
        // When the progress bar reaches 3, Cancel is clicked while the import runs. The dialog
        // must end rejected, with no deck file and no message shown.
        connect(progress, &QProgressBar::valueChanged, &preview, [&preview](int v) {
            if (v == 3)
                QTest::mouseClick(preview.findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
        });
        QTest::mouseClick(preview.findChild<QPushButton *>("cmdImport"), Qt::LeftButton);
        QCOMPARE(preview.result(), int(QDialog::Rejected));
        QVERIFY(preview.importResult().cancelled);
        QCOMPARE(deckFilesOnDisk(), files);
        QVERIFY(messages.shown().isEmpty());
    }

    void libraryImportsAndExportsFolders()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        QTemporaryDir dir, out;
        numberedFolder(dir.path());
        QStringList chosen{dir.path()};
        // These hooks replace the file dialog and the modal loop. Each chooser call takes the next
        // entry of chosen, and the driver clicks Import on whatever dialog comes up.
        modal::setFileChooser([&chosen](const QString &, const QString &, const QString &) {
            return chosen.isEmpty() ? QStringList() : QStringList{chosen.takeFirst()};
        });
        modal::setDriver([](QDialog *d) {
            QTest::mouseClick(d->findChild<QPushButton *>("cmdImport"), Qt::LeftButton);
            return d->result();
        });
        auto *library = forms::get<DeckLibrary>();
        library->show();
        QTest::mouseClick(library->findChild<QPushButton *>("cmdImportDeckFolder"), Qt::LeftButton);
        QVERIFY2(messages.last().startsWith("Deck Created Successfully"), qPrintable(messages.last()));
        auto *list = library->findChild<QTreeWidget *>("lstDeckNames");
        QCOMPARE(list->currentItem()->text(0), QFileInfo(dir.path()).fileName());

        library->grab().save("/tmp/deckfolder-library.png");
        // The second choice is where the export goes.
        chosen = QStringList{out.path()};
        QTest::mouseClick(library->findChild<QPushButton *>("cmdExportDeckFolder"), Qt::LeftButton);
        QVERIFY2(messages.last().startsWith("The deck has been exported as a folder."), qPrintable(messages.last()));
        QVERIFY(QFile::exists(QDir(out.path()).filePath(QFileInfo(dir.path()).fileName() + "/deck.toml")));
        // The hooks are reset so later tests get the real dialogs again.
        modal::setFileChooser({});
        modal::setDriver({});
        forms::unload(library);
        flushDeletes();
    }

    // A folder that takes a while shows how far its reading got, and Cancel stops it there. Read to
    // its end, every card of it comes in, and the preview says what was not looked at.
    void largeFolderShowsItsReading()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        QTemporaryDir dir;
        numberedFolder(dir.path());
        putMany(dir.path(), 20000 - kStandardCards, "png", bytesOf(dir.filePath("0.png")));
        // Patience 0 shows the reading dialog at once, and it is set back to 300 at the end of the
        // test.
        setReadingPatience(0);
        modal::setFileChooser([&dir](const QString &, const QString &, const QString &) { return QStringList{dir.path()}; });
        int previews = 0;
        bool thumbnails = false;
        QString summary;
        modal::setDriver([&](QDialog *d) {
            ++previews;
            auto *preview = qobject_cast<DeckFolderPreview *>(d);
            preview->resize(960, 680);
            thumbnails = QTest::qWaitFor([preview] { return preview->thumbnailsReady(); }, 60000);
            summary = preview->findChild<QLabel *>("lblSummary")->text();
            preview->grab().save("/tmp/deckfolder-large-preview.png");
            QTest::mouseClick(d->findChild<QPushButton *>("cmdImport"), Qt::LeftButton);
            return d->result();
        });
        bool cancel = true;
        QString reading;
        QTimer watch;
        // The library click runs a modal loop, so a timer polls every 5 ms for the visible
        // dlgReadingFolder dialog. It records the label and, on the first pass, clicks its button
        // to cancel.
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *progress = qobject_cast<QProgressDialog *>(w);
                if (!progress || progress->objectName() != "dlgReadingFolder" || !progress->isVisible())
                    continue;
                watch.stop();
                reading = progress->labelText();
                progress->grab().save("/tmp/deckfolder-reading.png");
                if (cancel)
                    QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            }
        });
        auto *library = forms::get<DeckLibrary>();
        library->show();
        const QStringList before = deckFilesOnDisk();

        watch.start(5);
        QTest::mouseClick(library->findChild<QPushButton *>("cmdImportDeckFolder"), Qt::LeftButton);
        // After the cancel, no preview opened, no message was shown and no deck file was made.
        QVERIFY2(reading.startsWith("Reading " + QDir::toNativeSeparators(dir.path())), qPrintable(reading));
        QCOMPARE(previews, 0);
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(deckFilesOnDisk(), before);

        // The second pass lets reading finish. One preview opens, its thumbnails are ready within
        // 60 seconds, its summary says only 1,000 pictures were looked at, and all 78 cards
        // import.
        cancel = false;
        watch.start(5);
        QTest::mouseClick(library->findChild<QPushButton *>("cmdImportDeckFolder"), Qt::LeftButton);
        QCOMPARE(previews, 1);
        QVERIFY(thumbnails);
        QVERIFY2(summary.contains("Only " + QLocale().toString(1000) + " pictures were looked at"), qPrintable(summary));
        QVERIFY2(messages.last().contains("78 of 78 cards have a picture"), qPrintable(messages.last()));
        setReadingPatience(300);
        modal::setFileChooser({});
        modal::setDriver({});
        forms::unload(library);
        flushDeletes();
    }

    void cardEditorSetsTheBack()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        QTemporaryDir dir;
        const decks::ListedDeck deck = decks::createDeck({"Backed", "3", QString(), QString()});
        decks::catalogue().rememberSelection(deck.name, deck.dbName);
        auto *editor = forms::get<CardEditor>();
        editor->openDeck(deck.dbName, decks::savedCards(deck.dbName));
        editor->show();
        QCOMPARE(editor->dbName(), deck.dbName);
        QVERIFY(decks::deckBack(deck.dbName).isNull());
        editor->grab().save("/tmp/deckfolder-editor.png");

        // The first click takes the webp picture, and the second takes a path that does not exist.
        QStringList chosen{put(dir.path(), "back.webp", Qt::darkBlue), dir.filePath("missing.png")};
        QString filter;
        modal::setFileChooser([&](const QString &, const QString &, const QString &f) {
            filter = f;
            return QStringList{chosen.takeFirst()};
        });
        auto *button = editor->findChild<QPushButton *>("cmdDeckBack");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(messages.last(), QStringLiteral("The deck's back has been set."));
        // The filter given to the chooser offers webp files.
        QVERIFY(filter.contains("*.webp"));
        QVERIFY(near(middle(decks::deckBack(deck.dbName)), Qt::darkBlue));
        // A file that cannot be read keeps the back there was.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(messages.last().startsWith("The picture could not be read."));
        QVERIFY(near(middle(decks::deckBack(deck.dbName)), Qt::darkBlue));
        modal::setFileChooser({});
        UnloadAllForms(0);
        flushDeletes();
    }

    void commandLineRunsWithoutADisplay_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        // The pictures folder lacks cards 0 and 1, hence 76 of 78.
        QTest::newRow("import") << "import" << 0 << "Cards with a picture: 76 of 78";
        QTest::newRow("import of nothing") << "empty" << 1 << "No pictures of tarot cards";
        QTest::newRow("import while the program runs") << "running" << 1 << "already running with the data folder";
        QTest::newRow("export") << "export" << 0 << "Pictures: 76";
        QTest::newRow("export of no deck") << "nodeck" << 1 << "there is no deck named";
    }

    void commandLineRunsWithoutADisplay()
    {
        QFETCH(QString, what);
        QFETCH(int, status);
        QFETCH(QString, output);
        QTemporaryDir work;
        const QString data = work.filePath("data");
        QVERIFY(paths::copyTree(pristineFolder(), data));
        const QString pictures = work.filePath("pictures");
        numberedFolder(pictures, {0, 1});
        QDir().mkpath(work.filePath("empty"));
        auto run = [&](const QStringList &args, QString *text) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Display variables are removed so the program must run without a screen. Waiting is
            // capped at 120,000 ms, and a timeout or crash gives -1.
            for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                env.remove(v);
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(VESPERINE_BINARY_DIR "/vesperine"), QStringList{"--data-dir", data} + args);
            if (!p.waitForFinished(120000))
                return -1;
            *text = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        QString text;
        if (what == "export" || what == "nodeck")
            QCOMPARE(run({"--import-deck-folder", pictures, "--name", "Scripted"}, &text), 0);
        // A program open on the data folder holds its lock.
        app::DataFolderLock open;
        if (what == "running")
            QVERIFY(open.tryClaim(data, &text));
        // The number of deck files before the run. The running row checks that the refused import
        // added none.
        const int decks = int(QDir(data + "/decks").entryList(QDir::Files).size());
        int got = -1;
        if (what == "import" || what == "running")
            got = run({"--import-deck-folder", pictures, "--name", "Scripted"}, &text);
        else if (what == "empty")
            got = run({"--import-deck-folder", work.filePath("empty")}, &text);
        else
            got = run({"--export-deck-folder", what == "export" ? "Scripted" : "Nobody", work.filePath("out")}, &text);
        QVERIFY2(got == status && text.contains(output), qPrintable(QString::number(got) + ": " + text));
        if (what == "import") {
            QVERIFY(text.contains("Deck: Scripted"));
            QVERIFY(text.contains("File: " + QDir::toNativeSeparators(data + "/decks/")));
        }
        if (what == "export")
            QVERIFY(QFile::exists(work.filePath("out/h482/major_arcana/02.png")));
        if (what == "running")
            QCOMPARE(QDir(data + "/decks").entryList(QDir::Files).size(), decks);
    }
};

VESPERINE_TEST(TestDeckFolder)
#include "tst_deckfolder.moc"
