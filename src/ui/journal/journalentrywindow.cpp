#include "ui/journal/journalentrywindow.h"

#include "core/app/programicon.h"
#include "core/app/version.h"
#include "core/links/pages.h"
#include "core/reading/reading.h"
#include "core/reading/sharepicture.h"
#include "ui/common/forms.h"
#include "ui/common/msgbox.h"
#include "ui/common/readingactions.h"
#include "ui/common/widgets.h"
#include "ui/journal/journalcards.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

JournalEntryWindow::JournalEntryWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmJournalEntry"));
    setWindowIcon(app::programIcon());
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *split = new QSplitter(Qt::Horizontal, central);
    auto *reading = new QSplitter(Qt::Vertical, split);
    cards_ = widgets::named(new JournalCards(reading), "picCards", QStringLiteral("Cards as they lay"));
    rtbReport_ = widgets::named(new QTextBrowser(reading), "rtbReport", QStringLiteral("Report"));
    rtbReport_->setOpenLinks(false);
    reading->setStretchFactor(0, 3);
    reading->setStretchFactor(1, 2);

    auto *side = new QWidget(split);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    lblDetails_ = widgets::named(new QLabel(side), "lblDetails", QStringLiteral("Reading details"));
    lblDetails_->setWordWrap(true);
    lblDetails_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *notesLabel = new QLabel(QStringLiteral("&Notes:"), side);
    txtNotes_ = widgets::named(new QPlainTextEdit(side), "txtNotes", QStringLiteral("Notes"));
    txtNotes_->setTabChangesFocus(true);
    txtNotes_->setPlaceholderText(QStringLiteral("What came of this reading?"));
    notesLabel->setBuddy(txtNotes_);
    auto *cmdSaveNotes = widgets::named(new QPushButton(QStringLiteral("Sa&ve Notes"), side), "cmdSaveNotes",
                               QStringLiteral("Save Notes"));
    sideLayout->addWidget(lblDetails_);
    sideLayout->addWidget(notesLabel);
    sideLayout->addWidget(txtNotes_, 1);
    sideLayout->addWidget(cmdSaveNotes);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    auto *buttons = new QHBoxLayout;
    const auto button = [&](const char *name, const QString &text, auto slot) {
        QString plain = text;
        auto *b = widgets::named(new QPushButton(text, central), name, plain.remove(QLatin1Char('&')).remove(QStringLiteral("...")));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button("cmdSaveReport", QStringLiteral("&Save Report..."), &JournalEntryWindow::cmdSaveReport_Click);
    button("cmdPrint", QStringLiteral("&Print..."), &JournalEntryWindow::cmdPrint_Click);
    button("cmdExportPdf", QStringLiteral("Export as P&DF..."), &JournalEntryWindow::cmdExportPdf_Click);
    button("cmdSharePicture", tr("S&hare as Picture..."), &JournalEntryWindow::cmdSharePicture_Click);
    buttons->addStretch(1);
    button("cmdDelete", QStringLiteral("&Delete Reading"), &JournalEntryWindow::cmdDelete_Click);
    button("cmdClose", QStringLiteral("&Close"), &JournalEntryWindow::cmdClose_Click);
    layout->addLayout(buttons);
    connect(cmdSaveNotes, &QPushButton::clicked, this, &JournalEntryWindow::cmdSaveNotes_Click);
    setCentralWidget(central);
    resize(1000, 680);
}

void JournalEntryWindow::showEntry(journal::Journal *journal, qint64 id)
{
    if (journal_ && txtNotes_->document()->isModified())
        cmdSaveNotes_Click();
    journal_ = journal;
    const auto e = journal ? journal->entry(id) : std::nullopt;
    entry_ = e ? *e : journal::Entry();
    setWindowTitle(app::caption() + QStringLiteral(" - ") + entry_.spread + QStringLiteral(" - ")
                   + entry_.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    cards_->setPositions(entry_.positions);
    rtbReport_->clear();
    QTextCursor cursor(rtbReport_->document());
    report::render(reading::reportOf(entry_, links::address(links::Page::Forum)), cursor);
    rtbReport_->moveCursor(QTextCursor::Start);
    QStringList details{QStringLiteral("<b>%1</b>").arg(entry_.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")))};
    const auto add = [&details](const QString &label, const QString &value) {
        if (!value.isEmpty())
            details << QStringLiteral("<b>%1:</b> %2").arg(label, value.toHtmlEscaped());
    };
    add(QStringLiteral("Question"), entry_.question);
    add(QStringLiteral("Spread"), entry_.spread + (entry_.builtinSpread ? QString() : QStringLiteral(" (custom)")));
    add(QStringLiteral("Deck"), entry_.deck);
    QStringList how{entry_.cast, entry_.arcana};
    if (entry_.reverseAllowed)
        how << QStringLiteral("reversed cards allowed");
    how.removeAll(QString());
    add(QStringLiteral("Cast"), how.join(QStringLiteral(", ")));
    if (entry_.cardOfDay)
        details << tr("<b>Card of the Day</b>");
    if (journal_ && entry_.id) {
        QStringList recurring;
        for (const journal::Recurrence &r : journal_->recurringAt(entry_))
            recurring << journal::describe(r).toHtmlEscaped();
        if (!recurring.isEmpty())
            details << tr("<b>Keeps coming up:</b> %1").arg(recurring.join(QStringLiteral("<br>")));
    }
    lblDetails_->setText(details.join(QStringLiteral("<br>")));
    txtNotes_->setPlainText(entry_.notes);
    txtNotes_->document()->setModified(false);
}

QImage JournalEntryWindow::cardsPicture() const { return cards_->picture(1.0); }

bool JournalEntryWindow::cmdSaveNotes_Click()
{
    if (!journal_ || !entry_.id)
        return false;
    const QString notes = txtNotes_->toPlainText();
    if (!journal_->setNotes(entry_.id, notes)) {
        MsgBox(QStringLiteral("The notes could not be saved."), MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    entry_.notes = notes;
    txtNotes_->document()->setModified(false);
    return true;
}

void JournalEntryWindow::cmdSaveReport_Click()
{
    readingactions::saveReport(this, entry_.spread, *rtbReport_->document(), cardsPicture());
}

void JournalEntryWindow::cmdPrint_Click() { readingactions::print(this, *rtbReport_->document(), cardsPicture()); }

void JournalEntryWindow::cmdExportPdf_Click()
{
    readingactions::exportPdf(this, entry_.spread, *rtbReport_->document(), cardsPicture());
}

QImage JournalEntryWindow::sharedPicture() const
{
    reading::ShareText text;
    text.title = entry_.spread;
    text.subtitle = reading::shareSubtitle(entry_.when, entry_.deck);
    for (const journal::Position &p : entry_.positions)
        text.cards << reading::shareCardLine(p.number, p.title, p.card, p.reversed);
    return reading::sharePicture(cardsPicture(), text, palette().color(QPalette::Window),
                                 palette().color(QPalette::WindowText));
}

void JournalEntryWindow::cmdSharePicture_Click() { readingactions::sharePicture(this, entry_.spread, sharedPicture()); }

void JournalEntryWindow::cmdDelete_Click()
{
    if (!journal_ || !entry_.id)
        return;
    if (MsgBox(QStringLiteral("Delete this reading from the journal? It cannot be brought back."), MsgButtons::YesNo,
               MsgIcon::Question)
        != MsgAnswer::Yes)
        return;
    if (!journal_->remove(entry_.id)) {
        MsgBox(QStringLiteral("The reading could not be deleted."), MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    entry_ = journal::Entry();
    txtNotes_->document()->setModified(false);
    emit deleted();
    forms::unload(this);
}

// Notes typed are never lost by closing the window.
void JournalEntryWindow::formUnload()
{
    if (txtNotes_->document()->isModified())
        cmdSaveNotes_Click();
}

void JournalEntryWindow::cmdClose_Click() { forms::unload(this); }

void JournalEntryWindow::closeEvent(QCloseEvent *e)
{
    e->ignore();
    cmdClose_Click();
}
