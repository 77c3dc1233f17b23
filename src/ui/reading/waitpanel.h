#pragma once

#include <QFrame>

// The "Please Wait ..." panel shown in front of a screen for the fixed pause before a reading.
class WaitPanel : public QFrame {
    Q_OBJECT
public:
    explicit WaitPanel(QWidget *parent = nullptr);

    // Shows the panel centred in front of its parent, repaints, and waits the pause while the window
    // keeps repainting. Input waits until the pause is over, as the reading starts right after it.
    void showAndWait();

    static int pauseMs();
    // Tests shorten the pause.
    static void setPauseMs(int ms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    void centre();
};
