#pragma once

#include "core/spreads/spreadlayout.h"

#include <QPoint>
#include <QVector>
#include <QWidget>

class PictureBox;
class QLabel;
class QScrollArea;

namespace Ui {
class SpreadCanvas;
}

// The layout canvas: one card-back picture per position, dragged into place with the mouse or moved
// with the arrow keys. Each position's place is kept in twips as a number, so unmoved places are
// stored exactly as arranged. The canvas is shown zoomed (kZoom screen pixels for each of its own),
// so a position's back is as large as a card of the reading; every place is still measured and
// stored in the canvas's own twips.
class SpreadCanvas : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmSpread")
public:
    explicit SpreadCanvas(QWidget *parent = nullptr);
    ~SpreadCanvas() override;

    // A custom spread's places are laid out four times larger in a reading, and a card there is four
    // times a back here: at this zoom a back shows as large as an unscaled card of the reading.
    static constexpr int kZoom = 4;
    // Arrow-key steps, in the canvas's own pixels.
    static constexpr int kStep = 1;
    static constexpr int kShiftStep = 10;

    // Where a new position's number label sits inside its picture: a new layout puts it in the corner,
    // an opened one keeps the template label's offset.
    enum class LabelPlace { Corner, Template };

    void clearPositions();
    // Adds the next position as a copy of the template picture and label; returns its number.
    int addPosition(LabelPlace place);
    void setPlace(int n, double leftTwips, double topTwips);
    // Shows position n turned a quarter clockwise, borderless and sized to its picture.
    void turnPosition(int n);
    // N x (W + 50) by N x (H + 50) twips, W x H being the small card back's size.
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
    // The widget the positions lie on (the canvas and every stored place beyond it, zoomed), and the
    // view that scrolls it.
    QWidget *surface() const { return surface_; }
    QScrollArea *view() const { return view_; }

    // Turns the picture's image a quarter clockwise in place: the box becomes h wide and w high.
    static void RotateCardPicture(PictureBox *pic);

signals:
    // A position was clicked or dropped after a drag, or Return or Space was pressed on it.
    void positionClicked(int n);
    // The user closes the canvas's window; whoever hosts it decides (an unhosted canvas just goes).
    void closeRequested();
    // The canvas is being unloaded.
    void unloading();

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
        QSize size;       // in the canvas's own pixels, border included
        QPoint labelAt;   // the label's offset inside the picture, in the canvas's own pixels
    };
    int positionOf(QObject *o) const;
    void placeWidget(const Position &p);
    // Moves a position to a place in twips, kept inside the canvas.
    void moveInside(Position &p, QPointF twips);
    void growSurface();

    Ui::SpreadCanvas *ui;
    QScrollArea *view_;
    QWidget *surface_;
    QVector<Position> positions_;
    QSize canvasTwips_;
    int dragging_ = 0;
    QPoint pressGlobal_;
    QPoint pressPos_;
};
