#pragma once

#include <QFuture>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace store {
class Recordset;
}

// A picture control: shows one image at its logical size (its pixel size divided by its density), or
// fitted into the box. Pictures stored at twice their frame's pixel size therefore show at the frame's
// size and stay sharp on dense screens.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Fit {
        Natural,  // drawn at its logical size from the top-left corner
        Contain,  // scaled to fit the box, aspect kept, centred
        Stretch,  // scaled to fill the box
    };

    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &image);
    QImage picture() const { return image_; }
    bool hasPicture() const { return !image_.isNull(); }
    void clear() { setPicture(QImage()); }
    // A line shown in place of a picture that is there but cannot be shown; a new picture clears it.
    void setNotice(const QString &text);
    QString notice() const { return notice_; }

    void setFit(Fit fit);
    Fit fit() const { return fit_; }
    // Resize the box to the picture's logical size whenever the picture changes.
    void setAutoSize(bool on);
    void setBorder(bool on);
    // Raised look while a position is being dragged.
    void setRaised(bool on);

    QSize sizeHint() const override;

    // The size the picture shows at, in logical pixels.
    static QSize logicalSize(const QImage &image);

    // Starts scaling the pictures of the shown boxes for their present sizes in the background, so
    // that their first paint finds them ready; a box resized before then scales again when it paints.
    static void scaleAhead(const QList<PictureBox *> &boxes);
    // A picture smoothly scaled to `size` device pixels, as a box paints it.
    static QImage scaledTo(const QImage &image, QSize size);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    // Where the picture is drawn within the box.
    QRect target() const;
    // The size in device pixels the picture is drawn at.
    QSize deviceSize(qreal dpr) const;
    bool needsScaling(qreal dpr) const;
    // Scales this box and every sibling box that shows and needs it, side by side.
    void scaleShownBoxes(qreal dpr);
    bool aheadFits(qreal dpr) const;

    QImage image_;
    QString notice_;
    QPixmap scaled_; // image_ at the size and density it was last painted at
    qreal scaledDpr_ = 0;
    // A scaling begun by scaleAhead, for the device size and density it was begun for.
    QFuture<QImage> ahead_;
    QSize aheadSize_;
    qreal aheadDpr_ = 0;
    Fit fit_ = Fit::Natural;
    bool autoSize_ = false;
    bool border_ = false;
    bool raised_ = false;
};

// A box's picture into the named field of the current row, and back, as the store keeps pictures.
bool SavePictureToDB(const PictureBox *box, store::Recordset &rs, const QString &field);
bool LoadPictureFromDB(PictureBox *box, store::Recordset &rs, const QString &field);
