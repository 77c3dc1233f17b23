/*
 * Keeps a label to one line that shortens with an ellipsis. The size hints cap the width at a
 * number of average characters, and painting draws shownText() in the contents rectangle.
 */
#include "ui/common/elidedlabel.h"

#include <QPainter>
#include <QStyle>

namespace {
// Room for an ordinary name; longer ones are cut rather than stretching the window.
constexpr int kPreferredChars = 32;
constexpr int kMinimumChars = 6;
} // namespace

QSize ElidedLabel::sizeHint() const
{
    const QSize full = QLabel::sizeHint();
    // With an average character width of 7 pixels, it asks for at most 224 pixels, and less when
    // the whole text is narrower.
    return {std::min(full.width(), fontMetrics().averageCharWidth() * kPreferredChars), full.height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize full = QLabel::minimumSizeHint();
    return {std::min(full.width(), fontMetrics().averageCharWidth() * kMinimumChars), full.height()};
}

QString ElidedLabel::shownText() const
{
    QString line = text();
    // Newlines become spaces so a multi-line text is still elided as one line.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return fontMetrics().elidedText(line, Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), shownText(),
                          foregroundRole());
}
