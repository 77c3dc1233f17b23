/*
 * Tests the link watcher that marks web addresses in a text box and opens them on a left click.
 * Enable attaches it to one box and a container; addresses in the box's text then show as blue
 * underlined extra selections, whether the text was written before or after enabling. A click
 * inside one opens the address, completed where needed, and the UrlRecorder captures what is
 * opened. A second Enable before Disable is ignored. init and cleanup give each test a fresh
 * recorder and a disabled watcher.
 */
#include "common/support.h"
#include "common/testmain.h"

#include "core/links/pages.h"
#include "ui/common/linkwatcher.h"

#include <QTest>

#include <memory>
#include <QTextBrowser>

namespace {
// Clicks inside the character at `index` of the box's text.
void clickCharacter(QTextEdit *box, int index)
{
    // cursorRect gives a thin rectangle at the character's left edge; 2 pixels to the right lands
    // inside that character, and the vertical centre picks its line.
    QTextCursor c(box->document());
    c.setPosition(index);
    const QRect r = box->cursorRect(c);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(r.x() + 2, r.center().y()));
}
} // namespace

class TestLinks : public QObject {
    Q_OBJECT
    std::unique_ptr<UrlRecorder> urls;

private slots:
    void init()
    {
        urls = std::make_unique<UrlRecorder>();
    }
    void cleanup()
    {
        linkwatch::Disable();
        urls.reset();
    }

    void leftClickOnAnAddressOpensIt_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opens"); // empty: nothing opens
        QTest::newRow("https") << "https://forum.example.org/tarot?x=1" << "https://forum.example.org/tarot?x=1";
        QTest::newRow("http") << "http://example.org/" << "http://example.org/";
        QTest::newRow("www") << "www.example.org/decks" << "http://www.example.org/decks";
        QTest::newRow("mailto") << "mailto:team@example.org" << "mailto:team@example.org";
        // HELP is replaced in both columns below with the address links::address gives for the
        // forum page, computed once the temporary data folder exists.
        QTest::newRow("bundled help page") << "HELP" << "HELP";
        QTest::newRow("file outside help") << "file:///etc/passwd" << "";
        QTest::newRow("ftp") << "ftp://files.example.org/deck.vsq" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
    }
    void leftClickOnAnAddressOpensIt()
    {
        QFETCH(QString, address);
        QFETCH(QString, opens);
        TempDataFolder data;
        const QString help = links::address(links::Page::Forum);
        address.replace("HELP", help);
        opens.replace("HELP", help);
        QTextBrowser box;
        box.resize(900, 200);
        box.show();
        QWidget container;
        linkwatch::Enable(&box, &container);
        // Text written after enabling is watched too; the full stop ends a sentence, not the address.
        box.setPlainText("Visit " + address + ". Now");
        const int at = 6 + address.size() / 2;

        // A click on plain words opens nothing.
        clickCharacter(&box, 1); // "Visit"
        QVERIFY(urls->opened.isEmpty());
        clickCharacter(&box, at);
        QCOMPARE(urls->opened, opens.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opens)});
    }

    void addressesShowAsLinksAndFollowTheText()
    {
        QTextBrowser box;
        QWidget container;
        // The trailing comma and the parentheses are not part of the marked addresses, as the
        // expected list shows.
        box.setPlainText("See https://a.example.org, then (www.b.example.org) and plain words.");
        linkwatch::Enable(&box, &container);
        QStringList marked;
        for (const QTextEdit::ExtraSelection &s : box.extraSelections()) {
            marked << s.cursor.selectedText();
            QCOMPARE(s.format.foreground().color(), QColor(0, 0, 255));
            QVERIFY(s.format.fontUnderline());
        }
        QCOMPARE(marked, (QStringList{"https://a.example.org", "www.b.example.org"}));
        // Rewriting the text redoes the marking, and after Disable new text is no longer marked.
        box.setPlainText("Nothing here");
        QVERIFY(box.extraSelections().isEmpty());
        linkwatch::Disable();
        box.setPlainText("https://c.example.org");
        QVERIFY(box.extraSelections().isEmpty());
    }

    void onlyTheFirstBoxIsRememberedUntilDisabled()
    {
        QTextBrowser first, second;
        QWidget firstContainer, secondContainer;
        for (QTextBrowser *b : {&first, &second}) {
            b->resize(500, 100);
            b->setPlainText("https://example.org/page");
            b->show();
        }
        linkwatch::Enable(&first, &firstContainer);
        linkwatch::Enable(&second, &secondContainer);
        // The second Enable is ignored: box() and container() still report the first pair, and a
        // click in the second box opens nothing.
        QCOMPARE(linkwatch::box(), &first);
        QCOMPARE(linkwatch::container(), &firstContainer);
        clickCharacter(&second, 5);
        QVERIFY(urls->opened.isEmpty());
        clickCharacter(&first, 5);
        QCOMPARE(urls->opened.size(), 1);

        // After Disable, clicks on the first box open nothing, and the second box can then be
        // enabled and opens its address.
        linkwatch::Disable();
        QVERIFY(!linkwatch::isEnabled());
        clickCharacter(&first, 5);
        QCOMPARE(urls->opened.size(), 1);
        linkwatch::Enable(&second, &secondContainer);
        clickCharacter(&second, 5);
        QCOMPARE(urls->opened.size(), 2);
    }
};

VESPERINE_TEST(TestLinks)
#include "tst_links.moc"
