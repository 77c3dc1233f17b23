#pragma once

#include <QDialog>

class QListWidget;

// Lets the reader pick the program's language. The choice is saved in the data folder's settings and
// taken at the next start: screens already open keep the words they were made with.
class LanguageChooser : public QDialog {
    Q_OBJECT
    Q_CLASSINFO("screen", "frmLanguage")
public:
    explicit LanguageChooser(QWidget *parent = nullptr);

    // The language chosen in the list ("en", "de", ...).
    QString chosen() const;

protected:
    void done(int r) override;

private:
    QListWidget *list_;
};
