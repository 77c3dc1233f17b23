#include "common/desktop.h"
#include "common/testmain.h"
#include "reading/fixtures.h"
#include "reading/session.h"

#include "core/app/contrast.h"
#include "core/reading/casting.h"
#include "core/reading/report.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/common/palettewatch.h"
#include "ui/common/picturebox.h"
#include "ui/common/readingexport.h"
#include "ui/frame/framewindow.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/readingsetup.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {
// A Celtic Cross cast at random from the installed deck, cards reversed or not, its frame shown.
FrameWindow *castCelticCross()
{
    casting::Random::setFixedSeed(7);
    ReadingSetup *w = fixture::openSetup();
    fixture::choose(w->findChild<QComboBox *>("cboSelectDeck"), 0);
    fixture::clickEntry(w->findChild<QTreeWidget *>("lstSpreads"), 0);
    QTest::mouseClick(w->findChild<QPushButton *>("cmdAutoCast"), Qt::LeftButton);
    FrameWindow *frame = forms::loaded<FrameWindow>();
    if (frame) {
        frame->resize(1280, 900);
        frame->activateWindow();
    }
    return frame;
}
} // namespace

// A reading on a dark desktop, worked from the keyboard and told to those who cannot see its cards.
class TestReadingDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { readability::watchApplicationPalette(); }

    void aReadingReadsOnADarkDesktop()
    {
        PaletteScope scope(darkPalette());
        Session s;
        FrameWindow *frame = castCelticCross();
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        frame->grab().save(QDir::temp().filePath("vesperine-reading-dark.png"));
        const QStringList unreadable = unreadableLabels(frame);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(", ")));

        // Every run of the report reads on the box: black takes the box's text colour, blue a blue
        // that reads on its base.
        const QTextBrowser *rtb = frame->RTB();
        const QColor base = rtb->palette().color(QPalette::Base);
        int coloured = 0;
        const auto explicitColours = [](const QTextDocument &doc) {
            QList<QColor> out;
            for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush))
                        out << it.fragment().charFormat().foreground().color();
            return out;
        };
        for (QTextBlock b = rtb->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                const bool own = f.hasProperty(QTextFormat::ForegroundBrush);
                coloured += own;
                const QColor shown = own ? f.foreground().color() : rtb->palette().color(QPalette::Text);
                QVERIFY2(readability::contrast(shown, base) >= readability::kTextContrast, qPrintable(it.fragment().text()));
            }
        // the opening and closing blocks' blue, still a blue
        QVERIFY(coloured > 0);
        for (const QColor &c : explicitColours(*rtb->document()))
            QVERIFY2(c.hslHue() >= 200 && c.hslHue() <= 260, qPrintable(c.name()));

        // On paper the blue is the report's own pure blue again.
        const auto paper = readingexport::readingDocument(*rtb->document(), QImage(), 1000, 1400);
        for (const QColor &c : explicitColours(*paper))
            QCOMPARE(c, QColor(0, 0, 255));
    }

    void eachCardSaysWhatItIs()
    {
        Session s;
        FrameWindow *frame = castCelticCross();
        QVERIFY(frame);
        auto *display = forms::loaded<CardWindow>();
        QCOMPARE(display->count(), 10);
        static const QRegularExpression alternative(QStringLiteral("^Card (\\d+): (.+), (upright|reversed)$"));
        const QString report = frame->RTB()->toPlainText();
        for (int i = 0; i < display->count(); ++i) {
            const QString name = display->picCard(i)->accessibleName();
            const auto m = alternative.match(name);
            QVERIFY2(m.hasMatch(), qPrintable(name));
            QCOMPARE(m.captured(1).toInt(), i + 1);
            // the card named is the one the report gives for the position, upright or reversed alike
            QVERIFY2(report.contains(m.captured(2)), qPrintable(name));
        }
        QCOMPARE(report::cardAlternative(3, "The Tower", true), QStringLiteral("Card 3: The Tower, reversed"));
        QCOMPARE(report::cardAlternative(4, "  ", false), QStringLiteral("Card 4"));
    }

    void theReadingsKeys()
    {
        Session s;
        FrameWindow *frame = castCelticCross();
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowActive(frame));

        QStringList asked;
        modal::setFileChooser([&](const QString &caption, const QString &, const QString &) {
            asked << caption;
            return QStringList();
        });
        QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
        modal::setFileChooser({});
        QCOMPARE(asked, QStringList{"Save Report"});

        QStringList shown;
        modal::setDriver([&](QDialog *d) {
            shown << d->metaObject()->className();
            return int(QDialog::Rejected);
        });
        QTest::keyClick(frame, Qt::Key_P, Qt::ControlModifier);
        modal::setDriver({});
        QCOMPARE(shown, QStringList{"QPrintDialog"});

        // The frame holds the card window, so the program's end key is there twice; it still ends.
        QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(s.exit.ended());
        QVERIFY(forms::loaded().isEmpty());
    }
};

VESPERINE_TEST(TestReadingDesktop)
#include "tst_desktop.moc"
