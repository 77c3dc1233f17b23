/*
 * Builds the shared Help menu with online help, website, update check and about entries. The about
 * box is shown as the single loaded AboutBox screen, either in a modal loop or raised as an
 * ordinary window.
 */
#include "ui/common/helpmenu.h"

#include "core/links/pages.h"
#include "ui/common/aboutbox.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"

#include <QMenu>
#include <QMenuBar>
#include <QCoreApplication>

namespace helpmenu {

QMenu *addHelpMenu(QMenuBar *bar, QWidget *owner, AboutMode mode, const Names &names)
{
    QMenu *menu = bar->addMenu(QCoreApplication::translate("HelpMenu", "&Help"));
    menu->setObjectName(QStringLiteral("mnuHelp"));
    QAction *a = menu->addAction(QCoreApplication::translate("HelpMenu", "&Online Help"), [] { links::OpenOnlineHelp(); });
    a->setObjectName(QStringLiteral("mnuOnline"));
    a = menu->addAction(QCoreApplication::translate("HelpMenu", "&Visit Us Online"), [] { links::VisitUsOnline(); });
    a->setObjectName(QStringLiteral("mnuVisit"));
    // The separators and the about entry take their object names from Names, so each screen can
    // keep its own.
    menu->addSeparator()->setObjectName(names.sep1);
    a = menu->addAction(QCoreApplication::translate("HelpMenu", "Check for Software &Update"), [] { links::CheckForUpdate(); });
    a->setObjectName(QStringLiteral("mnuUpdate"));
    menu->addSeparator()->setObjectName(names.sep2);
    // With owner as the context, the action stops calling the lambda once the owner is destroyed.
    a = menu->addAction(QCoreApplication::translate("HelpMenu", "&About Software"), owner, [owner, mode] { showAbout(owner, mode); });
    a->setObjectName(names.about);
    return menu;
}

void showAbout(QWidget *owner, AboutMode mode)
{
    // Returns the already loaded about box if there is one, so a second request brings that window
    // forward instead of opening another.
    auto *about = forms::get<AboutBox>();
    Q_UNUSED(owner);
    if (mode == AboutMode::Modal) {
        modal::exec(about);
    } else {
        about->show();
        about->raise();
        about->activateWindow();
    }
}

} // namespace helpmenu
