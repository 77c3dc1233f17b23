#pragma once

namespace app {

// Lowers the calling thread's scheduling priority below the interface thread's, by `steps` nice
// steps, the first time a thread calls it. Background work (decoding pictures, writing the journal)
// then takes the processor only when the interface does not need it, and every idle moment still.
// On the interface thread (a job it ran itself) it does nothing.
void giveWayToInterface(int steps);

} // namespace app
