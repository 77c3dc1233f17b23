/*
 * Converts pictures between QImage and the PNG bytes kept in a record field, and carries the
 * display scale in the PNG's pixel density. encode writes 96 dpi times the device pixel ratio.
 * Every read goes through readFrom, which sets Qt's allocation limit and then turns the density
 * back into a ratio with applyDensity. The SavePictureToDB and LoadPictureFromDB overloads wrap
 * this for a Recordset field, for either a bare image or a PictureBox.
 */
#include "store/picturestore.h"

#include "app/picturebox.h"
#include "store/recordset.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {
constexpr double kInchesPerMeter = 39.3700787;
// Larger stored values than this are not pictures the program made or could show.
constexpr int kAllocationLimitMb = 256;

QImage readFrom(QImageReader &reader)
{
    // The limit is process-wide in Qt and counted in megabytes, so every read here sets it again
    // before decoding.
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImage img;
    if (!reader.read(&img))
        return QImage();
    applyDensity(img);
    return img;
}
} // namespace

void applyDensity(QImage &image)
{
    if (image.isNull())
        return;
    const double dpi = image.dotsPerMeterX() / kInchesPerMeter;
    // Only high densities count: ordinary photographs say 72 or 96 dpi and show pixel for pixel.
    const double ratio = dpi >= 144 ? std::round(dpi / 96.0 * 4) / 4 : 1.0;
    // The clamp keeps a very high density at 4x or less.
    image.setDevicePixelRatio(std::clamp(ratio, 1.0, 4.0));
}

QByteArray encode(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    QImage copy = image;
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    // A ratio of 2 gives 96 × 2 × 39.37 ≈ 7559 dots per meter, which applyDensity reads back as
    // 192 dpi and a ratio of 2.
    const int dpm = int(std::lround(96.0 * dpr * kInchesPerMeter));
    copy.setDotsPerMeterX(dpm);
    copy.setDotsPerMeterY(dpm);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(copy))
        return QByteArray();
    return bytes;
}

QImage decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QImage();
    // QBuffer needs a non-const QByteArray, so the bytes are copied.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return readFrom(reader);
}

QImage readFile(const QString &path, QString *error)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage img = readFrom(reader);
    if (img.isNull() && error)
        *error = reader.errorString();
    return img;
}

} // namespace pictures

bool SavePictureToDB(const QImage &picture, store::Recordset &rs, const QString &field)
{
    if (picture.isNull())
        return false;
    const QByteArray bytes = pictures::encode(picture);
    return !bytes.isEmpty() && rs.setField(field, bytes);
}

bool SavePictureToDB(const PictureBox *box, store::Recordset &rs, const QString &field)
{
    return box && SavePictureToDB(box->picture(), rs, field);
}

bool LoadPictureFromDB(QImage &picture, store::Recordset &rs, const QString &field)
{
    picture = pictures::decode(rs.bytes(field));
    return !picture.isNull();
}

bool LoadPictureFromDB(PictureBox *box, store::Recordset &rs, const QString &field)
{
    QImage img;
    const bool ok = LoadPictureFromDB(img, rs, field);
    // The box is given the result even when loading failed, so it shows a null picture rather than
    // keeping the previous one.
    if (box)
        box->setPicture(img);
    return ok;
}
