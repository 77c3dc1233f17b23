#pragma once

#include <QMainWindow>
#include <QVector>

class PasswordCheck;
class QTreeWidgetItem;

namespace Ui {
class DeckLibrary;
}

// The deck library: lists the decks of the catalogue, creates, changes and deletes them, and opens
// the card editor for the selected deck.
class DeckLibrary : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmMain")
public:
    explicit DeckLibrary(QWidget *parent = nullptr);
    ~DeckLibrary() override;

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
    void cmdImportDeckFolder_Click();
    void cmdExportDeckFolder_Click();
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
    void openEditor(const QVector<bool> &saved);
    void leaveToStart();
    void unlock();

    Ui::DeckLibrary *ui;
    QString dbName_;
    PasswordCheck *passwordCheck_;
};
