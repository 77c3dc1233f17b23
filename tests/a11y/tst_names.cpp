#include "common/desktop.h"
#include "common/screens.h"
#include "common/testmain.h"

#include "allscreens.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/common/palettewatch.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QWidget>

namespace {
// What a screen reader says for the widget: its accessible name, its text or its label's text.
QString spokenName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// A widget another one stands in for (the text part of a spin box, a combo box's list) is named
// through that one; Qt's own inner parts carry names beginning "qt_".
bool speaksThroughAnother(QWidget *w, QWidget *screen)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (QWidget *p = w->parentWidget(); p && p != screen->parentWidget(); p = p->parentWidget())
        if (p->focusProxy() == w || qobject_cast<QComboBox *>(p))
            return true;
    return false;
}
} // namespace

// Every control of every screen that can take the keyboard's focus tells a screen reader what it is,
// by a name of its own, every value shown is heard, every screen reads on a dark desktop, and every
// window it shows answers to F1 and Ctrl+Q.
class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { readability::watchApplicationPalette(); }

    void namedControlsReadableInTheDark_data()
    {
        QTest::addColumn<ScreenOpener>("open");
#define VESPERINE_SCREEN_ROW(T) addScreenRow<T>(#T);
        VESPERINE_ALL_SCREENS(VESPERINE_SCREEN_ROW)
#undef VESPERINE_SCREEN_ROW
    }
    void namedControlsReadableInTheDark()
    {
        QFETCH(ScreenOpener, open);
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        modal::setDriver([](QDialog *) { return int(QDialog::Rejected); });
        modal::setFileChooser([](const QString &, const QString &, const QString &) { return QStringList(); });
        PaletteScope dark(darkPalette());
        QWidget *screen = open();
        QVERIFY(screen);
        screen->show();
        // and on a dark desktop every label with a colour of its own still reads
        const QStringList unreadable = unreadableLabels(screen);
        // what a screen reader gets of it
        const QStringList misheard = accessProblems(screen);
        // and every window there is answers to the program's keys
        const QStringList keyless = windowsWithoutProgramKeys();

        QStringList unnamed;
        for (QWidget *w : screen->findChildren<QWidget *>()) {
            if (w->focusPolicy() == Qt::NoFocus || speaksThroughAnother(w, screen))
                continue;
            if (spokenName(w).isEmpty())
                unnamed << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
        }
        modal::setDriver({});
        modal::setFileChooser({});
        UnloadAllForms();
        flushDeletes();
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
        QVERIFY2(misheard.isEmpty(), qPrintable(misheard.join(QStringLiteral(", "))));
        QVERIFY2(keyless.isEmpty(), qPrintable(keyless.join(QStringLiteral(", "))));
    }
};

VESPERINE_TEST(TestAccessibleNames)
#include "tst_names.moc"
