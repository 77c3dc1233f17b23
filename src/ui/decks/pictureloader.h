#pragma once

#include "core/decks/cardpictures.h"

#include <QDialog>
#include <QVector>

namespace Ui {
class PictureLoader;
}

// The picture loader: collects picture files for the cards of the open deck that have none yet and
// stores them in one go.
class PictureLoader : public QDialog {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmLoadPictures")
public:
    explicit PictureLoader(QWidget *parent = nullptr);
    ~PictureLoader() override;

    // The deck whose cards without a picture take the pictures collected.
    void openDeck(const QString &dbName);

    int freeSlots() const { return freeSlots_; }
    int initialSlots() const { return initialSlots_; }
    // How many pictures the last Save put on cards.
    int storedCount() const { return stored_; }
    // One Add of one file; false when no slot is left, which ends a batch of files.
    bool addPicture(const QString &path);

signals:
    // A picture has been put on card `card` (1-based) while Save stores them.
    void pictureStored(int card, const QImage &fitted);
    // Save is over; `unkept` are the cards reported stored that the deck did not keep after all.
    void storingEnded(const QVector<int> &unkept);

public slots:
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

    Ui::PictureLoader *ui;
    QString dbName_;
    QString folder_;
    QVector<decks::FreeCard> freeCards_;
    int freeSlots_ = 0;
    int initialSlots_ = 0;
    int stored_ = 0;
    bool saving_ = false;
    bool adding_ = false;
};
