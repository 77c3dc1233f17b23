#include "ui/common/picturebox.h"

#include "core/store/picturestore.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

QSize PictureBox::logicalSize(const QImage &image)
{
    if (image.isNull())
        return QSize();
    return image.deviceIndependentSize().toSize();
}

void PictureBox::setPicture(const QImage &image)
{
    image_ = image;
    notice_.clear();
    scaled_ = QPixmap();
    ahead_ = QFuture<QImage>();
    if (autoSize_ && !image_.isNull()) {
        const int frame = border_ ? 2 : 0;
        resize(logicalSize(image_) + QSize(frame, frame));
    }
    updateGeometry();
    update();
}

void PictureBox::setNotice(const QString &text)
{
    notice_ = text;
    update();
}

void PictureBox::setFit(Fit fit)
{
    fit_ = fit;
    update();
}

void PictureBox::setAutoSize(bool on)
{
    autoSize_ = on;
    setPicture(image_);
}

void PictureBox::setBorder(bool on)
{
    border_ = on;
    setPicture(image_);
}

void PictureBox::setRaised(bool on)
{
    raised_ = on;
    update();
}

QSize PictureBox::sizeHint() const
{
    if (image_.isNull())
        return QWidget::sizeHint().expandedTo(QSize(16, 16));
    const int frame = border_ ? 2 : 0;
    return logicalSize(image_) + QSize(frame, frame);
}

QRect PictureBox::target() const
{
    const int frame = border_ ? 1 : 0;
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    const QSize natural = logicalSize(image_);
    switch (fit_) {
    case Fit::Natural: return QRect(inner.topLeft(), natural);
    case Fit::Stretch: return inner;
    case Fit::Contain: {
        const QSize s = natural.scaled(inner.size(), Qt::KeepAspectRatio);
        return QRect(inner.topLeft() + QPoint((inner.width() - s.width()) / 2, (inner.height() - s.height()) / 2), s);
    }
    }
    return inner;
}

QSize PictureBox::deviceSize(qreal dpr) const { return (QSizeF(target().size()) * dpr).toSize(); }

bool PictureBox::needsScaling(qreal dpr) const
{
    if (image_.isNull())
        return false;
    return scaled_.isNull() || scaled_.size() != deviceSize(dpr) || scaledDpr_ != dpr;
}

bool PictureBox::aheadFits(qreal dpr) const
{
    return ahead_.isValid() && aheadDpr_ == dpr && aheadSize_ == deviceSize(dpr);
}

namespace {
// Each 2 x 2 block of pixels averaged into one, channel by channel, rounding half up; an odd last row
// or column is left out. Averaging premultiplied or opaque pixels is exact, so this is the smooth
// scaling's own filter at a fixed half, at a fraction of its cost.
quint32 averaged(const quint32 *a, const quint32 *b)
{
    constexpr quint32 kEven = 0x00ff00ffu, kRound = 0x00020002u;
    const quint32 rb = (a[0] & kEven) + (a[1] & kEven) + (b[0] & kEven) + (b[1] & kEven) + kRound;
    const quint32 ag =
        ((a[0] >> 8) & kEven) + ((a[1] >> 8) & kEven) + ((b[0] >> 8) & kEven) + ((b[1] >> 8) & kEven) + kRound;
    return ((rb >> 2) & kEven) | (((ag >> 2) & kEven) << 8);
}

QImage halved(const QImage &src)
{
    const int w = src.width() / 2, h = src.height() / 2;
    QImage out(w, h, src.format());
    if (out.isNull())
        return out;
    for (int y = 0; y < h; ++y) {
        const auto *a = reinterpret_cast<const quint32 *>(src.constScanLine(2 * y));
        const auto *b = reinterpret_cast<const quint32 *>(src.constScanLine(2 * y + 1));
        auto *d = reinterpret_cast<quint32 *>(out.scanLine(y));
        int x = 0;
#if defined(__SSE2__)
        // Two blocks at a time: the channels widened to 16 bits, the two rows added, then each pixel
        // to its neighbour. The same sums and rounding as one block at a time, in well under half the
        // time.
        const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(2);
        for (; x + 2 <= w; x += 2, a += 4, b += 4) {
            const __m128i ra = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a));
            const __m128i rb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b));
            const __m128i first = _mm_add_epi16(_mm_unpacklo_epi8(ra, zero), _mm_unpacklo_epi8(rb, zero));
            const __m128i second = _mm_add_epi16(_mm_unpackhi_epi8(ra, zero), _mm_unpackhi_epi8(rb, zero));
            const __m128i sums = _mm_unpacklo_epi64(_mm_add_epi16(first, _mm_srli_si128(first, 8)),
                                                    _mm_add_epi16(second, _mm_srli_si128(second, 8)));
            const __m128i means = _mm_srli_epi16(_mm_add_epi16(sums, round), 2);
            _mm_storel_epi64(reinterpret_cast<__m128i *>(d + x), _mm_packus_epi16(means, zero));
        }
#endif
        for (; x < w; ++x, a += 2, b += 2)
            d[x] = averaged(a, b);
    }
    return out;
}
} // namespace

QImage PictureBox::scaledTo(const QImage &image, QSize size)
{
    pictures::giveWay();
    QImage from = image;
    // A card shown at a third of its stored size is halved first, cheaply, and scaled the rest of
    // the way.
    const bool averageable =
        from.format() == QImage::Format_RGB32 || from.format() == QImage::Format_ARGB32_Premultiplied;
    while (averageable && from.width() >= 2 * size.width() && from.height() >= 2 * size.height())
        from = halved(from);
    return from.size() == size ? from : from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PictureBox::scaleAhead(const QList<PictureBox *> &boxes)
{
    for (PictureBox *box : boxes) {
        const qreal dpr = box->devicePixelRatioF();
        if (!box->isVisible() || !box->needsScaling(dpr) || box->aheadFits(dpr))
            continue;
        box->aheadSize_ = box->deviceSize(dpr);
        box->aheadDpr_ = dpr;
        box->ahead_ = QtConcurrent::run(pictures::workers(), &PictureBox::scaledTo, box->image_, box->aheadSize_);
    }
}

void PictureBox::scaleShownBoxes(qreal dpr)
{
    struct Job {
        PictureBox *box;
        QImage from;
        QSize size;
        QImage out;
    };
    std::vector<Job> jobs;
    const auto add = [&](PictureBox *box) {
        jobs.push_back({box, box->image_, box->deviceSize(dpr), {}});
    };
    add(this);
    if (parentWidget())
        for (PictureBox *box : parentWidget()->findChildren<PictureBox *>(Qt::FindDirectChildrenOnly))
            if (box != this && box->isVisible() && box->devicePixelRatioF() == dpr && box->needsScaling(dpr)
                && !box->aheadFits(dpr) && !box->visibleRegion().isEmpty())
                add(box);
    QtConcurrent::blockingMap(pictures::workers(), jobs, [](Job &job) {
        job.out = scaledTo(job.from, job.size);
    });
    for (Job &job : jobs) {
        job.box->scaled_ = QPixmap::fromImage(job.out);
        job.box->scaled_.setDevicePixelRatio(dpr);
        job.box->scaledDpr_ = dpr;
    }
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!image_.isNull()) {
        // Scale once per size and screen density, not on every paint: smooth scaling of a dense
        // picture is the costly part of a paint. The cards of a reading paint together, so the first
        // to paint scales all that show, on every core.
        const qreal dpr = devicePixelRatioF();
        if (needsScaling(dpr)) {
            if (aheadFits(dpr)) {
                scaled_ = QPixmap::fromImage(ahead_.result());
                scaled_.setDevicePixelRatio(dpr);
                scaledDpr_ = dpr;
            } else {
                scaleShownBoxes(dpr);
            }
            ahead_ = QFuture<QImage>();
        }
        p.drawPixmap(target().topLeft(), scaled_);
    } else if (!notice_.isEmpty()) {
        const int frame = border_ ? 1 : 0;
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect().adjusted(frame + 6, frame + 6, -frame - 6, -frame - 6), Qt::AlignCenter | Qt::TextWordWrap,
                   notice_);
    }
    if (raised_) {
        // A dark band outside a light one: one of them stands out on any card and any surroundings,
        // light or dark (the suits' blue, red, green, slate and purple included).
        p.setPen(QPen(QColor(0x1a, 0x12, 0x2e), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        p.setPen(QPen(QColor(0xff, 0xd0, 0x3a), 2));
        p.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
    } else if (border_) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(e);
}

bool SavePictureToDB(const PictureBox *box, store::Recordset &rs, const QString &field)
{
    return box && SavePictureToDB(box->picture(), rs, field);
}

bool LoadPictureFromDB(PictureBox *box, store::Recordset &rs, const QString &field)
{
    QImage img;
    const bool ok = LoadPictureFromDB(img, rs, field);
    if (box)
        box->setPicture(img);
    return ok;
}
