/*
 * Drives the picture loader dialog from start to finish. Each test builds a deck through
 * DeckFixture, writes coloured picture files into a shared temporary folder, and opens the loader
 * from the card editor through LoaderRun. LoaderRun replaces the file chooser with a queue of
 * prepared batches and the modal runner with a callback. A test can therefore press the loader's
 * buttons while the dialog is open and then return the dialog's result. Checks cover the free-slot
 * limit, duplicates, the preview, where saved pictures land among the cards, orientation, a
 * vanished deck file, frame geometry in twips and files that cannot be decoded.
 */
#include "common/testmain.h"
#include "decks/deckfixture.h"

#include "core/app/paths.h"
#include "core/decks/cardpictures.h"
#include "core/store/picturestore.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/common/picturebox.h"
#include "ui/common/widgets.h"
#include "ui/decks/cardeditor.h"
#include "ui/decks/decklibrary.h"
#include "ui/decks/pictureloader.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// Inclusive list of integers, so range(1, 20) has twenty entries; from greater than to gives an
// empty list.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

// Opens the editor on a deck and runs `drive` on the loader that Insert Pictures shows; each press
// of Add gets the next batch of files from `batches`.
struct LoaderRun {
    // Each call of the chooser takes the first batch and removes it; once the queue is empty the
    // chooser returns an empty list.
    QList<QStringList> batches;
    // Counts every time the loader opened the chooser, which lets tests show that a full or
    // failing loader never asked for files.
    int chooserCalls = 0;
    // Set by run to the editor it opened, and kept after run returns for checks on the editor's
    // list, preview and focus.
    CardEditor *editor = nullptr;

    // deckName must be listed in the library; drive returns the code the modal runner hands back
    // as the dialog's result.
    void run(const QString &deckName, const std::function<int(PictureLoader *)> &drive)
    {
        auto *lib = forms::get<DeckLibrary>();
        lib->show();
        auto *list = lib->findChild<QTreeWidget *>("lstDeckNames");
        // Choosing the deck and pressing Next is what loads the CardEditor verified below.
        DeckFixture::click(list, DeckFixture::entry(list, deckName));
        QTest::mouseClick(lib->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
        editor = forms::loaded<CardEditor>();
        QVERIFY(editor);
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        // Both hooks are installed before the Insert Pictures click because the loader opens
        // modally inside that click and calls the chooser from its Add button.
        modal::setFileChooser([this](const QString &, const QString &, const QString &filter) {
            ++chooserCalls;
            // QVERIFY returns from its enclosing function, so it sits in a void lambda here while
            // the chooser lambda still returns a list.
            [&] { QVERIFY(filter.contains("*.jpg")); }();
            return batches.isEmpty() ? QStringList() : batches.takeFirst();
        });
        // Capturing drive by reference holds because the dialog opens and closes inside the click
        // below, before run returns; any other dialog is answered as rejected.
        modal::setDriver([&](QDialog *d) {
            auto *loader = qobject_cast<PictureLoader *>(d);
            return loader ? drive(loader) : int(QDialog::Rejected);
        });
        QTest::mouseClick(editor->findChild<QPushButton *>("cmdBrowsePictures"), Qt::LeftButton);
        // Cleared so that a later test or dialog never reaches this run's callbacks or batches.
        modal::setDriver({});
        modal::setFileChooser({});
        // The first test relies on this step when it checks that no PictureLoader is still loaded
        // after rejecting.
        flushDeletes();
    }
};

void press(QWidget *w, const char *name) { QTest::mouseClick(w->findChild<QPushButton *>(name), Qt::LeftButton); }
// Reads column 0 of each row of the loader's selection list in display order, which is where each
// collected file path appears.
QStringList collected(PictureLoader *l)
{
    QStringList out;
    auto *list = l->findChild<QTreeWidget *>("lstSelectedPictures");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}

// Colours count as near when the summed red, green and blue differences stay below 60: (255,0,0)
// against (230,20,0) gives 25 + 20 = 45.
bool near(QColor a, QColor b) { return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 60; }

} // namespace

// pics is one temporary folder shared by every test function of this object, so each test gives
// its pictures distinct file names.
class TestLoader : public QObject {
    Q_OBJECT
    QTemporaryDir pics;

private slots:
    void slotsLimitAndRefuseDuplicates()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("TwentyTwo", 22);
        // Twenty of the twenty-two cards get pictures, which leaves the two free slots checked
        // below.
        DeckFixture::givePictures(db, range(1, 20));
        const QString a = writePicture(pics.path(), "a.jpg", {30, 40}, Qt::red);
        const QString b = writePicture(pics.path(), "b.jpg", {30, 40}, Qt::green);
        const QString c = writePicture(pics.path(), "c.jpg", {30, 40}, Qt::blue);
        LoaderRun run;
        // The first press offers three files for two slots; the later batches feed the duplicate
        // check and the add after a delete.
        run.batches = {{a, b, c}, {a}, {c}};
        run.run("TwentyTwo", [&](PictureLoader *l) {
            // The checks sit in a void lambda so that a failure leaves only that lambda, and the
            // callback still closes the dialog by returning a result.
            [&] {
                QCOMPARE(l->windowTitle(), QStringLiteral("Vesperine v1.85"));
                QCOMPARE(l->findChild<QTreeWidget *>("lstSelectedPictures")->headerItem()->text(0), QStringLiteral("Card No"));
                QCOMPARE(l->freeSlots(), 2);
                press(l, "cmdAddPictures");
                // Only the first two files of the batch fit; c is dropped and a critical message
                // says the limit is reached.
                QCOMPARE(collected(l), (QStringList{a, b}));
                QCOMPARE(f.messages.texts(), QStringList{"2 Pictures already added\nYou cannot add any more pictures"});
                QCOMPARE(f.messages.shown().last().icon, MsgIcon::Critical);
                // Full: the chooser does not even open.
                press(l, "cmdAddPictures");
                // Still one chooser call but a second message: the full loader reported the limit
                // without asking for files.
                QCOMPARE(run.chooserCalls, 1);
                QCOMPARE(f.messages.shown().size(), 2);

                press(l, "cmdDeletePictures"); // b, the last added, is selected
                QCOMPARE(collected(l), QStringList{a});
                QCOMPARE(l->freeSlots(), 1);
                press(l, "cmdAddPictures");
                // Offering a, which is already in the list, is refused with a warning and leaves
                // the free count at 1.
                QCOMPARE(f.messages.last(), QStringLiteral("This Picture has already added.\nPlease select another picture"));
                QCOMPARE(f.messages.shown().last().icon, MsgIcon::Exclamation);
                QCOMPARE(l->freeSlots(), 1);
                // The last batch, c, fills the slot that the delete freed.
                press(l, "cmdAddPictures");
                QCOMPARE(collected(l), (QStringList{a, c}));
                QCOMPARE(l->freeSlots(), 0);
            }();
            l->reject(); // closing drops the collection
            return int(QDialog::Rejected);
        });
        // Card 21, the first without a picture, is still unsaved because rejecting dropped the
        // collection.
        QCOMPARE(DeckFixture::cards(db)[20].value("issaved").toString(), QStringLiteral("False"));
        QVERIFY(!forms::loaded<PictureLoader>());
    }

    // The preview shows the chosen entry: the last one of a batch, one reached with the keys, and
    // the one left chosen after a Delete.
    void previewFollowsTheChosenEntry()
    {
        DeckFixture f;
        DeckFixture::makeDeck("Preview", 3);
        const QString red = writePicture(pics.path(), "p1-red.jpg", {60, 90}, Qt::red);
        const QString green = writePicture(pics.path(), "p2-green.jpg", {60, 90}, Qt::green);
        LoaderRun run;
        run.batches = {{red, green}};
        run.run("Preview", [&](PictureLoader *l) {
            [&] {
                auto *box = l->findChild<PictureBox *>("pBox");
                auto *list = l->findChild<QTreeWidget *>("lstSelectedPictures");
                // Samples one point of the shown picture and compares it loosely; the result is
                // false whenever the box is empty.
                const auto shows = [box](QColor c) { return box->hasPicture() && near(box->picture().pixelColor(148, 241), c); };
                QVERIFY(!box->hasPicture());
                press(l, "cmdAddPictures");
                // After a batch, the last file added, green, is chosen and shown.
                QVERIFY(shows(Qt::green));
                QTest::keyClick(list, Qt::Key_Up);
                QVERIFY(shows(Qt::red));
                // Deleting red leaves green as the only chosen entry, so the preview switches to
                // it; deleting that entry too empties the box.
                press(l, "cmdDeletePictures");
                QCOMPARE(collected(l), QStringList{green});
                QVERIFY(shows(Qt::green));
                press(l, "cmdDeletePictures");
                QVERIFY(!box->hasPicture());
            }();
            return int(QDialog::Rejected);
        });
    }

    void emptyListMessages()
    {
        DeckFixture f;
        DeckFixture::makeDeck("Empty", 2);
        LoaderRun run;
        run.run("Empty", [&](PictureLoader *l) {
            // With nothing collected, Delete and Save each show their own message, in that order.
            press(l, "cmdDeletePictures");
            press(l, "cmdSavePictures");
            return int(QDialog::Rejected);
        });
        QCOMPARE(f.messages.texts(),
                 (QStringList{"Picture has been deleted. Please add another picture", "Please Select Picture(s)"}));
    }

    void picturesGoToTheCardsWithoutOneInOrder()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Gaps", 10);
        // Cards 2, 5 and 9 are the ones without pictures, so the three files below go to them in
        // that order.
        DeckFixture::givePictures(db, {1, 3, 4, 6, 7, 8, 10}, Qt::darkCyan);
        const QVector<QVariantMap> before = DeckFixture::cards(db);
        const QString red = writePicture(pics.path(), "1-red.jpg", {60, 90}, Qt::red);
        // The .jpg, .png and .jpeg extensions are mixed so each one is accepted through the same
        // chooser filter.
        const QString green = writePicture(pics.path(), "2-green.png", {60, 90}, Qt::green, QColor(), "PNG");
        const QString blue = writePicture(pics.path(), "blue.jpeg", {60, 90}, Qt::blue);
        LoaderRun run;
        run.batches = {{red, green}, {blue}};
        run.run("Gaps", [&](PictureLoader *l) {
            press(l, "cmdAddPictures");
            press(l, "cmdAddPictures");
            // Saving runs the progress bar to its maximum of three, empties the list and hides the
            // loader; the callback then returns whatever result the save set.
            press(l, "cmdSavePictures");
            [&] {
                auto *bar = l->findChild<QProgressBar *>("prgSave");
                QCOMPARE(bar->maximum(), 3);
                QCOMPARE(bar->value(), 3);
                QVERIFY(collected(l).isEmpty());
                QVERIFY(!l->isVisible());
            }();
            return l->result();
        });
        // A complete save shows no message at all.
        QVERIFY(f.messages.shown().isEmpty());
        const QVector<QVariantMap> after = DeckFixture::cards(db);
        const QList<QPair<int, QColor>> placed{{2, Qt::red}, {5, Qt::green}, {9, Qt::blue}};
        for (const auto &[card, color] : placed) {
            QCOMPARE(after[card - 1].value("issaved").toString(), QStringLiteral("True"));
            const QImage img = DeckFixture::cardPicture(db, card);
            QVERIFY2(near(img.pixelColor(148, 241), color), qPrintable(QString::number(card)));
            // The editor's list marks each newly filled card with the saved colour.
            QCOMPARE(run.editor->findChild<QTreeWidget *>("lstPictures")->topLevelItem(card - 1)->foreground(0).color(),
                     widgets::kSaved);
        }
        // Cards that already had pictures keep exactly the same row as before.
        for (int card : {1, 3, 4, 6, 7, 8, 10})
            QCOMPARE(after[card - 1], before[card - 1]);
        // After the loader closes, the editor's card preview is empty and focus rests on the
        // normal meaning text.
        QVERIFY(!run.editor->findChild<PictureBox *>("picCard")->hasPicture());
        QCOMPARE(run.editor->focusWidget(), run.editor->findChild<QPlainTextEdit *>("txtNormalMeaning"));
    }

    // Files chosen together are collected as a person counts them, each shown beside the card it
    // goes to, and stored there.
    void numberedFilesGoInNumericOrder()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Dozen", 13);
        DeckFixture::givePictures(db, {2});
        DeckFixture::setCard(db, 3, {{"card", "The Empress"}});
        QStringList files;
        for (int i = 1; i <= 12; ++i)
            files << writePicture(pics.path(), QStringLiteral("card%1.jpg").arg(i), {60, 90}, QColor::fromHsv((i - 1) * 30, 255, 255));
        QStringList chosen = files;
        std::sort(chosen.begin(), chosen.end()); // as a file chooser hands them over: card1, card10, ...
        LoaderRun run;
        run.batches = {chosen};
        // Card 2 already has a picture, so the twelve files go to card 1 and cards 3 to 13.
        const QList<int> targets{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        run.run("Dozen", [&](PictureLoader *l) {
            [&] {
                press(l, "cmdAddPictures");
                // The collected order is numeric, card1 to card12, even though the chooser handed
                // them over as card1, card10, card11, card12, card2 and so on.
                QCOMPARE(collected(l), files);
                auto *list = l->findChild<QTreeWidget *>("lstSelectedPictures");
                QCOMPARE(list->headerItem()->text(1), QStringLiteral("Goes To"));
                QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Card 1"));
                // The Goes To column adds a card's name when it has one, as set for card 3 above.
                QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Card 3: The Empress"));
                QCOMPARE(list->topLevelItem(11)->text(1), QStringLiteral("Card 13"));
                l->resize(760, 480);
                l->show();
                QVERIFY(QTest::qWaitForWindowExposed(l));
                // Saves an image of the open loader to a file; nothing in the test reads it back.
                l->grab().save(QStringLiteral("/tmp/i13-loader-placement.png"));
                // Dropping an entry moves the ones after it up a card.
                list->setCurrentItem(list->topLevelItem(0));
                press(l, "cmdDeletePictures");
                // With card1.jpg dropped, card2.jpg heads the list and now goes to card 1.
                QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Card 1"));
                QCOMPARE(list->topLevelItem(0)->text(0), files.at(1));
                QCOMPARE(run.chooserCalls, 1);
                // A new single batch is queued so that the next Add returns card1.jpg.
                run.batches = {{files.at(0)}};
                press(l, "cmdAddPictures"); // card1.jpg comes back at the end
            }();
            press(l, "cmdSavePictures");
            return l->result();
        });
        // card2.jpg .. card12.jpg, then card1.jpg.
        for (int k = 0; k < 12; ++k) {
            // For k = 0, file is 1 (card2.jpg, hue 30), stored on card 1; for k = 11, file is 0
            // (card1.jpg, hue 0), stored on card 13.
            const int file = (k + 1) % 12;
            QVERIFY2(near(DeckFixture::cardPicture(db, targets[k]).pixelColor(148, 241), QColor::fromHsv(file * 30, 255, 255)),
                     qPrintable(QString::number(targets[k])));
        }
    }

    // A camera's recorded orientation is honoured: the picture is stored the right way up.
    void exifOrientationIsHonoured()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Phone", 1);
        // Stored as 300 x 200, red on the left; a quarter turn clockwise shows it 200 x 300, red on top.
        const QString photo = writePicture(pics.path(), "phone.jpg", {300, 200}, Qt::red, Qt::blue);
        // readFile already applies the recorded turn and reports the 200 x 300 size.
        QVERIFY(setExifOrientation(photo, 6));
        QCOMPARE(pictures::readFile(photo).image.size(), QSize(200, 300));
        LoaderRun run;
        run.batches = {{photo}};
        run.run("Phone", [&](PictureLoader *l) {
            press(l, "cmdAddPictures");
            press(l, "cmdSavePictures");
            return l->result();
        });
        const QImage stored = DeckFixture::cardPicture(db, 1);
        // Whatever the source size, the card stores 297 x 482 pixels; red near the top and blue
        // near the bottom show the turn was applied before fitting.
        QCOMPARE(stored.size(), QSize(297, 482));
        for (int x : {10, 148, 286}) {
            QVERIFY2(near(stored.pixelColor(x, 60), Qt::red), qPrintable(QString::number(x)));
            QVERIFY2(near(stored.pixelColor(x, 420), Qt::blue), qPrintable(QString::number(x)));
        }
    }

    // A deck file moved away while the loader is open is said to be missing, not full, and nothing
    // is written; the collection stays for when it is back.
    void movedDeckFileIsReported()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Roam", 3);
        const QString red = writePicture(pics.path(), "roam.jpg", {60, 90}, Qt::red);
        QTemporaryDir away;
        // Renaming the deck file into a second temporary folder makes it vanish from the path the
        // loader uses.
        const QString moved = away.filePath(db);
        LoaderRun run;
        run.batches = {{red}};
        run.run("Roam", [&](PictureLoader *l) {
            [&] {
                press(l, "cmdAddPictures");
                QVERIFY(QFile::rename(paths::deckFile(db), moved));
                // Save and Add each report a missing deck file rather than the slot limit, and Add
                // does not open the chooser.
                press(l, "cmdSavePictures");
                press(l, "cmdAddPictures");
                QCOMPARE(f.messages.texts(),
                         (QStringList{"The Deck file could not be saved.\nPlease check that it still exists and can be written to.",
                                      "The Deck file could not be opened.\nPlease check that it still exists and can be written to."}));
                QCOMPARE(run.chooserCalls, 1);
                QCOMPARE(collected(l), QStringList{red});
                QVERIFY(l->isVisible());
            }();
            return int(QDialog::Rejected);
        });
        // Nothing recreated the deck file while it was away; once moved back, card 1 is still
        // unsaved.
        QVERIFY(!QFile::exists(paths::deckFile(db)));
        QVERIFY(QFile::rename(moved, paths::deckFile(db)));
        QCOMPARE(DeckFixture::cards(db)[0].value("issaved").toString(), QStringLiteral("False"));
    }

    // The frame's geometry: stretched unless the picture overflows, and then only the overflowing
    // direction keeps its proportion.
    void fitRect_data()
    {
        QTest::addColumn<QSize>("picture");
        // Rects are in twips within the frame; the first two rows expect the whole frame, 2225 x
        // 3615 at the origin.
        QTest::addColumn<QRectF>("twips");
        QTest::newRow("100x150 stretched") << QSize(100, 150) << QRectF(0, 0, 2225, 3615);
        QTest::newRow("600x400 width, then height") << QSize(600, 400) << QRectF(0, 0, 2225, 3615);
        // The height keeps the full 3615 and the width follows the 3300 : 2000 proportion: 3615 /
        // 1.65 = 2190.91, centred at (2225 - 2190.91) / 2 = 17.05.
        QTest::newRow("2000x3300 both overflow") << QSize(2000, 3300) << QRectF(17.05, 0, 2190.91, 3615);
        // The narrower rect is centred horizontally: (2225 - 893.71) / 2 = 665.65.
        QTest::newRow("100x600 height only") << QSize(100, 600) << QRectF(665.65, 0, 893.71, 3615);
    }
    void fitRect()
    {
        QFETCH(QSize, picture);
        QFETCH(QRectF, twips);
        const QRectF got = decks::fitRectTwips(QSizeF(picture));
        // Each of the four values may differ by less than 0.01 twips; on failure the message
        // prints the rect that was returned.
        QVERIFY2(qAbs(got.x() - twips.x()) < 0.01 && qAbs(got.width() - twips.width()) < 0.01
                     && qAbs(got.y() - twips.y()) < 0.01 && qAbs(got.height() - twips.height()) < 0.01,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    }

    // Through the loader: every stored picture is the frame at twice its pixel size, painted as fitted.
    void storedPicturesFillTheFrameAsFitted()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Sizes", 3);
        const QString small = writePicture(pics.path(), "1-small.jpg", {100, 150}, Qt::red, Qt::blue);
        const QString wide = writePicture(pics.path(), "2-wide.jpg", {600, 400}, Qt::red, Qt::blue);
        const QString tall = writePicture(pics.path(), "3-tall.jpg", {2000, 3300}, Qt::red, Qt::blue);
        LoaderRun run;
        run.batches = {{small, wide, tall}};
        run.run("Sizes", [&](PictureLoader *l) {
            press(l, "cmdAddPictures");
            press(l, "cmdSavePictures");
            return l->result();
        });
        for (int card = 1; card <= 3; ++card) {
            const QImage img = DeckFixture::cardPicture(db, card);
            // Every card holds 297 x 482 pixels at device pixel ratio 2, which PictureBox reports
            // as 149 x 241 logical pixels.
            QCOMPARE(img.size(), QSize(297, 482));
            QCOMPARE(img.devicePixelRatio(), 2.0);
            QCOMPARE(PictureBox::logicalSize(img), QSize(149, 241));
            // Each source is red on the left and blue on the right; the top and bottom rows of
            // columns 6 and 290 keep those colours for every size.
            QVERIFY(near(img.pixelColor(6, 0), Qt::red) && near(img.pixelColor(6, 481), Qt::red));
            QVERIFY(near(img.pixelColor(290, 0), Qt::blue) && near(img.pixelColor(290, 481), Qt::blue));
        }
        // Stretched pictures reach the frame's edge; the tall one leaves a margin of about 2 pixels.
        QVERIFY(near(DeckFixture::cardPicture(db, 1).pixelColor(0, 240), Qt::red));
        QVERIFY(near(DeckFixture::cardPicture(db, 2).pixelColor(0, 240), Qt::red));
        // At x = 0 the 2000 x 3300 picture leaves the frame white, matching its 17.05 twip offset
        // in fitRect_data.
        QCOMPARE(DeckFixture::cardPicture(db, 3).pixelColor(0, 240), QColor(Qt::white));

        // The reduced-size read gives the same picture as fitting the whole file.
        const QImage fast = decks::readFittedPicture(tall);
        // readFittedPicture reads the file at reduced size; at five sample points it must match
        // fitting the fully decoded image.
        const QImage full = decks::FitPictureToBox(pictures::readFile(tall).image);
        QCOMPARE(fast.size(), full.size());
        for (QPoint p : {QPoint(1, 1), QPoint(3, 100), QPoint(100, 240), QPoint(200, 400), QPoint(294, 481)})
            QVERIFY2(near(fast.pixelColor(p), full.pixelColor(p)), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    void unreadableFileLeavesItsCardUnsavedAndIsNamed()
    {
        DeckFixture f;
        const QString db = DeckFixture::makeDeck("Broken", 3);
        const QString broken = pics.filePath("broken.jpg");
        QFile bad(broken);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The .jpg file holds content that cannot be decoded as a picture, yet Add still accepts
        // it, and it fails only when saving.
        bad.write("\xFF\xD8\xFF not really a picture");
        bad.close();
        const QString good = writePicture(pics.path(), "good.jpg", {60, 90}, Qt::green);
        LoaderRun run;
        run.batches = {{broken, good}};
        run.run("Broken", [&](PictureLoader *l) {
            press(l, "cmdAddPictures");
            press(l, "cmdSavePictures");
            return l->result();
        });
        // Exactly one message, naming the path of the file that failed.
        QCOMPARE(f.messages.texts(), QStringList{"These Pictures could not be used and were not saved:\n" + broken});
        QCOMPARE(f.messages.shown().last().icon, MsgIcon::Exclamation);
        const QVector<QVariantMap> cards = DeckFixture::cards(db);
        // The unreadable file was meant for card 1, which stays unsaved with no picture; good.jpg
        // still goes to card 2 instead of moving up, and card 3 stays empty.
        QCOMPARE(cards[0].value("issaved").toString(), QStringLiteral("False"));
        QVERIFY(cards[0].value("Picture").isNull());
        QCOMPARE(cards[1].value("issaved").toString(), QStringLiteral("True"));
        QVERIFY(near(DeckFixture::cardPicture(db, 2).pixelColor(148, 241), Qt::green));
        QCOMPARE(cards[2].value("issaved").toString(), QStringLiteral("False"));
        auto *list = run.editor->findChild<QTreeWidget *>("lstPictures");
        // The editor colours each row by its saved state.
        QCOMPARE(list->topLevelItem(0)->foreground(0).color(), widgets::kUnsaved);
        QCOMPARE(list->topLevelItem(1)->foreground(0).color(), widgets::kSaved);
    }
};

VESPERINE_TEST(TestLoader)
#include "tst_loader.moc"
