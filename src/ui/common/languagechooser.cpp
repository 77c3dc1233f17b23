/*
 * A dialog that lists the available languages by their own names, each item carrying its code, and
 * opens on the saved choice. Every way of closing it passes through done, which saves a changed
 * choice to the program folder's settings, tells the user the outcome and then unloads the dialog.
 */
#include "ui/common/languagechooser.h"

#include "core/app/language.h"
#include "core/app/paths.h"
#include "core/app/version.h"
#include "ui/common/forms.h"
#include "ui/common/msgbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LanguageChooser::LanguageChooser(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLanguage"));
    setWindowTitle(tr("Language"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("&Language of the program:"), this);
    label->setObjectName(QStringLiteral("lblLanguage"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstLanguage"));
    list_->setAccessibleName(tr("Language of the program"));
    label->setBuddy(list_);
    // The saved choice where there is one: --language may speak another for this start only.
    const QString saved = language::match(language::saved(paths::programFolder())).value_or(language::current());
    for (const language::Language &l : language::available()) {
        auto *item = new QListWidgetItem(l.nativeName, list_);
        item->setData(Qt::UserRole, l.code);
        // Only a matching code becomes current; if none matches, no item is current and chosen
        // falls back to the running language.
        if (l.code == saved)
            list_->setCurrentItem(item);
    }
    auto *later = new QLabel(tr("The program speaks the chosen language from its next start."), this);
    later->setObjectName(QStringLiteral("lblNextStart"));
    later->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(later);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-clicking an entry, or pressing Enter on it, accepts the dialog as OK does.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
}

QString LanguageChooser::chosen() const
{
    const QListWidgetItem *item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toString() : language::current();
}

void LanguageChooser::done(int r)
{
    const QString code = chosen();
    // Compared against the saved choice, worked out as in the constructor, so picking the language
    // already saved writes nothing and shows no message.
    const QString before = language::match(language::saved(paths::programFolder())).value_or(language::current());
    if (r == QDialog::Accepted && code != before) {
        if (language::save(paths::programFolder(), code))
            MsgBox(tr("Vesperine speaks %1 from its next start.").arg(list_->currentItem()->text()));
        else
            MsgBox(tr("The language could not be saved in %1.").arg(paths::programPath(QStringLiteral("vesperine.ini"))),
                   MsgButtons::OK, MsgIcon::Critical);
    }
    // The base done runs first to set the result and hide the dialog before forms::unload is
    // called on it.
    QDialog::done(r);
    forms::unload(this);
}
