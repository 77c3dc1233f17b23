#pragma once

#include "core/journal/journal.h"
#include "core/reading/casting.h"
#include "core/store/recordset.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

// Draws the card of the day, or records the one the user drew from a real deck, and keeps it in the
// journal as a one-card reading. Opened from the start screen while the day has no card yet.
class CardOfDay : public QDialog {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmCardOfDay")
public:
    explicit CardOfDay(QWidget *parent = nullptr);

    // The card kept, once the dialog was accepted.
    const journal::Entry &kept() const { return kept_; }

public slots:
    void cboDeck_Click();
    void cmdDraw_Click();
    void cmdRecord_Click();

private:
    // Keeps the card of row `row` (1-based); false, having said why, when the journal does not take it.
    bool keep(int row, bool reversed, bool recorded);

    QComboBox *cboDeck_;
    QCheckBox *chkReverse_;
    QComboBox *cboCard_;
    QCheckBox *chkReversed_;
    QPushButton *cmdDraw_;
    QPushButton *cmdRecord_;
    store::Connection deckCn_;
    store::Recordset cards_;
    casting::DeckComposition deck_;
    journal::Entry kept_;
};
