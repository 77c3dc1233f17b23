#pragma once

#include <QMainWindow>

class PasswordCheck;
class QTreeWidgetItem;

namespace Ui {
class frmMain;
}

// The deck library: lists the decks of the catalogue, creates, changes and deletes them, and opens
// the card editor for the selected deck.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // File name (inside the decks folder) of the deck selected or just created; the card editor copies it.
    QString dbName() const { return dbName_; }

public slots:
    void formLoad();
    void lstDeckNames_Click(QTreeWidgetItem *item);
    void txtPassword_Change();
    void cmdCreateDeck_Click();
    void cmdEditDeck_Click();
    void cmdDelete_Click();
    void cmdNext_Click();
    void cmdExport_Click();
    void cmdImport_Click();
    void cmdBack_Click();
    void cmdExit_Click();
    bool ValidateDeckNames();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QTreeWidgetItem *selectedEntry() const;
    void setCreateCaption(const QString &caption);
    void setBoxesEnabled(bool on);
    void clearBoxes();
    void leaveToStart();
    void unlock();

    Ui::frmMain *ui;
    QString dbName_;
    PasswordCheck *passwordCheck_;
};
