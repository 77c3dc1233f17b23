#pragma once

#include <QList>
#include <QWidget>

class PictureBox;
class QLabel;
class QMenu;
class QMenuBar;

namespace Ui {
class frmTarotDisplay;
}

// The card window of a reading, a child window of the frame. Its card boxes and position labels are
// control arrays: every element carries the array's objectName and its "index"; element 0 is the
// template and holds the first card. Its menus show in the frame's menu bar.
class frmTarotDisplay : public QWidget {
    Q_OBJECT
public:
    explicit frmTarotDisplay(QWidget *parent = nullptr);
    ~frmTarotDisplay() override;

    // Element `index` of each array, or nullptr when it is not loaded.
    PictureBox *picCard(int index) const;
    QLabel *lblCardPosition(int index) const;
    int count() const { return int(cards_.size()); }
    // Loads the next element of both arrays as hidden copies of element 0; returns its index.
    int loadCard();

    // Names the files a reading is saved to.
    void setReadingName(const QString &name) { readingName_ = name; }

    // The File and Help menus, for the frame's menu bar.
    QList<QMenu *> menus() const;

    // The part of the window that holds the cards, with the margin they keep from its top-left corner
    // repeated on the other sides, drawn at twice its pixel size.
    QImage cardsPicture() const;

public slots:
    void formUnload();
    void mnuStart_Click();
    void mnuExit_Click();
    void mnuSaveReport_Click();
    void mnuPrint_Click();
    void mnuExportPdf_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    Ui::frmTarotDisplay *ui;
    QMenuBar *menubar_;
    QList<PictureBox *> cards_;
    QList<QLabel *> labels_;
    QString readingName_;
};
