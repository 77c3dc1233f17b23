#pragma once

#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>

namespace Ui {
class CardView;
}

// What a reading shows of one position, for the card seen up close.
struct ShownCard {
    int number = 0;
    QString positionTitle;
    QString positionMeaning;
    QString name;
    QString keyword;
    QString text; // the description the reading gives: upright or reversed
    bool reversed = false;
    QImage face; // upright, or upside down when reversed; no quarter turn
};

// One card of a reading up close: its face large and what the reading says of it. Previous and Next
// step through every position, the covered ones included, as do Left and Right, Page Up and Page Down.
class CardView : public QDialog {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmCardView")
public:
    explicit CardView(QWidget *parent = nullptr);
    ~CardView() override;

    void setCards(const QList<ShownCard> &cards);
    void showCard(int index);
    int current() const { return current_; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    void step(int by);

    Ui::CardView *ui;
    QList<ShownCard> cards_;
    int current_ = -1;
};
