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

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QRectF bounds() const;
    void paintCards(QPainter &p, const QRectF &target) const;

    QList<journal::Position> positions_;
    QList<QImage> pictures_;
};
