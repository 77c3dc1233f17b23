#include "exchange/frmExportMessage.h"
#include "ui_frmExportMessage.h"

#include "app/forms.h"
#include "app/modal.h"
#include "app/programicon.h"
#include "app/version.h"

int frmExportMessage::showConfirmation(const QString &text)
{
    forms::unload<frmExportMessage>();
    auto *box = forms::get<frmExportMessage>();
    box->ui->RTB->clear();
    box->ui->RTB->setPlainText(text);
    return modal::exec(box);
}

frmExportMessage::frmExportMessage(QWidget *parent) : QDialog(parent), ui(new Ui::frmExportMessage)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    QFont f = font();
    f.setFamilies({QStringLiteral("Verdana"), f.family()});
    setFont(f);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmExportMessage::cmdOK_Click);
}

frmExportMessage::~frmExportMessage() { delete ui; }

void frmExportMessage::formLoad() {}

void frmExportMessage::formUnload() {}

void frmExportMessage::cmdOK_Click() { accept(); }

// However the window closes, it is loaded afresh next time.
void frmExportMessage::done(int r)
{
    QDialog::done(r);
    forms::unload(this);
}
