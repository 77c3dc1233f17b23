/*
 * Helpers for screen tests. darkPalette builds a dark palette, and PaletteScope puts it on the
 * whole application for one scope and then restores the previous one. unreadableLabels grabs a
 * window once and measures, through drawnContrast, the pixels under each label that sets its own
 * colour. drawnContrast counts the colours in an area and rates the commonest one against the one
 * that stands out most. accessProblems walks the window's widgets through their Qt accessible
 * interfaces and reports names that collide, shown values that are not heard, and clickable
 * controls that are not items of their own.
 */
#include "common/desktop.h"

#include "core/app/contrast.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

// Active and Inactive get the same colours. Disabled sets only the backgrounds and greys the
// texts, and every role not set here keeps its QPalette default.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x31, 0x36, 0x3b), base(0x23, 0x26, 0x29), text(0xef, 0xf0, 0xf1);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, QColor(0xa0, 0xa4, 0xa8));
        p.setColor(group, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        p.setColor(group, QPalette::HighlightedText, text);
        p.setColor(group, QPalette::Light, QColor(0x47, 0x4d, 0x54));
        p.setColor(group, QPalette::Midlight, QColor(0x3c, 0x42, 0x48));
        p.setColor(group, QPalette::Mid, QColor(0x25, 0x29, 0x2c));
        p.setColor(group, QPalette::Dark, QColor(0x1b, 0x1e, 0x20));
        p.setColor(group, QPalette::Shadow, QColor(0x10, 0x10, 0x10));
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(255, 0, 255));
    }
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Base, base);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x84, 0x88));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x84, 0x88));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x84, 0x88));
    p.setColor(QPalette::Disabled, QPalette::Button, window);
    return p;
}

// The current palette is taken in the initializer, before setPalette replaces it, so the
// destructor can put it back.
PaletteScope::PaletteScope(const QPalette &palette) : previous_(QApplication::palette())
{
    QApplication::setPalette(palette);
}

PaletteScope::~PaletteScope() { QApplication::setPalette(previous_); }

double drawnContrast(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    // The area is clipped to the picture. If nothing is left, no pixel is counted and the result
    // is 1.
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = -1;
    // On a tie, whichever colour the hash gives first is taken as the background.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    // Starting at 1 means a single-coloured area reports 1.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, readability::contrast(QColor(it.key()), QColor(background)));
    return best;
}

QStringList unreadableLabels(QWidget *window)
{
    const QImage shot = window->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    QStringList out;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A label scrolled out of sight is not drawn, so there is nothing to measure.
        if (!label->isVisibleTo(window) || !label->isEnabled() || label->text().trimmed().isEmpty()
            || label->visibleRegion().isEmpty())
            continue;
        // Only labels whose colour does not come from the window palette are measured: a brush set
        // for their text role, a style sheet naming a colour, or a link in their text.
        const bool ownColour = label->palette().isBrushSet(QPalette::Active, label->foregroundRole())
            || label->styleSheet().contains(QLatin1String("color")) || label->text().contains(QLatin1String("<a "));
        if (!ownColour)
            continue;
        // The grab is in device pixels, so widget coordinates are scaled. With dpr 2, a 100x30
        // label at (10,20) covers (20,40) and 200x60.
        const QRect area(label->mapTo(window, QPoint(0, 0)) * dpr, label->size() * dpr);
        const double ratio = drawnContrast(shot, area);
        if (ratio < readability::kTextContrast)
            out << QStringLiteral("%1: %2").arg(label->objectName()).arg(ratio, 0, 'f', 2);
    }
    return out;
}

QStringList accessProblems(QWidget *window)
{
    QStringList problems;
    QHash<QString, QWidget *> heard; // each name, and the control first heard by it
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Hidden widgets and Qt's own "qt_" helpers are skipped.
        if (!w->isVisibleTo(window) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (!a)
            continue;
        // Heard with the labels that label it: on Linux a combo box's name is its value, and its
        // label comes as a relation.
        QString name = a->text(QAccessible::Name).trimmed();
        QString heardAs = name;
        // Each labelling label's name is put in front with a '|'. A combo box named "Rider" with a
        // label "Deck" is therefore heard as "Deck|Rider".
        for (const auto &[label, relation] : a->relations(QAccessible::Label))
            heardAs.prepend(label->text(QAccessible::Name) + QLatin1Char('|'));
        const QString what = QStringLiteral("%1 (%2)").arg(w->objectName(), name);
        // Only named controls that take the focus can collide.
        if (w->focusPolicy() != Qt::NoFocus && !name.isEmpty()) {
            // A scroll area's inside may be named as the area is.
            if (QWidget *first = heard.value(heardAs); first && !first->isAncestorOf(w))
                problems << QStringLiteral("same name: %1 and %2").arg(first->objectName(), what);
            else if (!first)
                heard.insert(heardAs, w);
        }
        // A link is named for where it leads.
        if (auto *label = qobject_cast<QLabel *>(w);
            label && !label->accessibleName().isEmpty() && a->role() != QAccessible::Link) {
            const QString value = QTextDocumentFragment::fromHtml(label->text()).toPlainText().trimmed();
            if (!value.isEmpty() && !name.contains(value) && !a->text(QAccessible::Description).contains(value))
                problems << QStringLiteral("value not heard: ") + what;
        }
        // A pointing-hand cursor set on the widget marks it as clickable.
        if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor) {
            // It counts as an item when it has a role other than Client, a name, and a parent that
            // lists it among its children.
            const bool item = a->role() != QAccessible::Client && !name.isEmpty() && a->parent()
                              && a->parent()->indexOfChild(a) >= 0;
            if (!item)
                problems << QStringLiteral("no item of its own: ") + what;
        }
    }
    return problems;
}
