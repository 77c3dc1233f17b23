#pragma once

#include "core/journal/journal.h"

#include <QDialog>

class QDateEdit;
class QDialogButtonBox;
class QPlainTextEdit;

// Writes or changes one dated follow-up note of a kept reading; the entry window reads it back.
class FollowUpEditor : public QDialog {
    Q_OBJECT
public:
    explicit FollowUpEditor(const journal::FollowUp &followUp, QWidget *parent = nullptr);

    journal::FollowUp followUp() const;

private:
    QDateEdit *dtpFollowUpDate_;
    QPlainTextEdit *txtFollowUp_;
    QDialogButtonBox *buttons_;
};
