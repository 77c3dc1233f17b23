#include "core/app/memory.h"

#include <cstdlib> // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void keepLargeBlocks()
{
#if defined(__GLIBC__)
    // glibc serves blocks above a threshold that it moves at run time with fresh mappings and gives
    // them back when freed, so whether a card's picture costs page faults depends on what the process
    // happened to free before. Fixed thresholds make every reading reuse the same memory.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace app
