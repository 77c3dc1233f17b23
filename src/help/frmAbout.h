/*
 * Declares the About dialog, which overrides done so it can unload on closing.
 */
#pragma once

#include <QDialog>

namespace Ui {
class frmAbout;
}

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

protected:
    void done(int r) override;

private:
    Ui::frmAbout *ui;
};
