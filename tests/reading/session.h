#pragma once

#include "common/screens.h"

// One screen test's world: a fresh data folder with snapshot pictures, recorded messages, and every
// screen unloaded at the end.
struct Session {
    TempDataFolder data;
    MessageRecorder messages;
    ExitCatcher exit;
    Session();
    ~Session();
};
