#pragma once

#include "core/reading/reading.h"
#include "ui/reading/cardview.h"

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class PictureBox;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;

namespace Ui {
class CardWindow;
}

// The card window of a reading, a child window of the frame. Its card boxes and position labels are
// control arrays: every element carries the array's objectName and its "index"; element 0 is the
// template and holds the first card. Its menus show in the frame's menu bar.
//
// Cards are laid out at their places as the reading gives them (logical pixels at full size) and
// shown scaled: the whole spread fits the window when it opens and whenever the window changes size,
// and the user zooms in and out from there. Pictures are stored at twice their full size, so they stay
// sharp up to kMaxZoom.
class CardWindow : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmTarotDisplay")
public:
    explicit CardWindow(QWidget *parent = nullptr);
    ~CardWindow() override;

    static constexpr double kMaxZoom = 2.0;
    static constexpr double kMinZoom = 0.1;
    static constexpr double kZoomStep = 1.25;

    // Element `index` of each array, or nullptr when it is not loaded.
    PictureBox *picCard(int index) const;
    QLabel *lblCardPosition(int index) const;
    int count() const { return int(cards_.size()); }
    // Loads the next element of both arrays as hidden copies of element 0; returns its index.
    int loadCard();

    // A card's picture in the form the window scales quickest at every zoom step (the painter's
    // own pixel formats: opaque, or premultiplied); conversion is costly, so a reading makes it
    // where it decodes.
    static QImage shownForm(const QImage &picture);

    // Lays card `index` at `topLeft` (full size) with what the card view shows of it; arrange() then
    // takes its size from its picture.
    void placeCard(int index, QPoint topLeft, const ShownCard &card);
    // Lays the positions of a reading out, each card hidden and numbered, its picture still to come.
    void layOut(const QList<reading::Place> &places);
    // Shows the cards laid out, fits them to the window and gives the first one the focus.
    void reveal();
    // The face of card `index` as drawn, known once its picture is decoded.
    void setFace(int index, const QImage &face);
    // Whether no reading has been laid out here yet: such a window is made ahead, while the user chooses.
    bool isFresh() const { return fresh_; }
    // Measures the laid-out cards and fits them to the window; the reading calls it once it is shown.
    void arrange();
    // Where card `index` lies at full size.
    QRect cardPlace(int index) const;
    const ShownCard &shownCard(int index) const { return shown_.at(index); }

    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    void fitToWindow();
    // The part of the window the cards are seen through.
    QWidget *cardArea() const;

    // Opens card `index` up close.
    void openCard(int index);
    CardView *cardView() const { return view_; }

    // Names the files a reading is saved to.
    void setReadingName(const QString &name) { readingName_ = name; }
    // When the reading was cast and with which deck, for the picture it is shared as.
    void setReadingDetails(const QDateTime &when, const QString &deck);
    // Counts the readings laid out here, so that what arrives late finds whether its reading still shows.
    int readingNumber() const { return readingNumber_; }
    // The cards of the reading that keep coming up, one line each, under the cards; none hides it.
    void setRecurring(const QStringList &lines);
    QLabel *lblRecurring() const { return recurring_; }
    // The reading as a picture to share: its title, the cards and what lies where.
    QImage sharedPicture() const;

    // The File, View and Help menus, for the frame's menu bar.
    QList<QMenu *> menus() const;

    // The cards at full size, with a margin around them, drawn at twice their pixel size.
    QImage cardsPicture() const;

signals:
    // File > Cast Again: the same choice, cast afresh, in this window.
    void castAgainAsked();

public slots:
    void formUnload();
    void mnuStart_Click();
    void mnuCastAgain_Click();
    void mnuExit_Click();
    void mnuSaveReport_Click();
    void mnuPrint_Click();
    void mnuExportPdf_Click();
    void mnuSharePicture_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // Zooms keeping the point `anchor` of the card area where it is.
    void zoomAround(double zoom, QPoint anchor);
    void applyZoom();
    double fittingZoom() const;
    // The position numbers' font at full size.
    QFont numberFont() const;
    int indexOf(QObject *o) const;

    Ui::CardWindow *ui;
    QMenuBar *menubar_;
    QScrollArea *scroll_;
    QWidget *cloth_;
    CardView *view_ = nullptr;
    QList<PictureBox *> cards_;
    QList<QLabel *> labels_;
    QList<QRect> places_;
    QList<ShownCard> shown_;
    QRect bounds_; // every shown card at full size, with the margin
    int laidOut_ = 0; // cards of the reading laid out
    double zoom_ = 1.0;
    bool fresh_ = true;
    QString readingName_;
    QDateTime readingWhen_;
    QString readingDeck_;
    int readingNumber_ = 0;
    QLabel *recurring_;
};
