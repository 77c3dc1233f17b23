#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QThreadPool;

namespace store {
class Recordset;
}

// Card pictures live in a deck file's Picture field as the complete bytes of a PNG file, encoded and
// decoded in memory. Pictures are stored at twice their frame's pixel size with their density
// recorded, so they show at the frame's logical size.
namespace pictures {

// Stored density of pictures made by the program.
constexpr int kStoredDpi = 192;

QByteArray encode(const QImage &image);
// Reads any image file Qt reads (PNG, JPEG, a Windows bitmap with or without a trailing zero byte),
// within Qt's allocation limit; anything else gives a null image. The result carries its density
// as its device pixel ratio.
QImage decode(const QByteArray &bytes);
// The same for a file on disk: the picture, or a null image and why it could not be read.
struct ReadResult {
    QImage image;
    QString error;
    bool ok() const { return !image.isNull(); }
};
ReadResult readFile(const QString &path);
// File extensions Qt reads as raster pictures here (webp among them with its plugin installed).
const QStringList &readableSuffixes();
// The file chooser filter for pictures: every readable format, WebP offered on its own as well.
QString fileFilter();
// Threads for decoding and scaling pictures side by side. Not Qt's global pool: Qt's own large image
// conversions and fills on the interface thread share that one and would wait behind the pictures.
// Every job run on them calls giveWay() first.
QThreadPool *workers();
// Puts the calling worker below the interface thread, so that a window laid out and painted while
// pictures decode never waits for them.
void giveWay();
// Gives an image the device pixel ratio its recorded density stands for (96 dpi is 1).
void applyDensity(QImage &image);

} // namespace pictures

// Writes the picture into the named field of the current row; false (and nothing written) for an
// empty picture. The caller commits the row.
bool SavePictureToDB(const QImage &picture, store::Recordset &rs, const QString &field);
// Reads the named field of the current row into the picture; an empty or unreadable value clears it
// and gives false.
bool LoadPictureFromDB(QImage &picture, store::Recordset &rs, const QString &field);
