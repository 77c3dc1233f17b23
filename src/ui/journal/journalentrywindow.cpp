/*
 * Shows one journal entry in a window: the card layout and rendered report on one side, and on the
 * other a details label, editable notes, querent, tags and outcome, and a list of dated follow-up
 * notes. showEntry copies the entry out of the journal into entry_ and fills every widget from
 * that copy. Each save path writes to the journal first, and only on success updates entry_,
 * clears the editors' modified flags, refreshes what shows the changed data and emits annotated.
 * Unsaved notes, querent and tags are written before another entry replaces them and in
 * formUnload. Deleting clears entry_ and the modified flags before unloading, so formUnload finds
 * nothing to save.
 */
#include "ui/journal/journalentrywindow.h"

#include "core/app/language.h"
#include "core/app/programicon.h"
#include "core/app/version.h"
#include "core/journal/backup.h"
#include "core/links/pages.h"
#include "core/reading/reading.h"
#include "core/reading/sharepicture.h"
#include "core/spreads/builtinspreads.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/common/msgbox.h"
#include "ui/common/readingactions.h"
#include "ui/common/widgets.h"
#include "ui/journal/followupeditor.h"
#include "ui/journal/journalcards.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

JournalEntryWindow::JournalEntryWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmJournalEntry"));
    setWindowIcon(app::programIcon());
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *split = new QSplitter(Qt::Horizontal, central);
    auto *reading = new QSplitter(Qt::Vertical, split);
    // The cards above the report in a vertical splitter that shares extra height between them 3 to
    // 2.
    cards_ = widgets::named(new JournalCards(reading), "picCards", tr("Cards as they lay"));
    rtbReport_ = widgets::named(new QTextBrowser(reading), "rtbReport", tr("Report"));
    // With openLinks off the browser does not navigate on a clicked link, so the report stays
    // shown.
    rtbReport_->setOpenLinks(false);
    reading->setStretchFactor(0, 3);
    reading->setStretchFactor(1, 2);

    auto *side = new QWidget(split);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    lblDetails_ = widgets::named(new QLabel(side), "lblDetails", tr("Reading details"));
    lblDetails_->setWordWrap(true);
    lblDetails_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *about = new QFormLayout;
    txtQuerent_ = widgets::named(new QLineEdit(side), "txtQuerent", tr("Querent"));
    txtQuerent_->setMaxLength(journal::kMaxText);
    txtQuerent_->setPlaceholderText(tr("Whom the reading was for"));
    txtTags_ = widgets::named(new QLineEdit(side), "txtTags", tr("Tags"));
    txtTags_->setMaxLength(journal::kMaxText);
    txtTags_->setPlaceholderText(tr("Tags, with commas between them"));
    cboOutcome_ = widgets::named(new QComboBox(side), "cboOutcome", tr("Outcome"));
    // Each item carries its Outcome as an int in its data; showEntry and cboOutcome_Click find and
    // read the item by that data, never by its row.
    for (const journal::Outcome o : {journal::Outcome::Open, journal::Outcome::CameTrue, journal::Outcome::DidNotComeTrue})
        cboOutcome_->addItem(journal::outcomeText(o), int(o));
    about->addRow(tr("&Querent:"), txtQuerent_);
    about->addRow(tr("Ta&gs:"), txtTags_);
    about->addRow(tr("&Outcome:"), cboOutcome_);
    auto *notesLabel = new QLabel(tr("&Notes:"), side);
    txtNotes_ = widgets::named(new QPlainTextEdit(side), "txtNotes", tr("Notes"));
    txtNotes_->setTabChangesFocus(true);
    txtNotes_->setPlaceholderText(tr("What came of this reading?"));
    notesLabel->setBuddy(txtNotes_);
    auto *cmdSaveNotes = widgets::named(new QPushButton(tr("Sa&ve Notes"), side), "cmdSaveNotes",
                               tr("Save Notes"));
    auto *followUpsLabel = new QLabel(tr("&Follow-up notes:"), side);
    lstFollowUps_ = widgets::named(new QTreeWidget(side), "lstFollowUps", tr("Follow-up notes"));
    lstFollowUps_->setColumnCount(2);
    lstFollowUps_->setHeaderLabels({tr("Date"), tr("Note")});
    lstFollowUps_->setRootIsDecorated(false);
    lstFollowUps_->setWordWrap(true);
    lstFollowUps_->setAlternatingRowColors(true);
    lstFollowUps_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstFollowUps_->header()->setStretchLastSection(true);
    followUpsLabel->setBuddy(lstFollowUps_);
    // A button in a row, named as it reads.
    const auto button = [this](QHBoxLayout *row, const char *name, const QString &text, void (JournalEntryWindow::*slot)()) {
        // A copy is needed because remove() changes the string in place and the button must keep
        // its mnemonic; for example "&Save Report..." gives the name "Save Report".
        QString plain = text;
        auto *b = widgets::named(new QPushButton(text), name, plain.remove(QLatin1Char('&')).remove(QStringLiteral("...")));
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
    };
    auto *followUpButtons = new QHBoxLayout;
    button(followUpButtons, "cmdAddFollowUp", tr("&Add..."), &JournalEntryWindow::cmdAddFollowUp_Click);
    button(followUpButtons, "cmdEditFollowUp", tr("&Edit..."), &JournalEntryWindow::cmdEditFollowUp_Click);
    button(followUpButtons, "cmdRemoveFollowUp", tr("&Remove"), &JournalEntryWindow::cmdRemoveFollowUp_Click);
    sideLayout->addWidget(lblDetails_);
    sideLayout->addLayout(about);
    sideLayout->addWidget(notesLabel);
    sideLayout->addWidget(txtNotes_, 1);
    sideLayout->addWidget(cmdSaveNotes);
    sideLayout->addWidget(followUpsLabel);
    sideLayout->addWidget(lstFollowUps_, 1);
    sideLayout->addLayout(followUpButtons);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    auto *buttons = new QHBoxLayout;
    button(buttons, "cmdSaveReport", tr("&Save Report..."), &JournalEntryWindow::cmdSaveReport_Click);
    button(buttons, "cmdPrint", tr("&Print..."), &JournalEntryWindow::cmdPrint_Click);
    button(buttons, "cmdExportPdf", tr("Export as P&DF..."), &JournalEntryWindow::cmdExportPdf_Click);
    button(buttons, "cmdSharePicture", tr("S&hare as Picture..."), &JournalEntryWindow::cmdSharePicture_Click);
    buttons->addStretch(1);
    button(buttons, "cmdDelete", tr("&Delete Reading"), &JournalEntryWindow::cmdDelete_Click);
    button(buttons, "cmdClose", tr("&Close"), &JournalEntryWindow::cmdClose_Click);
    layout->addLayout(buttons);
    connect(cmdSaveNotes, &QPushButton::clicked, this, &JournalEntryWindow::cmdSaveNotes_Click);
    // Enter in the querent or tags field saves exactly as the Save Notes button does.
    for (QLineEdit *edit : {txtQuerent_, txtTags_})
        connect(edit, &QLineEdit::returnPressed, this, &JournalEntryWindow::cmdSaveNotes_Click);
    // The outcome is written as soon as another item is chosen; there is no separate save for it.
    connect(cboOutcome_, &QComboBox::currentIndexChanged, this, &JournalEntryWindow::cboOutcome_Click);
    // Activating a row opens it for editing, as the Edit button does.
    connect(lstFollowUps_, &QTreeWidget::itemActivated, this, &JournalEntryWindow::cmdEditFollowUp_Click);
    setCentralWidget(central);
    resize(1000, 680);
}

void JournalEntryWindow::showEntry(journal::Journal *journal, qint64 id)
{
    // Pending edits of the entry shown so far go to the journal it came from, before journal_ and
    // entry_ are replaced.
    if (journal_ && modified())
        cmdSaveNotes_Click();
    journal_ = journal;
    // With no journal, or an id the journal does not know, a default Entry is shown instead.
    const auto e = journal ? journal->entry(id) : std::nullopt;
    entry_ = e ? *e : journal::Entry();
    setWindowTitle(app::caption() + QStringLiteral(" - ") + shownSpread() + QStringLiteral(" - ")
                   + language::dateTime(entry_.when));
    cards_->setPositions(entry_.positions);
    showReport();
    QStringList details{QStringLiteral("<b>%1</b>").arg(language::dateTime(entry_.when))};
    // Empty values leave no line at all; values are HTML-escaped because the label shows rich
    // text.
    const auto add = [&details](const QString &label, const QString &value) {
        if (!value.isEmpty())
            details << QStringLiteral("<b>%1:</b> %2").arg(label, value.toHtmlEscaped());
    };
    add(tr("Question"), entry_.question);
    add(tr("Spread"), shownSpread() + (entry_.builtinSpread ? QString() : tr(" (custom)")));
    add(tr("Deck"), entry_.deck);
    // The arcana text is translated in the "Reading" context; empty parts are then removed so
    // that, say, an empty cast name leaves no leading comma.
    QStringList how{journal::castName(entry_.cast), QCoreApplication::translate("Reading", entry_.arcana.toUtf8().constData())};
    if (entry_.reverseAllowed)
        how << tr("reversed cards allowed");
    how.removeAll(QString());
    add(tr("Cast"), how.join(QStringLiteral(", ")));
    if (entry_.cardOfDay)
        details << tr("<b>Card of the Day</b>");
    // Recurring cards are looked up only for a stored entry in a known journal.
    if (journal_ && entry_.id) {
        QStringList recurring;
        for (const journal::Recurrence &r : journal_->recurringAt(entry_))
            recurring << journal::describe(r).toHtmlEscaped();
        if (!recurring.isEmpty())
            details << tr("<b>Keeps coming up:</b> %1").arg(recurring.join(QStringLiteral("<br>")));
    }
    lblDetails_->setText(details.join(QStringLiteral("<br>")));
    txtNotes_->setPlainText(entry_.notes);
    // The flags are cleared after filling, so modified() reports only what the user types from
    // here on.
    txtNotes_->document()->setModified(false);
    txtQuerent_->setText(entry_.querent);
    txtTags_->setText(entry_.tags.join(QStringLiteral(", ")));
    for (QLineEdit *edit : {txtQuerent_, txtTags_})
        edit->setModified(false);
    {
        // The blocker stops setting the stored outcome from firing cboOutcome_Click and writing it
        // straight back.
        const QSignalBlocker quiet(cboOutcome_);
        cboOutcome_->setCurrentIndex(cboOutcome_->findData(int(entry_.outcome)));
    }
    showFollowUps();
}

void JournalEntryWindow::showReport()
{
    rtbReport_->clear();
    QTextCursor cursor(rtbReport_->document());
    // The report is built from entry_, so it is rendered again whenever the outcome, querent, tags
    // or follow-ups shown in it change.
    report::render(reading::reportOf(entry_, links::address(links::Page::Forum)), cursor);
    rtbReport_->moveCursor(QTextCursor::Start);
}

void JournalEntryWindow::showFollowUps()
{
    lstFollowUps_->clear();
    for (const journal::FollowUp &f : std::as_const(entry_.followUps)) {
        // Rows follow entry_.followUps one for one, so a row index is also an index into that
        // list, which chosenFollowUp relies on.
        auto *item = new QTreeWidgetItem(lstFollowUps_, {f.date.toString(Qt::ISODate), f.text});
        item->setToolTip(1, f.text);
    }
    if (lstFollowUps_->topLevelItemCount() > 0)
        lstFollowUps_->setCurrentItem(lstFollowUps_->topLevelItem(0));
}

bool JournalEntryWindow::modified() const
{
    // True when any of the three fields saved by cmdSaveNotes_Click was changed by the user since
    // it was last filled or saved.
    return txtNotes_->document()->isModified() || txtQuerent_->isModified() || txtTags_->isModified();
}

QImage JournalEntryWindow::cardsPicture() const { return cards_->picture(1.0); }

bool JournalEntryWindow::cmdSaveNotes_Click()
{
    // Returns false without a journal or a stored entry; showEntry and formUnload call it without
    // checking either.
    if (!journal_ || !entry_.id)
        return false;
    const QString notes = txtNotes_->toPlainText();
    // The querent has its whitespace collapsed, and the tags are split at commas and cleaned, so "
    // a ,b " is stored as cleanTags gives it.
    const QString querent = txtQuerent_->text().simplified();
    const QStringList tags = journal::cleanTags(txtTags_->text().split(QLatin1Char(',')));
    if (!journal_->setNotes(entry_.id, notes, querent, tags)) {
        MsgBox(tr("The notes could not be saved."), MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    // Compared before entry_ is overwritten; only the querent and tags decide whether the report
    // is rendered again.
    const bool reported = querent != entry_.querent || tags != entry_.tags;
    entry_.notes = notes;
    entry_.querent = querent;
    entry_.tags = tags;
    txtNotes_->document()->setModified(false);
    // The fields are refilled with the cleaned values, so they show what was stored, and only then
    // are their modified flags cleared.
    txtQuerent_->setText(querent);
    txtTags_->setText(tags.join(QStringLiteral(", ")));
    for (QLineEdit *edit : {txtQuerent_, txtTags_})
        edit->setModified(false);
    if (reported)
        showReport();
    emit annotated();
    return true;
}

void JournalEntryWindow::cboOutcome_Click()
{
    if (!journal_ || !entry_.id)
        return;
    // The chosen Outcome is read back from the item's data.
    const auto outcome = journal::Outcome(cboOutcome_->currentData().toInt());
    if (!journal_->setOutcome(entry_.id, outcome)) {
        MsgBox(tr("What came of the reading could not be saved."), MsgButtons::OK, MsgIcon::Exclamation);
        // On failure the combo goes back to the stored outcome, blocked so this slot is not
        // entered again.
        const QSignalBlocker quiet(cboOutcome_);
        cboOutcome_->setCurrentIndex(cboOutcome_->findData(int(entry_.outcome)));
        return;
    }
    entry_.outcome = outcome;
    showReport();
    emit annotated();
}

bool JournalEntryWindow::saveFollowUps(const QList<journal::FollowUp> &followUps)
{
    // Callers make sure journal_ is set and entry_ is a stored entry before calling.
    if (!journal_->setFollowUps(entry_.id, followUps)) {
        MsgBox(tr("The follow-up notes could not be saved."), MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    // As the journal keeps them: in date order.
    if (const auto kept = journal_->entry(entry_.id))
        entry_.followUps = kept->followUps;
    showFollowUps();
    showReport();
    emit annotated();
    return true;
}

int JournalEntryWindow::chosenFollowUp() const
{
    const int row = lstFollowUps_->indexOfTopLevelItem(lstFollowUps_->currentItem());
    // With no current item the row is -1 and stays -1; a row past the end of entry_.followUps also
    // gives -1.
    return journal_ && entry_.id && row < entry_.followUps.size() ? row : -1;
}

void JournalEntryWindow::cmdAddFollowUp_Click()
{
    if (!journal_ || !entry_.id)
        return;
    // A new note starts dated today with empty text.
    FollowUpEditor editor(journal::FollowUp{QDate::currentDate(), {}}, this);
    if (modal::exec(&editor) != QDialog::Accepted)
        return;
    const journal::FollowUp added = editor.followUp();
    // The list was reloaded in the journal's date order, so the new note is found again by value;
    // lastIndexOf picks the later of two equal notes.
    if (saveFollowUps(entry_.followUps + QList<journal::FollowUp>{added}))
        lstFollowUps_->setCurrentItem(lstFollowUps_->topLevelItem(int(entry_.followUps.lastIndexOf(added))));
}

void JournalEntryWindow::cmdEditFollowUp_Click()
{
    const int row = chosenFollowUp();
    if (row < 0)
        return;
    FollowUpEditor editor(entry_.followUps[row], this);
    if (modal::exec(&editor) != QDialog::Accepted)
        return;
    QList<journal::FollowUp> changed = entry_.followUps;
    changed[row] = editor.followUp();
    if (saveFollowUps(changed))
        lstFollowUps_->setCurrentItem(lstFollowUps_->topLevelItem(int(entry_.followUps.indexOf(changed[row]))));
}

void JournalEntryWindow::cmdRemoveFollowUp_Click()
{
    const int row = chosenFollowUp();
    if (row < 0)
        return;
    // The note is named by its date in the question.
    if (MsgBox(tr("Delete the follow-up note of %1?").arg(entry_.followUps[row].date.toString(Qt::ISODate)),
               MsgButtons::YesNo, MsgIcon::Question)
        != MsgAnswer::Yes)
        return;
    QList<journal::FollowUp> changed = entry_.followUps;
    changed.removeAt(row);
    saveFollowUps(changed);
}

void JournalEntryWindow::cmdSaveReport_Click()
{
    // The report document and the picture of the cards at scale 1 go to the shared save action.
    readingactions::saveReport(this, shownSpread(), *rtbReport_->document(), cardsPicture());
}

void JournalEntryWindow::cmdPrint_Click() { readingactions::print(this, *rtbReport_->document(), cardsPicture()); }

void JournalEntryWindow::cmdExportPdf_Click()
{
    readingactions::exportPdf(this, shownSpread(), *rtbReport_->document(), cardsPicture());
}

QString JournalEntryWindow::shownSpread() const { return builtin::shownName(entry_.spread, entry_.builtinSpread); }

QImage JournalEntryWindow::sharedPicture() const
{
    reading::ShareText text;
    text.title = shownSpread();
    text.subtitle = reading::shareSubtitle(entry_.when, entry_.deck);
    // One line per position, with its number, title, card and whether it lay reversed.
    for (const journal::Position &p : entry_.positions)
        text.cards << reading::shareCardLine(p.number, p.title, p.card, p.reversed);
    // The picture takes the window's background and text colours.
    return reading::sharePicture(cardsPicture(), text, palette().color(QPalette::Window),
                                 palette().color(QPalette::WindowText));
}

void JournalEntryWindow::cmdSharePicture_Click() { readingactions::sharePicture(this, shownSpread(), sharedPicture()); }

void JournalEntryWindow::cmdDelete_Click()
{
    if (!journal_ || !entry_.id)
        return;
    // The deletion is confirmed first because it cannot be undone.
    if (MsgBox(tr("Delete this reading from the journal? It cannot be brought back."), MsgButtons::YesNo,
               MsgIcon::Question)
        != MsgAnswer::Yes)
        return;
    if (!journal_->remove(entry_.id)) {
        MsgBox(tr("The reading could not be deleted."), MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // entry_ and the modified flags are cleared before deleted is emitted and the window unloads,
    // so nothing is saved back for the removed id.
    entry_ = journal::Entry();
    txtNotes_->document()->setModified(false);
    for (QLineEdit *edit : {txtQuerent_, txtTags_})
        edit->setModified(false);
    emit deleted();
    forms::unload(this);
}

// Notes typed are never lost by closing the window.
void JournalEntryWindow::formUnload()
{
    if (modified())
        cmdSaveNotes_Click();
}

void JournalEntryWindow::cmdClose_Click() { forms::unload(this); }

void JournalEntryWindow::closeEvent(QCloseEvent *e)
{
    // The close is ignored here and goes through cmdClose_Click instead, so closing the window and
    // the Close button take the same path.
    e->ignore();
    cmdClose_Click();
}
