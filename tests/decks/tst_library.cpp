/*
 * Tests the deck library screen: opening it from the start screen, creating decks, changing their
 * name and size, deleting them, password gating of Next, Modify and Delete, and how list entries
 * map to catalogue rows. Each test starts from a fresh DeckFixture, opens the library with the
 * Library helper, and checks the catalogue, the deck files, the recorded messages and button
 * states. Password checks run off the interface thread, so tests that type a password wait with
 * settled() before reading the buttons. SmallDisk makes writes fail for the full-disk case.
 */
#include "common/testmain.h"
#include "decks/deckfixture.h"

#include "core/app/paths.h"
#include "core/store/passwordcheck.h"
#include "core/store/passwords.h"
#include "core/store/recordset.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/widgets.h"
#include "ui/decks/appstate.h"
#include "ui/decks/cardeditor.h"
#include "ui/decks/decklibrary.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>

namespace {

// The library as the start screen opens it.
struct Library {
    // Null if the start screen's Deck button did not open a library; list is then left null as
    // well.
    DeckLibrary *w = nullptr;
    QTreeWidget *list = nullptr;
    // Opens the library from the start screen's cmdDeck button, as a user does, rather than
    // creating it directly.
    Library()
    {
        auto *begin = forms::get<StartScreen>();
        begin->show();
        QTest::mouseClick(begin->findChild<QPushButton *>("cmdDeck"), Qt::LeftButton);
        w = forms::loaded<DeckLibrary>();
        if (w)
            list = w->findChild<QTreeWidget *>("lstDeckNames");
    }
    QLineEdit *box(const char *name) const { return w->findChild<QLineEdit *>(name); }
    QPushButton *button(const char *name) const { return w->findChild<QPushButton *>(name); }
    void press(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void type(const char *name, const QString &text) const
    {
        // Cleared first so the text replaces what the library filled in for the chosen deck, then
        // typed key by key so input checks such as the digits-only count box act on it.
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
    // occurrence picks among entries with the same text, 0 being the first.
    void pick(const QString &name, int occurrence = 0) const
    {
        DeckFixture::click(list, DeckFixture::entry(list, name, occurrence));
    }
    // Password checks run off the interface thread; this waits until the last one has answered.
    bool settled() const { return QTest::qWaitFor([this] { return !w->findChild<PasswordCheck *>("passwordCheck")->busy(); }); }
};

// A folder on a disk with little room: a small tmpfs mounted over it where the machine lets us mount,
// otherwise a limit on the size of every file this process writes, which fails writes the same way.
class SmallDisk {
public:
    // Mounting needs the right to do so. Without it, SIGXFSZ is ignored so a write past the limit
    // fails with an error instead of ending the process, and the old limit is saved for the
    // destructor.
    SmallDisk(const QString &folder, qint64 room) : folder_(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(room);
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
        if (!mounted_) {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &saved_);
            limit(room);
        }
    }
    // Undoes what the constructor set up; the detached unmount does not wait for files still open
    // in the folder.
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
        else
            setrlimit(RLIMIT_FSIZE, &saved_);
    }
    // Takes up the room that is left, so that `file` cannot grow.
    void fill(const QString &file)
    {
        // Without the mount, the file size limit becomes the file's present size, so any write
        // past that size fails.
        if (!mounted_) {
            limit(QFileInfo(file).size());
            return;
        }
        // With the mount, a filler file is written in 512-byte blocks until a write or flush falls
        // short, leaving the tmpfs with no free space.
        QFile filler(QString::fromLocal8Bit(folder_) + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    void limit(qint64 bytes)
    {
        // The hard limit is kept as saved, so the destructor can raise the soft limit back.
        rlimit l{rlim_t(bytes), saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &l);
    }
    QByteArray folder_;
    bool mounted_ = false;
    rlimit saved_{};
};

// Only .vsq files in the decks folder, sorted by name, so other files there, such as a filler, are
// not counted.
QStringList deckFiles() { return QDir(paths::decksFolder()).entryList({"*.vsq"}, QDir::Files, QDir::Name); }

} // namespace

class TestLibrary : public QObject {
    Q_OBJECT
private slots:
    // Opening the library hides the start screen; with only the default deck listed and none
    // chosen, Next, Modify and Delete are off.
    void startScreenOpensTheLibraryAndBackReturns()
    {
        DeckFixture f;
        Library lib;
        QVERIFY(lib.w && lib.w->isVisible());
        QVERIFY(!forms::loaded<StartScreen>()->isVisible());
        QCOMPARE(lib.w->windowTitle(), QStringLiteral("Vesperine v1.85"));
        QCOMPARE(lib.list->headerItem()->text(0), QStringLiteral("Decks"));
        QCOMPARE(lib.list->topLevelItemCount(), 1);
        for (const char *b : {"cmdNext", "cmdEditDeck", "cmdDelete"})
            QVERIFY2(!lib.button(b)->isEnabled(), b);
        // Back shows the start screen again, and the library is gone once flushDeletes has run.
        lib.press("cmdBack");
        QVERIFY(forms::loaded<StartScreen>()->isVisible());
        flushDeletes();
        QVERIFY(!forms::loaded<DeckLibrary>());
    }

    // Create is pressed twice: the first press readies an empty form, the second, here by its
    // Alt+C access key, makes the deck.
    void createMakesFileHeaderBlankCardsAndOpensTheEditor()
    {
        DeckFixture f;
        Library lib;
        lib.press("cmdCreateDeck");
        QCOMPARE(lib.button("cmdCreateDeck")->text(), QStringLiteral("&Create"));
        QCOMPARE(lib.w->findChild<QAction *>("mnuCreate")->text(), QStringLiteral("&Create"));
        QVERIFY(lib.box("txtDeckName")->isEnabled() && lib.box("txtDeckName")->text().isEmpty());

        // Name, designer and password are typed with blanks around them; the file stores name and
        // designer trimmed, and the stored password matches "owl".
        QTest::keyClicks(lib.box("txtDeckName"), "  Moon Garden ");
        QTest::keyClicks(lib.box("txtCards"), "1x2-"); // only the digits get in
        QCOMPARE(lib.box("txtCards")->text(), QStringLiteral("12"));
        QTest::keyClicks(lib.box("txtDesigner"), " Ada ");
        QTest::keyClicks(lib.box("txtPassword"), " owl ");
        // The second press by its access key, as the first could have been.
        lib.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lib.w));
        QTest::keyClick(lib.box("txtPassword"), Qt::Key_C, Qt::AltModifier);

        // An access key presses its button after a short show of the press.
        QTRY_COMPARE(f.messages.texts(), QStringList{"Deck Created Successfully"});
        // The default deck's row holds Deck1.vsq, so the new file is Deck2.vsq, added as the
        // catalogue's last row.
        QCOMPARE(DeckFixture::catalogue().last(), QStringLiteral("Moon Garden=Deck2.vsq"));
        const QVariantMap h = DeckFixture::header("Deck2.vsq");
        QCOMPARE(h.value("deckname").toString(), QStringLiteral("Moon Garden"));
        QCOMPARE(h.value("maxcard").toInt(), 12);
        QCOMPARE(h.value("designedby").toString(), QStringLiteral("Ada"));
        QCOMPARE(h.value("Status").toString(), QStringLiteral("Create"));
        // The password is stored as a hash, not as typed, and passwords::matches checks "owl"
        // against it.
        const QString stored = h.value("password").toString();
        QVERIFY(passwords::isHash(stored));
        QVERIFY(passwords::matches(stored, "owl"));

        const QVector<QVariantMap> cards = DeckFixture::cards("Deck2.vsq");
        QCOMPARE(cards.size(), 12);
        // Each card starts as "Card n" with the deck's name, empty texts, unsaved, minor arcana
        // and no picture.
        for (int i = 0; i < cards.size(); ++i) {
            QCOMPARE(cards[i].value("cardName").toString(), QStringLiteral("Card %1").arg(i + 1));
            QCOMPARE(cards[i].value("deckname").toString(), QStringLiteral("Moon Garden"));
            QCOMPARE(cards[i].value("normaldesc").toString(), QString());
            QCOMPARE(cards[i].value("issaved").toString(), QStringLiteral("False"));
            QCOMPARE(cards[i].value("ismajorarcana").toInt(), 0);
            QVERIFY(cards[i].value("Picture").isNull());
        }

        // Creating opens the editor on the new file and closes the library; the shared
        // intNoOfCards value then holds 12.
        auto *editor = forms::loaded<CardEditor>();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->dbName(), QStringLiteral("Deck2.vsq"));
        QCOMPARE(editor->findChild<QLabel *>("lblDeckName")->text(), QStringLiteral("Moon Garden"));
        QCOMPARE(editor->findChild<QLabel *>("lblCards")->text(), QStringLiteral("12"));
        auto *cardList = editor->findChild<QTreeWidget *>("lstPictures");
        QCOMPARE(cardList->topLevelItemCount(), 12);
        QCOMPARE(cardList->topLevelItem(11)->text(0), QStringLiteral("Card 12"));
        QCOMPARE(cardList->topLevelItem(0)->foreground(0).color(), widgets::kUnsaved);
        flushDeletes();
        QVERIFY(!forms::loaded<DeckLibrary>());
        QCOMPARE(intNoOfCards, 12);

        // Back shows the library afresh, with the new deck remembered and selected.
        QTest::mouseClick(editor->findChild<QPushButton *>("cmdBack"), Qt::LeftButton);
        auto *again = forms::loaded<DeckLibrary>();
        QVERIFY(again && again->isVisible());
        auto *list = again->findChild<QTreeWidget *>("lstDeckNames");
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().first()->text(0), QStringLiteral("Moon Garden"));
        // The count is filled in again, but the password box comes back empty while the deck has
        // the password "owl", so Next stays off.
        QCOMPARE(again->findChild<QLineEdit *>("txtCards")->text(), QStringLiteral("12"));
        QVERIFY(again->findChild<QLineEdit *>("txtPassword")->text().isEmpty());
        QVERIFY(!again->findChild<QPushButton *>("cmdNext")->isEnabled());
    }

    void createValidatesTheForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "   " << "5" << "Please Specify The Deck Name";
        QTest::newRow("no count") << "Sun" << "" << "Please Mention The Number of Cards In Your Deck";
        QTest::newRow("zero") << "Sun" << "000" << "A Deck must contain at least 1 Card";
        // Twenty nines exceed even an unsigned 64-bit integer, so the limit message must come out
        // for a count that overflows as well; "000" checks that leading zeros still read as zero.
        QTest::newRow("too many") << "Sun" << "99999999999999999999" << "A Deck can contain at most 999 Cards";
    }
    void createValidatesTheForm()
    {
        QFETCH(QString, name);
        QFETCH(QString, cards);
        QFETCH(QString, message);
        DeckFixture f;
        Library lib;
        lib.press("cmdCreateDeck");
        lib.type("txtDeckName", name);
        lib.type("txtCards", cards);
        lib.press("cmdCreateDeck");
        // Each refusal shows one information message, adds no file or catalogue row, and leaves
        // the form in create mode.
        QCOMPARE(f.messages.texts(), QStringList{message});
        QCOMPARE(f.messages.shown().first().icon, MsgIcon::Information);
        QCOMPARE(deckFiles(), QStringList{"Deck1.vsq"});
        QCOMPARE(DeckFixture::catalogue().size(), 1);
        QVERIFY(lib.w->isVisible());
        QCOMPARE(lib.button("cmdCreateDeck")->text(), QStringLiteral("&Create"));
    }

    // The number follows the catalogue's last row, never fills gaps and never overwrites a file.
    void newFileNameFollowsTheLastRow_data()
    {
        // Rows are added with copies of the deck template: Deck2 and Deck9 give Deck10, and a
        // stray Deck13 file after Deck12 pushes the new file on to Deck14.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("strayFiles");
        QTest::addColumn<QString>("expected");
        QTest::newRow("after Deck9") << QStringList{"Deck2.vsq", "Deck9.vsq"} << QStringList{} << "Deck10.vsq";
        QTest::newRow("after Deck12") << QStringList{"Deck12.vsq"} << QStringList{} << "Deck13.vsq";
        QTest::newRow("stray file") << QStringList{"Deck12.vsq"} << QStringList{"Deck13.vsq"} << "Deck14.vsq";
    }
    void newFileNameFollowsTheLastRow()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, strayFiles);
        QFETCH(QString, expected);
        DeckFixture f;
        for (const QString &r : rows) {
            // Each row's deck name is its file name without the four characters ".vsq".
            DeckFixture::addCatalogueRow(r.chopped(4), r);
            QVERIFY(QFile::copy(paths::deckTemplate(), paths::deckFile(r)));
        }
        for (const QString &s : strayFiles) {
            QFile stray(paths::deckFile(s));
            QVERIFY(stray.open(QIODevice::WriteOnly));
            stray.write("someone else's file");
        }
        Library lib;
        lib.press("cmdCreateDeck");
        lib.type("txtDeckName", "Fresh");
        lib.type("txtCards", "3");
        lib.press("cmdCreateDeck");
        // The stray file's content is unchanged, so it was skipped rather than overwritten.
        QCOMPARE(DeckFixture::catalogue().last(), "Fresh=" + expected);
        QCOMPARE(DeckFixture::cards(expected).size(), 3);
        for (const QString &s : strayFiles) {
            QFile stray(paths::deckFile(s));
            QVERIFY(stray.open(QIODevice::ReadOnly));
            QCOMPARE(stray.readAll(), QByteArray("someone else's file"));
        }
        // Nothing half-made is left beside the decks.
        QCOMPARE(QDir(paths::decksFolder()).entryList(QDir::Files | QDir::Hidden).size(), deckFiles().size());
    }

    void modifyRemovesAndAppendsCardsAtTheEnd()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Ten", 10);
        // Cards 1, 8, 9 and 10 have pictures; shrinking to 7 removes cards 8 to 10, so the
        // question counts 3 cards and 3 pictures.
        DeckFixture::givePictures(db, {1, 8, 9, 10});
        {
            Library lib;
            lib.pick("Ten");
            QVERIFY(lib.button("cmdEditDeck")->isEnabled());
            lib.type("txtDeckName", " Seven ");
            lib.type("txtCards", "7");
            lib.type("txtDesigner", "Bea");
            // Yes is queued for the shrink question, whose default answer is No.
            f.messages.answerNext(MsgAnswer::Yes);
            lib.press("cmdEditDeck");
            const ShownMessage asked = f.messages.shown().first();
            QCOMPARE(asked.text, QStringLiteral("Modifying the Deck to 7 Cards removes its last 3 Cards with their texts and 3 "
                                                "stored Pictures.\nDo you want to modify the Deck?"));
            QCOMPARE(asked.buttons, MsgButtons::YesNo);
            QCOMPARE(asked.defaultAnswer, MsgAnswer::No);
            // A successful modify returns to the start screen, and the library is gone after
            // flushDeletes.
            QCOMPARE(f.messages.last(), QStringLiteral("Deck Information Modified Successfully"));
            QVERIFY(forms::loaded<StartScreen>()->isVisible());
            flushDeletes();
            QVERIFY(!forms::loaded<DeckLibrary>());
        }
        // " Seven " is stored trimmed in both the catalogue row and the header, and card 1 keeps
        // its picture.
        QCOMPARE(DeckFixture::catalogue().last(), "Seven=" + db);
        QCOMPARE(DeckFixture::header(db).value("maxcard").toInt(), 7);
        QCOMPARE(DeckFixture::header(db).value("deckname").toString(), QStringLiteral("Seven"));
        QCOMPARE(DeckFixture::header(db).value("designedby").toString(), QStringLiteral("Bea"));
        QCOMPARE(DeckFixture::cards(db).size(), 7);
        QVERIFY(!DeckFixture::cardPicture(db, 1).isNull());

        {
            Library lib;
            lib.pick("Seven");
            f.messages.clear();
            lib.type("txtCards", "10");
            lib.press("cmdEditDeck");
            // Growing takes nothing away, so nothing is asked.
            QCOMPARE(f.messages.texts(), QStringList{"Deck Information Modified Successfully"});
        }
        const QVector<QVariantMap> cards = DeckFixture::cards(db);
        QCOMPARE(cards.size(), 10);
        QCOMPARE(DeckFixture::header(db).value("maxcard").toInt(), 10);
        // Cards 8 to 10 are new: named "Card 8" to "Card 10", carrying the new deck name, unsaved
        // and without a picture.
        for (int i = 7; i < 10; ++i) {
            QCOMPARE(cards[i].value("cardName").toString(), QStringLiteral("Card %1").arg(i + 1));
            QCOMPARE(cards[i].value("deckname").toString(), QStringLiteral("Seven"));
            QCOMPARE(cards[i].value("issaved").toString(), QStringLiteral("False"));
            QVERIFY(cards[i].value("Picture").isNull());
        }
        QVERIFY(!DeckFixture::cardPicture(db, 1).isNull());
    }

    // A write that fails fails the whole action: nothing half-made is listed or left behind, the
    // deck being grown stays as it was, and the message says what could not be written.
    void fullDiskFailsTheWholeAction()
    {
        DeckFixture f;
        // The decks folder gets 40 * 1024 = 40960 bytes of room.
        SmallDisk disk(paths::decksFolder(), 40 * 1024);
        // The three-card deck is made first; its write succeeds within the room.
        const QString db = DeckFixture::makeDeck("Three", 3);
        const QStringList catalogueBefore = DeckFixture::catalogue();
        {
            Library lib;
            lib.press("cmdCreateDeck");
            lib.type("txtDeckName", "Big");
            // 999 cards do not fit in the room; the message names Deck3.vsq, the next number after
            // the last catalogue row, and no "Big" entry is listed.
            lib.type("txtCards", "999");
            lib.press("cmdCreateDeck");
            QVERIFY2(f.messages.last().startsWith("The Deck could not be created.\nDeck3.vsq could not be written: "),
                     qPrintable(f.messages.last()));
            QVERIFY(!DeckFixture::entry(lib.list, "Big"));
        }
        // The listing must equal just the Three deck's file: no partial Deck3.vsq and no hidden
        // temporary file.
        QCOMPARE(DeckFixture::catalogue(), catalogueBefore);
        QCOMPARE(QDir(paths::decksFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{db});

        // The header is read, then the room is used up so the deck file cannot grow.
        const QVariantMap headerBefore = DeckFixture::header(db);
        disk.fill(paths::deckFile(db));
        {
            Library lib;
            lib.pick("Three");
            // Growing to 78 cards needs more written and fails; the message names the deck file.
            lib.type("txtCards", "78");
            lib.press("cmdEditDeck");
            QVERIFY2(f.messages.last().startsWith("The Deck could not be modified\n" + db + " could not be written: "),
                     qPrintable(f.messages.last()));
        }
        // The header and three cards survive; the filler that fill() leaves in a mounted folder is
        // not counted.
        QCOMPARE(DeckFixture::header(db), headerBefore);
        QCOMPARE(DeckFixture::cards(db).size(), 3);
        QCOMPARE(DeckFixture::catalogue(), catalogueBefore);
        QStringList left = QDir(paths::decksFolder()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("filler"));
        QCOMPARE(left, QStringList{db});
    }

    // No keeps every card, text and picture; so does a count outside what creation allows.
    void modifyRefusedOrDeclinedChangesNothing_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        // Shrinking 10 to 7 removes cards 8 to 10, of which 9 and 10 have pictures, so the
        // question counts 3 cards and 2 pictures; 1000 and 0 are refused before any question.
        QTest::newRow("fewer, answered No") << "7" << "Modifying the Deck to 7 Cards removes its last 3 Cards with their "
                                                       "texts and 2 stored Pictures.\nDo you want to modify the Deck?";
        QTest::newRow("1000") << "1000" << "A Deck can be modified to hold 1 to 999 Cards\nThe Deck has not been modified";
        QTest::newRow("0") << "0" << "A Deck can be modified to hold 1 to 999 Cards\nThe Deck has not been modified";
    }
    void modifyRefusedOrDeclinedChangesNothing()
    {
        QFETCH(QString, count);
        QFETCH(QString, message);
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Steady", 10);
        DeckFixture::givePictures(db, {2, 9, 10});
        const QStringList catalogueBefore = DeckFixture::catalogue();
        const QVariantMap headerBefore = DeckFixture::header(db);
        const QVector<QVariantMap> cardsBefore = DeckFixture::cards(db);
        Library lib;
        lib.pick("Steady");
        lib.type("txtDeckName", "Renamed");
        lib.type("txtCards", count);
        // No is set as the answer for any question here.
        f.messages.setFallback(MsgAnswer::No);
        lib.press("cmdEditDeck");
        // Exactly one message is shown, and catalogue, header and cards equal their earlier reads
        // although the name was changed to "Renamed" as well.
        QCOMPARE(f.messages.texts(), QStringList{message});
        QCOMPARE(DeckFixture::catalogue(), catalogueBefore);
        QCOMPARE(DeckFixture::header(db), headerBefore);
        QCOMPARE(DeckFixture::cards(db), cardsBefore);
        QVERIFY(lib.w->isVisible());
    }

    // A deck made larger than a tarot deck can still be renamed.
    void modifyKeepsALargeDeckInRange()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Hundred", 100);
        Library lib;
        lib.pick("Hundred");
        // Only the name changes; the count box keeps 100, which lies within 1 to 999, so no range
        // message comes up.
        lib.type("txtDeckName", "Century");
        lib.press("cmdEditDeck");
        QCOMPARE(f.messages.texts(), QStringList{"Deck Information Modified Successfully"});
        QCOMPARE(DeckFixture::catalogue().last(), "Century=" + db);
        QCOMPARE(DeckFixture::header(db).value("deckname").toString(), QStringLiteral("Century"));
        QCOMPARE(DeckFixture::cards(db).size(), 100);
    }

    // Next and Modify open at the keystroke that makes the typed text, blanks aside, the password.
    void passwordOpensNextAndModifyWhenItMatches_data()
    {
        QTest::addColumn<bool>("olderPlainFile");
        QTest::newRow("hashed") << false;
        // In this row the stored hash is overwritten with the plain password, as an older file
        // would hold it.
        QTest::newRow("older plain value") << true;
    }
    void passwordOpensNextAndModifyWhenItMatches()
    {
        QFETCH(bool, olderPlainFile);
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Locked", 5, "Key5");
        if (olderPlainFile) {
            store::Connection cn;
            store::OpenConnection(cn, paths::deckFile(db));
            store::Recordset rs;
            store::OpenRecordset(rs, cn, "Select * from tblDeckNames");
            rs.setField("password", "Key5");
            rs.Update();
        }
        Library lib;
        // Picking a locked deck asks for the password and leaves Delete off.
        lib.pick("Locked");
        QCOMPARE(f.messages.texts(), QStringList{"Please Enter The Password"});
        QVERIFY(lib.box("txtPassword")->text().isEmpty());
        QVERIFY(!lib.button("cmdDelete")->isEnabled());
        // The menu entry cannot get round the locked button.
        lib.w->findChild<QAction *>("mnuNext")->trigger();
        QVERIFY(lib.w->isVisible());
        QVERIFY(!forms::loaded<CardEditor>());

        auto *pw = lib.box("txtPassword");
        // A wrong case is refused; settled waits for the background check before the button is
        // read.
        QTest::keyClicks(pw, "key5"); // case matters
        QVERIFY(lib.settled());
        QVERIFY(!lib.button("cmdNext")->isEnabled());
        pw->clear();
        const QString typed = "  Key5  ";
        // settled() after each key so every check has answered before the buttons are read; i
        // counts from 0, so i >= 5 means six keys typed.
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClick(pw, typed.at(i).toLatin1());
            QVERIFY(lib.settled());
            // "  Key5" is the first text that matches; once open, the buttons stay open.
            for (const char *b : {"cmdNext", "cmdEditDeck", "cmdDelete"})
                QVERIFY2(lib.button(b)->isEnabled() == (i >= 5), b);
        }
        // The box keeps the blanks as typed, and Next then opens the editor.
        QCOMPARE(pw->text(), typed);
        lib.press("cmdNext");
        QVERIFY(forms::loaded<CardEditor>() && forms::loaded<CardEditor>()->isVisible());
    }

    void defaultDeckCannotBeDeleted()
    {
        DeckFixture f;
        Library lib;
        // The default deck needs no password, so Next is on, but Delete stays off, and no message
        // is shown.
        lib.pick("Vesperine Classic");
        QVERIFY(!lib.button("cmdDelete")->isEnabled());
        QVERIFY(lib.button("cmdNext")->isEnabled());
        QVERIFY(f.messages.shown().isEmpty());
    }

    // Delete names the deck and its cards, and Enter keeps it.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("No keeps the deck") << false;
        QTest::newRow("Yes deletes it") << true;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, deleted);
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Willow", 12);
        const QStringList before = DeckFixture::catalogue();
        Library lib;
        lib.pick("Willow");
        // The question names the deck and its 12 cards and defaults to No. Yes removes the file
        // and the row, leaving only the default deck, and returns to the start screen; No leaves
        // all as it was, with the question as the last message.
        f.messages.answerNext(deleted ? MsgAnswer::Yes : MsgAnswer::No);
        lib.press("cmdDelete");
        const ShownMessage asked = f.messages.shown().first();
        QCOMPARE(asked.text, QStringLiteral("Do you want to delete the Deck \"Willow\" with its 12 Cards?\n"
                                            "Its file is removed and cannot be brought back."));
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(asked.defaultAnswer, MsgAnswer::No);
        QCOMPARE(QFile::exists(paths::deckFile(db)), !deleted);
        QCOMPARE(DeckFixture::catalogue(), deleted ? QStringList{"Vesperine Classic=Deck1.vsq"} : before);
        QCOMPARE(f.messages.last(), deleted ? QStringLiteral("Deck Deleted Successfully") : asked.text);
        QCOMPARE(forms::loaded<StartScreen>()->isVisible(), deleted);
    }

    void protectedDeckIsDeletedOnlyWithItsPassword()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Secret", 3, "pw");
        Library lib;
        lib.pick("Secret");
        QVERIFY(!lib.button("cmdDelete")->isEnabled());
        // A wrong password leaves Delete off once its check has answered; the right one turns it
        // on, QTRY waiting for the background check.
        QTest::keyClicks(lib.box("txtPassword"), "pX");
        QVERIFY(lib.settled());
        QVERIFY(!lib.button("cmdDelete")->isEnabled());
        lib.type("txtPassword", "pw");
        QTRY_VERIFY(lib.button("cmdDelete")->isEnabled());
        lib.press("cmdDelete");
        QCOMPARE(f.messages.last(), QStringLiteral("Deck Deleted Successfully"));
        QVERIFY(!QFile::exists(paths::deckFile(db)));
    }

    // While a new deck is being named, Delete stays shut, and a password check still running for the
    // deck chosen before opens nothing.
    void creatingShutsDelete()
    {
        DeckFixture f;
        DeckFixture::makeDeck("Plain", 3);
        DeckFixture::makeDeck("Guarded", 3, "pw");
        Library lib;
        // Plain has no password, so Delete is on once it is picked; Create turns it off.
        lib.pick("Plain");
        QVERIFY(lib.button("cmdDelete")->isEnabled());
        lib.press("cmdCreateDeck");
        QVERIFY(!lib.button("cmdDelete")->isEnabled());
        // A new deck named like the chosen one, with an empty password, is not that deck.
        QTest::keyClicks(lib.box("txtDeckName"), "Plain");
        // Typing and erasing a character leaves an empty password after a change, so a check runs
        // and has to settle.
        QTest::keyClicks(lib.box("txtPassword"), "a");
        QTest::keyClick(lib.box("txtPassword"), Qt::Key_Backspace);
        QVERIFY(lib.settled());
        for (const char *b : {"cmdDelete", "cmdNext", "cmdEditDeck"})
            QVERIFY2(!lib.button(b)->isEnabled(), b);

        lib.pick("Guarded");
        // "pw" starts a check for Guarded; Create is pressed before it may have answered, and its
        // late answer must open nothing.
        QTest::keyClicks(lib.box("txtPassword"), "pw");
        lib.press("cmdCreateDeck");
        QVERIFY(lib.settled());
        for (const char *b : {"cmdDelete", "cmdNext", "cmdEditDeck"})
            QVERIFY2(!lib.button(b)->isEnabled(), b);
    }

    // Entries keep their own catalogue row: equal names and hidden rows never mix decks up.
    void entriesFindTheirOwnRow()
    {
        DeckFixture f;
        const QString a = DeckFixture::makeDeck("Twin", 4);
        // A catalogue row with no file, marked not complete, sits between the two Twin decks; the
        // list shows 3 entries, so that row is not listed.
        DeckFixture::addCatalogueRow("Hidden", "Nowhere.vsq", false);
        const QString b = DeckFixture::makeDeck("Twin", 6);
        Library lib;
        QCOMPARE(lib.list->topLevelItemCount(), 3);
        // Occurrence 1 is the second Twin, with 6 cards and file b, found past the row that is not
        // listed.
        lib.pick("Twin", 1);
        QCOMPARE(lib.box("txtCards")->text(), QStringLiteral("6"));
        QCOMPARE(lib.w->dbName(), b);
        lib.pick("Twin", 0);
        QCOMPARE(lib.box("txtCards")->text(), QStringLiteral("4"));
        QCOMPARE(lib.w->dbName(), a);
        // Moving down with the keys picks the next entry as a click does.
        QTest::keyClick(lib.list, Qt::Key_Down);
        QTRY_COMPARE(lib.box("txtCards")->text(), QStringLiteral("6"));
        // Delete removes only the second Twin's row, keeping the first Twin, the unlisted row and
        // a's file.
        lib.press("cmdDelete");
        QCOMPARE(DeckFixture::catalogue(),
                 (QStringList{"Vesperine Classic=Deck1.vsq", "Twin=" + a, "Hidden=Nowhere.vsq"}));
        QVERIFY(QFile::exists(paths::deckFile(a)));
    }

    void vanishedFileIsOfferedForRemoval()
    {
        DeckFixture f;
        const QString gone = DeckFixture::makeDeck("Gone", 3);
        DeckFixture::makeDeck("After", 7);
        // Gone's file is removed before the library opens, while its row stays.
        QVERIFY(QFile::remove(paths::deckFile(gone)));
        Library lib;

        // Picking Gone asks, with a Yes/No exclamation, whether to drop it from the list; No keeps
        // both entry and row, and Next stays off.
        f.messages.answerNext(MsgAnswer::No);
        lib.pick("Gone");
        QCOMPARE(f.messages.last(), QStringLiteral("This Deck does not exsist any more.\nDo you want to delete it from deck list?"));
        QCOMPARE(f.messages.shown().last().icon, MsgIcon::Exclamation);
        QCOMPARE(f.messages.shown().last().buttons, MsgButtons::YesNo);
        QCOMPARE(lib.list->topLevelItemCount(), 3);
        QCOMPARE(DeckFixture::catalogue().size(), 3);
        QVERIFY(!lib.button("cmdNext")->isEnabled());

        // Yes removes both the list entry and the catalogue row.
        f.messages.answerNext(MsgAnswer::Yes);
        lib.pick("Gone");
        QCOMPARE(lib.list->topLevelItemCount(), 2);
        QCOMPARE(DeckFixture::catalogue().size(), 2);
        // The entry after it still finds its row, now one place up.
        lib.pick("After");
        QCOMPARE(lib.box("txtCards")->text(), QStringLiteral("7"));
        QVERIFY(lib.button("cmdNext")->isEnabled());
    }

    void nextListsCardsRedAndGreen()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Half", 5);
        // Cards 2 and 4 have pictures, so Next through the menu must list those two in the saved
        // colour and the rest unsaved.
        DeckFixture::givePictures(db, {2, 4});
        Library lib;
        lib.pick("Half");
        lib.w->findChild<QAction *>("mnuNext")->trigger();
        auto *editor = forms::loaded<CardEditor>();
        QVERIFY(editor && editor->isVisible());
        // strLastDeckName holds the name of the deck opened.
        QCOMPARE(strLastDeckName, QStringLiteral("Half"));
        auto *cards = editor->findChild<QTreeWidget *>("lstPictures");
        QCOMPARE(cards->headerItem()->text(0), QStringLiteral("No. of Cards"));
        QCOMPARE(cards->topLevelItemCount(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(cards->topLevelItem(i)->foreground(0).color(),
                     (i == 1 || i == 3) ? widgets::kSaved : widgets::kUnsaved);
    }

    void nextWithoutDecksOrSelectionSaysSo()
    {
        DeckFixture f;
        Library lib;
        lib.press("cmdCreateDeck"); // clears the boxes, so no deck is named
        lib.list->clearSelection();
        // Enabled by hand so the press reaches Next's own checks with nothing selected.
        lib.button("cmdNext")->setEnabled(true);
        lib.press("cmdNext");
        QCOMPARE(f.messages.last(), QStringLiteral("Please select a Deck"));
        // With the list emptied the message changes, and neither press opens an editor.
        lib.list->clear();
        lib.press("cmdNext");
        QCOMPARE(f.messages.last(), QStringLiteral("There is no existing deck available\nPlease Create a New Deck"));
        QVERIFY(!forms::loaded<CardEditor>());
    }
};

// Expands to the test program's entry for this class, with the moc include supplying its Q_OBJECT
// code.
VESPERINE_TEST(TestLibrary)
#include "tst_library.moc"
