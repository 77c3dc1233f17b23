// Screen tests run as the program does: widgets, and the shell's ways between screens.
#include "common/testmain.h"

#include "core/app/translations.h"

#include "shell/navigation.h"
#include "ui/common/focusmark.h"
#include "ui/common/screenfit.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app::installTranslations();
    QApplication::setQuitOnLastWindowClosed(false);
    screenfit::watchWindows();
    shell::installRoutes();
    focusmark::install();
    return testreg::runAll(app.arguments());
}
