#pragma once

#include <QIcon>
#include <QImage>

namespace app {
// The program's emblem, drawn by code so no binary asset is needed.
QImage programEmblem(int size);
QIcon programIcon();
} // namespace app
