/*
 * Shows statistics of a journal under a filter: a summary line, the cards that keep coming up
 * lately, and horizontal bar charts of the cards drawn most, suits, arcana with orientation, and
 * the cards found at one position of one spread. showFor stores the journal and filter, computes
 * everything and refills the spread combo; choosing a spread refills the position combo, and
 * choosing a position asks the journal for that last chart. journal_ and filter_ are kept so these
 * slots can query later. With no journal every label and chart shows empty counts.
 */
#include "ui/journal/journalstatistics.h"

#include "core/app/programicon.h"
#include "core/app/version.h"
#include "core/spreads/builtinspreads.h"
#include "ui/common/widgets.h"

#include <QCoreApplication>
#include <QLocale>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QScrollArea>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The chart made here gives the title; setCounts replaces the chart but copies its title over.
QChartView *chartView(QWidget *parent, const char *name, const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    auto *view = widgets::named(new QChartView(chart, parent), name, title);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    view->viewport()->setAccessibleName(title);
    return view;
}

// Bars from the top in the order given, each with its number at its end.
void setCounts(QChartView *view, const journal::Counts &counts)
{
    // A fresh chart each time: axes of the counts shown before never linger.
    QChart *old = view->chart();
    // The old chart's title is read first, and it is deleted only once the view holds the new
    // chart, since setChart releases the old one without deleting it.
    auto *chart = new QChart;
    chart->setTitle(old->title());
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    view->setChart(chart);
    delete old;
    // Colours come from the view's palette, so the chart matches the window's light or dark
    // colours.
    const QPalette palette = view->palette();
    chart->setBackgroundBrush(palette.base());
    chart->setTitleBrush(palette.text());
    auto *set = new QBarSet(QString());
    set->setColor(palette.color(QPalette::Highlight));
    set->setLabelColor(palette.color(QPalette::Text));
    QStringList names;
    // most ends as the largest count; with counts A 5 and B 3 the categories are appended B then
    // A, so A shows at the top.
    int most = 0;
    // A horizontal bar chart draws its first category at the bottom.
    for (auto it = counts.crbegin(); it != counts.crend(); ++it) {
        names << it->first;
        *set << it->second;
        most = std::max(most, it->second);
    }
    auto *series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsPrecision(6);
    chart->addSeries(series);
    auto *categories = new QBarCategoryAxis;
    categories->append(names);
    categories->setLabelsBrush(palette.text());
    auto *values = new QValueAxis;
    // Room at the end of the longest bar for its number.
    values->setRange(0, std::max(1, most + std::max(1, most / 6)));
    values->setLabelFormat(QStringLiteral("%d"));
    // Six ticks at most, fewer for small counts: most 0 gives 2 ticks, most 3 gives 5.
    values->setTickCount(std::min(most + 2, 6));
    values->setLabelsBrush(palette.text());
    chart->addAxis(categories, Qt::AlignLeft);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(categories);
    series->attachAxis(values);
    // Each bar adds 26 pixels to an 80-pixel base, never below 220: 10 bars need 340.
    view->setMinimumHeight(std::max(220, 80 + 26 * int(counts.size())));
}
} // namespace

JournalStatistics::JournalStatistics(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmJournalStats"));
    setWindowTitle(app::caption() + tr(" - Journal Statistics"));
    setWindowIcon(app::programIcon());
    auto *scroll = widgets::named(new QScrollArea(this), "scrStatistics", tr("Statistics"));
    scroll->viewport()->setAccessibleName(tr("Statistics"));
    // A resizable scroll area stretches the inner widget to its width, and scrolls only what does
    // not fit in height.
    scroll->setWidgetResizable(true);
    auto *area = new QWidget(scroll);
    auto *layout = new QVBoxLayout(area);
    lblSummary_ = widgets::named(new QLabel(area), "lblSummary", tr("Summary"));
    lblSummary_->setWordWrap(true);
    lblSummary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblSummary_);
    lblRecurring_ = widgets::named(new QLabel(area), "lblRecurring", tr("Cards that keep coming up"));
    lblRecurring_->setWordWrap(true);
    lblRecurring_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblRecurring_);
    auto *grid = new QGridLayout;
    chtMostDrawn_ = chartView(area, "chtMostDrawn", tr("Cards Drawn Most Often"));
    chtSuits_ = chartView(area, "chtSuits", tr("Cards by Suit"));
    chtArcana_ = chartView(area, "chtArcana", tr("Cards by Arcana and Orientation"));
    // The most-drawn chart spans both rows of the left column, beside the suit and arcana charts
    // stacked on the right.
    grid->addWidget(chtMostDrawn_, 0, 0, 2, 1);
    grid->addWidget(chtSuits_, 0, 1);
    grid->addWidget(chtArcana_, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto *pick = new QHBoxLayout;
    cboStatSpread_ = widgets::named(new QComboBox(area), "cboStatSpread", tr("Spread"));
    cboStatPosition_ = widgets::named(new QComboBox(area), "cboStatPosition", tr("Position"));
    auto *spreadLabel = new QLabel(tr("Cards at a position - &Spread:"), area);
    spreadLabel->setBuddy(cboStatSpread_);
    auto *positionLabel = new QLabel(tr("&Position:"), area);
    positionLabel->setBuddy(cboStatPosition_);
    pick->addWidget(spreadLabel);
    pick->addWidget(cboStatSpread_, 1);
    pick->addWidget(positionLabel);
    pick->addWidget(cboStatPosition_, 1);
    layout->addLayout(pick);
    chtPosition_ = chartView(area, "chtPosition", tr("Cards at This Position"));
    layout->addWidget(chtPosition_);
    layout->addStretch(1);
    scroll->setWidget(area);
    setCentralWidget(scroll);
    resize(980, 760);

    connect(cboStatSpread_, &QComboBox::currentIndexChanged, this, &JournalStatistics::cboStatSpread_Click);
    connect(cboStatPosition_, &QComboBox::currentIndexChanged, this, &JournalStatistics::cboStatPosition_Click);
}

void JournalStatistics::showFor(journal::Journal *journal, const journal::Filter &filter)
{
    journal_ = journal;
    filter_ = filter;
    stats_ = journal ? journal->statistics(filter) : journal::Statistics();
    // Upright is derived, not counted: every card drawn that was not reversed.
    const int upright = stats_.cards - stats_.reversed;
    // The share guards against no cards: 10 reversed of 40 gives 25.0; no cards gives 0.
    const double share = stats_.cards ? 100.0 * stats_.reversed / stats_.cards : 0;
    // %Ln picks the plural form of each phrase from the count.
    lblSummary_->setText(tr("<b>%Ln</b> reading(s),", nullptr, stats_.readings) + QLatin1Char(' ')
                         + tr("<b>%Ln</b> card(s) drawn;", nullptr, stats_.cards) + QLatin1Char(' ')
                         + tr("<b>%1</b> reversed (%2%), <b>%3</b> upright.")
                               .arg(QLocale().toString(stats_.reversed), QLocale().toString(share, 'f', 1),
                                    QLocale().toString(upright)));
    // Over the latest readings, whatever the filter: what keeps coming up now.
    const QDateTime now = QDateTime::currentDateTime();
    // A default-built rule gives how many latest readings and how many days are looked at.
    const journal::RecurringRule rule;
    recurring_ = journal ? journal::recurringCards(journal->draws(now, rule.lastReadings, rule.days), now, rule)
                         : QList<journal::Recurrence>();
    QStringList lines;
    for (const journal::Recurrence &r : recurring_)
        lines << journal::describe(r).toHtmlEscaped();
    lblRecurring_->setText(
        lines.isEmpty()
            ? tr("<b>Cards that keep coming up:</b> none more often than chance explains, in the last %1 readings "
                 "or the last %2 days.")
                  .arg(rule.lastReadings)
                  .arg(rule.days)
            : tr("<b>Cards that keep coming up</b> (flagged when chance alone brings a card up that often less "
                 "than once in a hundred):<br>%1")
                  .arg(lines.join(QStringLiteral("<br>"))));
    setCounts(chtMostDrawn_, stats_.mostDrawn);
    setCounts(chtSuits_, stats_.suits);
    // Arcana names are translated in the "Reading" context, as in the entry window, then the
    // upright and reversed totals follow as two more bars.
    journal::Counts arcana = stats_.arcana;
    for (auto &[name, count] : arcana)
        name = QCoreApplication::translate("Reading", name.toUtf8().constData());
    setCounts(chtArcana_, arcana + journal::Counts{{tr("Upright"), upright},
                                                           {tr("Reversed"), stats_.reversed}});
    // The blocker lasts to the end, so refilling fires no slot; the slot is called once by hand
    // afterwards.
    const QSignalBlocker block(cboStatSpread_);
    const QString shown = cboStatSpread_->currentText();
    cboStatSpread_->clear();
    // A built-in spread's name is shown in the program's language and stands for its English one.
    for (const QString &spread : journal ? journal->spreads() : QStringList())
        cboStatSpread_->addItem(builtin::shownName(spread, true), spread);
    // The spread shown before is chosen again by its text; if it is gone, findText gives -1 and
    // the first spread is chosen.
    cboStatSpread_->setCurrentIndex(std::max(0, cboStatSpread_->findText(shown)));
    cboStatSpread_Click();
}

void JournalStatistics::cboStatSpread_Click()
{
    const QSignalBlocker block(cboStatPosition_);
    cboStatPosition_->clear();
    if (journal_)
        for (const auto &[number, title] : journal_->positionsOf(cboStatSpread_->currentData().toString()))
            cboStatPosition_->addItem(QStringLiteral("%1. %2").arg(number).arg(title), number);
    // The first position is chosen, or none when the spread has none.
    cboStatPosition_->setCurrentIndex(cboStatPosition_->count() > 0 ? 0 : -1);
    cboStatPosition_Click();
}

void JournalStatistics::cboStatPosition_Click()
{
    // With no journal or no position chosen the chart shows empty counts.
    atPosition_ = journal_ && cboStatPosition_->currentIndex() >= 0
                      ? journal_->cardsAt(filter_, cboStatSpread_->currentData().toString(), cboStatPosition_->currentData().toInt())
                      : journal::Counts();
    setCounts(chtPosition_, atPosition_);
}
