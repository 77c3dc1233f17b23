#pragma once

#include <QMainWindow>

class QTreeWidgetItem;

namespace Ui {
class CardEditor;
}

// The card editor: names, meanings, arcana and picture of every card of one deck.
class CardEditor : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmDeckDesign")
public:
    explicit CardEditor(QWidget *parent = nullptr);
    ~CardEditor() override;

    // File name of the deck inside the decks folder, which the deck library gives it.
    QString dbName() const { return dbName_; }
    // Opens the deck file `dbName` and lists its cards, red without a picture and green with one.
    void openDeck(const QString &dbName, const QVector<bool> &saved);
    // Turns card `index` (1-based) green or red.
    void markCard(int index, bool saved);
    // Shows a picture in the card frame while pictures are being stored; a null image clears it.
    void showPreview(const QImage &picture);

public slots:
    void formLoad();
    void lstPictures_Click(QTreeWidgetItem *item);
    void cmdDeckSave_Click();
    void cmdDelete_Click();
    void cmdBrowsePictures_Click();
    void cmdDeckBack_Click();
    void cmdBack_Click();
    void cmdExit_Click();

signals:
    // Back to the deck library.
    void backToLibrary();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int selectedIndex() const;
    void autoSave(const QString &field, const QVariant &value);

    Ui::CardEditor *ui;
    QString dbName_;
    int currentCard_ = 0;
    // Filling the boxes from the file is not an edit, and neither is Save clearing a refused name.
    bool quiet_ = false;
    bool missingReported_ = false;
};
