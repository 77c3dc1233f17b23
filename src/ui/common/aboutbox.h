/*
 * Declares the about dialog, tagged as the screen frmAbout, and unloaded whenever it closes.
 */
#pragma once

#include <QDialog>

namespace Ui {
class AboutBox;
}

class AboutBox : public QDialog {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmAbout")
public:
    explicit AboutBox(QWidget *parent = nullptr);
    ~AboutBox() override;

protected:
    void done(int r) override;

private:
    Ui::AboutBox *ui;
};
