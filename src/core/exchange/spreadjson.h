#pragma once

#include "core/app/notice.h"
#include "core/spreads/spreadcatalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Spreads other tarot programs share as JSON, in the three shapes readers pass around:
//   a list of spreads            [{name, description, positions: [{number, name, significance, x, y}]}]
//   a share file                 {version: "1.0", kind: "spreads", spreads: [ ...the same spreads... ]}
//   one spread                   {id, name, description, positions: [{label, description}]}
// Each becomes a spread of the library with the rules a spread made here keeps: a name that is no
// built-in spread's, 1 to kMaxPositions positions, texts no longer than a file from elsewhere may
// bring. A file with several spreads brings all of them or, when one breaks a rule, none.
namespace exchange {

// Far beyond any real file, and small enough to hold in memory whole.
constexpr qint64 kMaxSpreadJsonBytes = 8 << 20;
// The shapes need four levels; the rest leaves room for members of other programs.
constexpr int kMaxSpreadJsonDepth = 64;
// Each spread becomes a file of the library.
constexpr int kMaxSpreadsInFile = 100;

struct SpreadDraft {
    QString name;
    QString description;
    QVector<spreads::NewPosition> positions; // in position order, placed on the designer's canvas
};

struct SpreadJsonRead {
    QVector<SpreadDraft> spreads;
    QString error; // why the file is refused, naming the spread, position and member at fault
    bool ok() const { return error.isEmpty(); }
};

// Reads and checks the spreads of a JSON text. Nothing is written.
SpreadJsonRead readSpreadJson(const QByteArray &text);

// Whether a file is to be read as JSON rather than as one of the program's own files: its name ends in
// ".json", or its first character that is not a blank opens an object or a list.
bool isJsonFile(const QString &path);

struct SpreadJsonImport {
    QStringList names;     // of the spreads added, in the file's order
    QStringList fileNames; // their new files in the spreads folder
    QString error;         // nothing was added
    bool ok() const { return error.isEmpty(); }
};

// Adds every spread of the file to the library and the catalogue, each under the next numbered file
// name. A refused file, or one that could not be written in full, leaves the library as it was.
SpreadJsonImport importSpreadJson(const QString &path);
Notice spreadJsonMessage(const SpreadJsonImport &result);

} // namespace exchange
