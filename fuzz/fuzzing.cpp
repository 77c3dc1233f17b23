#include "fuzzing.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace fuzzing {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program's code says on its way (a picture that does not read, ...) is no fault, and
    // across thousands of inputs would only bury one.
    static QtMessageHandler shown = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            shown(type, context, text);
    });
    static int argc = 1;
    static char name[] = "vesperine-fuzz";
    static char *argv[] = {name, nullptr};
    // Kept until the process ends: libFuzzer gives the target no point to tear it down.
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
}

QString scratch()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vesperine-fuzz-XXXXXX"));
    return dir.path();
}

} // namespace fuzzing
