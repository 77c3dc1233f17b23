#pragma once

#include <QMainWindow>
#include <QStringList>

class PictureBox;

namespace Ui {
class frmManual;
}

// Taking the cards by hand: one face-down back per position while the screen names each position.
// Which backs are taken does not steer the draw; the click after the last position starts the reading.
class frmManual : public QMainWindow {
    Q_OBJECT
public:
    explicit frmManual(QWidget *parent = nullptr);
    ~frmManual() override;

    int counter() const { return counter_; }
    int positions() const { return n_; }

public slots:
    void formLoad();
    void cmdBack_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void p_Click(PictureBox *back);
    void addBacks(int count);
    QString positionText(int position) const;

    Ui::frmManual *ui;
    int counter_ = 0;
    int n_ = 0;
    QStringList texts_; // shown text of positions 1..N
    bool builtin_ = false;
    bool starting_ = false;
};
