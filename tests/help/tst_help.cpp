/*
 * Tests the Help menu and how links are opened. It checks the menu's entries and order, that each
 * entry opens a bundled local page, and that openAddress lets only http, https and mailto through,
 * keeping subject and body as the only mailto fields. It also checks that addresses chosen in
 * settings pass the same filter, and that the About box shows, opens its link and closes without
 * staying loaded. A fresh UrlRecorder per test collects what would reach the browser or mail
 * program, so each test counts from zero.
 */
#include "common/support.h"
#include "common/testmain.h"

#include "core/links/pages.h"
#include "ui/common/aboutbox.h"
#include "ui/common/forms.h"
#include "ui/common/helpmenu.h"
#include "ui/common/modal.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

class TestHelp : public QObject {
    Q_OBJECT
    std::unique_ptr<UrlRecorder> urls;

private slots:
    void init()
    {
        // A new recorder for each test keeps URLs opened by one test out of the next test's
        // counts.
        urls = std::make_unique<UrlRecorder>();
    }
    void cleanup() { urls.reset(); }

    void menuHasItsEntriesInOrder()
    {
        QMainWindow w;
        // The three names become the object names of the About action and the two separators, as
        // the expected list shows.
        helpmenu::addHelpMenu(w.menuBar(), &w, helpmenu::AboutMode::Modal,
                              {QStringLiteral("mnuAboutSoftware"), QStringLiteral("mnuFileSep2"), QStringLiteral("mnuFileSep3")});
        auto *menu = w.findChild<QMenu *>("mnuHelp");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Help"));
        QStringList got;
        for (QAction *a : menu->actions())
            got << a->objectName() + "=" + (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(got, (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online", "mnuFileSep2=-",
                                   "mnuUpdate=Check for Software &Update", "mnuFileSep3=-",
                                   "mnuAboutSoftware=&About Software"}));
    }

    void entriesOpenTheBundledPages()
    {
        TempDataFolder data;
        QMainWindow w;
        // Modeless mode, and no names given, which is enough here because only the three link
        // actions are triggered.
        helpmenu::addHelpMenu(w.menuBar(), &w, helpmenu::AboutMode::Modeless);
        for (const char *name : {"mnuOnline", "mnuVisit", "mnuUpdate"})
            w.findChild<QAction *>(name)->trigger();
        QCOMPARE(urls->opened.size(), 3);
        for (const QUrl &u : urls->opened) {
            QVERIFY(u.isLocalFile());
            QVERIFY2(QFile::exists(u.toLocalFile()), qPrintable(u.toString()));
        }
        // The first entry, Online Help, opens the bundled index page.
        QVERIFY(urls->opened[0].toLocalFile().endsWith("help/index.html"));
    }

    void onlySafeSchemesOpen_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        // Empty means the address itself is expected to reach the browser.
        QTest::addColumn<QString>("passed"); // what reaches the browser or mail program, when not the address itself
        QTest::newRow("https") << "https://example.org/page?attach=x" << true << "";
        QTest::newRow("http") << "http://example.org/" << true << "";
        QTest::newRow("mailto") << "mailto:someone@example.org" << true << "";
        QTest::newRow("mailto with subject and body")
            << "mailto:someone@example.org?subject=Hello%20there&body=A%26B" << true << "";
        QTest::newRow("mailto with attachment")
            << "mailto:someone@example.org?attach=/etc/passwd&subject=Hi" << true << "mailto:someone@example.org?subject=Hi";
        QTest::newRow("mailto with further headers")
            << "mailto:a@example.org,b@example.org?cc=c@example.org&bcc=d@example.org&Body=x&in-reply-to=y&body=z"
            << true << "mailto:a@example.org,b@example.org?body=x";
        QTest::newRow("javascript") << "javascript:alert(1)" << false << "";
        QTest::newRow("file outside help") << "file:///etc/passwd" << false << "";
        QTest::newRow("smb") << "smb://host/share" << false << "";
        QTest::newRow("custom scheme") << "vscode://open?x" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void onlySafeSchemesOpen()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QFETCH(QString, passed);
        TempDataFolder data;
        QCOMPARE(links::openAddress(QUrl(address)), opens);
        QCOMPARE(urls->opened.size(), opens ? 1 : 0);
        // The comparison is on the fully encoded form, so escapes such as %20 and %26 must pass
        // through unchanged.
        if (opens)
            QCOMPARE(urls->opened.first().toString(QUrl::FullyEncoded), passed.isEmpty() ? address : passed);
    }

    void settingsChooseTheAddresses()
    {
        TempDataFolder data;
        {
            // The inner block closes the settings object so the values are written before the
            // links functions read them.
            QSettings s(data.file("vesperine.ini"), QSettings::IniFormat);
            s.setValue("links/OnlineHelp", "https://help.example.org/guide");
            s.setValue("links/Download", "ftp://files.example.org/");
        }
        links::OpenOnlineHelp();
        links::CheckForUpdate(); // a scheme the program does not open
        // Only the https address opened; the ftp one was refused by the same filter.
        QCOMPARE(urls->opened, QList<QUrl>{QUrl("https://help.example.org/guide")});
        // A bundled page reached through a symbolic path trick stays refused.
        QVERIFY(!links::openAddress(QUrl::fromLocalFile(data.file("help/../update.vsq"))));
    }

    void aboutBoxShowsAndCloses()
    {
        TempDataFolder data;
        QMainWindow w;
        helpmenu::addHelpMenu(w.menuBar(), &w, helpmenu::AboutMode::Modal);
        bool seen = false;
        modal::setDriver([&](QDialog *d) {
            seen = true;
            // QCOMPARE and QVERIFY return from the function they sit in. The inner void lambda
            // takes that return, so a failed check still lets the driver return the dialog's
            // result.
            [&] {
                QCOMPARE(d->windowTitle(), QStringLiteral("Vesperine v1.85"));
                QCOMPARE(d->findChild<QLabel *>("Label2")->text(), QStringLiteral("Vesperine v1.85"));
                QVERIFY(d->findChild<QLabel *>("Label1")->text().startsWith("Vesperine is an advanced personalized tarot"));
                QVERIFY(d->findChild<QLabel *>("lblHomePage")->text().contains("Click here to visit "));
                // An empty link still makes the label open the home page, which is the single URL
                // counted below.
                emit d->findChild<QLabel *>("lblHomePage")->linkActivated(QString());
                QTest::mouseClick(d->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
            }();
            return d->result();
        });
        w.findChild<QAction *>("mnuAbout")->trigger();
        modal::setDriver({});
        QVERIFY(seen);
        QCOMPARE(urls->opened.size(), 1);
        flushDeletes();
        // After OK and the deferred deletions, no AboutBox remains loaded.
        QVERIFY(!forms::loaded<AboutBox>());
    }
};

VESPERINE_TEST(TestHelp)
#include "tst_help.moc"
