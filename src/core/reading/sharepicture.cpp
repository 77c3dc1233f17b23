/*
 * Draws a reading into one image of width kShareWidth: a centred title and subtitle, the cards
 * picture scaled and centred, then one left-aligned, wrapped line per position. sharePicture runs
 * the same layout lambda twice. The first pass has no painter and only measures the total height;
 * the second paints on an image of exactly that height, so both passes must stay identical.
 * shareSubtitle and shareCardLine build the texts that ShareText carries.
 */
#include "core/reading/sharepicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace reading {

namespace {
constexpr int kMargin = 56;
constexpr int kGap = 28;
// The tallest the cards may be: a spread that is far taller than wide still leaves its lines in view.
constexpr int kMostCardsHeight = 2000;

QFont fontOf(int pixels, bool bold)
{
    // Starts from the default font, so only the pixel size and the weight are set here.
    QFont f;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The text wrapped to `width`, drawn at `top` when a painter is given; the height it takes.
int wrapped(QPainter *p, const QString &text, const QFont &font, int top, int width, bool centre)
{
    QTextLayout layout(text, font);
    QTextOption option(centre ? Qt::AlignHCenter : Qt::AlignLeft);
    // This wrap mode breaks a word that is longer than the width, instead of letting it run past
    // the margin.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetrics metrics(font);
    int height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        // The height adds one lineSpacing per laid-out line, so it is the line count times the
        // font's spacing. The text is drawn at x = kMargin, which is why callers pass the inner
        // width.
        height += metrics.lineSpacing();
    }
    layout.endLayout();
    if (p)
        layout.draw(p, QPointF(kMargin, top));
    return height;
}
} // namespace

QString shareSubtitle(const QDateTime &when, const QString &deck)
{
    QStringList parts;
    // An invalid time and a blank deck are each left out. When both are missing, the result is
    // empty, and sharePicture then skips the subtitle.
    if (when.isValid())
        parts << when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!deck.trimmed().isEmpty())
        parts << deck.trimmed();
    return parts.join(QStringLiteral(" - "));
}

QString shareCardLine(int number, const QString &position, const QString &card, bool reversed)
{
    const QString name = card.isEmpty() ? QCoreApplication::translate("SharePicture", "(no card)") : card;
    const QString shown = reversed ? QCoreApplication::translate("SharePicture", "%1, reversed").arg(name) : name;
    // The title is dropped when it is blank or is exactly "Card n" with the same number. So (3,
    // "Card 3", "The Tower", false) gives "3. The Tower", while (3, "Card 4", ...) keeps "Card 4".
    // An empty card name shows "(no card)".
    const bool titled = !position.trimmed().isEmpty() && position != QStringLiteral("Card %1").arg(number);
    return titled ? QStringLiteral("%1. %2: %3").arg(number).arg(position.trimmed(), shown)
                  : QStringLiteral("%1. %2").arg(number).arg(shown);
}

QImage sharePicture(const QImage &cards, const ShareText &text, const QColor &paper, const QColor &ink)
{
    const int inner = kShareWidth - 2 * kMargin;
    const QFont title = fontOf(48, true);
    const QFont subtitle = fontOf(26, false);
    const QFont lines = fontOf(26, false);
    QSize cardsSize;
    if (!cards.isNull()) {
        // The logical size is doubled, bounded by the inner width and kMostCardsHeight, and then
        // fitted with its aspect ratio kept. With inner = 1600 − 112 = 1488: 700×400 becomes
        // 1400×800; 1000×500 becomes 1488×744; 300×1500 becomes 400×2000.
        const QSizeF logical = QSizeF(cards.size()) / cards.devicePixelRatio();
        cardsSize = (logical * 2).toSize().boundedTo(QSize(inner, kMostCardsHeight));
        cardsSize = logical.scaled(cardsSize, Qt::KeepAspectRatio).toSize();
    }
    const QString list = text.cards.join(QStringLiteral("\n"));
    const auto layOut = [&](QPainter *p) {
        int y = kMargin;
        y += wrapped(p, text.title, title, y, inner, true);
        if (!text.subtitle.isEmpty())
            y += wrapped(p, text.subtitle, subtitle, y + 8, inner, true) + 8;
        if (!cardsSize.isEmpty()) {
            y += kGap;
            if (p)
                p->drawImage(QRect(QPoint((kShareWidth - cardsSize.width()) / 2, y), cardsSize), cards);
            y += cardsSize.height();
        }
        if (!list.isEmpty()) {
            y += kGap;
            // The lines are wrapped one by one, so a long line never runs into the next position's
            // line.
            for (const QString &line : text.cards)
                y += wrapped(p, line, lines, y, inner, false);
        }
        return y + kMargin;
    };
    // The measuring pass sets the height. RGB32 has no alpha, so filling with `paper` gives an
    // opaque background before anything is drawn.
    QImage image(kShareWidth, layOut(nullptr), QImage::Format_RGB32);
    image.fill(paper);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setPen(ink);
    layOut(&p);
    return image;
}

} // namespace reading
