/*
 * Keeps label text and application link colours readable. LabelColour, a child and event filter of
 * its label, reapplies its wanted colour, adjusted by readableOn, whenever the label's palette
 * changes. PaletteWatch filters the application and rewrites the application palette through
 * withReadableLinks whenever the desktop changes it.
 */
#include "ui/common/palettewatch.h"

#include "core/app/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>

namespace readability {

namespace {
class LabelColour : public QObject {
public:
    LabelColour(QLabel *label, const QColor &wanted) : QObject(label), label_(label), wanted_(wanted)
    {
        label->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        QPalette p = label_->palette();
        const QColor c = readableOn(wanted_, p.color(label_->backgroundRole()));
        // Setting the same colour again changes nothing and sends no further palette change.
        if (p.color(label_->foregroundRole()) == c && p.isBrushSet(QPalette::Active, label_->foregroundRole()))
            return;
        p.setColor(label_->foregroundRole(), c);
        label_->setPalette(p);
    }

    QLabel *label_;
    QColor wanted_;
};

class PaletteWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == qApp && e->type() == QEvent::ApplicationPaletteChange)
            adjust();
        return false;
    }
    static void adjust()
    {
        const QPalette now = QApplication::palette();
        const QPalette readable = withReadableLinks(now);
        // Only a changed palette is set, which ends the loop: setting it sends another application
        // palette change, and that one finds nothing left to alter.
        if (readable != now)
            QApplication::setPalette(readable);
    }
};
} // namespace

void keepColour(QLabel *label, const QColor &wanted) { new LabelColour(label, wanted); }

void watchApplicationPalette()
{
    // Repeated calls install only one filter, but each call still adjusts the current palette.
    static PaletteWatch *watch = nullptr;
    if (!watch) {
        watch = new PaletteWatch(qApp);
        qApp->installEventFilter(watch);
    }
    PaletteWatch::adjust();
}

} // namespace readability
