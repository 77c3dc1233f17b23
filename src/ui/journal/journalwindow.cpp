/*
 * Runs the reading journal screen. The filter widgets build a journal::Filter that JournalModel
 * lists a page at a time, reading more as the list scrolls or End is pressed. A busy journal or a
 * full disk goes to setTrouble, which keeps the rows shown, disables the buttons that need the
 * journal and starts a timer whose tryAgain lists afresh once the journal can be read. Filter,
 * month and palette changes restart a short single-shot timer that marks the calendar. Exports and
 * imports run on a worker thread against their own Journal at the same path, and waitForTask
 * cancels one and waits before the window closes or is destroyed.
 */
#include "ui/journal/journalwindow.h"

#include "core/app/contrast.h"
#include "core/app/language.h"
#include "core/app/notice.h"
#include "core/app/programicon.h"
#include "core/app/version.h"
#include "core/reading/keeper.h"
#include "core/spreads/builtinspreads.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/common/msgbox.h"
#include "ui/common/widgets.h"
#include "ui/journal/journalentrywindow.h"
#include "ui/journal/journalstatistics.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QScrollBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace {
// How finely the progress dialog moves, when it shows (a short export or import finishes unseen), and
// how many refused readings the message after an import lists.
constexpr int kProgressSteps = 1000;
constexpr int kProgressAfterMs = 400;
constexpr int kRefusalsShown = 5;
// The first entry of each filter, which leaves it open.
QString any() { return QCoreApplication::translate("JournalWindow", "(any)"); }
// Set as each date edit's minimum, where the edit shows "(any)" as its special value text, so a
// date edit at this value means no bound on that side.
const QDate kNoDate(2000, 1, 1);
// How often a busy journal is tried again, without waiting for it.
constexpr int kRetryMs = 2000;
// How long the calendar waits for the filters to settle before it marks the month again.
constexpr int kMarkAfterMs = 150;

// The value an entry stands for, which a spread's shown name may not be.
QString choice(const QComboBox *box) { return box->currentIndex() > 0 ? box->currentData().toString() : QString(); }
// The list and the filter know spreads only by name: a built-in spread's name is shown in the
// program's language.
QString shownSpread(const QString &name) { return builtin::shownName(name, true); }
// A date edit left at its minimum gives a null QDate, which leaves the filter open on that side.
QDate dateOf(const QDateEdit *edit) { return edit->date() == edit->minimumDate() ? QDate() : edit->date(); }
} // namespace

// A new filter may find a different number of readings, so the total is counted again.
journal::Trouble JournalModel::show(journal::Journal *journal, const journal::Filter &filter)
{
    return list(journal, filter, false);
}

// Reads the first page and the count before touching the model, so a trouble returns while the old
// rows, filter and total are all still in place. With sameReadings the old total_ is kept and no
// count is asked.
journal::Trouble JournalModel::list(journal::Journal *journal, const journal::Filter &filter, bool sameReadings)
{
    QList<journal::Summary> rows;
    int total = 0;
    // With no journal the list is emptied and the total is 0.
    if (journal) {
        // Clears any earlier trouble, so the one taken after the reads belongs to these calls
        // alone.
        journal->takeTrouble();
        rows = journal->list(filter, 0, kPage, sort_);
        // A first page that is not full holds every reading the filter finds.
        total = sameReadings ? total_ : rows.size() < kPage ? int(rows.size()) : journal->count(filter);
        // Only a trouble that passes keeps the old rows; any other result is listed as read.
        if (const journal::Trouble trouble = journal->takeTrouble(); journal::passes(trouble))
            return trouble;
    }
    beginResetModel();
    journal_ = journal;
    filter_ = filter;
    // Only the first page is kept; the pages of the previous listing are dropped, because the
    // filter or the order may differ.
    pages_ = {{0, rows}};
    listed_ = int(rows.size());
    total_ = total;
    stalled_ = false;
    endResetModel();
    return journal::Trouble::None;
}

// Maps a row to its page and the place within it; for example, row 250 is page 2, place 50. A page
// not yet held is read and kept in pages_, which is mutable so that this const lookup can fill it.
const journal::Summary *JournalModel::summary(int row) const
{
    if (row < 0 || row >= listed_)
        return nullptr;
    const int page = row / kPage;
    auto it = pages_.find(page);
    if (it == pages_.end()) {
        // Once a read has failed, no page is tried again until the list is shown afresh.
        if (stalled_ || !journal_)
            return nullptr;
        // A page in the later half is read counted back from the end, which reads fewer readings.
        const int start = page * kPage;
        const int count = std::min(kPage, total_ - start);
        const int fromEnd = total_ - start - count;
        const QList<journal::Summary> rows =
            fromEnd < start ? journal_->list(filter_, fromEnd, count, sort_, journal::Journal::From::End)
                            : journal_->list(filter_, start, count, sort_);
        // A short page is not kept, so a later call tries it again.
        if (rows.size() != count)
            return nullptr;
        it = pages_.insert(page, rows);
    }
    const int at = row - page * kPage;
    // Guards against a page holding fewer readings than its place.
    return at < it->size() ? &it->at(at) : nullptr;
}

// 0 stands for no reading: the row is out of range or its page cannot be read.
qint64 JournalModel::idAt(int row) const
{
    const journal::Summary *s = summary(row);
    return s ? s->id : 0;
}

// Asking for a listed row whose page is not held yet reads that page through summary.
QVariant JournalModel::data(const QModelIndex &index, int role) const
{
    const journal::Summary *row = index.isValid() ? summary(index.row()) : nullptr;
    if (!row)
        return {};
    const journal::Summary &s = *row;
    // The reading's id, for code that needs the reading rather than its text.
    if (role == Qt::UserRole)
        return s.id;
    // How the cards were chosen, in words, for a screen reader and a pointer resting on it.
    if (index.column() == Cast && (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole))
        return journal::castDescription(s.cast);
    // Every column other than Cast shows its own text as its tooltip, so a cut-off question can be
    // read in full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Date: return language::dateTime(s.when);
    case Cast: return journal::castName(s.cast);
    case Spread: return shownSpread(s.spread);
    case Deck: return s.deck;
    case Question: return s.question;
    case Cards: return s.firstCards;
    }
    return {};
}

// names.value gives an empty string for a section past the six names.
QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QStringList names{tr("Date"), tr("Cast"), tr("Spread"), tr("Deck"), tr("Question"), tr("First Cards")};
    return names.value(section);
}

// The keys must follow the Column enum's order; the static_assert only checks that there is one
// key for each column.
void JournalModel::sort(int column, Qt::SortOrder order)
{
    static const journal::SortKey keys[] = {journal::SortKey::Date, journal::SortKey::Cast, journal::SortKey::Spread,
                                            journal::SortKey::Deck, journal::SortKey::Question,
                                            journal::SortKey::FirstCards};
    static_assert(std::size(keys) == ColumnCount);
    if (column < 0 || column >= ColumnCount)
        return;
    // A descending order in the view asks the journal for a descending sort.
    sort_ = journal::Sort{keys[column], order == Qt::DescendingOrder};
    // The same readings in another order: counted already.
    if (journal_)
        list(journal_, filter_, true);
}

// False after a failed read, without a journal, or once every counted reading is listed.
bool JournalModel::hasMore() const { return !stalled_ && journal_ && listed_ < total_; }

// Makes rows from listed_ up to count more visible, capped at total_. For example, with 100 listed
// of 350, readMore gives last = 199 and reads page 1 once. readAll gives last = 349: page 3 (300
// to 349) is read from the end, then page 1 is read, and page 2 is left until its rows are asked
// for.
void JournalModel::read(int count)
{
    if (!hasMore() || count <= 0)
        return;
    // The last row to be listed is read first: a page that cannot be read lists nothing.
    const int last = std::min(total_, listed_ + count) - 1;
    const int listed = listed_;
    // listed_ is raised only for the time of these reads, because summary refuses any row at or
    // past listed_.
    listed_ = last + 1;
    journal_->takeTrouble();
    const bool read = summary(last) != nullptr && summary(listed) != nullptr;
    // Put back before beginInsertRows, which must be called while rowCount still gives the old
    // count.
    listed_ = listed;
    if (const journal::Trouble trouble = journal_->takeTrouble(); journal::passes(trouble)) {
        // Stalled until the next show, so scrolling does not retry a journal that cannot be read.
        stalled_ = true;
        emit readFailed(trouble);
        return;
    }
    if (!read) {
        // Fewer readings than counted: readings were deleted meanwhile.
        total_ = listed_;
        return;
    }
    beginInsertRows({}, listed_, last);
    listed_ = last + 1;
    endInsertRows();
}

// Each filter change calls refresh, which lists from the first page again.
JournalWindow::JournalWindow(QWidget *parent)
    : QMainWindow(parent), model_(new JournalModel(this)), marking_(new QTimer(this)), retry_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmJournal"));
    setWindowTitle(app::caption() + tr(" - Reading Journal"));
    setWindowIcon(app::programIcon());
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *filters = new QGridLayout;
    txtSearch_ = widgets::named(new QLineEdit(central), "txtSearch", tr("Search"));
    txtSearch_->setPlaceholderText(tr("Words in questions, notes and card names"));
    txtSearch_->setClearButtonEnabled(true);
    cboDeck_ = widgets::named(new QComboBox(central), "cboDeck", tr("Deck"));
    cboSpread_ = widgets::named(new QComboBox(central), "cboSpread", tr("Spread"));
    cboCard_ = widgets::named(new QComboBox(central), "cboCard", tr("Card"));
    dtpFrom_ = widgets::named(new QDateEdit(central), "dtpFrom", tr("From date"));
    dtpTo_ = widgets::named(new QDateEdit(central), "dtpTo", tr("To date"));
    // Made in the order they are laid out, which the Tab key follows.
    cboQuerent_ = widgets::named(new QComboBox(central), "cboQuerent", tr("Querent"));
    cboTag_ = widgets::named(new QComboBox(central), "cboTag", tr("Tag"));
    // The "(any)" entry is index 0, which choice reads as no choice.
    for (QComboBox *c : {cboDeck_, cboSpread_, cboCard_, cboTag_, cboQuerent_})
        c->addItem(any());
    for (QDateEdit *d : {dtpFrom_, dtpTo_}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(language::dateFormat());
        d->setMinimumDate(kNoDate);
        d->setSpecialValueText(any());
        // Each date edit starts at its minimum, showing "(any)".
        d->setDate(kNoDate);
    }
    // The buddy lets the & key in the label's text move focus to its field.
    const auto label = [central](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, central);
        l->setBuddy(buddy);
        return l;
    };
    filters->addWidget(label(tr("&Search:"), txtSearch_), 0, 0);
    filters->addWidget(txtSearch_, 0, 1, 1, 5);
    filters->addWidget(label(tr("D&eck:"), cboDeck_), 1, 0);
    filters->addWidget(cboDeck_, 1, 1);
    filters->addWidget(label(tr("S&pread:"), cboSpread_), 1, 2);
    filters->addWidget(cboSpread_, 1, 3);
    filters->addWidget(label(tr("C&ard:"), cboCard_), 1, 4);
    filters->addWidget(cboCard_, 1, 5);
    filters->addWidget(label(tr("&From:"), dtpFrom_), 2, 0);
    filters->addWidget(dtpFrom_, 2, 1);
    filters->addWidget(label(tr("&To:"), dtpTo_), 2, 2);
    filters->addWidget(dtpTo_, 2, 3);
    filters->addWidget(label(tr("&Querent:"), cboQuerent_), 3, 0);
    filters->addWidget(cboQuerent_, 3, 1);
    filters->addWidget(label(tr("Ta&g:"), cboTag_), 3, 2);
    filters->addWidget(cboTag_, 3, 3);
    // Only the columns that hold fields stretch; the label columns keep their natural width.
    for (int c : {1, 3, 5})
        filters->setColumnStretch(c, 1);
    layout->addLayout(filters);

    lblTrouble_ = widgets::named(new QLabel(central), "lblTrouble", tr("Journal unavailable"));
    lblTrouble_->setWordWrap(true);
    lblTrouble_->setFrameShape(QFrame::StyledPanel);
    lblTrouble_->setMargin(6);
    // Hidden until setTrouble reports a trouble.
    lblTrouble_->hide();
    layout->addWidget(lblTrouble_);

    lstEntries_ = widgets::named(new QTreeView(central), "lstEntries", tr("Readings"));
    lstEntries_->setModel(model_);
    lstEntries_->setRootIsDecorated(false);
    lstEntries_->setUniformRowHeights(true);
    lstEntries_->setAlternatingRowColors(true);
    lstEntries_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstEntries_->header()->setStretchLastSection(true);
    for (int c : {JournalModel::Date, JournalModel::Cast})
        lstEntries_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // Sorted in the journal itself; newest first until a header is clicked.
    lstEntries_->header()->setSortIndicator(JournalModel::Date, Qt::DescendingOrder);
    lstEntries_->setSortingEnabled(true);
    // Lets eventFilter see the End key before the list does.
    lstEntries_->installEventFilter(this);
    connect(lstEntries_->verticalScrollBar(), &QScrollBar::valueChanged, this, &JournalWindow::readMoreWhenNearEnd);
    // A range change also follows rows being added or a resize, so a list too short to scroll
    // keeps reading pages until it can scroll or nothing is left.
    connect(lstEntries_->verticalScrollBar(), &QScrollBar::rangeChanged, this, &JournalWindow::readMoreWhenNearEnd);
    calReadings_ = widgets::named(new QCalendarWidget(central), "calReadings", tr("Calendar of readings"));
    calReadings_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto *cmdAllDates = widgets::named(new QPushButton(tr("A&ll Dates"), central), "cmdAllDates", tr("All Dates"));
    cmdAllDates->setToolTip(tr("Lists the readings of every day again"));
    auto *calendar = new QVBoxLayout;
    calendar->addWidget(label(tr("Calenda&r:"), calReadings_));
    calendar->addWidget(calReadings_);
    calendar->addWidget(cmdAllDates, 0, Qt::AlignLeft);
    calendar->addStretch(1);
    auto *listAndCalendar = new QHBoxLayout;
    listAndCalendar->addWidget(lstEntries_, 1);
    listAndCalendar->addLayout(calendar);
    layout->addLayout(listAndCalendar, 1);
    lblCount_ = widgets::named(new QLabel(central), "lblCount", tr("Readings found"));
    layout->addWidget(lblCount_);

    auto *buttons = new QHBoxLayout;
    // The accessible name is the button's text with its & mnemonic marks removed.
    const auto button = [&](const char *name, const QString &text, void (JournalWindow::*slot)()) {
        QString plain = text;
        auto *b = widgets::named(new QPushButton(text, central), name, plain.remove(QLatin1Char('&')));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    // Everything but Close goes in needJournal_, so Close stays usable while the journal is in
    // trouble.
    needJournal_ << button("cmdOpen", tr("&Open Reading"), &JournalWindow::cmdOpen_Click);
    needJournal_ << button("cmdDelete", tr("&Delete Reading"), &JournalWindow::cmdDelete_Click);
    needJournal_ << button("cmdStatistics", tr("Stat&istics"), &JournalWindow::cmdStatistics_Click);
    buttons->addStretch(1);
    needJournal_ << button("cmdExport", tr("E&xport..."), &JournalWindow::cmdExport_Click);
    needJournal_ << button("cmdImport", tr("I&mport..."), &JournalWindow::cmdImport_Click);
    button("cmdClose", tr("&Close"), &JournalWindow::cmdClose_Click);
    layout->addLayout(buttons);
    setCentralWidget(central);
    resize(900, 560);

    connect(txtSearch_, &QLineEdit::textChanged, this, &JournalWindow::refresh);
    for (QComboBox *c : {cboDeck_, cboSpread_, cboCard_, cboTag_, cboQuerent_})
        connect(c, &QComboBox::currentIndexChanged, this, &JournalWindow::refresh);
    // Clicked with the mouse, or Enter on the day the arrow keys went to.
    connect(calReadings_, &QCalendarWidget::clicked, this, &JournalWindow::calReadings_Click);
    connect(calReadings_, &QCalendarWidget::activated, this, &JournalWindow::calReadings_Click);
    // A new month needs its days marked, through the same delay as the filters.
    connect(calReadings_, &QCalendarWidget::currentPageChanged, this, [this] { marking_->start(); });
    connect(cmdAllDates, &QPushButton::clicked, this, &JournalWindow::cmdAllDates_Click);
    // After the list: marking the month is a query of its own, which waits while the user types.
    marking_->setSingleShot(true);
    marking_->setInterval(kMarkAfterMs);
    connect(marking_, &QTimer::timeout, this, &JournalWindow::markReadingDays);
    for (QDateEdit *d : {dtpFrom_, dtpTo_})
        connect(d, &QDateEdit::dateChanged, this, &JournalWindow::refresh);
    // A double click or Enter on a row opens that reading.
    connect(lstEntries_, &QTreeView::activated, this, &JournalWindow::cmdOpen_Click);
    connect(model_, &JournalModel::readFailed, this, &JournalWindow::setTrouble);
    retry_->setSingleShot(true);
    retry_->setInterval(kRetryMs);
    connect(retry_, &QTimer::timeout, this, &JournalWindow::tryAgain);
    // A reading shows as soon as it is kept, whether it was cast while the journal was open or waited
    // for the journal to be free.
    reading::whenKept(this, [this] { readingsKept(); });
}

// An export or import still running is cancelled and waited for before the window goes.
JournalWindow::~JournalWindow() { waitForTask(); }

// Records who opened the window; cmdClose_Click returns home only for the start screen.
JournalWindow *JournalWindow::open(Opener opener)
{
    JournalWindow *screen = forms::get<JournalWindow>();
    screen->opener_ = opener;
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

void JournalWindow::formLoad()
{
    // Readings still being kept go in before the journal is opened, so the first listing includes
    // them.
    reading::waitForKeeping();
    journal_ = std::make_unique<journal::Journal>(journal::defaultPath());
    if (!journal_->notice().isEmpty())
        MsgBox(journal_->notice(), MsgButtons::OK, MsgIcon::Exclamation);
    // On trouble the filters stay at "(any)" alone; the retry timer that setTrouble starts fills
    // them later.
    if (const journal::Trouble trouble = journal_->takeTrouble(); journal::passes(trouble)) {
        setTrouble(trouble);
        return;
    }
    fillFilters();
    refresh();
}

// A trouble that does not pass counts as None here, so only a passing trouble shows the panel and
// starts retrying.
void JournalWindow::setTrouble(journal::Trouble trouble)
{
    trouble_ = journal::passes(trouble) ? trouble : journal::Trouble::None;
    const bool troubled = trouble_ != journal::Trouble::None;
    if (trouble_ == journal::Trouble::Full)
        lblTrouble_->setText(tr("The disk is full, so the reading journal cannot be read just now. The readings "
                                "show again as soon as there is room."));
    else if (troubled)
        lblTrouble_->setText(tr("The reading journal is busy: another program is using it. The readings show "
                                "again as soon as it is free."));
    lblTrouble_->setVisible(troubled);
    for (QWidget *w : std::as_const(needJournal_))
        w->setEnabled(!troubled);
    // The single-shot retry timer is started again on each failed try, so tries go on every
    // kRetryMs until one succeeds.
    if (troubled)
        retry_->start();
    else
        retry_->stop();
}

void JournalWindow::tryAgain()
{
    // Taken before retry, which may open the journal; the notice is shown again only when the
    // journal was opened anew.
    const bool reopened = !journal_->isOpen();
    const journal::Trouble trouble = journal_->retry();
    if (journal::passes(trouble)) {
        setTrouble(trouble);
        return;
    }
    // Cleared before refresh, which does nothing while trouble_ is set.
    setTrouble(journal::Trouble::None);
    if (reopened && !journal_->notice().isEmpty())
        MsgBox(journal_->notice(), MsgButtons::OK, MsgIcon::Exclamation);
    // Readings held while the journal was busy go in first, so that they are listed too.
    reading::waitForKeeping();
    fillFilters();
    refresh();
}

// All five lists are read before any box changes, so a trouble partway through leaves every box as
// it was.
void JournalWindow::fillFilters()
{
    journal_->takeTrouble();
    const QStringList decks = journal_->decks();
    const QStringList spreads = journal_->spreads();
    const QStringList cards = journal_->cards();
    const QStringList tags = journal_->tags();
    const QStringList querents = journal_->querents();
    // What the user chose stays chosen while the journal cannot be read.
    if (const journal::Trouble trouble = journal_->takeTrouble(); journal::passes(trouble)) {
        setTrouble(trouble);
        return;
    }
    // Signals are blocked so that clearing and adding entries does not call refresh. The choice is
    // kept by its shown text; when it is gone, findText gives -1 and the box falls back to index
    // 0, "(any)". Each entry's data holds the journal's own value, which choice returns.
    const auto refill = [](QComboBox *box, const QStringList &values, QString (*show)(const QString &) = nullptr) {
        const QSignalBlocker block(box);
        const QString shown = box->currentText();
        box->clear();
        box->addItem(any());
        for (const QString &value : values)
            box->addItem(show ? show(value) : value, value);
        box->setCurrentIndex(std::max(0, box->findText(shown)));
    };
    refill(cboDeck_, decks);
    refill(cboSpread_, spreads, shownSpread);
    refill(cboCard_, cards);
    refill(cboTag_, tags);
    refill(cboQuerent_, querents);
}

journal::Filter JournalWindow::filter() const
{
    journal::Filter f;
    f.search = txtSearch_->text();
    f.deck = choice(cboDeck_);
    f.spread = choice(cboSpread_);
    f.card = choice(cboCard_);
    f.from = dateOf(dtpFrom_);
    f.to = dateOf(dtpTo_);
    f.tag = choice(cboTag_);
    f.querent = choice(cboQuerent_);
    return f;
}

// On success the count label is updated, the first row is made current and the calendar marking is
// restarted.
void JournalWindow::refresh()
{
    // While the journal cannot be read, the next try lists what the filters ask.
    if (trouble_ != journal::Trouble::None)
        return;
    if (const journal::Trouble trouble = model_->show(journal_.get(), filter()); journal::passes(trouble)) {
        setTrouble(trouble);
        return;
    }
    widgets::showValue(lblCount_, tr("%Ln reading(s)", nullptr, model_->total()));
    // A current row gives the keyboard, Open and Delete a reading to act on.
    if (model_->rowCount() > 0)
        lstEntries_->setCurrentIndex(model_->index(0, 0));
    marking_->start();
}

// The range runs from 7 days before the 1st to 14 days after the next month's 1st. For a 31-day
// month that is 52 days, which covers the six-week page.
void JournalWindow::markReadingDays()
{
    if (!journal_ || trouble_ != journal::Trouble::None)
        return;
    // The page shows the days of the months either side that fill its first and last weeks.
    const QDate first(calReadings_->yearShown(), calReadings_->monthShown(), 1);
    journal_->takeTrouble();
    const QMap<QDate, int> days = journal_->readingDays(filter(), first.addDays(-7), first.addMonths(1).addDays(14));
    // A failed query leaves the marks as they were.
    if (journal::passes(journal_->takeTrouble()))
        return;
    // A null date clears the format of every date, so days that no longer have readings lose their
    // mark.
    calReadings_->setDateTextFormat(QDate(), QTextCharFormat());
    const QPalette palette = calReadings_->palette();
    QTextCharFormat marked;
    marked.setFontWeight(QFont::Bold);
    marked.setFontUnderline(true);
    // The mark colour comes from the palette's link and base colours, which is why a palette
    // change marks again.
    marked.setForeground(readability::readableOn(palette.color(QPalette::Link), palette.color(QPalette::Base)));
    QStringList spoken;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        marked.setToolTip(it.value() == 1 ? tr("1 reading") : tr("%1 readings").arg(it.value()));
        calReadings_->setDateTextFormat(it.key(), marked);
        // Only days of the month itself are named, not the neighbouring months' days that fill the
        // page.
        if (it.key().month() == first.month())
            spoken << it.key().toString(Qt::ISODate);
    }
    // Bold is not heard: the days are named for a screen reader.
    calReadings_->setAccessibleDescription(spoken.isEmpty() ? tr("No readings this month")
                                                            : tr("Readings on %1").arg(spoken.join(QStringLiteral(", "))));
}

void JournalWindow::calReadings_Click(QDate day) { setDates(day, day); }

void JournalWindow::cmdAllDates_Click() { setDates(kNoDate, kNoDate); }

// Blocking each edit's signals stops both setDate calls from listing on their own.
void JournalWindow::setDates(const QDate &from, const QDate &to)
{
    // Both dates, then one listing.
    for (const auto &[edit, date] : {std::pair{dtpFrom_, from}, std::pair{dtpTo_, to}}) {
        const QSignalBlocker quiet(edit);
        edit->setDate(date);
    }
    refresh();
}

// The mark colour depends on the palette, so a palette change marks the days again.
void JournalWindow::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        marking_->start();
}

// While the journal is in trouble nothing happens here; tryAgain lists everything once it can.
void JournalWindow::readingsKept()
{
    if (!journal_ || trouble_ != journal::Trouble::None)
        return;
    // The reading chosen stays chosen, and the list where it was scrolled to.
    const qint64 chosen = currentId();
    const int scrolled = lstEntries_->verticalScrollBar()->value();
    fillFilters();
    refresh();
    // Only the rows listed after refresh, the first page, are searched for the chosen reading.
    for (int row = 0; row < model_->rowCount(); ++row)
        if (model_->idAt(row) == chosen) {
            lstEntries_->setCurrentIndex(model_->index(row, 0));
            break;
        }
    // The scroll bar clamps a value past its new maximum; a value near the end reads more through
    // readMoreWhenNearEnd.
    lstEntries_->verticalScrollBar()->setValue(scrolled);
}

// Reads when the bar is within one page step of its end. For example, with maximum 2000 and page
// step 400, any value of 1600 or more reads the next page.
void JournalWindow::readMoreWhenNearEnd()
{
    const QScrollBar *bar = lstEntries_->verticalScrollBar();
    if (model_->hasMore() && bar->value() >= bar->maximum() - bar->pageStep())
        model_->readMore();
}

// The filter returns what QMainWindow gives, so the list still handles End after every row is
// listed and goes to the true last row.
bool JournalWindow::eventFilter(QObject *watched, QEvent *event)
{
    // End goes to the oldest reading the filter finds, not to the end of the pages read so far.
    if (watched == lstEntries_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_End)
        model_->readAll();
    return QMainWindow::eventFilter(watched, event);
}

// With no current row the row is -1, which idAt turns into 0.
qint64 JournalWindow::currentId() const { return model_->idAt(lstEntries_->currentIndex().row()); }

// UniqueConnection keeps each open of a reading from connecting the same signal again.
void JournalWindow::cmdOpen_Click()
{
    const qint64 id = currentId();
    // A row still shown while the journal cannot be read opens once it can (a double click comes here
    // past the disabled button).
    if (!id || trouble_ != journal::Trouble::None)
        return;
    JournalEntryWindow *entry = forms::get<JournalEntryWindow>();
    connect(entry, &JournalEntryWindow::deleted, this, &JournalWindow::refresh, Qt::UniqueConnection);
    // New tags and querents are offered at once; the list stays where the user is.
    connect(entry, &JournalEntryWindow::annotated, this, &JournalWindow::fillFilters, Qt::UniqueConnection);
    entry->showEntry(journal_.get(), id);
    entry->show();
    entry->raise();
}

// An entry window showing this reading is closed first. Afterwards the filters are refilled, since
// a deck, tag or querent may have gone with the reading, and the list is shown again.
void JournalWindow::cmdDelete_Click()
{
    const qint64 id = currentId();
    if (!id)
        return;
    if (MsgBox(tr("Delete this reading from the journal? It cannot be brought back."), MsgButtons::YesNo,
               MsgIcon::Question)
        != MsgAnswer::Yes)
        return;
    if (JournalEntryWindow *shown = forms::loaded<JournalEntryWindow>(); shown && shown->entryId() == id)
        forms::unload(shown);
    if (!journal_->remove(id))
        MsgBox(tr("The reading could not be deleted."), MsgButtons::OK, MsgIcon::Exclamation);
    fillFilters();
    refresh();
}

// The statistics cover the readings that the current filters find.
void JournalWindow::cmdStatistics_Click()
{
    JournalStatistics *stats = forms::get<JournalStatistics>();
    stats->showFor(journal_.get(), filter());
    stats->show();
    stats->raise();
}

// State is shared by the worker, the cancel lambda and the dialog's timer through a shared_ptr,
// with atomics because the worker writes the progress while the interface thread reads it. Every
// 100 ms the progress is scaled to kProgressSteps; for example, 3 done of 7 shows 428. Auto reset
// and close are off, so reaching the end does not hide the dialog, and finished deletes it before
// done runs. task_ makes isBusy refuse a second task until then.
void JournalWindow::runInBackground(const QString &label, Work work, std::function<void()> done)
{
    struct State {
        std::atomic<qint64> done{0};
        std::atomic<qint64> total{0};
        std::atomic<bool> cancel{false};
    };
    auto state = std::make_shared<State>();
    auto *dialog = new QProgressDialog(label, tr("Cancel"), 0, kProgressSteps, this);
    dialog->setObjectName(QStringLiteral("prgBackup"));
    dialog->setWindowTitle(windowTitle());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setMinimumDuration(kProgressAfterMs);
    // Its Cancel button and Escape alike.
    const auto cancel = [state] { state->cancel = true; };
    connect(dialog, &QProgressDialog::canceled, this, cancel);
    connect(dialog, &QProgressDialog::rejected, this, cancel);
    auto *tick = new QTimer(dialog);
    connect(tick, &QTimer::timeout, dialog, [dialog, state] {
        const qint64 total = state->total;
        dialog->setValue(total > 0 ? int(std::min<qint64>(kProgressSteps, state->done * kProgressSteps / total)) : 0);
    });
    tick->start(100);
    auto *watcher = new QFutureWatcher<void>(this);
    task_ = watcher;
    cancelTask_ = cancel;
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, dialog, done] {
        task_ = nullptr;
        cancelTask_ = {};
        delete dialog;
        watcher->deleteLater();
        done();
    });
    // The progress callback answers false once Cancel or Escape has set cancel, which is how the
    // work learns to stop.
    watcher->setFuture(QtConcurrent::run([state, work = std::move(work)] {
        work([state](qint64 done, qint64 total) {
            state->done = done;
            state->total = total;
            return !state->cancel;
        });
    }));
}

// Cancels, then blocks until the worker returns; finished has not run yet when this returns.
void JournalWindow::waitForTask()
{
    if (!task_)
        return;
    cancelTask_();
    task_->waitForFinished();
}

// The worker opens its own Journal at the same path instead of using journal_ across threads. The
// filter is copied at the click, so later filter changes do not alter the export. A cancelled
// export shows no message.
void JournalWindow::cmdExport_Click()
{
    if (isBusy())
        return;
    const QString path = modal::chooseSaveFile(
        this, tr("Export Journal"), QDir::home().filePath(tr("Reading journal.zip")),
        tr("Journal export with pictures (*.zip);;Journal export (*.json)"));
    if (path.isEmpty())
        return;
    auto result = std::make_shared<journal::ExportResult>();
    runInBackground(
        tr("Exporting readings..."),
        [result, path, from = journal_->path(), f = filter()](const journal::BackupProgress &progress) {
            const journal::Journal source(from);
            *result = journal::writeBackupFile(source, f, path, progress);
        },
        [result] {
            if (result->cancelled)
                return;
            if (!result->ok()) {
                MsgBox(msgLines({tr("The journal export could not be written."), result->error}),
                       MsgButtons::OK, MsgIcon::Exclamation);
                return;
            }
            MsgBox(tr("%Ln reading(s) were exported.", nullptr, result->written), MsgButtons::OK,
                   MsgIcon::Information);
        });
}

// Only the first chosen file is imported, into a Journal of its own at the journal's path. On
// success the filters are refilled and the list shown again so the added readings appear.
void JournalWindow::cmdImport_Click()
{
    if (isBusy())
        return;
    const QStringList files = modal::chooseFiles(this, tr("Import Journal"), QDir::homePath(),
                                                 tr("Journal export (*.zip *.json);;All files (*)"), false);
    if (files.isEmpty())
        return;
    auto result = std::make_shared<journal::ImportResult>();
    runInBackground(
        tr("Importing readings..."),
        [result, path = files.first(), into = journal_->path()](const journal::BackupProgress &progress) {
            journal::Journal target(into);
            *result = journal::importBackupFile(target, path, progress);
        },
        [this, result, name = QFileInfo(files.first()).fileName()] {
            if (result->cancelled)
                return;
            if (!result->ok()) {
                MsgBox(result->error, MsgButtons::OK, MsgIcon::Exclamation);
                return;
            }
            const QString added = tr("%Ln reading(s) were added;", nullptr, result->added) + QLatin1Char(' ')
                                  + tr("%Ln were already in the journal.", nullptr, result->skipped);
            if (result->refusedCount == 0) {
                MsgBox(added, MsgButtons::OK, MsgIcon::Information);
            } else {
                QStringList lines{added, tr("%Ln reading(s) of \"%1\" were refused:", nullptr, result->refusedCount).arg(name)};
                // At most kRefusalsShown refusals are listed, and never more than refused holds.
                // For example, 8 refused gives five lines, then "... and 3 more."
                for (int i = 0; i < std::min<qsizetype>(kRefusalsShown, result->refused.size()); ++i)
                    lines << result->refused[i].text();
                if (result->refusedCount > kRefusalsShown)
                    lines << tr("... and %1 more.").arg(result->refusedCount - kRefusalsShown);
                MsgBox(msgLines(lines), MsgButtons::OK, MsgIcon::Exclamation);
            }
            fillFilters();
            refresh();
        });
}

// The background task is waited for, and the statistics and entry windows close with this one.
void JournalWindow::cmdClose_Click()
{
    waitForTask();
    // Copied before the window is unloaded, since it is read afterwards.
    const Opener opener = opener_;
    forms::unload<JournalStatistics>();
    forms::unload<JournalEntryWindow>();
    forms::unload(this);
    if (opener == Opener::StartScreen)
        nav::home();
}

// The title bar's close takes the same path as the Close button.
void JournalWindow::closeEvent(QCloseEvent *e)
{
    e->ignore();
    cmdClose_Click();
}
