#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

// A reading as one picture to share: a title, the spread with its cards, and what lies where.
namespace reading {

inline constexpr int kShareWidth = 1600;

struct ShareText {
    QString title;     // the spread
    QString subtitle;  // when, with which deck
    QStringList cards; // one line a position
};

// "2026-06-30 21:00 - Rider", leaving out what is not known.
QString shareSubtitle(const QDateTime &when, const QString &deck);

// "1. Past: The Tower, reversed"; the position's title is left out when it is only its number.
QString shareCardLine(int number, const QString &position, const QString &card, bool reversed);

// `cards` scaled to fit the width (never enlarged beyond twice its size), under the title and above
// the lines, on `paper` in `ink`. Its width is kShareWidth.
QImage sharePicture(const QImage &cards, const ShareText &text, const QColor &paper, const QColor &ink);

} // namespace reading
