#pragma once

#include <QDate>
#include <QMainWindow>

namespace Ui {
class StartScreen;
}

// The start screen: checks the installed data when it loads, then offers the four activities.
class StartScreen : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmBegin")
public:
    explicit StartScreen(QWidget *parent = nullptr);
    ~StartScreen() override;

    // False when the installed data was incomplete and the program is ending.
    bool startupPassed() const { return passed_; }

public slots:
    void formLoad();
    void cmdDeck_Click();
    void cmdSpread_Click();
    void cmdTarot_Click();
    void cmdImport_Click();
    void cmdJournal_Click();
    void cmdLanguage_Click();
    void cmdCardOfDay_Click();
    void cmdExit_Click();

    // Shows the day's card when the journal holds one, and otherwise offers to draw it.
    void showCardOfDay();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void makeCardOfDayPanel();

    Ui::StartScreen *ui;
    class PictureBox *picCardOfDay_ = nullptr;
    class QLabel *lblCardOfDay_ = nullptr;
    class QPushButton *cmdCardOfDay_ = nullptr;
    QDate shownDay_;
    bool passed_ = false;
};
