/*
 * Draws a picture scaled to one of three fits, or a centred notice when there is no picture,
 * inside an optional one-pixel border or two-pixel highlight frame. The scaled pixmap is cached
 * with its device size and pixel ratio. setPicture drops it, and a paint rebuilds it only when
 * stale. The first box to rebuild also rescales its visible sibling boxes in parallel. A
 * left-button release inside the box emits clicked.
 */
#include "app/picturebox.h"

#include "store/picturestore.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

#include <vector>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

QSize PictureBox::logicalSize(const QImage &image)
{
    if (image.isNull())
        return QSize();
    // The image's pixel ratio divides its size, e.g. a 200x400 image at ratio 2 is 100x200 logical
    // pixels.
    return image.deviceIndependentSize().toSize();
}

void PictureBox::setPicture(const QImage &image)
{
    image_ = image;
    notice_.clear();
    scaled_ = QPixmap();
    // The frame adds one pixel on each side, hence 2 in each dimension.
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
    // Reapplying the picture resizes for the new setting; it also drops the scaled copy and clears
    // any notice.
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
        // Centres the shrunk picture, e.g. a 50x100 picture in a 100x100 inner area is offset by
        // (25, 0).
        return QRect(inner.topLeft() + QPoint((inner.width() - s.width()) / 2, (inner.height() - s.height()) / 2), s);
    }
    }
    return inner;
}

bool PictureBox::needsScaling(qreal dpr) const
{
    if (image_.isNull())
        return false;
    // Device pixels of the drawn area, e.g. a 35x62 target at ratio 2.0 needs 70x124.
    const QSize device = (QSizeF(target().size()) * dpr).toSize();
    return scaled_.isNull() || scaled_.size() != device || scaledDpr_ != dpr;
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
        jobs.push_back({box, box->image_, (QSizeF(box->target().size()) * dpr).toSize(), {}});
    };
    add(this);
    // Only direct children of the same parent that are shown, on the same pixel ratio, stale and
    // not fully covered are added.
    if (parentWidget())
        for (PictureBox *box : parentWidget()->findChildren<PictureBox *>(Qt::FindDirectChildrenOnly))
            if (box != this && box->isVisible() && box->devicePixelRatioF() == dpr && box->needsScaling(dpr)
                && !box->visibleRegion().isEmpty())
                add(box);
    // Each job writes only its own output image, so the work runs on the picture pool without a
    // lock while the caller waits.
    QtConcurrent::blockingMap(pictures::workers(), jobs, [](Job &job) {
        // A picture already at the wanted size is reused unscaled.
        job.out = job.from.size() == job.size ? job.from
                                               : job.from.scaled(job.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    // Pixmaps are made back on the calling thread, after the parallel work has finished.
    for (Job &job : jobs) {
        job.box->scaled_ = QPixmap::fromImage(job.out);
        // With the ratio set, drawPixmap draws the device-sized pixmap at its logical target size.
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
        if (needsScaling(dpr))
            scaleShownBoxes(dpr);
        p.drawPixmap(target().topLeft(), scaled_);
    } else if (!notice_.isEmpty()) {
        const int frame = border_ ? 1 : 0;
        p.setPen(palette().color(QPalette::WindowText));
        // The notice is inset 6 pixels inside any frame and word-wrapped.
        p.drawText(rect().adjusted(frame + 6, frame + 6, -frame - 6, -frame - 6), Qt::AlignCenter | Qt::TextWordWrap,
                   notice_);
    }
    if (border_ || raised_) {
        // Raised draws two highlight-coloured rings; a plain border draws one dark ring.
        p.setPen(raised_ ? palette().color(QPalette::Highlight) : palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (raised_)
            p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent *e)
{
    // The release must fall inside the box, so dragging off before letting go does not click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(e);
}
