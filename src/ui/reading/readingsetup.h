#pragma once

#include "core/reading/casting.h"
#include "core/reading/reading.h"
#include "core/spreads/builtinspreads.h"
#include "core/store/recordset.h"

#include <QFuture>
#include <QImage>
#include <QMainWindow>
#include <QPair>

#include <initializer_list>
#include <memory>
#include <optional>

namespace reading {
class Keeper;
}

class CardWindow;
class FrameWindow;
class PictureBox;

namespace Ui {
class ReadingSetup;
}

// The reading setup: the user picks a deck, a built-in or custom spread and the options, and starts
// the reading. It keeps the choice, hands it to the screens that take the cards by hand, draws the
// cards, and lays the reading out in the frame. It stays loaded (hidden) while a reading shows.
class ReadingSetup : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmSpreadSelection")
public:
    explicit ReadingSetup(QWidget *parent = nullptr);
    ~ReadingSetup() override;

    // The choice as the value labels show it.
    QString spreadName() const { return spreadName_; }
    int spreadCardCount() const { return spreadCards_.value_or(0); }
    QString deckName() const { return deckName_; }
    int deckCardCount() const { return deckCards_.value_or(0); }

    // The built-in spread the reading is for, or nullptr when the user chose a custom spread (whatever
    // its name) or nothing that can be read.
    const builtin::Spread *readingBuiltin() const { return customChosen_ ? nullptr : chosenBuiltin_; }

    // The last custom spread chosen: its file name in the spreads folder, description and card count.
    QString customSpreadFile() const { return customFile_; }
    QString customSpreadDescription() const { return customDescription_; }
    int customSpreadCount() const { return customCount_; }

    // The last deck chosen: its file name in the decks folder, header count and composition.
    QString deckFile() const { return deckFile_; }
    int deckMaxCard() const { return deck_.maxcard; }
    const casting::DeckComposition &deckComposition() const { return deck_; }

    casting::Arcana arcana() const;
    bool reverseAllowed() const;
    // The question the user asked, trimmed; may be empty.
    QString question() const;
    void clearQuestion();
    // How the cards of the current reading were chosen (the journal's cast names).
    QString castWay() const { return castWay_; }

    // The spread and deck chosen, for the screens that take the cards by hand.
    reading::Choice spreadChoice() const;

    // The cards of the current reading as 1-based rows of the deck's tblCards, position by position.
    const QList<int> &drawnCards() const { return drawn_; }
    // Which positions of the reading shown lie reversed.
    const QList<bool> &reversedCards() const { return reversed_; }
    // The generator of the current reading; the display takes the reversals from it.
    casting::Random &readingRandom() { return random_; }

    // Draws the cards of a reading and starts decoding their pictures, so that the decoding runs
    // during the pause in front of the reading; TarotDisplay begins the cast itself when it was not.
    void beginCast();
    // Runs one reading with the current choice and shows it in the frame.
    void TarotDisplay();
    // AutoCast again from a reading shown: the same choice, checked afresh, the pause shown in front
    // of `over`.
    void castAgain(QWidget *over);
    // Runs a reading with cards the user drew from a real deck: 1-based deck rows and their reversals.
    void castRecorded(const QList<int> &rows, const QList<bool> &reversed);
    // Turns the picture in the work slot by `angle` degrees counter-clockwise into the image holder Img.
    void RotateImage(double angle);
    // Hides the "Please Wait ..." panel (when a reading ends).
    void hidePleaseWait();
    // Reads the deck and spread lists from the catalogue again, keeping what they show.
    void refreshLists();

public slots:
    void formLoad();
    void lstSpreads_Click();
    void cboSelectSpread_Click();
    void cboSelectDeck_Click();
    void chkMajorArcana_Click();
    void chkMinorArcana_Click();
    void cmdAutoCast_Click();
    void cmdManual_Click();
    void cmdRecord_Click();
    void cmdBack_Click();
    void cmdExit_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // A cast begun: the deck open, the cards drawn, their pictures decoding, position by position.
    struct Cast {
        store::Connection deckCn;
        store::Recordset cards;
        // The file as it was when read, and what it holds, so that it is read again only once changed.
        QByteArray identity;
        qint64 dataVersion = -1;
        casting::DeckComposition composition;
        QList<bool> found;
        QList<bool> reversed;
        QList<QFuture<QImage>> pictures; // each card's face as drawn, upright or reversed
    };

    // The positions of the built-in spread last read, kept open while its file stays the same.
    struct SpreadPositions {
        QString table;
        QByteArray identity;
        store::Connection cn;
        store::Recordset rs;
    };

    // The choice as the labels show it: a name with or without its count.
    void setSpreadName(const QString &name);
    void setSpreadCards(std::optional<int> cards);
    void setDeckName(const QString &name);
    void setDeckCards(std::optional<int> cards);

    bool choiceFits(bool manual);
    // Whether the user left the reading while its cast handed events on (the draw, the pause, turning
    // a card): the program ended, or the setup or one of `windows` was unloaded. The cast begun is
    // dropped then, and the caller stops.
    bool castLeft(std::initializer_list<const QWidget *> windows = {});
    bool choiceStillThere();
    bool readChosenDeck();
    bool readChosenSpread();
    void chooseBuiltin(const builtin::Spread &spread);
    // The frame the reading shows in, which tells the reading when the user leaves it.
    FrameWindow *readingFrame();
    void readyFrame();
    void prepareReadingWindow();
    void showSnapshot(const builtin::Spread &spread);
    void drawCards(int n);
    void turnCard(PictureBox *box);
    store::Recordset &builtinPositions(const builtin::Spread &spread);

    // The steps of TarotDisplay.
    CardWindow *newCardWindow();
    CardWindow *emptyCardWindow(FrameWindow *frame, bool *madeAhead);
    reading::Reading layOutReading(Cast &cast);
    void showPicture(CardWindow *display, int i, Cast &cast, const reading::Place &place, reading::Keeper &keeper);
    void showInFrame(FrameWindow *frame, CardWindow *display, const QString &readingName, bool madeAhead);
    void writeReport(FrameWindow *frame, const reading::Reading &reading);
    void keepDeckOpen(std::unique_ptr<Cast> cast);

    Ui::ReadingSetup *ui;
    std::unique_ptr<Cast> cast_;
    std::unique_ptr<SpreadPositions> builtinPositions_;
    // The deck as the last check or reading read it, with no cards drawn; kept open between readings.
    std::unique_ptr<Cast> checkedDeck_;
    const builtin::Spread *chosenBuiltin_ = nullptr;
    bool customChosen_ = false;
    QString customFile_;
    QString customDescription_;
    int customCount_ = 0;
    QString spreadName_;             // lblSpreadName
    std::optional<int> spreadCards_; // lblCardsInSpread; none while no spread can be read
    QString deckFile_;
    QString deckName_;               // lblDeckName
    std::optional<int> deckCards_;   // lblCardsInDeck; none until a deck has been read
    casting::DeckComposition deck_;
    QList<int> drawn_;
    casting::Random random_;
    bool waiting_ = false; // a cast under way: the setup's own ways out and a second cast wait
    QList<bool> reversed_;
    QString castWay_;
    std::optional<QPair<QList<int>, QList<bool>>> recorded_; // set while a recorded reading is laid out
    QImage workPicture_;          // the picture RotateImage turns
    bool cancelRotation_ = false; // nothing sets it: a quarter turn always finishes
};
