/*
 * Checks the program under a light and a dark desktop palette, and the keys every screen answers
 * to. The start screen is shown under each palette, saved as a picture in the temp folder, and
 * checked for a readable link colour, readable labels and the title's own colour. List marks are
 * checked for contrast against a list's base in the active and inactive groups, with their hue
 * kept. Four screens are each opened to check that F1 opens the online help page once and that
 * Ctrl+Q ends the program with status 0 and no forms loaded.
 */
#include "common/desktop.h"
#include "common/screens.h"
#include "common/testmain.h"

#include "core/app/contrast.h"
#include "core/links/pages.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/palettewatch.h"
#include "ui/common/widgets.h"
#include "ui/decks/decklibrary.h"
#include "ui/reading/readingsetup.h"
#include "ui/spreads/spreadlibrary.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <functional>

// The program on a light or a dark desktop, and the keys every screen answers to.
class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { readability::watchApplicationPalette(); }

    void startScreenReadsOnLightAndDark_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void startScreenReadsOnLightAndDark()
    {
        QFETCH(bool, dark);
        // The light row keeps the application's own palette; the dark row puts darkPalette in
        // place for the scope of this test.
        PaletteScope scope(dark ? darkPalette() : QApplication::palette());
        // the desktop's link blue is made one that reads on its windows and text boxes
        const QPalette p = QApplication::palette();
        // The link colour must reach kTextContrast against both the window and the text box
        // backgrounds.
        for (auto bg : {QPalette::Window, QPalette::Base})
            QVERIFY(readability::contrast(p.color(QPalette::Link), p.color(bg)) >= readability::kTextContrast);

        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        auto *begin = forms::get<StartScreen>();
        begin->resize(760, 560);
        begin->show();
        QVERIFY(QTest::qWaitForWindowExposed(begin));
        // The picture is saved only to be looked at; nothing compares it.
        begin->grab().save(QDir::temp().filePath(dark ? "vesperine-start-dark.png" : "vesperine-start-light.png"));
        const QStringList unreadable = unreadableLabels(begin);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(", ")));
        auto *title = begin->findChild<QLabel *>("lblTitle");
        // The title keeps this colour of its own only on the light desktop; on the dark one it
        // must take another.
        QCOMPARE(title->palette().color(QPalette::WindowText) == QColor(0x2b, 0x1e, 0x4a), !dark);
        // Every form is unloaded and deletions are flushed, so the next row starts with no screen
        // left.
        UnloadAllForms();
        flushDeletes();
    }

    // The red of a card with no picture yet and the green of one with, on white, on a dark list, and
    // on a dark theme that draws an inactive list on a base of its own.
    void listMarksReadOnLightAndDark()
    {
        QPalette inactiveApart = darkPalette();
        // This theme draws an unfocused list on the window colour instead of the base colour, so a
        // mark readable when focused must still read there.
        inactiveApart.setColor(QPalette::Inactive, QPalette::Base, inactiveApart.color(QPalette::Window));
        for (const QColor &mark : {widgets::kSaved, widgets::kUnsaved}) {
            QTreeWidget light;
            // Under the unchanged application palette the mark comes back exactly as given.
            QCOMPARE(widgets::addEntry(&light, "Card 1", 0, mark)->foreground(0).color(), mark);
            for (const QPalette &palette : {QApplication::palette(), darkPalette(), inactiveApart}) {
                PaletteScope scope(palette);
                QTreeWidget list;
                const QColor shown = widgets::addEntry(&list, "Card 1", 0, mark)->foreground(0).color();
                for (auto group : {QPalette::Active, QPalette::Inactive})
                    QVERIFY2(readability::contrast(shown, list.palette().color(group, QPalette::Base))
                                 >= readability::kTextContrast,
                             qPrintable(shown.name()));
                // A mark may be lightened or darkened to read, but it keeps its hue, so red stays
                // red and green stays green.
                QCOMPARE(shown.hslHue(), mark.hslHue());
            }
        }
    }

    void programKeysOnEveryScreen_data()
    {
        QTest::addColumn<std::function<QWidget *()>>("open");
        // Row names are the screens' own names.
        QTest::newRow("frmBegin") << std::function<QWidget *()>([] { return forms::get<StartScreen>(); });
        QTest::newRow("frmMain") << std::function<QWidget *()>([] { return forms::get<DeckLibrary>(); });
        QTest::newRow("frmSpreadMain") << std::function<QWidget *()>([] { return forms::get<SpreadLibrary>(); });
        QTest::newRow("frmSpreadSelection")
            << std::function<QWidget *()>([] { return forms::get<ReadingSetup>(); });
    }
    void programKeysOnEveryScreen()
    {
        QFETCH(std::function<QWidget *()>, open);
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        UrlRecorder urls;
        QWidget *screen = open();
        screen->show();
        screen->activateWindow();
        // Key clicks go to the active window, so the test waits for it first.
        QVERIFY(QTest::qWaitForWindowActive(screen));

        QTest::keyClick(screen, Qt::Key_F1);
        // F1 must open exactly one address, the online help page, and must not end the program.
        QCOMPARE(urls.opened.size(), 1);
        QCOMPARE(urls.opened.first(), links::url(links::Page::OnlineHelp));
        QVERIFY(!exit.ended());

        QTest::keyClick(screen, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(exit.ended());
        QCOMPARE(exit.status(), 0);
        // After Ctrl+Q no form stays loaded.
        QVERIFY(forms::loaded().isEmpty());
        flushDeletes();
    }
};

VESPERINE_TEST(TestDesktop)
#include "tst_desktop.moc"
