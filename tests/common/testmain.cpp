#include "common/testmain.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

namespace testreg {
namespace {
std::vector<std::pair<const char *, Factory>> &all()
{
    static std::vector<std::pair<const char *, Factory>> v;
    return v;
}
} // namespace
int add(const char *name, Factory f)
{
    all().emplace_back(name, std::move(f));
    return int(all().size());
}
} // namespace testreg

// Runs every registered class; `-class Name` picks one, other arguments go to QTest.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList args = app.arguments();
    QString only;
    const int at = args.indexOf(QStringLiteral("-class"));
    if (at >= 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        args.remove(at, 2);
    }
    int failed = 0;
    for (auto &[name, factory] : testreg::all()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        std::unique_ptr<QObject> t(factory());
        failed += QTest::qExec(t.get(), args);
    }
    return failed ? 1 : 0;
}
