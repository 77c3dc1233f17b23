#pragma once

#include <QPalette>
#include <QStringList>

class QWidget;

// A dark desktop palette as a partial dark theme brings it: dark windows and boxes, light text, and
// the default blue for links.
QPalette darkPalette();

// Puts `palette` on the application for its life, and the previous one back afterwards.
class PaletteScope {
public:
    explicit PaletteScope(const QPalette &palette);
    ~PaletteScope();

private:
    QPalette previous_;
};

// Every shown label of `window` with a colour of its own (its own text colour, or links) whose text,
// as drawn, reads at less than 4.5:1 on what is drawn behind it: "name: ratio".
QStringList unreadableLabels(QWidget *window);

// The drawn contrast of the pixels in `area` of `picture`: its most common colour against the
// colour that stands out most from it.
double drawnContrast(const QImage &picture, const QRect &area);

// What a screen reader would miss or mix up on `window`, read from the accessible interfaces Qt
// gives it: two controls that take the focus heard by the same name; a label with a name of its own
// whose shown value is neither in that name nor in its description; a shown control that takes a
// click (a card, a back, a link) and is not an item of its own with a name and a role.
QStringList accessProblems(QWidget *window);
