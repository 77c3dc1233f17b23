#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Rows the reading tests need, written into the TempDataFolder in use.
namespace fixture {

// A deck file with one card row per entry of `major` (true: major arcana) and its catalogue row.
// The header's maxcard is the row count unless given. Returns the deck's index in the deck list.
int addDeck(const QString &name, const QString &dbName, const QList<bool> &major, int maxcard = -1);
QList<bool> arcanaRows(int majorCards, int minorCards);

// A custom spread file with `count` positions and its catalogue row; returns its list index.
int addSpread(const QString &name, const QString &dbName, int count, const QString &description = QString(),
              const QStringList &meanings = QStringList());

// Marks a catalogue row as not complete (the libraries hide such rows).
void setIncomplete(const QString &table, int row);

// Replaces the position rows of a built-in spread's table.
void setBuiltinPositions(const QString &table, const QList<QPair<QString, QString>> &positionAndMeaning);

// Snapshot pictures c0.jpg .. c7.jpg, each 100 + n pixels wide, so a test can tell them apart.
void writeSnapshots();
int snapshotNumber(int pictureWidth);

} // namespace fixture
