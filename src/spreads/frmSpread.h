#pragma once

#include "spreads/spreadlayout.h"

#include <QPoint>
#include <QVector>
#include <QWidget>

class PictureBox;
class QLabel;

namespace Ui {
class frmSpread;
}

// The layout canvas: one card-back picture per position, dragged into place with the mouse. Each
// position's place is kept in twips as a number, so unmoved places are stored exactly as arranged.
class frmSpread : public QWidget {
    Q_OBJECT
public:
    explicit frmSpread(QWidget *parent = nullptr);
    ~frmSpread() override;

    // Where a new position's number label sits inside its picture: a new layout puts it in the corner,
    // an opened one keeps the template label's offset.
    enum class LabelPlace { Corner, Template };

    void clearPositions();
    // Adds the next position as a copy of the template picture and label; returns its number.
    int addPosition(LabelPlace place);
    void setPlace(int n, double leftTwips, double topTwips);
    // Shows position n turned a quarter clockwise, borderless and sized to its picture.
    void turnPosition(int n);
    // N x (W + 50) by N x (H + 50) twips, W x H being the template picture's size.
    void sizeFor(int positions);
    // Side by side from Left 0, 50 twips apart; tops unchanged.
    void arrangeInRow();

    int count() const { return int(positions_.size()); }
    QPointF place(int n) const;
    QVector<spreads::PositionRow> layout() const;
    QSize canvasTwips() const { return canvasTwips_; }
    // 0 is the never-shown template.
    PictureBox *picCard(int n) const;
    QLabel *lblPosition(int n) const;

    // Turns the picture's image a quarter clockwise in place: the box becomes h wide and w high.
    static void RotateCardPicture(PictureBox *pic);

signals:
    // A position was clicked or dropped after a drag.
    void positionClicked(int n);

public slots:
    void formUnload();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    struct Position {
        PictureBox *pic = nullptr;
        QLabel *label = nullptr;
        double left = 0;
        double top = 0;
    };
    int positionOf(QObject *o) const;
    void placeWidget(const Position &p);

    Ui::frmSpread *ui;
    QVector<Position> positions_;
    QSize canvasTwips_;
    int dragging_ = 0;
    QPoint pressGlobal_;
    QPoint pressPos_;
};
