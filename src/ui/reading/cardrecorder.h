#pragma once

#include "core/reading/reading.h"

#include <QList>
#include <QPair>
#include <QMainWindow>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Recording a reading done with a real deck: for each position in turn the user picks the card that
// lies there from the chosen deck and ticks whether it lies reversed; each card can be used once.
class CardRecorder : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmRecordCards")
public:
    explicit CardRecorder(QWidget *parent = nullptr);

    int position() const { return int(rows_.size()) + 1; }
    // Offers the cards of the deck chosen for the positions of the spread chosen.
    void start(const reading::Choice &choice);

signals:
    // Every position has its card: 1-based deck rows and their reversals, position by position.
    void recorded(const QList<int> &rows, const QList<bool> &reversed);
    void backToSetup();

public slots:
    void cmdNext_Click();
    void cmdUndo_Click();
    void cmdBack_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void showPosition();
    void fillCards();

    QLabel *lblPosition_;
    QLineEdit *txtFilter_;
    QListWidget *lstCards_;
    QCheckBox *chkReversed_;
    QListWidget *lstChosen_;
    QPushButton *cmdNext_;
    QPushButton *cmdUndo_;
    QList<QPair<int, QString>> deckCards_; // the cards offered: 1-based deck rows and names, in table order
    QStringList positions_;  // what each position is for
    QList<int> rows_;        // 1-based deck rows chosen so far
    QList<bool> reversed_;
    bool starting_ = false;
};
