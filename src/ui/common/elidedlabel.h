#pragma once

#include <QLabel>

// A one-line label for names of any length: it shows as much as fits, ending in an ellipsis, and
// never widens its window beyond a sensible width. text() stays the whole text.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as it is painted at the label's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
