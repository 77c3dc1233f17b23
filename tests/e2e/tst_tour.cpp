// A new user's whole road through the program in one run, moving only through the screens' own
// buttons, lists and menus: a deck, a spread, readings of them, and both shared with a second
// collection that reads them too. With VESPERINE_TOUR_SHOTS naming a folder, every screen on the way
// is photographed there as the window system shows it.
#include "common/screens.h"
#include "common/testmain.h"

#include "core/app/language.h"
#include "core/app/paths.h"
#include "core/app/units.h"
#include "core/journal/journal.h"
#include "core/reading/casting.h"
#include "core/reading/keeper.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/common/picturebox.h"
#include "ui/common/widgets.h"
#include "ui/decks/cardeditor.h"
#include "ui/decks/decklibrary.h"
#include "ui/decks/pictureloader.h"
#include "ui/exchange/exchangedialog.h"
#include "ui/exchange/exportconfirmation.h"
#include "ui/exchange/filelists.h"
#include "ui/frame/framewindow.h"
#include "ui/journal/journalentrywindow.h"
#include "ui/journal/journalwindow.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/manualcast.h"
#include "ui/reading/readingsetup.h"
#include "ui/reading/waitpanel.h"
#include "ui/spreads/spreadcanvas.h"
#include "ui/spreads/spreadlibrary.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

// One card as the tour types it into the card editor and later expects it back in the deck file
// and in the reading report. `major` picks which arcana button is clicked, and `colour` fills the
// painted face so the sampled pixels can tell an upright picture from a turned one.
struct CardText {
    QString name, keyword, normal, reverse;
    bool major;
    QColor colour;
};

// Typed when the deck is created, then chosen by its text on the reading setup and compared in the
// catalogue rows, the deck header and the journal.
const QString kDeckName = QStringLiteral("Garden of Hours");
const QString kSpreadName = QStringLiteral("Three Lanterns");
// Expected on the report line right after the spread heading, and in the description box of the
// reading setup.
const QString kSpreadDescription = QStringLiteral("What was, what is, and the way ahead.");
// One meaning per position, in position order; the manual cast screen shows meaning k alongside
// position k+1's label.
const QStringList kMeanings{QStringLiteral("What lies behind you"), QStringLiteral("Where you stand now"),
                            QStringLiteral("The way ahead")};
// The list order is the card number minus one: a drawn card number n from the setup maps to
// kCards[n - 1], and the picture files card1.jpg to card5.jpg are written in this order.
const QList<CardText> kCards{
    {"The Dawn", "beginnings", "A fresh start is close.", "A start put off too long.", true, QColor(214, 122, 52)},
    {"The Lantern", "guidance", "A light to walk by.", "Walking in the dark.", true, QColor(200, 170, 40)},
    {"The Well", "depth", "Feelings run deep and clear.", "Still water turns stale.", true, QColor(40, 110, 170)},
    {"The Orchard", "harvest", "Work bears fruit.", "Fruit left to fall.", false, QColor(70, 140, 60)},
    {"The Gate", "passage", "A door opens.", "A door held shut.", false, QColor(150, 60, 120)},
};
// Painted over rows 400 to 480 of the 480-pixel face; upright() samples it at 94 percent of the
// height, which is row 451 on the painted picture.
const QColor kBand(27, 21, 48); // the foot of every card picture, so a turned card shows upside down

// ---- screenshots ------------------------------------------------------------------------------

QString shotsFolder() { return qEnvironmentVariable("VESPERINE_TOUR_SHOTS"); }

// ---- language ---------------------------------------------------------------------------------

// With VESPERINE_TOUR_LANGUAGE naming one, the tour is made in that language and expects the program's
// texts as that language gives them.
QString tourLanguage()
{
    // An unset variable and an empty one both fall back to "en".
    const QString asked = qEnvironmentVariable("VESPERINE_TOUR_LANGUAGE");
    return asked.isEmpty() ? QStringLiteral("en") : asked;
}
// Goes through whatever translator is installed, so after language::apply in initTestCase the
// expected texts follow the tour's language; with no translation the source text comes back
// unchanged.
QString say(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

// Grabs the window as the window system shows it, once it is exposed and painted.
void shot(QWidget *w, const QString &name)
{
    // Counts across the whole run, so the files sort in the tour's order, for example
    // "07-journal.png"; initTestCase removes older files of this numbered form so two runs never
    // mix.
    static int number = 0;
    const QString folder = shotsFolder();
    // Without a folder nothing is waited for or grabbed, so the tour runs at full speed.
    if (folder.isEmpty())
        return;
    QWidget *win = w->window();
    // A failed QVERIFY here leaves only this helper; the test stays marked failed, and cleanup()
    // then marks the tour broken.
    QVERIFY2(QTest::qWaitForWindowExposed(win), qPrintable(name));
    win->raise();
    // Raising and waiting lets the window come on top and repaint, since grabWindow takes the
    // pixels the screen shows and anything covering the window would be in the picture.
    QTest::qWait(200);
    const QPixmap p = win->screen()->grabWindow(win->winId());
    QVERIFY(QDir().mkpath(folder));
    // The two-digit zero-padded counter goes first, then the given name, for example
    // "03-deck-library-create.png".
    const QString file = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(++number, 2, 10, QChar('0')).arg(name));
    QVERIFY2(p.save(file), qPrintable(file));
}

// ---- driving ----------------------------------------------------------------------------------

template<class T = QWidget> T *control(const QWidget *w, const char *name)
{
    // findChild searches all descendants by object name; a null widget or a missing control gives
    // nullptr, and the warning names the control so the log shows which one was absent.
    T *c = w ? w->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!c)
        qWarning("no control %s", name);
    return c;
}

// QTest clicks at the button's centre by default, so the click goes through the button's own
// handling like a user's.
void press(const QWidget *w, const char *button) { QTest::mouseClick(control<QAbstractButton>(w, button), Qt::LeftButton); }

// A user clicks into a box before typing in it.
void type(const QWidget *w, const char *box, const QString &text)
{
    // Scroll-area boxes such as QPlainTextEdit take mouse input on their viewport, so the click
    // goes there; the keys are then sent to the box itself.
    QWidget *target = control(w, box);
    auto *area = qobject_cast<QAbstractScrollArea *>(target);
    // The click lands 4 pixels in from the top-left corner, inside the text area of the small line
    // edits as well.
    QTest::mouseClick(area ? area->viewport() : target, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClicks(target, text);
}

void clickItem(QTreeWidget *list, const QString &text)
{
    // Only exact matches in the first column count, so the translated "Card 2" must equal the
    // list's label character for character.
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(list->objectName() + ": no " + text));
    // Scrolling first keeps the item's rectangle inside the viewport; a rectangle outside it would
    // receive no click.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// With twice set, the item is first selected and then double-clicked; the tour uses this on the
// folder lists to enter the Shared folder, which is then checked through the file list's path.
void clickFile(QListWidget *list, const QString &text, bool twice = false)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(list->objectName() + ": no " + text));
    // No scrolling is done here, so the item must already lie inside the viewport.
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void choose(QComboBox *box, const QString &text)
{
    // findText matches exactly and case-sensitively by default; -1 fails the check before any
    // popup opens.
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(box->objectName() + ": no " + text));
    // The choice is made in the opened popup, as a user would; the final comparison confirms the
    // click landed on the wanted row.
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
    QCOMPARE(box->currentText(), text);
}

void drag(QWidget *pic, QPoint by)
{
    // Press, move and release all happen relative to a point just inside the picture's corner, so
    // the picture moves by exactly `by`; with a zero offset the drag is a plain click that still
    // raises the meaning question.
    const QPoint grip(5, 5);
    QTest::mousePress(pic, Qt::LeftButton, {}, grip);
    QTest::mouseMove(pic, grip + by);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, grip + by);
}

// A window that has just appeared takes the input, as the window manager gives it on a desktop.
bool inFront(QWidget *w)
{
    // A hidden window gives false at once; otherwise the window is activated and the result is
    // whether it became active within QTest's default wait.
    if (!w || !w->isVisible())
        return false;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

StartScreen *startScreen()
{
    // Shown and brought forward on every call; a start screen that does not become active is only
    // warned about, and the tour goes on.
    auto *begin = forms::get<StartScreen>();
    begin->show();
    if (!inFront(begin))
        qWarning("the start screen did not come to the front");
    return begin;
}

// ---- what the files hold ----------------------------------------------------------------------

QVector<QVariantMap> rows(const QString &path, const QString &table)
{
    // Opens its own connection on every call, so each check reads what the file holds at that
    // moment.
    QVector<QVariantMap> out;
    store::Connection cn;
    store::OpenConnection(cn, path);
    store::Recordset rs;
    // The table name is joined straight into the query; only fixed table names from this file are
    // passed.
    store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table);
    // Move(i) fails past the last row, which ends the loop; each row becomes a map from field name
    // to value, in the recordset's order.
    for (int i = 0; rs.Move(i); ++i) {
        QVariantMap m;
        for (const QString &f : rs.fieldNames())
            m.insert(f, rs.field(f));
        out << m;
    }
    return out;
}

// "name|file|complete" for each catalogue row.
QStringList catalogue(const QString &table, const QString &nameField)
{
    QStringList out;
    // Reads the catalogue of the current program folder, so the result follows
    // paths::setProgramFolder; a row for the new deck reads "Garden of Hours|Deck2.vsq|1".
    for (const QVariantMap &r : rows(paths::catalogueFile(), table))
        out << QStringLiteral("%1|%2|%3").arg(r[nameField].toString(), r["dbName"].toString()).arg(r["iscomplete"].toInt());
    return out;
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool near(QColor a, QColor b)
{
    // Sums the absolute red, green and blue differences and allows under 60, enough for JPEG loss
    // and scaling: (214,122,52) against (200,130,60) gives 14 + 8 + 8 = 30, near.
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 60;
}

// The card's colour over the top of the picture and the dark band at its foot.
bool upright(const QImage &img, const QColor &colour)
{
    // Both samples sit on the middle column at 6 and 94 percent of the height, so the test works
    // at any stored size; on the 300 by 480 face they are (150,28) and (150,451). A picture turned
    // upside down puts the band on top and fails.
    return near(img.pixelColor(img.width() / 2, img.height() * 6 / 100), colour)
           && near(img.pixelColor(img.width() / 2, img.height() * 94 / 100), kBand);
}

// A card face as a designer might paint one: its colour, an emblem, its name, a dark foot.
QString writeCardPicture(const QString &folder, int n, const CardText &c)
{
    // 300 by 480 pixels; the band fills the bottom 80 rows, so the top of the picture keeps the
    // card's colour where upright() samples it.
    QImage img(300, 480, QImage::Format_RGB32);
    img.fill(c.colour);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 400, 300, 80), kBand);
    p.setPen(QPen(c.colour.lighter(160), 6));
    p.setBrush(c.colour.darker(130));
    // The emblem circle of radius 80 is centred at (150,190), well away from both sample points.
    p.drawEllipse(QPoint(150, 190), 80, 80);
    p.setPen(QPen(QColor(250, 244, 226), 4));
    // Twelve rays, 30 degrees apart, make a full turn; each runs from 95 to 120 pixels out from
    // the emblem's centre.
    for (int ray = 0; ray < 12; ++ray) {
        p.save();
        p.translate(150, 190);
        p.rotate(ray * 30);
        p.drawLine(0, -95, 0, -120);
        p.restore();
    }
    QFont f = p.font();
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    // The card number is drawn near the top and the name on the dark band, so each face is told
    // apart in the screenshots.
    p.drawText(QRect(0, 28, 300, 40), Qt::AlignCenter, QString::number(n));
    f.setPixelSize(26);
    p.setFont(f);
    p.drawText(QRect(0, 405, 300, 70), Qt::AlignCenter, c.name);
    p.end();
    // Named card1.jpg to card5.jpg in the Pictures folder; the path is returned even when writing
    // fails, after the warning.
    const QString path = QDir(folder).filePath(QStringLiteral("card%1.jpg").arg(n));
    if (!img.save(path, "JPG", 92))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// The report's lines for one position of a custom spread.
QStringList positionBlock(int n, const CardText &c, bool reversed)
{
    // A reversed position gets " - Reversed" on its heading and its reverse label and text; the
    // block ends with a line of 31 underscores, and the report must hold these lines exactly, in
    // this order.
    return {say("Report", "Card %1").arg(n) + (reversed ? say("Report", " - Reversed") : QString()),
            say("Report", "Card Name"),
            c.name,
            say("Report", "Keyword"),
            c.keyword,
            reversed ? say("Report", "Reverse Description") : say("Report", "Normal Description"),
            reversed ? c.reverse : c.normal,
            QString(31, QLatin1Char('_'))};
}

int indexOfBlock(const QStringList &lines, const QStringList &block)
{
    // Tries every start where the whole block still fits, so mid() never runs past the end; -1
    // when there is no match or the block is longer than the report.
    for (qsizetype i = 0; i + block.size() <= lines.size(); ++i)
        if (lines.mid(i, block.size()) == block)
            return int(i);
    return -1;
}

} // namespace

// A helper's failed check ends the step, so nothing goes on from a screen that is not there.
#define STEP(call)                         \
    do {                                   \
        call;                              \
        if (QTest::currentTestFailed())    \
            return;                        \
    } while (false)

// QtTest runs the private slots one after another in the order they are declared, and each step
// starts from what the previous one left: the deck, the spread, the readings, the journal, the
// exports, then the second collection.
class TestTour : public QObject {
    Q_OBJECT

    MessageRecorder messages;
    // restart() presses Exit and then checks this reports that the program ended.
    ExitCatcher exit;
    // The user's home folder: pictures painted for the deck, a folder to share files through, the
    // data folder the program makes on its first start, and a second collection beside it.
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/ada-XXXXXX")};
    // The first collection's data folder, made in initTestCase; the last step switches back to it
    // to check that its catalogue is unchanged.
    QString mine;
    // The second collection's folder, made and switched to by the last step.
    QString theirs;
    // Both previous values are put back in cleanupTestCase, so nothing outside the tour keeps the
    // tour's settings.
    QString previousFolder;
    QByteArray previousHome;
    // Set by cleanup() on any failure; init() then skips every later step, since each relies on
    // what the earlier ones made.
    bool broken = false;

    // A fresh data folder already holds one deck, so the new deck is stored as Deck2.vsq; it has
    // no spreads, so the new spread is Spread1.vsq. Both paths follow the current program folder.
    QString deckFile() const { return paths::deckFile(QStringLiteral("Deck2.vsq")); }
    QString spreadFile() const { return paths::spreadFile(QStringLiteral("Spread1.vsq")); }
    // An absolute path, as the export confirmation prints it.
    QString shared(const QString &name) const { return QDir(home.filePath("Shared")).absoluteFilePath(name); }
    // The first lines of the confirmation of an export into the shared folder.
    QStringList exported(const QString &kind, const QString &file) const
    {
        // The message, the file's name and its absolute path in the shared folder; only these
        // three leading lines of the confirmation are compared.
        return {say("Exchange", "Your %1 has been exported.").arg(kind), say("Exchange", "The name of the %1 is %2").arg(kind, file),
                say("Exchange", "It is located at %1").arg(shared(file))};
    }

    // Picks the deck and the spread on the reading setup, with reversed cards allowed.
    ReadingSetup *chooseReading()
    {
        // Returns nullptr when the setup screen does not come to the front, so callers check the
        // result before using it.
        StartScreen *begin = startScreen();
        press(begin, "cmdTarot");
        auto *setup = forms::loaded<ReadingSetup>();
        if (!inFront(setup))
            return nullptr;
        choose(control<QComboBox>(setup, "cboSelectDeck"), kDeckName);
        choose(control<QComboBox>(setup, "cboSelectSpread"), kSpreadName);
        auto *reverse = control<QCheckBox>(setup, "chkReverse");
        // Clicked only while unchecked, so calling this again never turns reversed cards off; the
        // click at 8 pixels in hits the box rather than the label.
        if (!reverse->isChecked())
            QTest::mouseClick(reverse, Qt::LeftButton, {}, QPoint(8, reverse->height() / 2));
        return setup;
    }

    // The reading on screen: each drawn card in its place, upright or reversed as it fell, and the
    // report telling the same, position by position.
    void checkReading(ReadingSetup *setup, const QVector<QVariantMap> &places)
    {
        // Both windows must be loaded and the frame active, with the setup screen hidden.
        auto *frame = forms::loaded<FrameWindow>();
        auto *display = forms::loaded<CardWindow>();
        QVERIFY(inFront(frame) && display);
        QVERIFY(!setup->isVisible());
        // The frame shows its text area rather than its top picture.
        QVERIFY(!frame->picTop()->isVisible() && frame->picText()->isVisible());
        const QList<int> drawn = setup->drawnCards();
        const QList<bool> reversed = setup->reversedCards();
        // Three positions, three different card numbers and one reverse flag per position.
        QCOMPARE(drawn.size(), 3);
        QCOMPARE(QSet<int>(drawn.begin(), drawn.end()).size(), 3);
        QCOMPARE(reversed.size(), 3);

        // The report is split into single lines so each position's block can be found as a run of
        // whole lines.
        const QStringList lines = frame->RTB()->toPlainText().split(QLatin1Char('\n'));
        // The heading must be found past the first line; the next line must be the spread's
        // description.
        const int heading = int(lines.indexOf(say("Report", "Spread Type - ") + kSpreadName));
        QVERIFY2(heading > 0, qPrintable(lines.join('\n')));
        QCOMPARE(lines.value(heading + 1), kSpreadDescription);
        // Each block must start after the previous one, so the positions appear in order: heading
        // at 4, first block at 6, second at 14, and so on.
        int after = heading;
        for (int i = 0; i < 3; ++i) {
            // Drawn numbers are card numbers from 1 to 5, used as kCards[drawn - 1].
            QVERIFY(drawn[i] >= 1 && drawn[i] <= 5);
            const CardText &card = kCards[drawn[i] - 1];
            PictureBox *box = display->picCard(i);
            QVERIFY(box && box->isVisible());
            QCOMPARE(display->lblCardPosition(i)->text(), QString::number(i + 1));
            // Custom layouts are drawn with small backs; a reading lays full cards at four times the place.
            QCOMPARE(display->cardPlace(i).topLeft(),
                     twipsPoint(places[i]["Left"].toDouble() * 4, places[i]["Top"].toDouble() * 4));
            // A reversed card is shown rotated a half turn, and mirroring both ways undoes that
            // rotation before the upright test.
            QImage face = box->picture();
            if (reversed[i])
                face = face.mirrored(true, true);
            QVERIFY2(upright(face, card.colour), qPrintable(card.name));
            const int at = indexOfBlock(lines, positionBlock(i + 1, card, reversed[i]));
            QVERIFY2(at > after, qPrintable(QStringLiteral("position %1: %2").arg(i + 1).arg(card.name)));
            after = at;
        }
        // Only the start of the last line is compared.
        QVERIFY(lines.last().startsWith(say("Report", "The best online discussion forum for every esoteric.")));
    }

    // Start Again leaves the reading for the start screen.
    void startAgain(bool byMenu)
    {
        // Either way must close the frame and the card window and show the start screen again.
        auto *frame = forms::loaded<FrameWindow>();
        QVERIFY(frame);
        if (byMenu) {
            // The menu entry is looked up on the card window and compared by its text before it is
            // triggered.
            auto *entry = control<QAction>(forms::loaded<CardWindow>(), "mnuStart");
            QVERIFY(entry);
            QCOMPARE(entry->text(), say("CardWindow", "&Srtart Again"));
            entry->trigger();
        } else {
            QCOMPARE(control<QPushButton>(frame, "cmdRestart")->text(), say("FrameWindow", "Start &Again"));
            press(frame, "cmdRestart");
        }
        // Runs the deferred deletions, so forms::loaded no longer finds the closed windows.
        flushDeletes();
        QVERIFY(!forms::loaded<FrameWindow>() && !forms::loaded<CardWindow>());
        QVERIFY(forms::loaded<StartScreen>()->isVisible());
    }

    // Ends the program with Exit on the start screen and starts it again on the given data folder.
    void restart(const QString &folder)
    {
        // The start screen is brought forward first, since Exit lives there.
        press(startScreen(), "cmdExit");
        QVERIFY(exit.ended());
        flushDeletes();
        // Every form must be unloaded, so the next startScreen() call starts afresh on the new
        // data folder.
        QVERIFY(forms::loaded().isEmpty());
        // Clears the ended state left by Exit, so the program can start again within the same run.
        forms::resetEnded();
        paths::setProgramFolder(folder);
    }

private slots:
    void initTestCase()
    {
        // The temporary home folder is removed together with all the tour's files when the test
        // object goes away.
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkdir("Shared") && QDir(home.path()).mkdir("Pictures"));
        // The exchange screen starts its folder lists at the home folder.
        previousHome = qgetenv("HOME");
        // HOME is pointed at the temporary folder, so the exchange screen's folder lists open
        // there.
        qputenv("HOME", QFile::encodeName(home.path()));
        // A one-millisecond pause keeps readings from waiting; the autocast step raises it only
        // while shots are taken.
        WaitPanel::setPauseMs(1);
        // The language is applied before the data folder is made, and the same language is passed
        // to ensureDataFolder.
        QVERIFY(language::apply(tourLanguage()));
        if (!shotsFolder().isEmpty()) {
            QDir shots(shotsFolder());
            // Only numbered shots are removed, and a failed removal fails the setup.
            for (const QString &old : shots.entryList({"[0-9][0-9]-*.png"}, QDir::Files))
                QVERIFY(shots.remove(old));
        }
        // As on a first start: the data folder is made from the installed data.
        previousFolder = paths::programFolder();
        mine = home.filePath(".local/share/Vesperine");
        // The parent folders are made first; ensureDataFolder is given the data folder itself.
        QVERIFY(QDir().mkpath(home.filePath(".local/share")));
        QVERIFY(paths::ensureDataFolder(mine, tourLanguage()));
        paths::setProgramFolder(mine);
    }

    void init()
    {
        // Skips every step after a failure, since it would start from a screen that is not there.
        if (broken)
            QSKIP("an earlier step of the tour failed");
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            broken = true;
        // Clears any dialog handler or file chooser a failed step left behind, so no later dialog
        // is answered by it.
        modal::setDriver({});
        modal::setFileChooser({});
    }

    void cleanupTestCase()
    {
        // Readings are random again after the tour, and all forms are unloaded before the program
        // folder and HOME are put back.
        casting::Random::setFixedSeed(std::nullopt);
        UnloadAllForms();
        flushDeletes();
        paths::setProgramFolder(previousFolder);
        qputenv("HOME", previousHome);
    }

    // Creates the deck from the deck library, loads five painted pictures, types each card's texts
    // and checks every value in the deck file.
    void aDeckOfFiveCards()
    {
        StartScreen *begin = startScreen();
        shot(begin, "start-screen");
        press(begin, "cmdDeck");
        auto *library = forms::loaded<DeckLibrary>();
        QVERIFY(inFront(library) && !begin->isVisible());
        shot(library, "deck-library");

        // The create button is pressed before and after the fields are filled; only the second
        // press is followed by the success message.
        press(library, "cmdCreateDeck");
        type(library, "txtDeckName", kDeckName);
        type(library, "txtCards", "5");
        type(library, "txtDesigner", "Ada Lark");
        shot(library, "deck-library-create");
        press(library, "cmdCreateDeck");
        // Exactly one message, so nothing else was reported while creating the deck.
        QCOMPARE(messages.texts(), QStringList{say("DeckLibrary", "Deck Created Successfully")});
        // The new deck is the catalogue's last row, with its file name and the completion flag 1.
        QCOMPARE(catalogue("tblStoreDeck", "deckname").last(), kDeckName + "|Deck2.vsq|1");
        const QVector<QVariantMap> header = rows(deckFile(), "tblDeckNames");
        QCOMPARE(header.size(), 1);
        QCOMPARE(header[0]["deckname"].toString(), kDeckName);
        QCOMPARE(header[0]["maxcard"].toInt(), 5);
        QCOMPARE(header[0]["designedby"].toString(), QStringLiteral("Ada Lark"));
        // The new deck file holds a header row and five card rows before any card is edited.
        QCOMPARE(rows(deckFile(), "tblCards").size(), 5);

        // Creating the deck unloads the library and opens the card editor on the five new cards.
        flushDeletes();
        QVERIFY(!forms::loaded<DeckLibrary>());
        auto *editor = forms::loaded<CardEditor>();
        QVERIFY(inFront(editor));
        auto *cards = control<QTreeWidget>(editor, "lstPictures");
        QCOMPARE(cards->topLevelItemCount(), 5);
        shot(editor, "card-editor-new");

        // Insert Pictures: the five faces go to the five cards in the order chosen.
        QStringList files;
        // Faces are written 1 to 5 and handed over in that order, so card n gets picture n.
        for (int i = 0; i < kCards.size(); ++i)
            files << writeCardPicture(home.filePath("Pictures"), i + 1, kCards[i]);
        // The chooser returns the pictures only when the filter offers JPEG files; any other
        // filter gets an empty list, as a cancelled choice does.
        modal::setFileChooser([&](const QString &, const QString &, const QString &filter) {
            return filter.contains("*.jpg") ? files : QStringList();
        });
        bool loaderSeen = false;
        // Every modal dialog opened while this is set comes here instead of waiting for a user;
        // anything but the picture loader is rejected.
        modal::setDriver([&](QDialog *d) {
            auto *loader = qobject_cast<PictureLoader *>(d);
            if (!loader)
                return int(QDialog::Rejected);
            loaderSeen = true;
            // Run in a lambda so a failed check leaves only the lambda: the dialog still gets a
            // result and the driver returns, while the step stays marked failed.
            [&] {
                QVERIFY(inFront(loader));
                // All five slots are free before adding and none after, one per picture.
                QCOMPARE(loader->freeSlots(), 5);
                press(loader, "cmdAddPictures");
                QCOMPARE(loader->freeSlots(), 0);
                QCOMPARE(control<QTreeWidget>(loader, "lstSelectedPictures")->topLevelItemCount(), 5);
                // The preview shows the last picture added, the fifth card's face, upright.
                QVERIFY(upright(control<PictureBox>(loader, "pBox")->picture(), kCards[4].colour));
                shot(loader, "picture-loader");
                press(loader, "cmdSavePictures");
            }();
            // The loader's own result is returned, as exec() would return it.
            return loader->result();
        });
        press(editor, "cmdBrowsePictures");
        // The driver is cleared at once, so later dialogs are not handled by the loader's driver.
        modal::setDriver({});
        QVERIFY(loaderSeen);
        flushDeletes();
        QVERIFY(inFront(editor));
        // Loading pictures adds no message to the one from creating the deck.
        QCOMPARE(messages.texts(), QStringList{say("DeckLibrary", "Deck Created Successfully")});
        // Each card's list entry turns to the saved colour.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(cards->topLevelItem(i)->foreground(0).color(), widgets::kSaved);

        // Each card's texts, saved with Save Project.
        for (int i = 0; i < kCards.size(); ++i) {
            const CardText &c = kCards[i];
            // The list labels are translated, so they are looked up through say().
            clickItem(cards, say("CardEditor", "Card %1").arg(i + 1));
            QVERIFY(control<PictureBox>(editor, "picCard")->hasPicture());
            type(editor, "txtCard", c.name);
            type(editor, "txtKeyword", c.keyword);
            type(editor, "txtNormalMeaning", c.normal);
            type(editor, "txtReverseMeaning", c.reverse);
            // The radio button is clicked 6 pixels in, on its indicator.
            QTest::mouseClick(control<QRadioButton>(editor, c.major ? "optMajorArcana" : "optMinorArcana"), Qt::LeftButton,
                              {}, QPoint(6, 6));
            // Cleared before each save, so only that save's message is compared.
            messages.clear();
            press(editor, "cmdDeckSave");
            QCOMPARE(messages.texts(), QStringList{say("CardEditor", "Card Saved Successfully")});
        }
        const QVector<QVariantMap> saved = rows(deckFile(), "tblCards");
        QCOMPARE(saved.size(), 5);
        for (int i = 0; i < 5; ++i) {
            const CardText &c = kCards[i];
            // The stored card name stays the untranslated "Card n" whatever the language; only the
            // list shows the translated label.
            QCOMPARE(saved[i]["cardName"].toString(), QStringLiteral("Card %1").arg(i + 1));
            QCOMPARE(saved[i]["card"].toString(), c.name);
            QCOMPARE(saved[i]["keyword"].toString(), c.keyword);
            QCOMPARE(saved[i]["normaldesc"].toString(), c.normal);
            QCOMPARE(saved[i]["reversedesc"].toString(), c.reverse);
            QCOMPARE(saved[i]["ismajorarcana"].toBool(), c.major);
            // The saved flag is stored as the text "True".
            QCOMPARE(saved[i]["issaved"].toString(), QStringLiteral("True"));
            // Stored pictures are scaled to the stored card size and must keep their colour at the
            // top and the band at the foot.
            const QImage face = pictures::decode(saved[i]["Picture"].toByteArray());
            QCOMPARE(face.size(), QSize(kStoredCardWidthPx, kStoredCardHeightPx));
            QVERIFY2(upright(face, c.colour), qPrintable(c.name));
        }
        // Reopening the second card shows its saved name, read back into the editor.
        clickItem(cards, say("CardEditor", "Card %1").arg(2));
        QCOMPARE(control<QLineEdit>(editor, "txtCard")->text(), kCards[1].name);
        shot(editor, "card-editor");

        // The editor's Back returns to the library and the library's Back to the start screen;
        // both forms are then gone.
        press(editor, "cmdBack");
        library = forms::loaded<DeckLibrary>();
        QVERIFY(inFront(library));
        press(library, "cmdBack");
        flushDeletes();
        QVERIFY(forms::loaded<StartScreen>()->isVisible());
        QVERIFY(!forms::loaded<DeckLibrary>() && !forms::loaded<CardEditor>());
    }

    // Creates the spread, moves its places, gives each position a meaning and checks what the
    // spread file keeps.
    void aSpreadOfThreePositions()
    {
        messages.clear();
        StartScreen *begin = startScreen();
        press(begin, "cmdSpread");
        auto *library = forms::loaded<SpreadLibrary>();
        QVERIFY(inFront(library));
        shot(library, "spread-library");
        press(library, "cmdCreateSpread");
        type(library, "txtSpreadName", kSpreadName);
        type(library, "txtName", "Ada Lark");
        type(library, "txtSpreadNo", "3");
        type(library, "txtDescription", kSpreadDescription);
        shot(library, "spread-library-create");
        press(library, "cmdCreateSpread");
        QCOMPARE(messages.texts(), QStringList{say("SpreadLibrary", "Spread Create Successfully")});
        // The only spread in the catalogue, since a fresh data folder holds none.
        QCOMPARE(catalogue("tblStoreSpread", "spreadname"), QStringList{kSpreadName + "|Spread1.vsq|1"});
        const QVector<QVariantMap> header = rows(spreadFile(), "tblSpreadMaster");
        QCOMPARE(header.size(), 1);
        QCOMPARE(header[0]["Name"].toString(), kSpreadName);
        QCOMPARE(header[0]["PictureCount"].toInt(), 3);
        QCOMPARE(header[0]["Description"].toString(), kSpreadDescription);

        // Creating the spread opens the frame with the design canvas holding three places.
        auto *frame = forms::loaded<FrameWindow>();
        auto *canvas = forms::loaded<SpreadCanvas>();
        QVERIFY(inFront(frame) && canvas && canvas->isVisible());
        QCOMPARE(canvas->count(), 3);
        shot(frame, "spread-designer-new");

        // The middle card goes down into a V; each drag asks about the meaning, declined here.
        messages.clear();
        // Each queued answer is used by the next question only, so one is queued before each drag.
        messages.answerNext(MsgAnswer::No);
        // The canvas shows zoomed; the places move by the pointer's distance at that scale.
        drag(canvas->picCard(2), QPoint(0, 72) * SpreadCanvas::kZoom);
        messages.answerNext(MsgAnswer::No);
        drag(canvas->picCard(3), QPoint(8, 0) * SpreadCanvas::kZoom);
        // The same question once per drag, both answered No.
        QCOMPARE(messages.texts(), QStringList(2, say("LayoutDesigner", "Would You Like To Enter Card Description ?")));
        press(frame, "cmdSave");
        QCOMPARE(messages.last(), say("LayoutDesigner", "Spread Successfully Saved"));
        // Rows come in place order, with card ids 1 to 3, and their stored Left and Top equal the
        // canvas's places.
        QVector<QVariantMap> places = rows(spreadFile(), "tblSpreadCards");
        QCOMPARE(places.size(), 3);
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(places[n - 1]["cardid"].toInt(), n);
            QCOMPARE(QPointF(places[n - 1]["Left"].toDouble(), places[n - 1]["Top"].toDouble()), canvas->place(n));
        }
        // The 72-pixel move at the canvas's own scale is kept as 72 times kTwipsPerPixel, so the
        // zoom leaves no trace in the file.
        QCOMPARE(places[1]["Top"].toDouble() - places[0]["Top"].toDouble(), 72.0 * kTwipsPerPixel);
        QVERIFY(places[2]["Left"].toDouble() > places[1]["Left"].toDouble());

        // Meanings: the first by answering Yes on the card itself, the others from the list.
        messages.clear();
        // A Yes on a zero-distance drag of the first place opens the meaning entry for that card.
        messages.answerNext(MsgAnswer::Yes);
        drag(canvas->picCard(1), QPoint(0, 0));
        auto *meaning = control<QPlainTextEdit>(frame, "txtPositionMeaning");
        // The label names the card, built from the two translated pieces.
        QCOMPARE(control<QLabel>(frame, "lblPosition")->text(), say("LayoutDesigner", "Enter Description of ") + say("LayoutDesigner", "Card %1").arg(1));
        type(frame, "txtPositionMeaning", kMeanings[0]);
        press(frame, "cmdOK");
        for (int n = 2; n <= 3; ++n) {
            // The other positions are picked in the combo box, and each one opens with an empty
            // meaning box.
            choose(control<QComboBox>(frame, "cboSpreadDescription"), say("LayoutDesigner", "Card %1").arg(n));
            QCOMPARE(control<QLabel>(frame, "lblPosition")->text(), say("LayoutDesigner", "Enter Description of ") + say("LayoutDesigner", "Card %1").arg(n));
            QVERIFY(meaning->toPlainText().isEmpty());
            type(frame, "txtPositionMeaning", kMeanings[n - 1]);
            if (n == 3)
                shot(frame, "spread-designer");
            press(frame, "cmdOK");
        }
        // One question, from the first card, followed by one saved message per OK.
        QCOMPARE(messages.texts(), QStringList{say("LayoutDesigner", "Would You Like To Enter Card Description ?")}
                                       + QStringList(3, say("LayoutDesigner", "Card Description(s) Saved Successfully")));
        places = rows(spreadFile(), "tblSpreadCards");
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(places[n - 1]["positionmeaning"].toString(), kMeanings[n - 1]);

        // Back closes the designer and returns to the library, whose first row is the new spread.
        press(frame, "cmdBack");
        flushDeletes();
        QVERIFY(!forms::loaded<FrameWindow>() && !forms::loaded<SpreadCanvas>());
        library = forms::loaded<SpreadLibrary>();
        QVERIFY(inFront(library));
        QCOMPARE(control<QTreeWidget>(library, "lstSpread")->topLevelItem(0)->text(0), kSpreadName);
        press(library, "cmdBack");
        flushDeletes();
        QVERIFY(forms::loaded<StartScreen>()->isVisible());
    }

    // Makes one reading by automatic cast and one by taking cards by hand, each on the new deck
    // and spread.
    void readingsByAutoCastAndByHand()
    {
        messages.clear();
        // The places are read before the reading, to check where each card is laid.
        const QVector<QVariantMap> places = rows(spreadFile(), "tblSpreadCards");
        ReadingSetup *setup = chooseReading();
        QVERIFY(setup);
        QCOMPARE(control<QLabel>(setup, "lblSpreadName")->text(), kSpreadName);
        QCOMPARE(control<QLabel>(setup, "lblCardsInSpread")->text(), QStringLiteral("3"));
        QCOMPARE(control<QLabel>(setup, "lblDeckName")->text(), kDeckName);
        QCOMPARE(control<QLabel>(setup, "lblCardsInDeck")->text(), QStringLiteral("5"));
        QCOMPARE(control<QPlainTextEdit>(setup, "txtSpreadDescription")->toPlainText(), kSpreadDescription);
        QVERIFY(control<QLabel>(setup, "lblCustomSpread")->isVisible());
        // No spread in the list is selected when the custom spread was chosen.
        QVERIFY(control<QTreeWidget>(setup, "lstSpreads")->selectedItems().isEmpty());
        shot(setup, "reading-setup");

        // Fixed seeds only make the run repeatable; each one lets some card fall reversed.
        casting::Random::setFixedSeed(7);
        if (!shotsFolder().isEmpty()) {
            // The pause before the reading, photographed while it lasts.
            WaitPanel::setPauseMs(1500);
            // With a pause of 1500 milliseconds, the timer fires at 500, while the wait panel is
            // still shown; it shoots only if the panel is visible.
            QTimer::singleShot(500, setup, [setup] {
                if (control<WaitPanel>(setup, "picMessage")->isVisible())
                    shot(setup, "please-wait");
            });
        }
        press(setup, "cmdAutoCast");
        // Set back right after the cast, so later readings do not wait.
        WaitPanel::setPauseMs(1);
        STEP(checkReading(setup, places));
        QVERIFY(setup->reversedCards().contains(true));
        shot(forms::loaded<FrameWindow>(), "reading-autocast");
        STEP(startAgain(false));
        // No message box came up during the reading or on leaving it.
        QVERIFY(messages.shown().isEmpty());

        // Start Again keeps the choice on the setup screen.
        press(forms::loaded<StartScreen>(), "cmdTarot");
        // Start Again keeps the same setup object, so the deck, spread and reverse choice are
        // still set.
        QCOMPARE(setup, forms::loaded<ReadingSetup>());
        QVERIFY(inFront(setup));
        QCOMPARE(control<QLabel>(setup, "lblSpreadName")->text(), kSpreadName);
        QVERIFY(control<QCheckBox>(setup, "chkReverse")->isChecked());
        casting::Random::setFixedSeed(11);
        press(setup, "cmdManual");
        auto *manual = forms::loaded<ManualCast>();
        QVERIFY(inFront(manual) && !setup->isVisible());
        QVERIFY(control<QLabel>(manual, "lblManual")->isVisible());
        auto *shown = control<QPlainTextEdit>(manual, "txtDisp");
        QCOMPARE(shown->toPlainText(), say("ManualCast", "Card %1\n").arg(1) + kMeanings[0]);
        // Sorted by their "index" property, so backs[k] is the back with index k.
        QList<PictureBox *> backs = manual->findChildren<PictureBox *>("p");
        std::sort(backs.begin(), backs.end(), [](PictureBox *a, PictureBox *b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        // The manual cast screen lays out 78 backs, more than the five cards in this deck.
        QCOMPARE(backs.size(), 78);
        const QList<int> taken{12, 40, 3};
        // Each taken back is hidden, and the text box is compared after each take.
        for (int k = 0; k < 3; ++k) {
            QTest::mouseClick(backs[taken[k]], Qt::LeftButton);
            QVERIFY(backs[taken[k]]->isHidden());
            QCOMPARE(shown->toPlainText(), say("ManualCast", "Card %1\n").arg(k + 1) + kMeanings[k]);
        }
        shot(manual, "manual-cast");
        // One more click, on a back not yet taken, goes on to the reading.
        QTest::mouseClick(backs[70], Qt::LeftButton);
        STEP(checkReading(setup, places));
        QVERIFY(setup->reversedCards().contains(true));
        // The manual cast screen is unloaded once the reading shows.
        flushDeletes();
        QVERIFY(!forms::loaded<ManualCast>());
        shot(forms::loaded<FrameWindow>(), "reading-manual");
        STEP(startAgain(true));
        QVERIFY(messages.shown().isEmpty());
    }

    // Both readings are in the journal; the newest reopens and takes a note that is kept.
    void theJournalKeepsTheReadings()
    {
        // Called before the journal opens; the count of two below needs both readings kept.
        reading::waitForKeeping();
        press(forms::loaded<StartScreen>(), "cmdJournal");
        auto *screen = forms::loaded<JournalWindow>();
        QVERIFY(screen && inFront(screen));
        // Row 0 is the newest reading, which was made on the new deck.
        QCOMPARE(screen->model()->total(), 2);
        QCOMPARE(screen->model()->index(0, JournalModel::Deck).data().toString(), kDeckName);
        shot(screen, "journal");
        auto *list = control<QTreeView>(screen, "lstEntries");
        list->setCurrentIndex(screen->model()->index(0, 0));
        // The id is taken before opening, to check that the entry window shows the same reading.
        const qint64 id = screen->model()->idAt(0);
        press(screen, "cmdOpen");
        auto *entry = forms::loaded<JournalEntryWindow>();
        QVERIFY(entry);
        QCOMPARE(entry->entryId(), id);
        // Typed straight into the notes box; the note is then read back through a fresh Journal on
        // the default path, which shows it reached the journal's store.
        QTest::keyClicks(control<QPlainTextEdit>(entry, "txtNotes"), "The journey came to pass");
        shot(entry, "journal-entry");
        press(entry, "cmdClose");
        flushDeletes();
        const auto kept = journal::Journal(journal::defaultPath()).entry(id);
        QCOMPARE(kept->notes, QStringLiteral("The journey came to pass"));
        // Every card kept where it lay at full size, as the reading showed it.
        QCOMPARE(kept->positions.size(), 3);
        for (const journal::Position &p : kept->positions)
            QCOMPARE(p.place.size(), kept->positions[0].place.size());
        QVERIFY(kept->positions[0].place.width() > 100);
        QVERIFY(kept->positions[0].place.topLeft() != kept->positions[1].place.topLeft());
        // Closing the journal window returns to the start screen.
        press(screen, "cmdClose");
        flushDeletes();
        QVERIFY(inFront(forms::loaded<StartScreen>()));
    }

    // Exports the deck and the spread into the shared folder through each library's own Export
    // button.
    void deckAndSpreadAreExported()
    {
        messages.clear();
        // Filled by the driver from the confirmation box and compared after each export.
        QString confirmation;
        // One export on the exchange screen: into the shared folder, then the confirmation.
        const auto exportInto = [&](const QString &file, const QString &caption, const QString &shotName) {
            // file, caption and shotName are copied into the driver because it outlives
            // exportInto's call; confirmation and home are reached by reference.
            modal::setDriver([&, file, caption, shotName](QDialog *d) {
                // The same driver handles both the exchange dialog and the confirmation box.
                if (auto *box = qobject_cast<ExportConfirmation *>(d)) {
                    if (!inFront(box))
                        qWarning("the confirmation did not come to the front");
                    confirmation = control<QTextEdit>(box, "RTB")->toPlainText();
                    shot(box, shotName + "-done");
                    press(box, "cmdOK");
                    return box->result();
                }
                [&] {
                    QVERIFY(inFront(d));
                    QCOMPARE(d->windowTitle(), caption);
                    // File3 lists the target folder, shown once Shared is entered in Dir3.
                    auto *there = control<FileList>(d, "File3");
                    clickFile(control<FolderList>(d, "Dir3"), "Shared", true);
                    QCOMPARE(there->path(), QDir(home.filePath("Shared")).absolutePath());
                    // The library's choice stands selected: a new user knows no file names.
                    QCOMPARE(control<FileList>(d, "File4")->fileName(), file);
                    shot(d, shotName);
                    press(d, "cmdExport");
                    // After Export the new file shows in the target list.
                    QVERIFY(!there->findItems(file, Qt::MatchExactly).isEmpty());
                }();
                // The dialog is closed and its result returned, as when the user closes it.
                d->close();
                return d->result();
            });
        };

        StartScreen *begin = startScreen();
        press(begin, "cmdDeck");
        auto *decks = forms::loaded<DeckLibrary>();
        QVERIFY(inFront(decks));
        clickItem(control<QTreeWidget>(decks, "lstDeckNames"), kDeckName);
        exportInto("Deck2.vsq", say("ExchangeDialog", "Export Deck"), "export-deck");
        press(decks, "cmdExport");
        QCOMPARE(confirmation.split('\n').mid(0, 3), exported(say("Exchange", "Deck"), "Deck2.vsq"));
        // The exported deck is a byte-for-byte copy of the deck file.
        QCOMPARE(bytes(shared("Deck2.vsq")), bytes(deckFile()));
        press(decks, "cmdBack");

        press(startScreen(), "cmdSpread");
        auto *spreads = forms::loaded<SpreadLibrary>();
        QVERIFY(inFront(spreads));
        exportInto("Spread1.vsq", say("ExchangeDialog", "Export Spread"), "export-spread");
        press(spreads, "cmdExport");
        QCOMPARE(confirmation.split('\n').mid(0, 3), exported(say("Exchange", "Spread"), "Spread1.vsq"));
        // The exported spread is compared table by table, row values only.
        for (const char *table : {"tblSpreadMaster", "tblSpreadCards", "tblType"})
            QCOMPARE(rows(shared("Spread1.vsq"), table), rows(spreadFile(), table));
        press(spreads, "cmdBack");
        flushDeletes();
        QVERIFY(messages.shown().isEmpty());
        // Only the two exported files are there yet; the JSON file is written in the next step.
        QCOMPARE(QDir(home.filePath("Shared")).entryList(QDir::Files), (QStringList{"Deck2.vsq", "Spread1.vsq"}));
        // No working files are left in the program's temporary folder.
        QVERIFY(QDir(paths::tempFolder()).isEmpty());
    }

    // Makes a second collection, imports the shared deck and both spreads, then reads on them
    // after restarting.
    void aSecondCollectionImportsAndReadsThem()
    {
        messages.clear();
        // The first collection's decks and places are read before switching, to be compared later.
        const QStringList firstDecks = catalogue("tblStoreDeck", "deckname");
        const QVector<QVariantMap> places = rows(spreadFile(), "tblSpreadCards");
        // A second collection, as `--data-dir` makes one.
        theirs = home.filePath("Second collection");
        QVERIFY(paths::ensureDataFolder(theirs, tourLanguage()));
        STEP(restart(theirs));

        const QStringList decksBefore = catalogue("tblStoreDeck", "deckname");
        // A fresh collection holds one deck.
        QCOMPARE(decksBefore.size(), 1);
        StartScreen *begin = startScreen();
        QVERIFY(begin->isVisible());
        // A friend's spread from another tarot program comes along as JSON.
        QFile circle(home.filePath("Shared/circle.json"));
        QVERIFY(circle.open(QIODevice::WriteOnly));
        circle.write(R"([{"name": "Moon Circle", "positions": [{"name": "Seed", "x": 0.5, "y": 0.1},
                                                             {"name": "Root", "x": 0.5, "y": 0.9}]}])");
        circle.close();
        // Stays true only if the import dialog is still visible after each of the three imports.
        bool stayedOpen = true;
        modal::setDriver([&](QDialog *d) {
            [&] {
                QVERIFY(inFront(d));
                QCOMPARE(d->windowTitle(), say("ExchangeDialog", "Import"));
                auto *files = control<FileList>(d, "File1");
                clickFile(control<FolderList>(d, "Dir1"), "Shared", true);
                // All three files go through the same import button, and the dialog stays open
                // between them.
                for (const char *name : {"Deck2.vsq", "Spread1.vsq", "circle.json"}) {
                    clickFile(files, name);
                    if (QLatin1String(name) == QLatin1String("Spread1.vsq"))
                        shot(d, "import");
                    press(d, "cmdImportDeck");
                    stayedOpen = stayedOpen && d->isVisible();
                }
            }();
            d->close();
            return d->result();
        });
        press(begin, "cmdImport");
        modal::setDriver({});
        QVERIFY(stayedOpen);
        const auto imported = [](const char *kind) {
            return say("Exchange", "%1 Imported Successfully").arg(say("Exchange", kind)) + QLatin1Char('\n')
                   + say("Exchange", "Please Restart Vesperine Now");
        };
        // One message per file; the JSON file counts as a spread.
        QCOMPARE(messages.texts(), (QStringList{imported("Deck"), imported("Spread"), imported("Spread")}));
        // The deck is added after the existing one, under the same file name as in the first
        // collection.
        QCOMPARE(catalogue("tblStoreDeck", "deckname"), decksBefore + QStringList{kDeckName + "|Deck2.vsq|1"});
        // The JSON spread is stored as Spread2.vsq, after the imported Spread1.vsq.
        QCOMPARE(catalogue("tblStoreSpread", "spreadname"),
                 (QStringList{kSpreadName + "|Spread1.vsq|1", "Moon Circle|Spread2.vsq|1"}));
        // The library holds a file of its own layout with every value of the shared one.
        for (const char *table : {"tblDeckNames", "tblCards", "tblType"})
            QCOMPARE(rows(deckFile(), table), rows(shared("Deck2.vsq"), table));
        for (const char *table : {"tblSpreadMaster", "tblSpreadCards", "tblType"})
            QCOMPARE(rows(spreadFile(), table), rows(shared("Spread1.vsq"), table));
        // No working files are left in the temporary folder after the imports.
        QVERIFY(QDir(paths::tempFolder()).isEmpty());

        // As the message asks: the program starts again, and the new deck and spread are there to read.
        STEP(restart(theirs));
        messages.clear();
        ReadingSetup *setup = chooseReading();
        QVERIFY(setup);
        casting::Random::setFixedSeed(3);
        press(setup, "cmdAutoCast");
        // The imported spread keeps the first collection's places, so those places are used for
        // the check.
        STEP(checkReading(setup, places));
        shot(forms::loaded<FrameWindow>(), "reading-imported");
        STEP(startAgain(false));
        QVERIFY(messages.shown().isEmpty());

        // The first collection was left as it was.
        paths::setProgramFolder(mine);
        QCOMPARE(catalogue("tblStoreDeck", "deckname"), firstDecks);
        paths::setProgramFolder(theirs);
    }
};

VESPERINE_TEST(TestTour)
#include "tst_tour.moc"
