/*
 * Main window that walks through a spread's positions one at a time. For each position the user
 * picks the card lying there from a filterable list of the deck's cards and ticks whether it is
 * reversed. start loads the cards offered and one description per position. Each Next adds a row
 * and a reversal to rows_ and reversed_, whose size sets the current position, until every
 * position has a card; the window then emits recorded and unloads itself. Undo removes the last
 * pair. Back and closing the window emit backToSetup instead. starting_ blocks Next and Back once
 * recorded has been sent.
 */
#include "ui/reading/cardrecorder.h"

#include "core/app/paths.h"
#include "core/app/programicon.h"
#include "core/app/version.h"
#include "core/store/recordset.h"
#include "ui/common/forms.h"
#include "ui/common/msgbox.h"
#include "ui/common/widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace {
// The deck's cards the reading may take, as 1-based rows and names, in table order.
QList<QPair<int, QString>> cardsOffered(const QString &file, casting::Arcana arcana)
{
    // Stays empty when the table cannot be opened or holds no records.
    QList<QPair<int, QString>> out;
    store::Connection cn;
    store::OpenConnection(cn, file);
    store::Recordset rs;
    if (store::OpenRecordset(rs, cn, QStringLiteral("Select * from tblCards")) && rs.RecordCount() > 0) {
        rs.MoveFirst();
        // row counts every record, including those filtered out, so the numbers stay the deck's
        // 1-based table rows. Example: asking for the major arcana with records major, minor,
        // major gives rows 1 and 3.
        for (int row = 1; !rs.isEOF(); ++row, rs.MoveNext()) {
            const bool major = rs.yes(QStringLiteral("ismajorarcana"));
            // Whole keeps every card. Otherwise a card's major flag must equal whether Major was
            // asked, so any other arcana value keeps the non-major cards.
            if (arcana == casting::Arcana::Whole || major == (arcana == casting::Arcana::Major))
                out << qMakePair(row, rs.text(QStringLiteral("card")));
        }
    }
    return out;
}

} // namespace

CardRecorder::CardRecorder(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmRecordCards"));
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *heading = new QLabel(QCoreApplication::translate("CardRecorder", "Record the cards of a reading done with a real deck"), central);
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    layout->addWidget(heading);
    lblPosition_ = widgets::named(new QLabel(central), "lblPosition", QCoreApplication::translate("CardRecorder", "Position"));
    lblPosition_->setWordWrap(true);
    layout->addWidget(lblPosition_);

    auto *columns = new QHBoxLayout;
    auto *pick = new QVBoxLayout;
    auto *filterLabel = new QLabel(QCoreApplication::translate("CardRecorder", "&Card lying here (type to find it):"), central);
    txtFilter_ = widgets::named(new QLineEdit(central), "txtFilter", QCoreApplication::translate("CardRecorder", "Find a card"));
    txtFilter_->setClearButtonEnabled(true);
    filterLabel->setBuddy(txtFilter_);
    lstCards_ = widgets::named(new QListWidget(central), "lstCards", QCoreApplication::translate("CardRecorder", "Cards of the deck"));
    chkReversed_ = widgets::named(new QCheckBox(QCoreApplication::translate("CardRecorder", "It lies &reversed"), central), "chkReversed",
                         QCoreApplication::translate("CardRecorder", "It lies reversed"));
    pick->addWidget(filterLabel);
    pick->addWidget(txtFilter_);
    pick->addWidget(lstCards_, 1);
    pick->addWidget(chkReversed_);
    auto *chosen = new QVBoxLayout;
    auto *chosenLabel = new QLabel(QCoreApplication::translate("CardRecorder", "Cards recorded:"), central);
    lstChosen_ = widgets::named(new QListWidget(central), "lstChosen", QCoreApplication::translate("CardRecorder", "Cards recorded"));
    // The recorded list never takes the focus, so Tab moves only among the picking controls and
    // buttons.
    lstChosen_->setFocusPolicy(Qt::NoFocus);
    chosen->addWidget(chosenLabel);
    chosen->addWidget(lstChosen_, 1);
    columns->addLayout(pick, 3);
    columns->addLayout(chosen, 2);
    layout->addLayout(columns, 1);

    auto *buttons = new QHBoxLayout;
    cmdNext_ = widgets::named(new QPushButton(QCoreApplication::translate("CardRecorder", "&Next Position"), central), "cmdNext", QCoreApplication::translate("CardRecorder", "Next Position"));
    cmdUndo_ = widgets::named(new QPushButton(QCoreApplication::translate("CardRecorder", "&Undo Last"), central), "cmdUndo", QCoreApplication::translate("CardRecorder", "Undo Last"));
    auto *cmdBack = widgets::named(new QPushButton(QCoreApplication::translate("CardRecorder", "&Back"), central), "cmdBack", QCoreApplication::translate("CardRecorder", "Back"));
    buttons->addWidget(cmdNext_);
    buttons->addWidget(cmdUndo_);
    buttons->addStretch(1);
    buttons->addWidget(cmdBack);
    layout->addLayout(buttons);
    setCentralWidget(central);
    resize(640, 520);

    // Each keystroke filters the list again.
    connect(txtFilter_, &QLineEdit::textChanged, this, &CardRecorder::fillCards);
    // Return in the filter records the current card, which is the first match, so typing part of a
    // name and pressing Return is enough.
    connect(txtFilter_, &QLineEdit::returnPressed, this, &CardRecorder::cmdNext_Click);
    // Activating an item (double-click or Enter in the list) records it directly.
    connect(lstCards_, &QListWidget::itemActivated, this, &CardRecorder::cmdNext_Click);
    connect(cmdNext_, &QPushButton::clicked, this, &CardRecorder::cmdNext_Click);
    connect(cmdUndo_, &QPushButton::clicked, this, &CardRecorder::cmdUndo_Click);
    connect(cmdBack, &QPushButton::clicked, this, &CardRecorder::cmdBack_Click);
}

void CardRecorder::start(const reading::Choice &choice)
{
    deckCards_ = cardsOffered(paths::deckFile(choice.deckFile), choice.arcana);
    positions_.clear();
    for (const reading::Place &p : reading::placesOf(choice))
        positions_ << (!p.hasRow ? QString() : choice.builtin ? p.title + QStringLiteral(": ") + p.meaning : p.meaning);
    // Shows the position that follows the rows already recorded.
    showPosition();
}

void CardRecorder::showPosition()
{
    // Example: two cards recorded, so n is 3 and the description is positions_[2]; value() gives
    // an empty string past the end.
    const int n = position();
    const QString what = positions_.value(n - 1);
    lblPosition_->setText(QCoreApplication::translate("CardRecorder", "Position %1 of %2").arg(n).arg(positions_.size())
                          + (what.isEmpty() ? QString() : QStringLiteral(" - ") + what));
    // On the last position the button reads Show Reading, because the next click finishes.
    cmdNext_->setText(n >= positions_.size() ? QCoreApplication::translate("CardRecorder", "&Show Reading") : QCoreApplication::translate("CardRecorder", "&Next Position"));
    cmdUndo_->setEnabled(!rows_.isEmpty());
    chkReversed_->setChecked(false);
    // clear() sends textChanged only when there was text, so the explicit fillCards below is still
    // needed to drop the card just used when the filter was already empty.
    txtFilter_->clear();
    fillCards();
    txtFilter_->setFocus();
}

// The deck's cards not used yet whose name holds what was typed, in deck order.
void CardRecorder::fillCards()
{
    lstCards_->clear();
    const QString typed = txtFilter_->text().trimmed();
    for (const auto &[row, name] : std::as_const(deckCards_)) {
        // Cards already used are skipped. An empty filter matches every name, because contains()
        // with an empty string is true.
        if (rows_.contains(row) || !name.contains(typed, Qt::CaseInsensitive))
            continue;
        auto *item = new QListWidgetItem(name, lstCards_);
        item->setData(Qt::UserRole, row);
    }
    // The first match becomes current so that Return picks it; -1 leaves nothing current when no
    // card matched.
    lstCards_->setCurrentRow(lstCards_->count() > 0 ? 0 : -1);
}

void CardRecorder::cmdNext_Click()
{
    // After the last card has been sent, further clicks or Return presses are ignored.
    if (starting_)
        return;
    const QListWidgetItem *item = lstCards_->currentItem();
    if (!item) {
        MsgBox(QCoreApplication::translate("CardRecorder", "Please pick the card that lies in this position."), MsgButtons::OK, MsgIcon::Information);
        return;
    }
    // The item's user data holds the deck row that fillCards gave it.
    rows_ << item->data(Qt::UserRole).toInt();
    reversed_ << chkReversed_->isChecked();
    // Example: the third card, reversed, is listed as "3. The Tower (reversed)".
    lstChosen_->addItem(QStringLiteral("%1. %2%3").arg(rows_.size()).arg(item->text(),
                                                        reversed_.last() ? QStringLiteral(" (reversed)") : QString()));
    // While positions remain, move on to the next one.
    if (rows_.size() < positions_.size()) {
        showPosition();
        return;
    }
    starting_ = true;
    // The signal goes out before the window unloads, while rows_ and reversed_ still hold the
    // result.
    emit recorded(rows_, reversed_);
    forms::unload(this);
}

void CardRecorder::cmdUndo_Click()
{
    if (rows_.isEmpty())
        return;
    rows_.removeLast();
    reversed_.removeLast();
    // takeItem only removes the item from the list, so it is deleted here.
    delete lstChosen_->takeItem(lstChosen_->count() - 1);
    // Refreshing puts the undone card back among the choices, because rows_ no longer holds it,
    // and updates Undo and the position label.
    showPosition();
}

void CardRecorder::cmdBack_Click()
{
    if (starting_)
        return;
    emit backToSetup();
    forms::unload(this);
}

void CardRecorder::closeEvent(QCloseEvent *e)
{
    // The close is ignored; going back unloads the window unless the reading is already starting,
    // in which case closing does nothing.
    e->ignore();
    cmdBack_Click();
}
