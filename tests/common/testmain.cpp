/*
 * Keeps every test class in one process-wide list as each file's static registration runs, then
 * builds and runs them one at a time.
 */
#include "common/testmain.h"

#include <QTest>

#include <memory>
#include <vector>

namespace testreg {
namespace {
std::vector<std::pair<const char *, Factory>> &all()
{
    // A function-local static is built on first use, so registrations from other files' static
    // initialisers never find it unconstructed.
    static std::vector<std::pair<const char *, Factory>> v;
    return v;
}
} // namespace

int add(const char *name, Factory f)
{
    all().emplace_back(name, std::move(f));
    return int(all().size());
}

int runAll(const QStringList &arguments)
{
    QStringList args = arguments;
    QString only;
    // `-class Name` is removed before the rest reach QTest. For example, `-class TestHelpPages
    // -v2` runs that class alone with -v2.
    const int at = args.indexOf(QStringLiteral("-class"));
    if (at >= 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        args.remove(at, 2);
    }
    int failed = 0;
    for (auto &[name, factory] : all()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        std::unique_ptr<QObject> t(factory());
        failed += QTest::qExec(t.get(), args);
    }
    // The exit status is 1 when any class reported a failure, and 0 otherwise.
    return failed ? 1 : 0;
}
} // namespace testreg
