/*
 * The About box: it shows the program's caption, icon and emblem, a link to the home page, and an
 * OK button that closes it. Each time it closes, it unloads itself through the forms registry.
 */
#include "help/frmAbout.h"
#include "ui_frmAbout.h"

#include "app/forms.h"
#include "app/programicon.h"
#include "app/version.h"
#include "help/modHelp.h"

frmAbout::frmAbout(QWidget *parent) : QDialog(parent), ui(new Ui::frmAbout)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    ui->picIcon->setPicture(app::programEmblem(128));
    ui->picIcon->setFit(PictureBox::Fit::Contain);
    const QString home = modHelp::address(modHelp::Page::HomePage);
    // The escaped address is both the link target and the visible text, so an address with markup
    // characters cannot break the label.
    ui->lblHomePage->setText(QStringLiteral("<a href=\"%1\">Click here to visit %2</a>").arg(home.toHtmlEscaped(), home.toHtmlEscaped()));
    ui->lblHomePage->setToolTip(home);
    // Activating the link goes through VisitUsOnline and ignores the link's own target.
    connect(ui->lblHomePage, &QLabel::linkActivated, this, [] { modHelp::VisitUsOnline(); });
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

frmAbout::~frmAbout() { delete ui; }

// Every opening loads the box afresh.
void frmAbout::done(int r)
{
    QDialog::done(r);
    forms::unload(this);
}
