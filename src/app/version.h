#pragma once

#include <QString>

namespace app {
// Title of every message box that has none of its own.
inline QString title() { return QStringLiteral("Vesperine"); }
// Caption of the program's windows.
inline QString caption() { return QStringLiteral("Vesperine v1.85"); }
} // namespace app
