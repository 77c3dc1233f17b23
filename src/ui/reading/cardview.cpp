/*
 * Dialog that shows one card of a reading up close, built from a Designer form. setCards replaces
 * the list and forgets the current card. showCard fills the labels, the description and the face
 * for one index. step moves through the list in a cycle, from the buttons and from shortcuts that
 * work anywhere in the window. When shown, it puts the focus on Next, or on Close when stepping is
 * disabled.
 */
#include "ui/reading/cardview.h"
#include "ui_cardview.h"

#include "core/app/version.h"
#include "ui/common/widgets.h"

#include <QShortcut>
#include <QCoreApplication>

CardView::CardView(QWidget *parent) : QDialog(parent), ui(new Ui::CardView)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    ui->picFace->setFit(PictureBox::Fit::Contain);
    QFont large = ui->lblCardName->font();
    large.setBold(true);
    // The card name is bold and 1.4 times the form's size.
    large.setPointSizeF(large.pointSizeF() * 1.4);
    ui->lblCardName->setFont(large);
    QFont bold = ui->lblPositionTitle->font();
    bold.setBold(true);
    ui->lblPositionTitle->setFont(bold);
    ui->lblNumber->setFont(bold);
    ui->lblOrientation->setFont(bold);
    connect(ui->cmdPrevious, &QPushButton::clicked, this, [this] { step(-1); });
    connect(ui->cmdNext, &QPushButton::clicked, this, [this] { step(1); });
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    ui->cmdClose->setDefault(true);
    // The keys step wherever the focus is: a button would take the arrows to move the focus, and the
    // description box Page Down to scroll. Escape closes, as in every dialog.
    const auto stepOn = [this](QKeySequence key, int by) {
        // Each shortcut is parented to the dialog and keeps Qt's default window context, so it
        // fires whichever child has the focus.
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this, by] { step(by); });
    };
    stepOn(QKeySequence(Qt::Key_Left), -1);
    stepOn(QKeySequence(Qt::Key_PageUp), -1);
    stepOn(QKeySequence(Qt::Key_Right), 1);
    stepOn(QKeySequence(Qt::Key_PageDown), 1);
}

CardView::~CardView() { delete ui; }

void CardView::setCards(const QList<ShownCard> &cards)
{
    cards_ = cards;
    // -1 until showCard runs; a step from -1 by +1 lands on 0.
    current_ = -1;
}

void CardView::showCard(int index)
{
    // An index outside the list is ignored and the current card stays.
    if (index < 0 || index >= cards_.size())
        return;
    current_ = index;
    const ShownCard &c = cards_.at(index);
    // The number comes from the card, not from index + 1, so it keeps the reading's numbering; the
    // total is the number of cards in the list.
    widgets::showValue(ui->lblNumber, QCoreApplication::translate("CardView", "Card %1 of %2").arg(c.number).arg(cards_.size()));
    widgets::showValue(ui->lblPositionTitle, c.positionTitle);
    widgets::showValue(ui->lblPositionMeaning, c.positionMeaning);
    ui->lblPositionMeaning->setVisible(!c.positionMeaning.isEmpty());
    widgets::showValue(ui->lblCardName, c.name);
    widgets::showValue(ui->lblKeyword, c.keyword.isEmpty() ? QString() : QCoreApplication::translate("CardView", "Keyword: ") + c.keyword);
    ui->lblKeyword->setVisible(!c.keyword.isEmpty());
    widgets::showValue(ui->lblOrientation, c.reversed ? QCoreApplication::translate("CardView", "Reversed") : QCoreApplication::translate("CardView", "Upright"));
    ui->txtDescription->setPlainText(c.text);
    ui->picFace->setPicture(c.face);
    ui->picFace->setAccessibleName(
        QCoreApplication::translate("CardView", "Card %1: %2%3").arg(c.number).arg(c.name, c.reversed ? QCoreApplication::translate("CardView", ", reversed") : QString()));
    // With one card, stepping would only show the same card again, so both buttons are disabled.
    ui->cmdPrevious->setEnabled(cards_.size() > 1);
    ui->cmdNext->setEnabled(cards_.size() > 1);
}

void CardView::step(int by)
{
    if (cards_.isEmpty())
        return;
    // Wraps around both ends. Example: 5 cards, current 0, by -1 gives (0 - 1 + 5) % 5 = 4;
    // current 4, by 1 gives 0.
    showCard(int((current_ + by + cards_.size()) % cards_.size()));
}

void CardView::showEvent(QShowEvent *e)
{
    // The base show runs first, so the focus set afterwards is not replaced by the dialog's
    // default focus.
    QDialog::showEvent(e);
    // On a button, where its mark shows, and not in the description box, whose caret does not.
    QPushButton *first = ui->cmdNext->isEnabled() ? ui->cmdNext : ui->cmdClose;
    first->setFocus(Qt::ActiveWindowFocusReason);
}
