#include "ui/journal/journalcards.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {
constexpr qreal kMargin = 12;
// The longest side of the cards' picture in a saved or printed report, in pixels: more than a page can
// use, and a reading spread over the whole of the largest canvas would otherwise make a gigabyte.
constexpr qreal kLargestPicture = 4096;
// Room kept between a card's name and its edges, and the smallest type a name shrinks to.
constexpr qreal kNamePadding = 2;
constexpr qreal kSmallestNamePt = 5.0;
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
    scaled_ = QList<QImage>(pictures_.size());
    update();
}

QRectF JournalCards::bounds() const
{
    QRectF r;
    for (const journal::Position &p : positions_)
        r = r.united(p.place);
    return r;
}

QList<QRectF> JournalCards::cardRects(const QRectF &target) const
{
    QList<QRectF> rects;
    const QRectF b = bounds();
    if (b.isEmpty())
        return rects;
    // Never larger than the reading showed them.
    const qreal scale = std::min({1.0, target.width() / b.width(), target.height() / b.height()});
    const QPointF origin = target.topLeft() + QPointF((target.width() - b.width() * scale) / 2, 0);
    for (const journal::Position &pos : positions_)
        rects << QRectF((pos.place.x() - b.x()) * scale + origin.x(), (pos.place.y() - b.y()) * scale + origin.y(),
                        pos.place.width() * scale, pos.place.height() * scale);
    return rects;
}

QSizeF JournalCards::numberTag(int index, const QFont &font) const
{
    const QFontMetricsF m(font);
    return {m.horizontalAdvance(QString::number(positions_[index].number)) + 8, m.height() + 2};
}

QList<JournalCards::NameBox> JournalCards::nameBoxes(const QRectF &target) const
{
    const QList<QRectF> rects = cardRects(target);
    QFont bold = font();
    bold.setBold(true);
    static const QRegularExpression wordBreak(QStringLiteral("\\s+"));
    QList<NameBox> boxes;
    for (int i = 0; i < rects.size(); ++i) {
        const journal::Position &pos = positions_[i];
        NameBox box{rects[i].adjusted(kNamePadding, numberTag(i, bold).height(), -kNamePadding, -kNamePadding), bold,
                    pos.card + (pos.reversed ? QLatin1Char('\n') + tr("(reversed)") : QString())};
        // A card laid across it (the crossing card of a cross) leaves its ends in view: the name goes
        // in the larger one.
        for (int j = i + 1; j < rects.size() && !box.area.isEmpty(); ++j) {
            const QRectF cover = rects[j] & box.area;
            if (cover.isEmpty())
                continue;
            const QRectF a = box.area;
            const QRectF sides[] = {QRectF(a.left(), a.top(), a.width(), cover.top() - a.top()),
                                    QRectF(a.left(), cover.bottom(), a.width(), a.bottom() - cover.bottom()),
                                    QRectF(a.left(), a.top(), cover.left() - a.left(), a.height()),
                                    QRectF(cover.right(), a.top(), a.right() - cover.right(), a.height())};
            box.area = QRectF();
            for (const QRectF &side : sides)
                if (side.width() * side.height() > box.area.width() * box.area.height())
                    box.area = side;
        }
        // The type shrinks until every word fits the width and the lines the height. Where even the
        // smallest type leaves no room for the reversal (the ends of a crossed card), the name goes
        // alone: the report says how the card lay.
        const auto fits = [&](const QFont &font, const QString &text) {
            const QFontMetricsF m(font);
            const QStringList words = text.split(wordBreak, Qt::SkipEmptyParts);
            return std::all_of(words.cbegin(), words.cend(),
                               [&](const QString &w) { return m.horizontalAdvance(w) <= box.area.width(); })
                   && m.boundingRect(box.area, Qt::AlignCenter | Qt::TextWordWrap, text).height() <= box.area.height();
        };
        const qreal fullSize = bold.pointSizeF() > 0 ? bold.pointSizeF() : 9.0;
        const QStringList texts{box.text, pos.card};
        bool found = false;
        for (const QString &text : texts) {
            for (qreal size = fullSize; size >= kSmallestNamePt && !found; size -= 0.5) {
                box.font.setPointSizeF(size);
                box.text = text;
                found = fits(box.font, text);
            }
            if (found)
                break;
        }
        boxes << box;
    }
    return boxes;
}

// Pictures are kept for a large screen: drawn much smaller they are scaled down smoothly first, as a
// painter's own scaling would make them grainy. The last size asked is kept for the next paint.
QImage JournalCards::shownAt(int index, const QSize &size) const
{
    const QImage &picture = pictures_[index];
    if (picture.width() < size.width() * 3 / 2 || size.isEmpty())
        return picture;
    QImage &scaled = scaled_[index];
    if (scaled.size() != size)
        scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled;
}

void JournalCards::paintCards(QPainter &p, const QRectF &target) const
{
    const QList<QRectF> rects = cardRects(target);
    if (rects.isEmpty())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont bold = font();
    bold.setBold(true);
    const bool anyMissing = std::any_of(pictures_.cbegin(), pictures_.cend(), [](const QImage &i) { return i.isNull(); });
    const QList<NameBox> names = anyMissing ? nameBoxes(target) : QList<NameBox>();
    for (int i = 0; i < positions_.size(); ++i) {
        const QRectF &r = rects[i];
        if (!pictures_[i].isNull()) {
            p.drawImage(r, shownAt(i, (r.size() * p.device()->devicePixelRatioF()).toSize()));
        } else {
            // A reading imported from a backup has no pictures: the card's name stands in for it.
            p.setPen(palette().color(QPalette::Text));
            p.setBrush(palette().base());
            p.drawRect(r);
            p.setFont(names[i].font);
            p.drawText(names[i].area, Qt::AlignCenter | Qt::TextWordWrap, names[i].text);
        }
        p.setFont(bold);
        const QRectF tag(r.topLeft(), numberTag(i, bold));
        p.fillRect(tag, palette().window());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(tag, Qt::AlignCenter, QString::number(positions_[i].number));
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
