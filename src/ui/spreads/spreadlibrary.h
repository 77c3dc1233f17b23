#pragma once

#include <QMainWindow>

class PasswordCheck;
class QPushButton;
class QTreeWidgetItem;

namespace Ui {
class SpreadLibrary;
}

// The spread library: lists the custom spreads and creates, changes, deletes and opens them. It stays
// loaded (hidden) while the layout designer works on the spread it hands over.
class SpreadLibrary : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmSpreadMain")
public:
    explicit SpreadLibrary(QWidget *parent = nullptr);
    ~SpreadLibrary() override;

    // The file of the selected or just created spread, inside the spreads folder.
    QString dbName() const { return dbName_; }

public slots:
    void formLoad();
    void lstSpread_Click(QTreeWidgetItem *item);
    void txtPassword_Change();
    void cmdCreateSpread_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdNext_Click();
    void cmdExport_Click();
    void cmdImport_Click();
    void cmdBack_Click();
    void cmdExit_Click();
    bool Spread_Validate();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void followDesigner();
    void designerFinished(bool backToLibrary);
    void fillList();
    QTreeWidgetItem *selectedEntry() const;
    bool inCreateMode() const;
    void setCreateCaption(const QString &caption);
    void clearFields();
    void syncMenu();
    void unlock();

    Ui::SpreadLibrary *ui;
    QString dbName_;
    PasswordCheck *passwordCheck_;
};
