#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Each fuzz target defines this: it takes any bytes, and a fault shows as a crash or a sanitizer
// report. Linked either with clang's libFuzzer or with driver.cpp, which runs the target over its
// corpus and mutations of it as a test.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fuzzing {

// A case made by code rather than kept in the corpus: inputs too large to commit. Each runs once and
// is never mutated. A pending one is slow to run and runs only when asked for (--pending).
struct MadeSeed {
    const char *name;
    std::function<QByteArray()> make;
    bool pending = false;
};

// The target's made seeds (each target defines it).
std::vector<MadeSeed> madeSeeds();

// The application object the program's code expects, made once, on the offscreen platform.
void ensureApplication();

// A folder of this process's own for the files a target writes; removed when the process ends.
QString scratch();

} // namespace fuzzing
