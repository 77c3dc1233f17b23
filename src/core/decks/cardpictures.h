#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

namespace store {
class Recordset;
}

// Pictures on their way from files on disk onto the cards of a deck.
namespace decks {

// A card that may still receive a picture (its issaved is not "True"), as the loader names it.
struct FreeCard {
    int number = 0; // 1-based, table order
    QString name;   // the card's own name; empty until one is given
};
// The cards without a picture, in the order collected pictures go to them.
QVector<FreeCard> freeCards(const QString &dbName);
// "Card 3" or "Card 3: The Empress".
QString placeLabel(const FreeCard &card);

// Files chosen together, in the order a person reads them: numbers inside names count as numbers,
// so card2.jpg comes before card10.jpg.
QStringList naturalOrder(QStringList files);

// Where a picture of the given logical size (pixels) lands in the 2225 x 3615 twip card frame.
// A picture is stretched to the frame unless it overflows it, and only the overflowing direction
// keeps its proportion.
QRectF fitRectTwips(const QSizeF &logicalSize);
// The same place in pixels of the stored card picture.
QRect fitRectPixels(const QSizeF &logicalSize);
// The picture as the card frame holds it and as it is stored: the frame at twice its pixel size, the
// picture painted in its place.
QImage FitPictureToBox(const QImage &picture);
// Reads a picture file at the reduced size its place needs and fits it; null when it cannot be read.
QImage readFittedPicture(const QString &path);

struct PreparedPicture {
    QImage fitted;
    QByteArray stored; // what goes into the Picture field; empty when the file could not be used
};
PreparedPicture preparePicture(const QString &path);
// The same on a worker thread, while the calling thread's events run (windows repaint meanwhile).
PreparedPicture preparePictureAside(const QString &path);

struct PlaceReport {
    QVector<int> cards;    // per picture, the 1-based card it went to; 0 when it was not used
    QStringList unusable;  // files that could not be read or found no card
    QString error;         // why nothing was stored, when the deck could not be written
};
// Called on the calling thread after each picture: how many are done, its card (0: not used) and
// the fitted picture.
using PlaceProgress = std::function<void(int done, int card, const QImage &fitted)>;
// Gives the pictures, in order, to the cards without a picture, in card order, and marks them saved.
// Files are read and fitted on worker threads while the deck is written here; pending window events
// keep running meanwhile.
PlaceReport placePictures(const QString &dbName, const QStringList &files, const PlaceProgress &progress = {});
// The same for given rows: files[k] goes to the 0-based row rows[k] of the open tblCards recordset.
// Once `stop` is set (by the progress callback, say) no further file is read or written.
PlaceReport storePictures(store::Recordset &cards, const QVector<int> &rows, const QStringList &files,
                          const PlaceProgress &progress = {}, const std::atomic_bool *stop = nullptr);

} // namespace decks
