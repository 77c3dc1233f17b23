#pragma once

#include "core/journal/journal.h"

#include <QMainWindow>

class QChartView;
class QComboBox;
class QLabel;

// Statistics over the whole journal or the readings the journal screen's filter finds, as bar charts
// with the numbers beside the bars.
class JournalStatistics : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmJournalStats")
public:
    explicit JournalStatistics(QWidget *parent = nullptr);

    void showFor(journal::Journal *journal, const journal::Filter &filter);
    const journal::Statistics &statistics() const { return stats_; }
    const journal::Counts &positionCounts() const { return atPosition_; }
    const QList<journal::Recurrence> &recurring() const { return recurring_; }

public slots:
    void cboStatSpread_Click();
    void cboStatPosition_Click();

private:
    journal::Journal *journal_ = nullptr;
    journal::Filter filter_;
    journal::Statistics stats_;
    journal::Counts atPosition_;
    QList<journal::Recurrence> recurring_;
    QLabel *lblSummary_;
    QLabel *lblRecurring_;
    QChartView *chtMostDrawn_;
    QChartView *chtSuits_;
    QChartView *chtArcana_;
    QChartView *chtPosition_;
    QComboBox *cboStatSpread_;
    QComboBox *cboStatPosition_;
};
