#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

#include <optional>

// The position rows (tblSpreadCards) of one spread file, read and written for the layout designer.
namespace spreads {

struct PositionRow {
    double left = 0; // twips
    double top = 0;
    bool rotate = false;
};
// The places a new spread's positions start at: one row, left to right, (n-1) x 600 twips apart.
QVector<PositionRow> placesInRow(int positions);

// Places taken from another program's layout (fractions, percentages or pixels alike, y growing
// downwards) fitted onto the designer's canvas for that many positions: the relative layout kept at
// the smallest scale where no two cards overlap, shrunk to fit the canvas where it must, and a card
// that still lies on another (a crossing card, say) moved to the nearest free place. When no free
// place is found the positions fall back to one row.
QVector<PositionRow> fitPlaces(const QVector<QPointF> &points);

// Every row in table order (row n is position n); nothing when the file or its table cannot be read.
std::optional<QVector<PositionRow>> readPositions(const QString &dbName);

// Stores the place of position n (1-based, the index + 1) in the row whose cardid is n, adding a row
// with cardid, Left and Top when there is none. False when the file could not be written.
bool saveLayout(const QString &dbName, const QVector<PositionRow> &positions);

// positionmeaning of the row at `index` (0-based, table order); null reads as empty.
std::optional<QString> readMeaning(const QString &dbName, int index);
bool saveMeaning(const QString &dbName, int index, const QString &meaning);

} // namespace spreads
