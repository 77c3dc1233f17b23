// A whole Celtic Cross reading on the installed deck, from the AutoCast click to the card window and
// report painted (without the fixed pause), against merely decoding the ten stored pictures of the
// same cards, measured alternately in the same run. The steps of a reading are timed on their own
// too, to show where the time goes. Prints medians and ratios.
#include "benchutil.h"
#include "app/forms.h"
#include "app/paths.h"
#include "app/picturebox.h"
#include "help/modHelp.h"
#include "imaging/modRotate.h"
#include "reading/builtinspreads.h"
#include "reading/casting.h"
#include "reading/frmSpreadSelection.h"
#include "reading/frmTarotDisplay.h"
#include "reading/report.h"
#include "reading/waitpanel.h"
#include "spreads/MDIForm1.h"
#include "store/picturestore.h"
#include "store/recordset.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using benchutil::flushDeletes;
using benchutil::median;
using benchutil::timeMs;

const builtin::Spread &celticCross() { return builtin::spreads().front(); }

// The setup screen with the installed deck and the Celtic Cross chosen, as a user leaves it.
frmSpreadSelection *readySetup()
{
    auto *setup = forms::get<frmSpreadSelection>();
    setup->show();
    auto *decks = setup->findChild<QComboBox *>(QStringLiteral("cboSelectDeck"));
    decks->setCurrentIndex(0);
    setup->cboSelectDeck_Click();
    setup->lstSpreads_Click();
    return setup;
}

// Runs pending events until the card window and the report have been painted once.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted_ << o;
        return false;
    }
    void waitFor(const QList<QObject *> &widgets)
    {
        for (QObject *w : widgets)
            w->installEventFilter(this);
        QElapsedTimer guard;
        guard.start();
        while (!std::all_of(widgets.begin(), widgets.end(), [this](QObject *w) { return painted_.contains(w); })
               && guard.elapsed() < 5000)
            QCoreApplication::processEvents();
        for (QObject *w : widgets)
            w->removeEventFilter(this);
        painted_.clear();
    }

private:
    QSet<QObject *> painted_;
};

void waitForPaint()
{
    static FirstPaint paint;
    paint.waitFor({forms::loaded<frmTarotDisplay>(), forms::loaded<MDIForm1>()->RTB()->viewport()});
}

// One reading from the click to its first paint; the frame is left shown.
double wholeReading(frmSpreadSelection *setup)
{
    auto *autoCast = setup->findChild<QPushButton *>(QStringLiteral("cmdAutoCast"));
    return timeMs([&] {
        autoCast->click();
        waitForPaint();
    });
}

void startAgain(frmSpreadSelection *setup)
{
    forms::loaded<MDIForm1>()->findChild<QPushButton *>(QStringLiteral("cmdRestart"))->click();
    flushDeletes();
    setup->show();
}

struct DeckRows {
    std::vector<QByteArray> pictures; // the drawn cards' stored pictures, in position order
    std::vector<report::Card> fields;
};

DeckRows readDrawnRows(const QList<int> &drawn)
{
    DeckRows rows;
    store::Connection cn;
    store::OpenConnection(cn, paths::deckFile(QStringLiteral("Deck1.vsq")));
    store::Recordset cards;
    store::OpenRecordset(cards, cn, QStringLiteral("Select * from tblCards"));
    for (int row : drawn) {
        cards.Move(row - 1);
        rows.pictures.push_back(cards.bytes(QStringLiteral("Picture")));
        rows.fields.push_back({cards.text(QStringLiteral("card")), cards.text(QStringLiteral("keyword")),
                               cards.text(QStringLiteral("normaldesc")), cards.text(QStringLiteral("reversedesc"))});
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    QTemporaryDir data;
    const QString folder = QDir(data.path()).filePath(QStringLiteral("Vesperine"));
    if (!paths::copyTree(QStringLiteral(VESPERINE_BINARY_DIR "/pristine"), folder)) {
        std::fprintf(stderr, "cannot copy the installed data from %s\n", VESPERINE_BINARY_DIR "/pristine");
        return 1;
    }
    paths::setProgramFolder(folder);
    forms::setExitHandler([](int) {});
    WaitPanel::setPauseMs(0);
    casting::Random::setFixedSeed(20240501);

    frmSpreadSelection *setup = readySetup();
    // The first reading warms caches (fonts, image plugins, the style) and is not counted.
    wholeReading(setup);
    const QList<int> drawn = setup->drawnCards();
    const DeckRows rows = readDrawnRows(drawn);
    startAgain(setup);

    std::map<std::string, std::vector<double>> t;
    auto *panel = setup->findChild<WaitPanel *>(QStringLiteral("picMessage"));
    for (int i = 0; i < runs; ++i) {
        t["reading"].push_back(wholeReading(setup));
        startAgain(setup);

        // The same path in its parts: the frame loaded for the reading, the pause's panel painted,
        // the reading laid out, and the first paint of the frame.
        t["frame"].push_back(timeMs([] { forms::get<MDIForm1>()->picTop()->hide(); }));
        t["panel"].push_back(timeMs([&] { panel->showAndWait(); }));
        t["display"].push_back(timeMs([&] { setup->TarotDisplay(); }));
        t["paint"].push_back(timeMs(waitForPaint));
        startAgain(setup);

        t["decode"].push_back(timeMs([&] {
            for (const QByteArray &bytes : rows.pictures)
                (void)pictures::decode(bytes);
        }));

        t["resolve"].push_back(timeMs([&] {
            store::Connection spreadCn, deckCn;
            store::Recordset positions, cards;
            store::OpenConnection(spreadCn, paths::builtinSpreadsFile());
            store::OpenRecordset(positions, spreadCn, QStringLiteral("Select * from ") + celticCross().table);
            store::OpenConnection(deckCn, paths::deckFile(QStringLiteral("Deck1.vsq")));
            store::OpenRecordset(cards, deckCn, QStringLiteral("Select * from tblCards"));
        }));

        QCoreApplication::processEvents();
        t["draw"].push_back(timeMs([&] {
            casting::Random random = casting::Random::forReading();
            casting::draw(10, setup->deckComposition(), casting::Arcana::Whole, random,
                          [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
        }));

        const QImage card = pictures::decode(rows.pictures[1]);
        t["rotate"].push_back(timeMs([&] {
            (void)modRotate::RotatePicture(
                card, 90,
                [](double) {
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    return false;
                },
                qRgb(0, 0, 0));
        }));

        t["report"].push_back(timeMs([&] {
            QTextBrowser box;
            box.resize(560, 900);
            report::Writer w;
            const QString forum = modHelp::address(modHelp::Page::Forum);
            report::openingBlock(w, forum);
            report::spreadHeading(w, celticCross().name, celticCross().reportDescription);
            for (const report::Card &c : rows.fields)
                report::builtinPosition(w, QStringLiteral("Position"), QStringLiteral("Meaning"), c, false);
            report::closingBlock(w, forum);
            QTextCursor cursor(box.document());
            report::render(w.take(), cursor);
            box.document()->setTextWidth(540);
            (void)box.document()->size();
        }));
    }

    const double reading = median(t["reading"]), decode = median(t["decode"]);
    std::printf("Celtic Cross reading on the installed deck (median of %d, platform %s)\n", runs,
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  whole reading, click to painted : %8.2f ms\n", reading);
    std::printf("  decoding the ten pictures       : %8.2f ms\n", decode);
    std::printf("  ratio                           : %8.2f\n", reading / decode);
    std::printf("the same path in its parts\n");
    for (const char *step : {"frame", "panel", "display", "paint"})
        std::printf("  %-31s : %8.2f ms\n", step, median(t[step]));
    std::printf("steps of the display on their own\n");
    double steps = 0;
    for (const char *step : {"resolve", "draw", "decode", "rotate", "report"}) {
        steps += median(t[step]);
        std::printf("  %-31s : %8.2f ms\n", step, median(t[step]));
    }
    std::printf("  %-31s : %8.2f ms\n", "boxes, labels, frame shown", median(t["display"]) - steps);
    std::printf("  display / decode                : %8.2f\n", median(t["display"]) / decode);
    UnloadAllForms();
    flushDeletes();
    return 0;
}
