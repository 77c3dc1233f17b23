#include "app/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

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

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int frame = border_ ? 1 : 0;
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    if (!image_.isNull()) {
        const QSize natural = logicalSize(image_);
        QRect target;
        switch (fit_) {
        case Fit::Natural: target = QRect(inner.topLeft(), natural); break;
        case Fit::Stretch: target = inner; break;
        case Fit::Contain: {
            const QSize s = natural.scaled(inner.size(), Qt::KeepAspectRatio);
            target = QRect(inner.topLeft() + QPoint((inner.width() - s.width()) / 2, (inner.height() - s.height()) / 2), s);
            break;
        }
        }
        // Scale once per size and screen density, not on every paint: a reading repaints many
        // cards, and smooth scaling of a dense picture is the costly part of a paint.
        const qreal dpr = devicePixelRatioF();
        const QSize device = (QSizeF(target.size()) * dpr).toSize();
        if (scaled_.isNull() || scaled_.size() != device || scaledDpr_ != dpr) {
            const QImage img = image_.size() == device
                ? image_
                : image_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled_ = QPixmap::fromImage(img);
            scaled_.setDevicePixelRatio(dpr);
            scaledDpr_ = dpr;
        }
        p.drawPixmap(target.topLeft(), scaled_);
    } else if (!notice_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(inner.adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap, notice_);
    }
    if (border_ || raised_) {
        p.setPen(raised_ ? palette().color(QPalette::Highlight) : palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (raised_)
            p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(e);
}
