#pragma once

#include <QString>

namespace app {
// Title of every message box that has none of its own.
inline QString title() { return QStringLiteral("Vesperine"); }
// The version and the name the desktop knows the program by (its desktop entry, icon and metadata
// carry it) are written once, in CMakeLists.txt.
inline QString version() { return QStringLiteral(VESPERINE_VERSION); }
inline QString appId() { return QStringLiteral(VESPERINE_APP_ID); }
// Caption of the program's windows.
inline QString caption() { return QStringLiteral("Vesperine v" VESPERINE_VERSION); }
} // namespace app
