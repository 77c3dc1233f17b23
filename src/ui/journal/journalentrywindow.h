#pragma once

#include "core/journal/journal.h"

#include <QMainWindow>

class JournalCards;
class QLabel;
class QPlainTextEdit;
class QTextBrowser;

// One kept reading as it was cast: the cards in their places, the report, and the user's notes beside
// them, which can be changed at any time.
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

signals:
    // The reading shown was deleted from the journal.
    void deleted();

public slots:
    void formUnload();
    bool cmdSaveNotes_Click();
    void cmdSaveReport_Click();
    void cmdPrint_Click();
    void cmdExportPdf_Click();
    void cmdSharePicture_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    journal::Journal *journal_ = nullptr;
    journal::Entry entry_;
    JournalCards *cards_;
    QTextBrowser *rtbReport_;
    QLabel *lblDetails_;
    QPlainTextEdit *txtNotes_;
};
