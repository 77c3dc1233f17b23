#include "core/store/picturestore.h"

#include "core/store/filemode.h"
#include "core/store/recordset.h"
#include "core/store/threads.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QThread>
#include <QThreadPool>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include <png.h>

namespace pictures {

namespace {
constexpr double kInchesPerMeter = 39.3700787;
// Larger stored values than this are not pictures the program made or could show.
constexpr int kAllocationLimitMb = 256;

quint32 bigEndian(const QByteArray &b, qsizetype at, int size)
{
    quint32 v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// Whether the file's header holds a density. When it does not, Qt's readers leave the screen's
// density in the image, which on a dense screen would make an ordinary picture show at half size.
bool recordsDensity(const QByteArray &head)
{
    const qsizetype n = head.size();
    if (head.startsWith("\x89PNG\r\n\x1a\n")) {
        for (qsizetype at = 8; at + 8 <= n;) {
            const quint32 length = bigEndian(head, at, 4);
            const QByteArray type = head.mid(at + 4, 4);
            if (type == "IDAT")
                return false;
            if (type == "pHYs")
                return length >= 9 && at + 17 <= n && quint8(head.at(at + 16)) == 1
                    && bigEndian(head, at + 8, 4) > 0;
            at += 12 + qsizetype(length);
        }
        return false;
    }
    if (head.startsWith("\xff\xd8")) {
        for (qsizetype at = 2; at + 4 <= n && quint8(head.at(at)) == 0xff;) {
            const int marker = quint8(head.at(at + 1));
            if (marker == 0xda) // image data follows: no JFIF header before it
                return false;
            if (marker == 0xe0 && head.mid(at + 4, 5) == QByteArray("JFIF", 5) && at + 14 <= n) {
                const int units = quint8(head.at(at + 11)); // 1 dots per inch, 2 per centimetre
                return (units == 1 || units == 2) && bigEndian(head, at + 12, 2) > 0;
            }
            at += 2 + qsizetype(bigEndian(head, at + 2, 2));
        }
        return false;
    }
    if (head.startsWith("BM") && n >= 42) {
        const auto le = [&](qsizetype at) {
            return quint32(quint8(head.at(at))) | quint32(quint8(head.at(at + 1))) << 8
                | quint32(quint8(head.at(at + 2))) << 16 | quint32(quint8(head.at(at + 3))) << 24;
        };
        return le(14) >= 40 && qint32(le(38)) > 0;
    }
    return false;
}

void appendPng(png_structp png, png_bytep data, size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), qsizetype(length));
}
void flushPng(png_structp) {}
void ignorePngWarning(png_structp, png_const_charp) {}

// Pictures of 8 bits a channel, which is every picture the program makes, are written straight
// through libpng: each row as its difference from the row above, deflated at zlib level 1. Qt's writer
// tries every filter on every row instead. Measured on photographs fitted to cards and on the
// default deck's drawn cards, this encodes in half the time or less, decodes a quarter to a third
// faster, and takes about as many bytes (run-length deflate was smaller still for photographs but
// half again as large, and slower to decode, for drawn cards).
// Anything else, or a picture carrying text, is left to Qt's writer; an empty result says so.
QByteArray quickPng(const QImage &image, int dotsPerMeter)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        break;
    default:
        return QByteArray();
    }
    if (!image.textKeys().isEmpty())
        return QByteArray();
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return QByteArray();
    }
    // libpng reports a failed write by jumping back here; nothing below owns memory but `out`.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return QByteArray();
    }
    png_set_write_fn(png, &out, appendPng, flushPng);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_pHYs(png, info, png_uint_32(dotsPerMeter), png_uint_32(dotsPerMeter), PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

QImage readFrom(QImageReader &reader, const QByteArray &head)
{
    // Set once: pictures are decoded on several threads at a time.
    static const bool limited = [] {
        QImageReader::setAllocationLimit(kAllocationLimitMb);
        return true;
    }();
    Q_UNUSED(limited);
    // Phone photographs record which way is up rather than turning their pixels.
    reader.setAutoTransform(true);
    QImage img;
    if (!reader.read(&img))
        return QImage();
    if (!recordsDensity(head)) {
        const int dpm = int(std::lround(96.0 * kInchesPerMeter));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
    }
    applyDensity(img);
    return img;
}
} // namespace

QThreadPool *workers()
{
    // One core is left to the interface thread, which lays out and paints while pictures decode,
    // and takes up any picture no worker has begun once it waits for them.
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        return true;
    }();
    Q_UNUSED(sized);
    return &pool;
}

void giveWay() { app::giveWayToInterface(5); }

void applyDensity(QImage &image)
{
    if (image.isNull())
        return;
    const double dpi = image.dotsPerMeterX() / kInchesPerMeter;
    // Only high densities count: ordinary photographs say 72 or 96 dpi and show pixel for pixel.
    const double ratio = dpi >= 144 ? std::round(dpi / 96.0 * 4) / 4 : 1.0;
    image.setDevicePixelRatio(std::clamp(ratio, 1.0, 4.0));
}

QByteArray encode(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const int dpm = int(std::lround(96.0 * dpr * kInchesPerMeter));
    if (const QByteArray quick = quickPng(image, dpm); !quick.isEmpty())
        return quick;
    QImage copy = image;
    copy.setDotsPerMeterX(dpm);
    copy.setDotsPerMeterY(dpm);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(85); // zlib level 1
    if (!writer.write(copy))
        return QByteArray();
    return bytes;
}

QImage decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QImage();
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return readFrom(reader, bytes);
}

ReadResult readFile(const QString &path)
{
    const store::OpenedFile opened = store::openRegularFile(path);
    if (!opened.ok())
        return {QImage(), opened.error};
    QFile &file = *opened.file;
    // Density headers sit well within the first megabyte of any of these formats.
    const QByteArray head = file.peek(1 << 20);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    ReadResult r{readFrom(reader, head), QString()};
    if (r.image.isNull())
        r.error = reader.errorString();
    return r;
}

const QStringList &readableSuffixes()
{
    static const QStringList s = [] {
        QStringList out;
        for (const QByteArray &f : QImageReader::supportedImageFormats())
            if (f != "svg" && f != "svgz" && f != "pdf")
                out << QString::fromLatin1(f).toLower();
        if (out.contains(QLatin1String("jpeg")) && !out.contains(QLatin1String("jpg")))
            out << QStringLiteral("jpg");
        return out;
    }();
    return s;
}

QString fileFilter()
{
    QStringList patterns;
    for (const QString &s : readableSuffixes())
        patterns << QStringLiteral("*.") + s;
    QString filter = QCoreApplication::translate("Pictures", "Pictures (%1)").arg(patterns.join(QLatin1Char(' ')));
    if (readableSuffixes().contains(QLatin1String("webp")))
        filter += QCoreApplication::translate("Pictures", ";;WebP pictures (*.webp)");
    return filter;
}

} // namespace pictures

bool SavePictureToDB(const QImage &picture, store::Recordset &rs, const QString &field)
{
    if (picture.isNull())
        return false;
    const QByteArray bytes = pictures::encode(picture);
    return !bytes.isEmpty() && rs.setField(field, bytes);
}

bool LoadPictureFromDB(QImage &picture, store::Recordset &rs, const QString &field)
{
    picture = pictures::decode(rs.bytes(field));
    return !picture.isNull();
}
