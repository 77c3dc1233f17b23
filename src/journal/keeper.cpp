/*
 * Collects one reading into a journal entry and writes it in the background. Each position is
 * added in order, which also adds an empty picture slot. The display then fills in each card's
 * picture and place, and keep queues the write. The queued jobs wait in a process-wide list and go
 * to a one-thread pool after the reading window paints, after a one-second timeout, or when that
 * window goes. waitForKeeping and program exit start whatever is waiting and block until it is
 * written.
 */
#include "journal/keeper.h"

#include "app/msgbox.h"
#include "app/threads.h"
#include "store/recordset.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace journal {

namespace {
// One writer, so readings are kept in the order they were shown. Readings wait here until they have
// been painted.
struct Keeping {
    QThreadPool pool;
    QList<std::function<void()>> waiting;

    // With a single thread, jobs run in the order they were started.
    Keeping() { pool.setMaxThreadCount(1); }
    ~Keeping()
    {
        // At exit, readings still waiting for a paint are started and written rather than dropped.
        startWaiting();
        pool.waitForDone();
    }
    void startWaiting()
    {
        // The list is emptied before the jobs start, so each job starts once and jobs queued later
        // wait for the next start.
        for (auto &job : std::exchange(waiting, {}))
            pool.start(std::move(job));
    }
};

Keeping &keeping()
{
    static Keeping k;
    return k;
}

// Hands the waiting readings to the writer once `widget` has painted. A widget that is not painted
// soon (hidden, or closed first) does not hold the journal up for long.
class StartAfterPaint : public QObject {
public:
    explicit StartAfterPaint(QWidget *widget) : QObject(widget)
    {
        widget->installEventFilter(this);
        // This is the fallback for a window that never paints. Whichever of paint and timer comes
        // first starts the jobs.
        QTimer::singleShot(1000, this, [this] { start(); });
    }
    // The filter is a child of the widget, so closing the widget destroys it. Jobs not yet started
    // are then started here.
    ~StartAfterPaint() override
    {
        if (!started_)
            keeping().startWaiting();
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Queued, so that the rest of the window is painted in the same pass first.
        if (e->type() == QEvent::Paint && !started_)
            QMetaObject::invokeMethod(this, [this] { start(); }, Qt::QueuedConnection);
        // Returning false lets the paint proceed as usual.
        return false;
    }

private:
    void start()
    {
        // exchange returns the old flag, so a second trigger, such as the timer after a paint,
        // does nothing.
        if (std::exchange(started_, true))
            return;
        keeping().startWaiting();
        // Deleting the filter removes it from the widget. Its destructor then sees started_ set
        // and does not start again.
        deleteLater();
    }
    bool started_ = false;
};

QString arcanaName(casting::Arcana a)
{
    switch (a) {
    case casting::Arcana::Major: return QStringLiteral("Major Arcana");
    case casting::Arcana::Minor: return QStringLiteral("Minor Arcana");
    case casting::Arcana::Whole: break;
    }
    // Whole, and any value outside the switch, is named "Whole deck".
    return QStringLiteral("Whole deck");
}
} // namespace

Keeper::Keeper(const QString &spread, bool builtinSpread, const QString &description, const QString &deck,
               const QString &question, const QString &cast, casting::Arcana arcana, bool reverseAllowed)
{
    entry_.when = QDateTime::currentDateTime();
    entry_.spread = spread;
    entry_.builtinSpread = builtinSpread;
    entry_.spreadDescription = description;
    entry_.deck = deck;
    entry_.question = question.trimmed();
    entry_.cast = cast;
    entry_.arcana = arcanaName(arcana);
    entry_.reverseAllowed = reverseAllowed;
}

void Keeper::position(int number, const store::Recordset *positionRow, const store::Recordset *cardRow,
                      bool reversed)
{
    Position p;
    p.number = number;
    // Built-in spreads read the Position and meaning columns. Custom ones read positionmeaning,
    // and their title is made from the number, so position 3 is titled "Card 3".
    if (entry_.builtinSpread) {
        p.title = positionRow ? positionRow->text(QStringLiteral("Position")) : QString();
        p.meaning = positionRow ? positionRow->text(QStringLiteral("meaning")) : QString();
    } else {
        p.title = QStringLiteral("Card %1").arg(number);
        p.meaning = positionRow ? positionRow->text(QStringLiteral("positionmeaning")) : QString();
    }
    if (cardRow) {
        p.card = cardRow->text(QStringLiteral("card"));
        p.keyword = cardRow->text(QStringLiteral("keyword"));
        p.text = cardRow->text(reversed ? QStringLiteral("reversedesc") : QStringLiteral("normaldesc"));
        p.major = cardRow->yes(QStringLiteral("ismajorarcana"));
        // Only minor arcana cards get a suit.
        p.suit = p.major ? QString() : suitOf(p.card);
    }
    p.reversed = reversed;
    // shown_ stays parallel to entry_.positions. It holds a null image until setPicture fills that
    // index.
    shown_ << QImage();
    entry_.positions << p;
}

void Keeper::setPicture(int index, const QImage &shown)
{
    if (index < 0 || index >= entry_.positions.size())
        return;
    // A picture wider than tall marks the card as turned. For example, 200×120 is turned and
    // 120×200 is not.
    entry_.positions[index].turned = shown.width() > shown.height();
    shown_[index] = shown;
}

void Keeper::setPlace(int index, const QRectF &place)
{
    if (index >= 0 && index < entry_.positions.size())
        entry_.positions[index].place = place;
}

void Keeper::keep(QWidget *shownIn)
{
    // The job captures copies of the entry, the pictures and the path, so changes made to the
    // Keeper after this call do not reach the journal. mutable lets the copied entry take its
    // small pictures inside the job.
    keeping().waiting << [entry = entry_, shown = shown_, path = defaultPath()]() mutable {
        app::giveWayToInterface(10);
        for (int i = 0; i < entry.positions.size(); ++i)
            entry.positions[i].picture = smallPicture(shown.value(i));
        Journal journal(path);
        // The journal's notice is read before adding. The generic failure text is used only when
        // there is no notice to show.
        QString message = journal.notice();
        if (!journal.add(entry) && message.isEmpty())
            message = QStringLiteral("This reading could not be kept in the reading journal.");
        // The message box is posted to the application object's thread. It is skipped if the
        // application has already gone.
        if (!message.isEmpty() && QCoreApplication::instance())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [message] { MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation); },
                Qt::QueuedConnection);
    };
    // Without a window to wait for, or without an application, the write starts at once.
    if (shownIn && QCoreApplication::instance())
        new StartAfterPaint(shownIn);
    else
        keeping().startWaiting();
}

void waitForKeeping()
{
    // The waiting jobs are started first, so waitForDone also covers readings still held for a
    // paint.
    keeping().startWaiting();
    keeping().pool.waitForDone();
}

QVector<report::Run> reportOf(const Entry &e, const QString &forumAddress)
{
    report::Writer w;
    report::openingBlock(w, forumAddress);
    report::spreadHeading(w, e.spread, e.spreadDescription);
    report::readingDetails(w, e.when, e.deck, e.question);
    for (const Position &p : e.positions) {
        // Both text slots of the card carry the one text chosen when the position was added,
        // upright or reversed.
        const report::Card card{p.card, p.keyword, p.text, p.text};
        if (e.builtinSpread)
            report::builtinPosition(w, p.title, p.meaning, card, p.reversed);
        else
            report::customPosition(w, p.number, card, p.reversed);
    }
    report::closingBlock(w, forumAddress);
    return w.runs();
}

} // namespace journal
