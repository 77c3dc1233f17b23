#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QVector>

namespace app {

// One filled (and optionally outlined) shape of the emblem.
struct EmblemShape {
    QPainterPath path;
    QColor fill;
    QColor stroke;      // invalid: no outline
    qreal strokeWidth = 0;
};

// The program's emblem as shapes on a square of `size` units, drawn by code so no binary asset is
// needed; the window icon, the about box and the installed icon files all come from it.
QVector<EmblemShape> emblemShapes(qreal size);
QImage programEmblem(int size);
// The same emblem as a scalable picture for the desktop's icon theme.
QString programEmblemSvg(int size = 256);
QIcon programIcon();

} // namespace app
