#pragma once

#include <QDialog>

namespace Ui {
class frmExportMessage;
}

// Tells the user where an exported file went; the help address in its text is a live link.
class frmExportMessage : public QDialog {
    Q_OBJECT
public:
    // Loads the window afresh with this text and shows it modally.
    static int showConfirmation(const QString &text);

    explicit frmExportMessage(QWidget *parent = nullptr);
    ~frmExportMessage() override;

public slots:
    void formLoad();
    void formUnload();
    void cmdOK_Click();

protected:
    void done(int r) override;

private:
    Ui::frmExportMessage *ui;
};
