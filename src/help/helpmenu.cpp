/*
 * Builds the Help menu shared by the program's windows: online help, visiting the site, update
 * check and the About box. It also opens the About box either modally or as a free window.
 */
#include "help/helpmenu.h"

#include "app/forms.h"
#include "app/modal.h"
#include "help/frmAbout.h"
#include "help/modHelp.h"

#include <QMenu>
#include <QMenuBar>

namespace helpmenu {

QMenu *addHelpMenu(QMenuBar *bar, QWidget *owner, AboutMode mode, const Names &names)
{
    QMenu *menu = bar->addMenu(QStringLiteral("&Help"));
    menu->setObjectName(QStringLiteral("mnuHelp"));
    QAction *a = menu->addAction(QStringLiteral("&Online Help"), [] { modHelp::OpenOnlineHelp(); });
    a->setObjectName(QStringLiteral("mnuOnline"));
    a = menu->addAction(QStringLiteral("&Visit Us Online"), [] { modHelp::VisitUsOnline(); });
    a->setObjectName(QStringLiteral("mnuVisit"));
    // The caller names the separators and the About action, so each window can find them by its
    // own object names.
    menu->addSeparator()->setObjectName(names.sep1);
    a = menu->addAction(QStringLiteral("Check for Software &Update"), [] { modHelp::CheckForUpdate(); });
    a->setObjectName(QStringLiteral("mnuUpdate"));
    menu->addSeparator()->setObjectName(names.sep2);
    // The owner is the action's context, so the connection goes away together with the owner.
    a = menu->addAction(QStringLiteral("&About Software"), owner, [owner, mode] { showAbout(owner, mode); });
    a->setObjectName(names.about);
    return menu;
}

void showAbout(QWidget *owner, AboutMode mode)
{
    auto *about = forms::get<frmAbout>();
    Q_UNUSED(owner);
    // Modal runs the box through modal::exec. Otherwise the box is shown, raised and activated,
    // and the call returns at once.
    if (mode == AboutMode::Modal) {
        modal::exec(about);
    } else {
        about->show();
        about->raise();
        about->activateWindow();
    }
}

} // namespace helpmenu
