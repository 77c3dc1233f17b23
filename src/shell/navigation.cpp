/*
 * Gives nav its three routes: home shows the start screen, while the journal and exchange routes
 * pass their arguments on to JournalWindow and ExchangeDialog, the latter returning its result.
 */
#include "shell/navigation.h"

#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/nav.h"
#include "ui/exchange/exchangedialog.h"
#include "ui/journal/journalwindow.h"

namespace shell {

void installRoutes()
{
    nav::setRoutes({
        [] { forms::get<StartScreen>()->show(); },
        [](nav::Opener opener) { JournalWindow::open(opener); },
        [](nav::Opener opener, nav::ExchangeMode mode, const QString &chosenFile) {
            return ExchangeDialog::open(opener, mode, chosenFile);
        },
    });
}

} // namespace shell
