#pragma once

#include "core/reading/reading.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

class PictureBox;

namespace Ui {
class ManualCast;
}

// Taking the cards by hand: one face-down back per position while the screen names each position.
// Which backs are taken does not steer the draw; the click after the last position starts the reading.
// By keyboard, the arrow keys move a mark over the backs and Space or Return takes the marked one.
class ManualCast : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmManual")
public:
    explicit ManualCast(QWidget *parent = nullptr);
    ~ManualCast() override;

    // Lays out one back per card of the deck for the spread chosen, and names its first position.
    void start(const reading::Choice &choice);

    int counter() const { return counter_; }
    int positions() const { return n_; }
    // The back the keys would take (its index), or -1 when none is left.
    int markedBack() const { return mark_; }

signals:
    // The click after the last position: the cards are to be drawn now.
    void cardsTaken();
    // The pause in front of the reading is over: the reading is to be laid out.
    void pauseOver();
    void backToSetup();

public slots:
    void cmdBack_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void p_Click(PictureBox *back);
    void addBacks(int count, const QString &deckFile);
    bool backsKey(int key);
    void moveMark(int index);
    int nextBack(int from, int step) const;
    void paintMark();
    QString positionText(int position) const;

    Ui::ManualCast *ui;
    int counter_ = 0;
    int n_ = 0;
    QStringList texts_; // shown text of positions 1..N
    bool builtin_ = false;
    QList<PictureBox *> backs_;
    int mark_ = -1;
    bool starting_ = false;
};
