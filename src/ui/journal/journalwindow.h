#pragma once

#include "core/journal/backup.h"
#include "ui/common/nav.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QFutureWatcherBase;
class QLabel;
class QLineEdit;
class QTimer;
class QTreeView;

// The journal's entries, newest first unless sorted by another column, read a page at a time as the
// list scrolls. Pages are read when asked for, never by the view's own layout, so that showing what a
// filter finds reads one page. Going to the end lists every reading but reads only the pages shown,
// those near the end counted back from it.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPage = 100;
    enum Column { Date, Cast, Spread, Deck, Question, Cards, ColumnCount };

    explicit JournalModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}
    // Lists what the filter finds. When the journal cannot be read for now (busy, or a full disk) the
    // rows shown stay as they were, and the trouble is given.
    journal::Trouble show(journal::Journal *journal, const journal::Filter &filter);
    int total() const { return total_; }
    qint64 idAt(int row) const;
    // Whether readings the filter finds are not listed yet; lists the next page of them, or all of them.
    bool hasMore() const;
    void readMore() { read(kPage); }
    void readAll() { read(total_ - listed_); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : listed_; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

signals:
    // The next page could not be read for now; the list reads no more until it is shown again.
    void readFailed(journal::Trouble trouble);

private:
    journal::Trouble list(journal::Journal *journal, const journal::Filter &filter, bool sameReadings);
    void read(int count);
    // The reading of a listed row, its page read when it is not yet; nullptr when it cannot be read.
    const journal::Summary *summary(int row) const;

    journal::Journal *journal_ = nullptr;
    journal::Filter filter_;
    journal::Sort sort_;
    mutable QHash<int, QList<journal::Summary>> pages_;
    int listed_ = 0;
    int total_ = 0;
    bool stalled_ = false;
};

// The reading journal: find past readings by words, deck, spread, card, tag, querent and dates (a
// calendar marks the days with readings), open them, delete them, count them, and back them up.
class JournalWindow : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmJournal")
public:
    using Opener = nav::Opener;
    explicit JournalWindow(QWidget *parent = nullptr);
    ~JournalWindow() override;

    static JournalWindow *open(Opener opener);

    journal::Journal *journal() const { return journal_.get(); }
    journal::Filter filter() const;
    JournalModel *model() const { return model_; }
    // An export or import is under way in the background.
    bool isBusy() const { return task_ != nullptr; }

public slots:
    void formLoad();
    void refresh();
    void cmdOpen_Click();
    void cmdDelete_Click();
    void cmdStatistics_Click();
    void cmdExport_Click();
    void cmdImport_Click();
    void cmdClose_Click();
    // Lists the readings of one day.
    void calReadings_Click(QDate day);
    void cmdAllDates_Click();
    // Marks the days of the month shown that have readings the filters (but for the dates) find.
    void markReadingDays();

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillFilters();
    // Lists readings kept while the window is open.
    void readingsKept();
    void setDates(const QDate &from, const QDate &to);
    // Reads the next page once the list is scrolled near the end of what it holds.
    void readMoreWhenNearEnd();
    qint64 currentId() const;
    // While the journal is busy or the disk full, says so, keeps the readings shown, and tries again
    // every little while; None ends it.
    void setTrouble(journal::Trouble trouble);
    void tryAgain();
    // Runs `work` away from the interface, with a progress dialog whose Cancel makes the progress
    // callback say stop; `done` follows on the interface thread.
    using Work = std::function<void(const journal::BackupProgress &progress)>;
    void runInBackground(const QString &label, Work work, std::function<void()> done);
    void waitForTask();

    std::unique_ptr<journal::Journal> journal_;
    JournalModel *model_;
    QLineEdit *txtSearch_;
    QComboBox *cboDeck_;
    QComboBox *cboSpread_;
    QComboBox *cboCard_;
    QComboBox *cboTag_;
    QComboBox *cboQuerent_;
    QDateEdit *dtpFrom_;
    QDateEdit *dtpTo_;
    QTreeView *lstEntries_;
    QCalendarWidget *calReadings_;
    QTimer *marking_;
    QLabel *lblCount_;
    QLabel *lblTrouble_;
    QList<QWidget *> needJournal_; // the buttons that read or write it
    QTimer *retry_;
    journal::Trouble trouble_ = journal::Trouble::None;
    QFutureWatcherBase *task_ = nullptr;
    std::function<void()> cancelTask_;
    Opener opener_ = Opener::StartScreen;
};
