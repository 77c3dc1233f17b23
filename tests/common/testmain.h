#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

// Each subsystem's tests build into one executable; every test class registers itself here.
namespace testreg {
using Factory = std::function<QObject *()>;
int add(const char *name, Factory factory);
// Runs every registered class; `-class Name` picks one, other arguments go to QTest.
int runAll(const QStringList &arguments);
} // namespace testreg

#define VESPERINE_TEST(Class) \
    static const int vesperine_registered_##Class = testreg::add(#Class, [] { return new Class; });
