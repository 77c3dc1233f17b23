/*
 * Keeps the routes in one function-local static; each call forwards to its route when one is set,
 * and with no openExchange route the result is QDialog::Rejected, as if the screen had been
 * cancelled.
 */
#include "ui/common/nav.h"

#include <QDialog>

namespace nav {

namespace {
Routes &routes()
{
    static Routes r;
    return r;
}
} // namespace

void setRoutes(Routes r) { routes() = std::move(r); }

void home()
{
    if (routes().home)
        routes().home();
}

void openJournal(Opener opener)
{
    if (routes().openJournal)
        routes().openJournal(opener);
}

int openExchange(Opener opener, ExchangeMode mode, const QString &chosenFile)
{
    return routes().openExchange ? routes().openExchange(opener, mode, chosenFile) : int(QDialog::Rejected);
}

} // namespace nav
