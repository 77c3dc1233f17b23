// Start-up time: from process start to the start screen painted, against a bare Qt program that shows
// one empty window, alternating which starts first; then the start in German (its translations
// loaded, on a data folder made in German) against the start in English, whose ratio should stay
// within 1.05. Prints medians, the ratio of the pairs, and the processor time each start-up took.
#include "fairness.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = fair::evenRounds(argc > 1 ? atoi(argv[1]) : 20);
    const QString bin = QStringLiteral(VESPERINE_BINARY_DIR);
    QTemporaryDir data;
    const auto startIn = [&](const QString &lang) {
        return QStringList{QStringLiteral("--data-dir"), QDir(data.path()).filePath(lang), QStringLiteral("--language"),
                           lang, QStringLiteral("--quit-when-shown")};
    };
    const QStringList args = startIn(QStringLiteral("en"));
    const QStringList german = startIn(QStringLiteral("de"));
    // The first run creates the data folder; it is not counted, like a first start after installing.
    fair::timeChild(bin + QStringLiteral("/vesperine"), args);
    fair::timeChild(bin + QStringLiteral("/vesperine"), german);
    const QByteArray load = fair::loadAverage();
    const fair::Pairs p = fair::alternate(
        runs, [&] { return fair::timeChild(bin + QStringLiteral("/vesperine"), args); },
        [&] { return fair::timeChild(bin + QStringLiteral("/bare_window"), {}); });
    if (!p.ok)
        return 1;
    std::printf("start-up (%d pairs, platform %s)\n", runs,
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
    fair::print(p, "vesperine start screen", "bare Qt window");
    const fair::Pairs l = fair::alternate(
        runs, [&] { return fair::timeChild(bin + QStringLiteral("/vesperine"), german); },
        [&] { return fair::timeChild(bin + QStringLiteral("/vesperine"), args); });
    if (!l.ok)
        return 1;
    fair::print(l, "vesperine in German", "vesperine in English");
    fair::printLoad(load);
    return 0;
}
