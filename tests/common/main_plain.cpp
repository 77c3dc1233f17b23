// Tests of plain code run without widgets.
#include "common/testmain.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    return testreg::runAll(app.arguments());
}
