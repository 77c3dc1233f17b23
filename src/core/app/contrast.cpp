/*
 * Measures contrast the way the accessibility guidelines do, from the relative luminance of
 * linearised sRGB channels. readableOn bisects a colour's HSL lightness towards white or black
 * until it just reaches the text threshold. The palette helper applies this to link colours.
 */
#include "core/app/contrast.h"

#include <QPalette>

#include <cmath>

namespace readability {

namespace {
double channel(double c)
{
    // Undoes the sRGB curve: a linear part below 0.04045, a power of 2.4 above.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // For example, white on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &wanted, const QColor &background)
{
    if (contrast(wanted, background) >= kTextContrast)
        return wanted;
    // Towards white on a dark background, towards black on a light one; the least change that reads.
    const bool lighten = luminance(background) < 0.18;
    const QColor hsl = wanted.toHsl();
    // Judged as drawn, in 8 bits a channel.
    const auto at = [&](double lightness) {
        const QColor c = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        return QColor(c.red(), c.green(), c.blue(), wanted.alpha());
    };
    double lo = hsl.lightnessF(), hi = lighten ? 1.0 : 0.0;
    // Each of the 24 rounds halves the interval, leaving about one part in sixteen million; hi
    // stays on the side that reads.
    for (int i = 0; i < 24; ++i) {
        const double mid = (lo + hi) / 2;
        (contrast(at(mid), background) >= kTextContrast ? hi : lo) = mid;
    }
    // hi rather than mid, so the result is on the side that passed the test.
    return at(hi);
}

QColor blueOn(const QColor &background) { return readableOn(QColor(0, 0, 255), background); }

QPalette withReadableLinks(const QPalette &palette)
{
    QPalette p = palette;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::Link, QPalette::LinkVisited}) {
            QColor c = p.color(group, role);
            c = readableOn(c, p.color(group, QPalette::Window));
            // Checked against the window colour, then the base colour. The colour is stored only
            // when it changed.
            c = readableOn(c, p.color(group, QPalette::Base));
            if (c != p.color(group, role))
                p.setColor(group, role, c);
        }
    }
    return p;
}

} // namespace readability
