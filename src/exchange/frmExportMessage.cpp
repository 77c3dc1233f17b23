#include "exchange/frmExportMessage.h"
#include "ui_frmExportMessage.h"

#include "app/forms.h"
#include "app/modal.h"
#include "app/programicon.h"
#include "app/version.h"
#include "reading/modRTBAutoUrlDetect.h"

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

// The box is its own container: the help address in the last line opens on a click.
void frmExportMessage::formLoad() { modRTBAutoUrlDetect::Enable(ui->RTB, ui->RTB); }

// Only this window's own links are switched off: a reading report may hold the module instead.
void frmExportMessage::formUnload()
{
    if (modRTBAutoUrlDetect::box() == ui->RTB)
        modRTBAutoUrlDetect::Disable();
}

void frmExportMessage::cmdOK_Click() { accept(); }

// However the window closes, links go off and it is loaded afresh next time.
void frmExportMessage::done(int r)
{
    QDialog::done(r);
    forms::unload(this);
}
