// Start-up time: from process start to the start screen painted, against a bare Qt program that shows
// one empty window, measured alternately in the same run. Prints medians and their ratio.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

static double runOnce(const QString &program, const QStringList &args)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
        return -1;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 21;
    const QString bin = QStringLiteral(VESPERINE_BINARY_DIR);
    QTemporaryDir data;
    const QString dataDir = QDir(data.path()).filePath(QStringLiteral("Vesperine"));
    // The first run creates the data folder; it is not counted, like a first start after installing.
    runOnce(bin + QStringLiteral("/vesperine"), {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--quit-when-shown")});
    std::vector<double> program, bare;
    for (int i = 0; i < runs; ++i) {
        const double a = runOnce(bin + QStringLiteral("/vesperine"),
                                 {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--quit-when-shown")});
        const double b = runOnce(bin + QStringLiteral("/bare_window"), {});
        if (a < 0 || b < 0)
            return 1;
        program.push_back(a);
        bare.push_back(b);
    }
    const double mp = median(program), mb = median(bare);
    std::printf("start-up (median of %d, platform %s)\n", runs, qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  vesperine start screen : %8.1f ms\n", mp);
    std::printf("  bare Qt window         : %8.1f ms\n", mb);
    std::printf("  ratio                  : %8.2f\n", mp / mb);
    return 0;
}
