#pragma once

#include "core/journal/journal.h"

#include <QMainWindow>

class JournalCards;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextBrowser;
class QTreeWidget;

// One kept reading as it was cast: the cards in their places, the report, and the user's notes beside
// them, which can be changed at any time: the first note, dated follow-up notes, what came of the
// reading, for whom it was and its tags.
class JournalEntryWindow : public QMainWindow {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmJournalEntry")
public:
    explicit JournalEntryWindow(QWidget *parent = nullptr);

    void showEntry(journal::Journal *journal, qint64 id);
    qint64 entryId() const { return entry_.id; }
    const journal::Entry &entry() const { return entry_; }
    QImage cardsPicture() const;
    // The reading as a picture to share: its title, the cards and what lies where.
    QImage sharedPicture() const;
    // The spread's name as the reader sees it (a built-in spread's in the program's language).
    QString shownSpread() const;

signals:
    // The reading shown was deleted from the journal.
    void deleted();
    // What the reader wrote about the reading (notes, follow-ups, outcome, querent, tags) was saved.
    void annotated();

public slots:
    void formUnload();
    // Saves the notes, the querent and the tags.
    bool cmdSaveNotes_Click();
    void cmdAddFollowUp_Click();
    void cmdEditFollowUp_Click();
    void cmdRemoveFollowUp_Click();
    void cboOutcome_Click();
    void cmdSaveReport_Click();
    void cmdPrint_Click();
    void cmdExportPdf_Click();
    void cmdSharePicture_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void showReport();
    void showFollowUps();
    // Writes a changed list of follow-ups and shows it; whether it was written.
    bool saveFollowUps(const QList<journal::FollowUp> &followUps);
    bool modified() const;
    // The row of the follow-up chosen in the list; -1 when none is.
    int chosenFollowUp() const;

    journal::Journal *journal_ = nullptr;
    journal::Entry entry_;
    JournalCards *cards_;
    QTextBrowser *rtbReport_;
    QLabel *lblDetails_;
    QPlainTextEdit *txtNotes_;
    QLineEdit *txtQuerent_;
    QLineEdit *txtTags_;
    QComboBox *cboOutcome_;
    QTreeWidget *lstFollowUps_;
};
