#pragma once

#include "core/exchange/exchange.h"
#include "ui/common/nav.h"

#include <QDialog>

namespace Ui {
class ExchangeDialog;
}

// The modal exchange screen: the export frame and the import frame lie on top of each other and the
// opener brings one to the front.
class ExchangeDialog : public QDialog {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmImportExportDeck")
public:
    using Opener = nav::Opener;
    using Mode = nav::ExchangeMode;

    // Loads the screen afresh with the opener's captions and kind and shows it modally. A library
    // names the file of its chosen item, which export starts with selected: the lists show file
    // names, which the libraries never show.
    static int open(Opener opener, Mode mode, const QString &chosenFile = QString());

    explicit ExchangeDialog(QWidget *parent = nullptr);
    ~ExchangeDialog() override;

    exchange::Kind kind() const { return kind_; }

public slots:
    void cmdExport_Click();
    void cmdImportDeck_Click();

protected:
    void done(int r) override;

private:
    void prepare(Opener opener, Mode mode, const QString &chosenFile);

    Ui::ExchangeDialog *ui;
    exchange::Kind kind_ = exchange::Kind::Spread;
};
