#pragma once

#include "decks/cardpictures.h"

#include <QDialog>
#include <QVector>

namespace Ui {
class frmLoadPictures;
}

// The picture loader: collects picture files for the cards of the open deck that have none yet and
// stores them in one go.
class frmLoadPictures : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadPictures(QWidget *parent = nullptr);
    ~frmLoadPictures() override;

    int freeSlots() const { return freeSlots_; }
    int initialSlots() const { return initialSlots_; }
    // How many pictures the last Save put on cards.
    int storedCount() const { return stored_; }
    // One Add of one file; false when no slot is left, which ends a batch of files.
    bool addPicture(const QString &path);

public slots:
    void formLoad();
    void cmdAddPictures_Click();
    void cmdDeletePictures_Click();
    void cmdSavePictures_Click();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void showSlots();
    void showPlacement();
    void showPreview();
    void setBusy(bool busy);

    Ui::frmLoadPictures *ui;
    QString dbName_;
    QString folder_;
    QVector<decks::FreeCard> freeCards_;
    int freeSlots_ = 0;
    int initialSlots_ = 0;
    int stored_ = 0;
    bool saving_ = false;
    bool adding_ = false;
};
