#pragma once

#include "exchange/exchange.h"

#include <QDialog>

namespace Ui {
class frmImportExportDeck;
}

// The modal exchange screen: the export frame and the import frame lie on top of each other and the
// opener brings one to the front.
class frmImportExportDeck : public QDialog {
    Q_OBJECT
public:
    enum class Opener { StartScreen, DeckLibrary, SpreadLibrary };
    enum class Mode { Export, Import };

    // Loads the screen afresh with the opener's captions and kind and shows it modally. A library
    // names the file of its chosen item, which export starts with selected: the lists show file
    // names, which the libraries never show.
    static int open(Opener opener, Mode mode, const QString &chosenFile = QString());

    explicit frmImportExportDeck(QWidget *parent = nullptr);
    ~frmImportExportDeck() override;

    exchange::Kind kind() const { return kind_; }

public slots:
    void cmdExport_Click();
    void cmdImportDeck_Click();

protected:
    void done(int r) override;

private:
    void prepare(Opener opener, Mode mode, const QString &chosenFile);

    Ui::frmImportExportDeck *ui;
    exchange::Kind kind_ = exchange::Kind::Spread;
};
