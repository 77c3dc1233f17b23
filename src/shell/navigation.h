#pragma once

// The shell's ways between the program's areas (nav::home, nav::openJournal, nav::openExchange).
namespace shell {
void installRoutes();
} // namespace shell
