#include "ui/exchange/exportconfirmation.h"
#include "ui_exportconfirmation.h"

#include "core/app/programicon.h"
#include "core/app/version.h"
#include "ui/common/forms.h"
#include "ui/common/linkwatcher.h"
#include "ui/common/modal.h"

void dressExchangeWindow(QWidget *window)
{
    window->setWindowTitle(app::caption());
    window->setWindowIcon(app::programIcon());
    QFont f = window->font();
    f.setFamilies({QStringLiteral("Verdana"), f.family()});
    window->setFont(f);
}

int ExportConfirmation::showConfirmation(const QString &text)
{
    forms::unload<ExportConfirmation>();
    auto *box = forms::get<ExportConfirmation>();
    box->ui->RTB->clear();
    box->ui->RTB->setPlainText(text);
    return modal::exec(box);
}

ExportConfirmation::ExportConfirmation(QWidget *parent) : QDialog(parent), ui(new Ui::ExportConfirmation)
{
    ui->setupUi(this);
    dressExchangeWindow(this);
    connect(ui->cmdOK, &QPushButton::clicked, this, &ExportConfirmation::cmdOK_Click);
}

ExportConfirmation::~ExportConfirmation() { delete ui; }

// The box is its own container: the help address in the last line opens on a click.
void ExportConfirmation::formLoad() { linkwatch::Enable(ui->RTB, ui->RTB); }

// Only this window's own links are switched off: a reading report may hold the module instead.
void ExportConfirmation::formUnload()
{
    if (linkwatch::box() == ui->RTB)
        linkwatch::Disable();
}

void ExportConfirmation::cmdOK_Click() { accept(); }

// However the window closes, links go off and it is loaded afresh next time.
void ExportConfirmation::done(int r)
{
    QDialog::done(r);
    forms::unload(this);
}
