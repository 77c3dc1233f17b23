#pragma once

#include "core/deckfolder/shareddecks.h"

#include <QDialog>

class QTreeWidget;
class QPushButton;

// The decks other programs share, listed before Import Deck Folder asks for a folder: one is chosen
// (Open, Enter or a double click), or "Other Folder..." leads to the folder chooser.
class SharedDeckChooser : public QDialog {
    Q_OBJECT
public:
    // What the user asked for once the dialog is accepted.
    enum class Choice { None, Deck, OtherFolder };

    explicit SharedDeckChooser(const QVector<deckfolder::SharedDeck> &decks, QWidget *parent = nullptr);

    Choice choice() const { return choice_; }
    // The folder of the chosen deck.
    QString folder() const { return folder_; }

private:
    void open();

    QVector<deckfolder::SharedDeck> decks_;
    QTreeWidget *list_;
    QPushButton *open_;
    Choice choice_ = Choice::None;
    QString folder_;
};
