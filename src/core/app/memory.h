#pragma once

namespace app {

// Keeps large freed blocks (decoded pictures, turned cards) inside the process for the next one,
// instead of handing them back to the system and faulting fresh pages in again on every reading.
// Called once at start, before any thread is made.
void keepLargeBlocks();

} // namespace app
