#pragma once

#include "core/journal/journal.h"

#include <QWidget>

// The cards of a kept reading in their places, as they lay (turned and reversed), scaled to fit.
class JournalCards : public QWidget {
    Q_OBJECT
public:
    explicit JournalCards(QWidget *parent = nullptr);
    void setPositions(const QList<journal::Position> &positions);
    // The whole layout drawn at `scale` times its laid-out size, with a margin all round.
    QImage picture(qreal scale) const;
    QSize sizeHint() const override { return {420, 360}; }

    // Where a card without its picture shows its name, and in which font, when the cards are drawn
    // into `target`: in the part of the card no card laid after it covers, in type small enough for
    // its longest word.
    struct NameBox {
        QRectF area;
        QFont font;
        QString text;
    };
    QList<NameBox> nameBoxes(const QRectF &target) const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QRectF bounds() const;
    // Where each card lies when the cards are drawn into `target`.
    QList<QRectF> cardRects(const QRectF &target) const;
    QSizeF numberTag(int index, const QFont &font) const;
    QImage shownAt(int index, const QSize &size) const;
    void paintCards(QPainter &p, const QRectF &target) const;

    QList<journal::Position> positions_;
    QList<QImage> pictures_;
    mutable QList<QImage> scaled_;
};
