#include "ui/reading/cardview.h"
#include "ui_cardview.h"

#include "core/app/version.h"

#include <QKeyEvent>

CardView::CardView(QWidget *parent) : QDialog(parent), ui(new Ui::CardView)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    ui->picFace->setFit(PictureBox::Fit::Contain);
    QFont large = ui->lblCardName->font();
    large.setBold(true);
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
}

CardView::~CardView() { delete ui; }

void CardView::setCards(const QList<ShownCard> &cards)
{
    cards_ = cards;
    current_ = -1;
}

void CardView::showCard(int index)
{
    if (index < 0 || index >= cards_.size())
        return;
    current_ = index;
    const ShownCard &c = cards_.at(index);
    ui->lblNumber->setText(QStringLiteral("Card %1 of %2").arg(c.number).arg(cards_.size()));
    ui->lblPositionTitle->setText(c.positionTitle);
    ui->lblPositionMeaning->setText(c.positionMeaning);
    ui->lblPositionMeaning->setVisible(!c.positionMeaning.isEmpty());
    ui->lblCardName->setText(c.name);
    ui->lblKeyword->setText(c.keyword.isEmpty() ? QString() : QStringLiteral("Keyword: ") + c.keyword);
    ui->lblKeyword->setVisible(!c.keyword.isEmpty());
    ui->lblOrientation->setText(c.reversed ? QStringLiteral("Reversed") : QStringLiteral("Upright"));
    ui->txtDescription->setPlainText(c.text);
    ui->picFace->setPicture(c.face);
    ui->picFace->setAccessibleName(
        QStringLiteral("Card %1: %2%3").arg(c.number).arg(c.name, c.reversed ? QStringLiteral(", reversed") : QString()));
    ui->cmdPrevious->setEnabled(cards_.size() > 1);
    ui->cmdNext->setEnabled(cards_.size() > 1);
}

void CardView::step(int by)
{
    if (cards_.isEmpty())
        return;
    showCard(int((current_ + by + cards_.size()) % cards_.size()));
}

void CardView::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_PageUp: step(-1); return;
    case Qt::Key_Right:
    case Qt::Key_PageDown: step(1); return;
    default: QDialog::keyPressEvent(e);
    }
}
