// Tests of plain code run without widgets.
#include "common/testmain.h"

#include "core/app/translations.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    app::installTranslations();
    return testreg::runAll(app.arguments());
}
