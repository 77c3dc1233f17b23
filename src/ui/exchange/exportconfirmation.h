#pragma once

#include <QDialog>

// The exchange windows' look: the program's caption and icon, and Verdana where the system has it.
void dressExchangeWindow(QWidget *window);

namespace Ui {
class ExportConfirmation;
}

// Tells the user where an exported file went; the help address in its text is a live link.
class ExportConfirmation : public QDialog {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmExportMessage")
public:
    // Loads the window afresh with this text and shows it modally.
    static int showConfirmation(const QString &text);

    explicit ExportConfirmation(QWidget *parent = nullptr);
    ~ExportConfirmation() override;

public slots:
    void formLoad();
    void formUnload();
    void cmdOK_Click();

protected:
    void done(int r) override;

private:
    Ui::ExportConfirmation *ui;
};
