/*
 * Drives the card editor as a user would, reaching it through the deck library, and checks each
 * action against the deck file read back through DeckFixture. Each test makes its own DeckFixture
 * first, so the data folder, message recorder and exit catcher start fresh. It then builds decks
 * with makeDeck, givePictures and setCard before opening the editor with the Editor helper.
 * Clicks, keystrokes and menu actions go to widgets found by object name. The result is read from
 * the file, the recorded messages, the focused widget or the list colours.
 */
#include "common/testmain.h"
#include "decks/deckfixture.h"

#include "core/app/paths.h"
#include "core/links/pages.h"
#include "core/store/catalogue.h"
#include "core/store/recordset.h"
#include "ui/common/elidedlabel.h"
#include "ui/common/forms.h"
#include "ui/common/picturebox.h"
#include "ui/common/widgets.h"
#include "ui/decks/cardeditor.h"
#include "ui/decks/decklibrary.h"
#include "ui/reading/readingsetup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// The card editor opened on a deck through the library's Next.
struct Editor {
    // Null when Next did not open an editor; the constructor then returns early and leaves cards
    // null too, so each test checks w with QVERIFY before using the other helpers.
    CardEditor *w = nullptr;
    QTreeWidget *cards = nullptr;
    // Opens the editor the way a user would: show the library, click the deck's entry, press Next.
    // The entry is found by its shown text, first occurrence, so deckName must be the name given
    // to makeDeck.
    explicit Editor(const QString &deckName)
    {
        auto *lib = forms::get<DeckLibrary>();
        lib->show();
        auto *list = lib->findChild<QTreeWidget *>("lstDeckNames");
        DeckFixture::click(list, DeckFixture::entry(list, deckName));
        QTest::mouseClick(lib->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
        w = forms::loaded<CardEditor>();
        if (!w)
            return;
        cards = w->findChild<QTreeWidget *>("lstPictures");
        // Key clicks go to the focused widget of the active window, so the editor is made active
        // before tests type into it; if activation fails this only warns, and typing checks later
        // fail instead.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("the card editor did not become the active window");
    }
    // Looks a child up by object name; a wrong name or type gives null, and w must be set.
    template<class T = QWidget> T *get(const char *name) const { return w->findChild<T *>(name); }
    // Card numbers are 1-based as in DeckFixture, so card 1 is row 0 of the list.
    void pick(int card) const { DeckFixture::click(cards, cards->topLevelItem(card - 1)); }
    void press(const char *name) const { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    // The line edits are cleared, then typed into key by key so the editor sees keystrokes; the
    // meaning boxes are set whole. Clearing first keeps a second fill from adding to the previous
    // texts.
    void fill(const QString &name, const QString &keyword, const QString &normal, const QString &reverse) const
    {
        for (auto *box : {get<QLineEdit>("txtCard"), get<QLineEdit>("txtKeyword")})
            box->clear();
        QTest::keyClicks(get<QLineEdit>("txtCard"), name);
        QTest::keyClicks(get<QLineEdit>("txtKeyword"), keyword);
        get<QPlainTextEdit>("txtNormalMeaning")->setPlainText(normal);
        get<QPlainTextEdit>("txtReverseMeaning")->setPlainText(reverse);
    }
};

} // namespace

// Each slot is a Qt Test case; a slot ending in _data supplies the rows that the slot of the same
// name reads with QFETCH.
class TestEditor : public QObject {
    Q_OBJECT
private slots:
    // A stored picture that cannot be decoded says so where the picture would be.
    void unreadablePictureSaysSo_data()
    {
        // Each row holds bytes that are stored in card 1's Picture field and cannot be decoded as
        // a whole picture.
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("not a picture") << QByteArray("no picture at all");
        // The length is passed because the bytes contain zero bytes, and without it the array
        // would stop at the first one.
        QTest::newRow("cut-off picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xff\xff\0\0\xff\xff", 24);
    }
    void unreadablePictureSaysSo()
    {
        QFETCH(QByteArray, stored);
        DeckFixture f;
        // Card 2 gets a real picture so the same box can be seen to recover after the broken one;
        // card 1 is then overwritten with the row's bytes.
        const QString db = DeckFixture::makeDeck("Broken", 2);
        DeckFixture::givePictures(db, {2});
        DeckFixture::setCard(db, 1, {{"Picture", stored}});
        Editor e("Broken");
        QVERIFY(e.w);
        auto *box = e.get<PictureBox>("picCard");
        e.pick(1);
        // The failure shows inside the picture box as a notice, not as a message box, and picking
        // a good card clears it.
        QVERIFY(!box->hasPicture());
        QCOMPARE(box->notice(), QStringLiteral("The picture of this card could not be shown."));
        e.pick(2);
        QVERIFY(box->hasPicture());
        QVERIFY(box->notice().isEmpty());
        QVERIFY(f.messages.shown().isEmpty());
        forms::unload(e.w);
    }

    // A name from someone else's file is text, wherever it shows: no heading, no picture, no link.
    void markupInADeckNameShowsAsText()
    {
        // The name holds a heading, an image and a link; a label rendering rich text would grow
        // tall and load the image.
        DeckFixture f;
        const QString name = "<h1>Big</h1><img src=\"/usr/share/pixmaps/debian-logo.png\"><a href=\"https://x.example\">here</a>";
        DeckFixture::makeDeck(name, 3);
        Editor e(name);
        QVERIFY(e.w);
        auto *label = e.get<QLabel>("lblDeckName");
        // Plain text keeps the name exactly as given and one line high; a rendered heading would
        // push the size hint to two lines or more.
        QCOMPARE(label->text(), name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->sizeHint().height() < 2 * label->fontMetrics().height());
        // Saved for a person to look at; nothing compares it.
        e.w->grab().save("/tmp/i15-editor-html-name.png");
        forms::unload(e.w);

        // The reading setup must show the same name as plain text once the deck is chosen in its
        // combo box.
        auto *setup = forms::get<ReadingSetup>();
        setup->show();
        auto *decks = setup->findChild<QComboBox *>("cboSelectDeck");
        decks->setCurrentIndex(decks->findText(name));
        // activated is emitted by hand because setCurrentIndex does not emit it; only user
        // interaction does.
        emit decks->activated(decks->currentIndex());
        for (const char *shown : {"lblDeckName", "lblSpreadName"})
            QCOMPARE(setup->findChild<QLabel *>(shown)->textFormat(), Qt::PlainText);
        QCOMPARE(setup->findChild<QLabel *>("lblDeckName")->text(), name);
        setup->grab().save("/tmp/i15-setup-html-name.png");
        forms::unload(setup);
    }

    // Showing a card is not an edit, even with AutoSave ticked.
    void clickShowsTheCardWithoutWritingIt()
    {
        // The keyword carries blanks on both sides, so showing the card must give the stored text
        // unchanged.
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Shown", 4);
        DeckFixture::givePictures(db, {2});
        DeckFixture::setCard(db, 2, {{"card", "The Moon"}, {"keyword", " dreams "}, {"normaldesc", "Intuition"},
                        {"reversedesc", "Confusion"}, {"ismajorarcana", 1}});
        // Read before the editor opens, to prove below that showing cards wrote nothing.
        const QVector<QVariantMap> before = DeckFixture::cards(db);
        Editor ed("Shown");
        // AutoSave is ticked before the card is shown, so any change signal fired while the boxes
        // are filled would write.
        ed.get<QCheckBox>("chkAutoSave")->setChecked(true);
        ed.pick(2);
        QCOMPARE(ed.get<QLineEdit>("txtCard")->text(), QStringLiteral("The Moon"));
        QCOMPARE(ed.get<QLineEdit>("txtKeyword")->text(), QStringLiteral(" dreams "));
        QCOMPARE(ed.get<QPlainTextEdit>("txtReverseMeaning")->toPlainText(), QStringLiteral("Confusion"));
        QVERIFY(ed.get<QRadioButton>("optMajorArcana")->isChecked());
        auto *pic = ed.get<PictureBox>("picCard");
        QVERIFY(pic->hasPicture());
        // The box is checked to be 151 by 241 pixels while a picture is shown.
        QCOMPARE(pic->size(), QSize(151, 241));
        // The next card, reached with the keys, has no picture and no texts: the previous card's do
        // not linger.
        QTest::keyClick(ed.cards, Qt::Key_Down);
        // QTRY_VERIFY polls until the condition holds or it times out, giving the key move time to
        // be handled.
        QTRY_VERIFY(!pic->hasPicture());
        QVERIFY(ed.get<QLineEdit>("txtCard")->text().isEmpty());
        QVERIFY(ed.get<QRadioButton>("optMinorArcana")->isChecked());
        // No stored card changed through showing card 2 and moving to card 3, although AutoSave
        // was ticked throughout.
        QCOMPARE(DeckFixture::cards(db), before);
        // The tblUpdateDeck table in the catalogue file records the card shown: after Down from
        // card 2 it holds 3.
        store::Recordset memory;
        store::Connection cn;
        store::OpenConnection(cn, paths::catalogueFile());
        store::OpenRecordset(memory, cn, "Select * from tblUpdateDeck");
        QCOMPARE(memory.number("lstPictures"), 3);
    }

    // Without AutoSave, text typed on a card is dropped when another card is picked; with it,
    // every keystroke writes the trimmed text at once.
    void autoSaveWritesEachChangeOnlyWhileTicked()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Auto", 3);
        Editor ed("Auto");
        ed.pick(1);
        QTest::keyClicks(ed.get<QLineEdit>("txtCard"), "Lost");
        QTest::keyClicks(ed.get<QPlainTextEdit>("txtNormalMeaning"), "gone");
        ed.pick(2);
        // Card 1 (index 0) stays empty although "Lost" and "gone" were typed, since AutoSave was
        // off.
        QCOMPARE(DeckFixture::cards(db)[0].value("card").toString(), QString());
        QCOMPARE(DeckFixture::cards(db)[0].value("normaldesc").toString(), QString());

        ed.get<QCheckBox>("chkAutoSave")->setChecked(true);
        auto *name = ed.get<QLineEdit>("txtCard");
        const QString typed = "  The Sun ";
        // After each key the file holds the trimmed text so far: after 1 key " " is stored as
        // empty, after 3 keys "  T" as "T", and after all 10 keys "The Sun".
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClick(name, typed.at(i).toLatin1());
            QCOMPARE(DeckFixture::cards(db)[1].value("card").toString(), typed.left(i + 1).trimmed());
        }
        // Card 2's boxes were empty, so the stored values are the typed texts trimmed: " joy"
        // becomes "joy", "Warmth " becomes "Warmth".
        QTest::keyClicks(ed.get<QLineEdit>("txtKeyword"), " joy");
        QTest::keyClicks(ed.get<QPlainTextEdit>("txtNormalMeaning"), "Warmth ");
        QTest::keyClicks(ed.get<QPlainTextEdit>("txtReverseMeaning"), "Clouds");
        QTest::mouseClick(ed.get<QRadioButton>("optMajorArcana"), Qt::LeftButton);
        QVariantMap card = DeckFixture::cards(db)[1];
        QCOMPARE(card.value("keyword").toString(), QStringLiteral("joy"));
        QCOMPARE(card.value("normaldesc").toString(), QStringLiteral("Warmth"));
        QCOMPARE(card.value("reversedesc").toString(), QStringLiteral("Clouds"));
        QCOMPARE(card.value("ismajorarcana").toInt(), 1);
        // The fields were written, yet issaved stays False after these AutoSave writes.
        QCOMPARE(card.value("issaved").toString(), QStringLiteral("False"));
        // Ticking Minor writes 0 back, and card 1 is still untouched by all of this.
        QTest::mouseClick(ed.get<QRadioButton>("optMinorArcana"), Qt::LeftButton);
        QCOMPARE(DeckFixture::cards(db)[1].value("ismajorarcana").toInt(), 0);
        QCOMPARE(DeckFixture::cards(db)[0].value("card").toString(), QString());
    }

    // Save stops, without a word, at the first thing missing: the picture, then the texts in order.
    void saveStopsSilentlyAtWhatIsMissing()
    {
        // Only card 2 has a picture, so card 1 can fail first on the missing picture and card 2
        // only on its texts.
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Stops", 3);
        DeckFixture::givePictures(db, {2});
        const QVector<QVariantMap> before = DeckFixture::cards(db);
        Editor ed("Stops");
        ed.pick(1);
        ed.fill("Star", "hope", "Renewal", "Despair");
        ed.press("cmdDeckSave");
        // A refusal shows only as focus moving to the control for what is missing, here the button
        // for browsing pictures.
        QCOMPARE(QApplication::focusWidget(), ed.get("cmdBrowsePictures"));

        ed.pick(2);
        // Each row leaves one field empty and fills the others; the keyword row uses a single
        // blank, so the keyword counts as missing after trimming.
        const QList<QPair<const char *, QStringList>> gaps{
            {"txtCard", {"", "k", "n", "r"}},
            {"txtKeyword", {"Star", " ", "n", "r"}},
            {"txtNormalMeaning", {"Star", "k", "", "r"}},
            {"txtReverseMeaning", {"Star", "k", "n", ""}},
        };
        // Each refusal moves focus to the box the row left empty, in the order name, keyword,
        // normal, reverse.
        for (const auto &[box, texts] : gaps) {
            ed.fill(texts[0], texts[1], texts[2], texts[3]);
            ed.press("cmdDeckSave");
            QCOMPARE(QApplication::focusWidget(), ed.get(box));
        }
        // None of the five refusals showed a message, and no card changed.
        QVERIFY(f.messages.shown().isEmpty());
        QCOMPARE(DeckFixture::cards(db), before);
    }

    void saveRefusesANameAnotherCardHas()
    {
        // Every card has a picture, so Save can only be refused on the name; card 12 already holds
        // "The Star".
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Names", 12);
        QList<int> all;
        for (int i = 1; i <= 12; ++i)
            all << i;
        DeckFixture::givePictures(db, all);
        DeckFixture::setCard(db, 12, {{"card", "The Star"}});
        Editor ed("Names");

        ed.pick(5);
        // " The Star " is trimmed before comparing, so it matches card 12 and is refused with an
        // information message.
        ed.fill(" The Star ", "hope", "Renewal", "Despair");
        ed.press("cmdDeckSave");
        QCOMPARE(f.messages.texts(), QStringList{"You have already selected this card"});
        QCOMPARE(f.messages.shown().last().icon, MsgIcon::Information);
        // After the refusal the name box is emptied and focused, and card 5 stays blank in the
        // file, keyword included.
        QVERIFY(ed.get<QLineEdit>("txtCard")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ed.get("txtCard"));
        QCOMPARE(DeckFixture::cards(db)[4].value("card").toString(), QString());
        QCOMPARE(DeckFixture::cards(db)[4].value("keyword").toString(), QString());

        // A different case is a different name.
        ed.fill("the star", "hope", "Renewal", "Despair");
        // Differing only in case, this name is accepted and stored as typed.
        ed.press("cmdDeckSave");
        QCOMPARE(f.messages.last(), QStringLiteral("Card Saved Successfully"));
        QCOMPARE(DeckFixture::cards(db)[4].value("card").toString(), QStringLiteral("the star"));

        // Card 12 may keep its own name; saving it is not a duplicate.
        ed.pick(12);
        ed.fill("The Star", " hope ", "Renewal", "Despair");
        QTest::mouseClick(ed.get<QRadioButton>("optMajorArcana"), Qt::LeftButton);
        // The menu Save is checked to do what cmdDeckSave does, trimming " hope " to "hope".
        ed.w->findChild<QAction *>("mnuSave")->trigger();
        QCOMPARE(f.messages.last(), QStringLiteral("Card Saved Successfully"));
        const QVariantMap card = DeckFixture::cards(db)[11];
        QCOMPARE(card.value("card").toString(), QStringLiteral("The Star"));
        QCOMPARE(card.value("keyword").toString(), QStringLiteral("hope"));
        QCOMPARE(card.value("normaldesc").toString(), QStringLiteral("Renewal"));
        QCOMPARE(card.value("reversedesc").toString(), QStringLiteral("Despair"));
        QCOMPARE(card.value("ismajorarcana").toInt(), 1);
        // A successful Save sets issaved to True.
        QCOMPARE(card.value("issaved").toString(), QStringLiteral("True"));
    }

    void deleteEmptiesTheCardButKeepsItsRow()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Ten", 10);
        DeckFixture::givePictures(db, {1, 2, 3, 4});
        // Card 3 has a picture and texts, so emptying it can be seen field by field.
        DeckFixture::setCard(db, 3, {{"card", "Empress"}, {"keyword", "growth"}, {"ismajorarcana", 1}});
        Editor ed("Ten");
        ed.pick(3);

        // The first Delete is answered No from the recorder's queue; the Yes/No question is shown
        // and card 3 keeps its name.
        f.messages.answerNext(MsgAnswer::No);
        ed.press("cmdDelete");
        QCOMPARE(f.messages.shown().last().buttons, MsgButtons::YesNo);
        QCOMPARE(f.messages.last(), QStringLiteral("Are you sure you want to Delete this Card?"));
        QCOMPARE(DeckFixture::cards(db)[2].value("card").toString(), QStringLiteral("Empress"));

        // No answer is queued for this Delete, and the test expects the card to be emptied.
        ed.w->findChild<QAction *>("mnuDelete")->trigger();
        const QVector<QVariantMap> cards = DeckFixture::cards(db);
        // The row stays, still 10 cards: texts, arcana flag, saved flag and picture are cleared,
        // while cardName "Card 3" remains.
        QCOMPARE(cards.size(), 10);
        for (const char *field : {"card", "keyword", "normaldesc", "reversedesc"})
            QCOMPARE(cards[2].value(field).toString(), QString());
        QCOMPARE(cards[2].value("ismajorarcana").toInt(), 0);
        QCOMPARE(cards[2].value("issaved").toString(), QStringLiteral("False"));
        QVERIFY(cards[2].value("Picture").isNull());
        QCOMPARE(cards[2].value("cardName").toString(), QStringLiteral("Card 3"));
        // Card 4's picture is untouched, and the list shows only card 3 in the unsaved colour.
        QVERIFY(!DeckFixture::cardPicture(db, 4).isNull());
        QCOMPARE(ed.cards->topLevelItem(2)->foreground(0).color(), widgets::kUnsaved);
        QCOMPARE(ed.cards->topLevelItem(3)->foreground(0).color(), widgets::kSaved);
    }

    // A deck file moved away meanwhile is reported by Save, Delete and AutoSave (once), and nothing
    // is written anywhere.
    void movedDeckFileIsReportedAndNothingWritten()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Wander", 4);
        DeckFixture::givePictures(db, {1, 2});
        Editor ed("Wander");
        ed.pick(2);
        ed.fill("Tower", "change", "Upheaval", "Averted");
        // The deck file is moved into a temporary folder after the editor opened, leaving nothing
        // at the path the editor uses.
        QTemporaryDir away;
        const QString moved = away.filePath(db);
        QVERIFY(QFile::rename(paths::deckFile(db), moved));
        // Its bytes are kept to prove at the end that no action wrote to the moved file either.
        QFile before(moved);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        const QString notSaved = "The Deck file could not be saved.\nPlease check that it still exists and can be written to.";
        // Save reports one message with an exclamation icon.
        ed.press("cmdDeckSave");
        QCOMPARE(f.messages.texts(), QStringList{notSaved});
        QCOMPARE(f.messages.shown().last().icon, MsgIcon::Exclamation);
        f.messages.clear();
        // Delete reports that the file could not be opened, with no question recorded before it,
        // and card 2 keeps the saved colour.
        ed.press("cmdDelete");
        QCOMPARE(f.messages.texts(),
                 QStringList{"The Deck file could not be opened.\nPlease check that it still exists and can be written to."});
        QCOMPARE(ed.cards->topLevelItem(1)->foreground(0).color(), widgets::kSaved);
        f.messages.clear();
        // Two keystrokes with AutoSave on give one message, not one per keystroke.
        ed.get<QCheckBox>("chkAutoSave")->setChecked(true);
        QTest::keyClicks(ed.get<QLineEdit>("txtKeyword"), "s!");
        QCOMPARE(f.messages.texts(), QStringList{notSaved});

        // Nothing recreated the file at its old path, and the moved file still holds its original
        // bytes.
        QVERIFY(!QFile::exists(paths::deckFile(db)));
        QVERIFY(before.open(QIODevice::ReadOnly));
        QCOMPARE(before.readAll(), bytes);
    }

    // The sharing label opens the sharing page; a long deck name is cut short in its label, shown
    // whole in its tip, and the window stays a sensible width.
    void sharingLinkAndLongDeckName()
    {
        DeckFixture f;
        UrlRecorder urls;
        QString name;
        // A 34-character phrase is repeated until the text reaches 207 characters, then cut there,
        // long enough that the label cannot show it whole.
        while (name.size() < 207)
            name += QStringLiteral("Moonlit Garden of Endless Mirrors ");
        name = name.left(207).trimmed();
        DeckFixture::makeDeck(name, 3);
        Editor ed(name);
        // The label carries a link whose shown text is checked here.
        auto *link = ed.get<QLabel>("Label14");
        QVERIFY(link->text().contains(">Click here for more details.<"));
        // The link is followed by emitting linkActivated as a click would; UrlRecorder records the
        // page opened.
        emit link->linkActivated(QStringLiteral("sharing"));
        QCOMPARE(urls.opened, QList<QUrl>{links::url(links::Page::Sharing)});

        // text() keeps the full name and the tip repeats it, while shownText() is shorter and ends
        // with the ellipsis character U+2026.
        auto *label = ed.get<ElidedLabel>("lblDeckName");
        QCOMPARE(label->text(), name);
        QCOMPARE(label->toolTip(), name);
        QVERIFY(label->shownText().endsWith(QChar(0x2026)));
        QVERIFY(label->shownText().size() < name.size());
        // The width is printed if the check fails.
        QVERIFY2(ed.w->width() <= 1000, qPrintable(QString::number(ed.w->width())));
        ed.w->grab().save(QStringLiteral("/tmp/i13-editor-long-name.png"));
    }

    void backReturnsToAFreshLibrary()
    {
        DeckFixture f;
        DeckFixture::makeDeck("Return", 2);
        Editor ed("Return");
        // mnuBack closes the editor and shows a new library; the editor is checked to be gone only
        // after flushDeletes.
        ed.w->findChild<QAction *>("mnuBack")->trigger();
        flushDeletes();
        QVERIFY(!forms::loaded<CardEditor>());
        auto *lib = forms::loaded<DeckLibrary>();
        QVERIFY(lib && lib->isVisible());
        // The deck the editor had open is selected in the new library.
        QCOMPARE(lib->findChild<QTreeWidget *>("lstDeckNames")->selectedItems().first()->text(0), QStringLiteral("Return"));

        // A second editor opened from that library can end the program through cmdExit, which the
        // ExitCatcher records.
        Editor again("Return");
        again.press("cmdExit");
        QVERIFY(f.exit.ended());
    }
};

// Expands to the test program's entry for this class; the moc include supplies the Q_OBJECT code
// for a class defined in a .cpp file.
VESPERINE_TEST(TestEditor)
#include "tst_editor.moc"
