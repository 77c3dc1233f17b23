#pragma once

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
// Every row in table order (row n is position n); nothing when the file or its table cannot be read.
std::optional<QVector<PositionRow>> readPositions(const QString &dbName);

// Stores the place of position n (1-based, the index + 1) in the row whose cardid is n, adding a row
// with cardid, Left and Top when there is none. False when the file could not be written.
bool saveLayout(const QString &dbName, const QVector<PositionRow> &positions);

// positionmeaning of the row at `index` (0-based, table order); null reads as empty.
std::optional<QString> readMeaning(const QString &dbName, int index);
bool saveMeaning(const QString &dbName, int index, const QString &meaning);

} // namespace spreads
