#include "core/decks/cardpictures.h"

#include "core/app/units.h"
#include "core/decks/deckfiles.h"
#include "core/store/filemode.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"

#include <QCollator>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include <vector>

namespace decks {

namespace {

constexpr double kStoredRatio = pictures::kStoredDpi / 96.0;
// Below 50, Qt's JPEG reader uses the fast integer transform and plain chroma upsampling.
constexpr int kFastJpegDecoding = 49;

QImage paintFitted(QImage source, const QRect &target)
{
    QImage canvas(kStoredCardWidthPx, kStoredCardHeightPx, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    if (source.size() != target.size())
        source = source.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Painted pixel for pixel; the density is the stored picture's, not the source's.
    source.setDevicePixelRatio(1);
    {
        QPainter p(&canvas);
        p.drawImage(target.topLeft(), source);
    }
    canvas.setDevicePixelRatio(kStoredRatio);
    return canvas;
}

double densityRatio(QImage &image)
{
    pictures::applyDensity(image);
    return image.devicePixelRatio();
}

// The picture once its worker is done with it; the calling thread's events run meanwhile.
PreparedPicture awaitPicture(QFuture<PreparedPicture> &future)
{
    if (!future.isFinished()) {
        QFutureWatcher<PreparedPicture> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        while (!future.isFinished())
            loop.exec();
    }
    PreparedPicture p = future.result();
    future = QFuture<PreparedPicture>();
    return p;
}

} // namespace

QVector<FreeCard> freeCards(const QString &dbName)
{
    QVector<FreeCard> out;
    store::Recordset rs;
    if (!openDeckTable(rs, dbName, QStringLiteral("tblCards")) || rs.RecordCount() == 0)
        return out;
    rs.MoveFirst();
    for (int number = 1; !rs.isEOF(); ++number, rs.MoveNext())
        if (rs.text(QStringLiteral("issaved")) != QLatin1String("True"))
            out.push_back({number, rs.text(QStringLiteral("card")).trimmed()});
    return out;
}

QString placeLabel(const FreeCard &card)
{
    const QString number = QCoreApplication::translate("CardPictures", "Card %1").arg(card.number);
    return card.name.isEmpty() ? number : number + QStringLiteral(": ") + card.name;
}

QStringList naturalOrder(QStringList files)
{
    // The C locale collates byte by byte and knows no numbers; English order stands in for it.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(files.begin(), files.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return files;
}

QRectF fitRectTwips(const QSizeF &logicalSize)
{
    const double innerW = kCardWidthTwips, innerH = kCardHeightTwips;
    double w = logicalSize.width() * kTwipsPerPixel;
    double h = logicalSize.height() * kTwipsPerPixel;
    if (w > innerW) {
        h = h * innerW / w;
        w = innerW;
    } else {
        w = innerW;
    }
    if (h > innerH) {
        w = w * innerH / h;
        h = innerH;
    } else {
        h = innerH;
    }
    return QRectF((innerW - w) / 2, (innerH - h) / 2, w, h);
}

QRect fitRectPixels(const QSizeF &logicalSize)
{
    const QRectF t = fitRectTwips(logicalSize);
    const double sx = double(kStoredCardWidthPx) / kCardWidthTwips, sy = double(kStoredCardHeightPx) / kCardHeightTwips;
    return QRect(qRound(t.x() * sx), qRound(t.y() * sy), std::max(1, qRound(t.width() * sx)),
                 std::max(1, qRound(t.height() * sy)));
}

QImage FitPictureToBox(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    return paintFitted(picture, fitRectPixels(picture.deviceIndependentSize()));
}

QImage readFittedPicture(const QString &path)
{
    const store::OpenedFile opened = store::openRegularFile(path);
    if (!opened.ok())
        return QImage();
    QImageReader reader(opened.file.get());
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // The stored size is before the recorded orientation is applied; a quarter turn swaps its sides.
    const bool quarterTurn = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize stored = reader.size();
    const QSize full = quarterTurn ? stored.transposed() : stored;
    if (!full.isValid())
        return FitPictureToBox(pictures::readFile(path).image);
    // Most photographs carry no high density; read at the size their place needs, which lets the
    // JPEG decoder skip most of the work.
    QRect target = fitRectPixels(full);
    if (reader.format() == "jpeg") {
        // The decoder scales by eighths for free. Asked for exactly its own reduced size, it does no
        // second scaling pass of its own (nor the full-precision transforms and chroma smoothing that
        // the fitting's smooth scaling makes invisible); the fitting then scales once, smoothly.
        const double f = std::min(double(full.width()) / target.width(), double(full.height()) / target.height());
        const int eighths = std::clamp(int(std::ceil(8 / f)), 1, 8);
        const QSize reduced((full.width() * eighths + 7) / 8, (full.height() * eighths + 7) / 8);
        reader.setScaledSize(quarterTurn ? reduced.transposed() : reduced);
        reader.setQuality(kFastJpegDecoding);
    } else {
        reader.setScaledSize(quarterTurn ? target.size().transposed() : target.size());
    }
    QImage image;
    if (!reader.read(&image))
        return QImage();
    const double ratio = densityRatio(image);
    if (ratio != 1.0) {
        target = fitRectPixels(QSizeF(full) / ratio);
        if (target.size() != image.size())
            return FitPictureToBox(pictures::readFile(path).image);
    }
    return paintFitted(image, target);
}

PreparedPicture preparePicture(const QString &path)
{
    PreparedPicture p;
    p.fitted = readFittedPicture(path);
    if (!p.fitted.isNull())
        p.stored = pictures::encode(p.fitted);
    return p;
}

PreparedPicture preparePictureAside(const QString &path)
{
    QFuture<PreparedPicture> future = QtConcurrent::run([path] { return preparePicture(path); });
    return awaitPicture(future);
}

PlaceReport placePictures(const QString &dbName, const QStringList &files, const PlaceProgress &progress)
{
    store::Recordset rs;
    QVector<int> targets;
    const bool opened = openDeckTable(rs, dbName, QStringLiteral("tblCards"));
    // The whole Save is one write: a kill or a failed write leaves the deck as it was.
    store::Transaction action(rs.connection());
    if (opened && action.isActive() && rs.RecordCount() > 0) {
        rs.MoveFirst();
        for (int row = 0; !rs.isEOF() && targets.size() < files.size(); ++row, rs.MoveNext())
            if (rs.text(QStringLiteral("issaved")) != QLatin1String("True"))
                targets.push_back(row);
    }

    PlaceReport report = storePictures(rs, targets, files, progress);
    if (std::count(report.cards.begin(), report.cards.end(), 0) < report.cards.size() && !action.commit()) {
        report.error = action.lastError();
        report.cards.fill(0);
        report.unusable = files;
    }
    return report;
}

PlaceReport storePictures(store::Recordset &rs, const QVector<int> &targets, const QStringList &files,
                          const PlaceProgress &progress, const std::atomic_bool *stop)
{
    PlaceReport report;
    report.cards.fill(0, files.size());
    // One task per file on the worker pool; each result is let go once written, so memory stays small.
    std::vector<QFuture<PreparedPicture>> pending;
    pending.reserve(size_t(files.size()));
    for (const QString &file : files)
        pending.push_back(QtConcurrent::run([file, stop] { return stop && *stop ? PreparedPicture() : preparePicture(file); }));

    for (int k = 0; k < files.size(); ++k) {
        if (stop && *stop) {
            // Tasks not yet begun see the flag and end at once; the ones running are waited for.
            for (auto &rest : pending)
                rest.waitForFinished();
            break;
        }
        const PreparedPicture p = awaitPicture(pending[size_t(k)]);
        int card = 0;
        if (!p.stored.isEmpty() && k < targets.size() && rs.Move(targets[k])) {
            rs.setField(QStringLiteral("issaved"), QStringLiteral("True"));
            rs.setField(QStringLiteral("Picture"), p.stored);
            if (rs.Update())
                card = targets[k] + 1;
        }
        report.cards[k] = card;
        if (card == 0)
            report.unusable << files.at(k);
        if (progress)
            progress(k + 1, card, p.fitted);
    }
    return report;
}

} // namespace decks

