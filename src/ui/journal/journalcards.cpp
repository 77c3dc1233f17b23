#include "ui/journal/journalcards.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr qreal kMargin = 12;
// The longest side of the cards' picture in a saved or printed report, in pixels: more than a page can
// use, and a reading spread over the whole of the largest canvas would otherwise make a gigabyte.
constexpr qreal kLargestPicture = 4096;
} // namespace

JournalCards::JournalCards(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(200, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void JournalCards::setPositions(const QList<journal::Position> &positions)
{
    positions_ = positions;
    pictures_.clear();
    for (const journal::Position &p : positions)
        pictures_ << QImage::fromData(p.picture, "PNG");
    update();
}

QRectF JournalCards::bounds() const
{
    QRectF r;
    for (const journal::Position &p : positions_)
        r = r.united(p.place);
    return r;
}

void JournalCards::paintCards(QPainter &p, const QRectF &target) const
{
    const QRectF b = bounds();
    if (b.isEmpty())
        return;
    // Never larger than the reading showed them, where the small pictures would blur.
    const qreal scale = std::min({1.0, target.width() / b.width(), target.height() / b.height()});
    const QPointF origin = target.topLeft() + QPointF((target.width() - b.width() * scale) / 2, 0);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (int i = 0; i < positions_.size(); ++i) {
        const journal::Position &pos = positions_[i];
        const QRectF r((pos.place.x() - b.x()) * scale + origin.x(), (pos.place.y() - b.y()) * scale + origin.y(),
                       pos.place.width() * scale, pos.place.height() * scale);
        if (!pictures_[i].isNull()) {
            p.drawImage(r, pictures_[i]);
        } else {
            // A reading imported from a backup has no pictures: the card's name stands in for it.
            p.setPen(palette().color(QPalette::Text));
            p.setBrush(palette().base());
            p.drawRect(r);
            p.drawText(r.adjusted(3, 16, -3, -3), Qt::AlignCenter | Qt::TextWordWrap,
                       pos.card + (pos.reversed ? QStringLiteral("\n(reversed)") : QString()));
        }
        const QString number = QString::number(pos.number);
        const QRectF tag(r.topLeft(), QSizeF(p.fontMetrics().horizontalAdvance(number) + 8, p.fontMetrics().height() + 2));
        p.fillRect(tag, palette().window());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(tag, Qt::AlignCenter, number);
    }
}

void JournalCards::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintCards(p, QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin));
}

QImage JournalCards::picture(qreal scale) const
{
    const QRectF b = bounds();
    if (b.isEmpty())
        return {};
    scale = std::min(scale, kLargestPicture / std::max(b.width(), b.height()));
    QImage image((b.size() * scale + QSizeF(2 * kMargin, 2 * kMargin)).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Window));
    QPainter p(&image);
    paintCards(p, QRectF(kMargin, kMargin, b.width() * scale, b.height() * scale));
    return image;
}
