#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <cstdlib>

// Folders of tiny one-coloured pictures, as the deck folder tests build them.
namespace folderpictures {

// A distinct colour per card, so a picture shows which file it came from.
inline QColor colourOf(int n) { return QColor::fromHsv((n * 37) % 360, 200, 80 + (n * 13) % 160); }

// Writes a tiny picture of one colour at `relative` inside `dir`, making folders on the way.
inline QString put(const QString &dir, const QString &relative, const QColor &colour, QSize size = QSize(6, 10))
{
    const QString path = QDir(dir).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Files named .jpg hold PNG bytes, so a colour reads back exactly; the reader goes by the content.
    if (!img.save(path, suffix == QLatin1String("jpg") ? "PNG" : nullptr))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

inline void putText(const QString &dir, const QString &relative, const QByteArray &text)
{
    const QString path = QDir(dir).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The colour in the middle of a stored card picture.
inline QColor middle(const QImage &img) { return img.pixelColor(img.width() / 2, img.height() / 2); }

inline bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

} // namespace folderpictures
