/*
 * Builds the program's about dialog: caption, icon, and a home-page link that opens the site
 * through links::VisitUsOnline, with OK accepting. Closing it in any way unloads it through
 * forms::unload, so the next forms::get makes a new one.
 */
#include "ui/common/aboutbox.h"
#include "ui_aboutbox.h"

#include "core/app/programicon.h"
#include "core/app/version.h"
#include "core/links/pages.h"
#include "ui/common/forms.h"
#include "ui/common/linklabel.h"
#include <QCoreApplication>

AboutBox::AboutBox(QWidget *parent) : QDialog(parent), ui(new Ui::AboutBox)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    ui->Label2->setText(app::caption());
    setWindowIcon(app::programIcon());
    ui->picIcon->setPicture(app::programEmblem(128));
    ui->picIcon->setFit(PictureBox::Fit::Contain);
    const QString home = links::address(links::Page::HomePage);
    // The address is HTML-escaped because it is placed into rich text.
    ui->lblHomePage->setText(QCoreApplication::translate("AboutBox", "<a href=\"%1\">Click here to visit %2</a>").arg(home.toHtmlEscaped(), home.toHtmlEscaped()));
    ui->lblHomePage->setToolTip(home);
    linklabel::make(ui->lblHomePage, [] { links::VisitUsOnline(); });
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

AboutBox::~AboutBox() { delete ui; }

// Every opening loads the box afresh.
void AboutBox::done(int r)
{
    QDialog::done(r);
    forms::unload(this);
}
