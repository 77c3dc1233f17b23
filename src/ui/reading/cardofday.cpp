/*
 * Dialog that keeps one card of the day in the reading journal. The card is either drawn at random
 * from the chosen deck or picked from a list of that deck's cards. Choosing a deck reloads its
 * connection, its card recordset and its composition, refills the card list, and enables the
 * controls only when the whole deck's pool is not empty. Both buttons go through keep. keep builds
 * the journal entry, waits for pending readings to be kept, and adds the entry unless the journal
 * already holds a card for that date. It then accepts the dialog with kept_ set to the card that
 * stands.
 */
#include "ui/reading/cardofday.h"

#include "core/app/paths.h"
#include "core/app/programicon.h"
#include "core/app/version.h"
#include "core/decks/deckfiles.h"
#include "core/reading/cardofday.h"
#include "core/reading/keeper.h"
#include "ui/common/msgbox.h"
#include "ui/common/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CardOfDay::CardOfDay(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCardOfDay"));
    setWindowTitle(app::caption() + QStringLiteral(" - ") + tr("Card of the Day"));
    setWindowIcon(app::programIcon());
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("One card for the day, kept in the reading journal. Draw it here, or record the "
                                "card you drew from a deck of real cards."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *form = new QFormLayout;
    cboDeck_ = widgets::named(new QComboBox(this), "cboDeck", tr("Deck"));
    auto *deckLabel = new QLabel(tr("&Deck:"), this);
    // The buddy makes the Alt+D mnemonic move the focus to the deck box.
    deckLabel->setBuddy(cboDeck_);
    form->addRow(deckLabel, cboDeck_);
    chkReverse_ = widgets::named(new QCheckBox(tr("Allow r&eversed cards"), this), "chkReverse",
                                 tr("Allow reversed cards"));
    form->addRow(QString(), chkReverse_);
    layout->addLayout(form);
    cmdDraw_ = widgets::named(new QPushButton(tr("Dra&w a Card"), this), "cmdDraw", tr("Draw a Card"));
    layout->addWidget(cmdDraw_);

    auto *record = new QGroupBox(tr("Or record the card you drew"), this);
    auto *recordForm = new QFormLayout(record);
    cboCard_ = widgets::named(new QComboBox(record), "cboCard", tr("Card"));
    auto *cardLabel = new QLabel(tr("&Card:"), record);
    cardLabel->setBuddy(cboCard_);
    recordForm->addRow(cardLabel, cboCard_);
    chkReversed_ = widgets::named(new QCheckBox(tr("It lay re&versed"), record), "chkReversed", tr("It lay reversed"));
    recordForm->addRow(QString(), chkReversed_);
    cmdRecord_ = widgets::named(new QPushButton(tr("&Record This Card"), record), "cmdRecord", tr("Record This Card"));
    recordForm->addRow(QString(), cmdRecord_);
    layout->addWidget(record);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);

    // Any change of the chosen deck reloads everything that depends on it.
    connect(cboDeck_, &QComboBox::currentIndexChanged, this, &CardOfDay::cboDeck_Click);
    connect(cmdDraw_, &QPushButton::clicked, this, &CardOfDay::cmdDraw_Click);
    connect(cmdRecord_, &QPushButton::clicked, this, &CardOfDay::cmdRecord_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    cboDeck_->addItems(decks::catalogue().names());
    // Called once more directly, so the controls are set even when the catalogue is empty and no
    // index change is signalled.
    cboDeck_Click();
    cmdDraw_->setDefault(true);
    cmdDraw_->setFocus();
}

void CardOfDay::cboDeck_Click()
{
    // Everything is reset first, so a deck that fails to open leaves an empty composition, an
    // empty card list and disabled controls.
    cards_ = store::Recordset();
    deckCn_ = store::Connection();
    deck_ = casting::DeckComposition();
    cboCard_->clear();
    const int row = cboDeck_->currentIndex();
    // The index is -1 when the catalogue offered no decks.
    if (row >= 0) {
        const QString path = paths::deckFile(decks::catalogue().fileAtRow(row));
        if (store::OpenConnection(deckCn_, path))
            deck_ = casting::readDeck(deckCn_, cards_);
    }
    if (deck_.rows > 0)
        for (int r = 0; r < deck_.rows && cards_.Move(r); ++r)
            cboCard_->addItem(cards_.text(QStringLiteral("card")));
    // Only the size of the whole deck's pool decides; drawing and recording both depend on it.
    const bool usable = casting::poolSize(deck_, casting::Arcana::Whole) > 0;
    for (QWidget *w : {static_cast<QWidget *>(cmdDraw_), static_cast<QWidget *>(cmdRecord_),
                       static_cast<QWidget *>(cboCard_)})
        w->setEnabled(usable);
}

void CardOfDay::cmdDraw_Click()
{
    casting::Random random = casting::Random::forReading();
    // One row is asked from the whole deck; an empty result means nothing could be drawn.
    const QList<int> rows = casting::draw(1, deck_, casting::Arcana::Whole, random);
    if (rows.isEmpty()) {
        MsgBox(tr("No card can be drawn from this deck."), MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // The reversal is decided from the "allow reversed" tick and the same random source.
    // recorded=false marks the card as drawn here.
    keep(rows.first(), casting::castReversed(chkReverse_->isChecked(), random), false);
}

void CardOfDay::cmdRecord_Click()
{
    if (cboCard_->currentIndex() < 0)
        return;
    // Example: the third card in the list (index 2) is kept as row 3, marked reversed only if the
    // user ticked it.
    keep(cboCard_->currentIndex() + 1, chkReversed_->isChecked(), true);
}

bool CardOfDay::keep(int row, bool reversed, bool recorded)
{
    // The last field is set when reversals were allowed or when the card is reversed, so a
    // recorded reversed card sets it even with the box unticked.
    const reading::DayCard card{row, reversed, recorded, chkReverse_->isChecked() || reversed};
    // The entry's time is now; its date later picks the day for the duplicate check.
    journal::Entry e = reading::cardOfDayEntry(cards_, card, cboDeck_->currentText(),
                                               casting::poolSize(deck_, casting::Arcana::Whole),
                                               QDateTime::currentDateTime());
    // Readings still on their way to the journal go first, so that neither write waits for the other.
    reading::waitForKeeping();
    journal::Journal journal(journal::defaultPath());
    // A notice from the journal is shown, but keeping goes on.
    if (!journal.notice().isEmpty())
        MsgBox(journal.notice(), MsgButtons::OK, MsgIcon::Exclamation);
    // Another window of the day may have kept one meanwhile: that one stands.
    if (const auto today = journal.cardOfDay(e.when.date())) {
        kept_ = *today;
        accept();
        return true;
    }
    e.id = journal.add(e);
    // An id of zero means the journal did not take the entry; the dialog stays open so the user
    // can try again.
    if (!e.id) {
        MsgBox(tr("The card of the day could not be kept in the reading journal."), MsgButtons::OK,
               MsgIcon::Exclamation);
        return false;
    }
    kept_ = e;
    accept();
    return true;
}
