#pragma once

#include <QString>

namespace app {
// Title of every message box that has none of its own.
inline QString title() { return QStringLiteral("Vesperine"); }
// Caption of the program's windows.
inline QString caption() { return QStringLiteral("Vesperine v1.85"); }
// The name the desktop knows the program by: its desktop entry, icon and metadata carry it (CMake's
// VESPERINE_APP_ID holds the same).
inline QString appId() { return QStringLiteral("org.vesperine.vesperine"); }
} // namespace app
