/*
 * Edits one dated follow-up note in a modal dialog: a date picker and a text box, with OK enabled
 * only while the note is acceptable. The caller reads the result through followUp() after the
 * dialog is accepted.
 */
#include "ui/journal/followupeditor.h"

#include "core/journal/backup.h"
#include "ui/common/widgets.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

FollowUpEditor::FollowUpEditor(const journal::FollowUp &followUp, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFollowUp"));
    // Empty incoming text marks a new note.
    setWindowTitle(followUp.text.isEmpty() ? tr("Add Follow-up Note") : tr("Edit Follow-up Note"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    dtpFollowUpDate_ = widgets::named(new QDateEdit(this), "dtpFollowUpDate", tr("Date of the note"));
    dtpFollowUpDate_->setCalendarPopup(true);
    dtpFollowUpDate_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // A note without a valid date starts at today.
    dtpFollowUpDate_->setDate(followUp.date.isValid() ? followUp.date : QDate::currentDate());
    form->addRow(tr("&Date:"), dtpFollowUpDate_);
    layout->addLayout(form);
    auto *textLabel = new QLabel(tr("&What came of the reading:"), this);
    txtFollowUp_ = widgets::named(new QPlainTextEdit(this), "txtFollowUp", tr("Follow-up note"));
    // Tab moves on to the buttons instead of typing a tab into the note.
    txtFollowUp_->setTabChangesFocus(true);
    txtFollowUp_->setPlaceholderText(tr("Three weeks later: it happened."));
    txtFollowUp_->setPlainText(followUp.text);
    textLabel->setBuddy(txtFollowUp_);
    layout->addWidget(textLabel);
    layout->addWidget(txtFollowUp_, 1);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->setObjectName(QStringLiteral("cmdFollowUpButtons"));
    buttons_->button(QDialogButtonBox::Ok)->setAccessibleName(tr("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Cancel"));
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty note says nothing; one longer than a backup takes could not travel.
    const auto check = [this] {
        const QString text = txtFollowUp_->toPlainText();
        // Blankness is judged on the trimmed text but the length on the whole text, so a note of
        // only spaces cannot be saved and one just over journal::kMaxNotes is refused even when
        // trimming would shorten it.
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty() && text.size() <= journal::kMaxNotes);
    };
    connect(txtFollowUp_, &QPlainTextEdit::textChanged, this, check);
    // Run once so OK starts in the right state, disabled for a new empty note.
    check();
    txtFollowUp_->setFocus();
    resize(420, 260);
}

journal::FollowUp FollowUpEditor::followUp() const
{
    // The trimmed text is returned, so leading and trailing blanks are never stored.
    return journal::FollowUp{dtpFollowUpDate_->date(), txtFollowUp_->toPlainText().trimmed()};
}
