#include "core/reading/keeper.h"

#include "core/store/threads.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace reading {

namespace {

int retryMs = 3000;

// A reading on its way to the journal.
struct Pending {
    journal::Entry entry;
    QList<QImage> shown; // made small on the writer thread, then let go
    QString path;
    Keeper::Trouble trouble;
    Keeper::Recurring recurring;
    bool told = false;   // the user has heard it is not kept yet
};

// One writer, so readings are kept in the order they were shown. Readings wait here until they have
// been painted, and are held while the journal cannot take them.
struct Keeping {
    QThreadPool pool;
    QList<std::function<void()>> waiting;
    // Both belong to the interface thread: held readings, oldest first, and whether a try is set.
    QList<Pending> held;
    bool retrySet = false;
    QList<QPair<QPointer<QObject>, std::function<void()>>> keptListeners;

    Keeping() { pool.setMaxThreadCount(1); }
    ~Keeping()
    {
        // A last try for what was held, while the program ends.
        tryHeld();
        startWaiting();
        pool.waitForDone();
    }
    void startWaiting()
    {
        for (auto &job : std::exchange(waiting, {}))
            pool.start(std::move(job));
    }
    void tryHeld();
    void settle(QList<Pending> left, journal::Trouble trouble, bool kept);
};

Keeping &keeping()
{
    static Keeping k;
    return k;
}

void tell(const Keeper::Trouble &trouble, const QString &message)
{
    if (trouble && QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [trouble, message] { trouble(message); },
                                  Qt::QueuedConnection);
}

QString notKeptYet(journal::Trouble trouble)
{
    return trouble == journal::Trouble::Full
               ? QCoreApplication::translate("Keeper", "The disk is full, so this reading is not kept in the reading "
                                                       "journal yet. It will be kept as soon as there is room again, "
                                                       "while Vesperine stays open.")
               : QCoreApplication::translate("Keeper", "The reading journal is busy, so this reading is not kept in "
                                                       "it yet. It will be kept as soon as the journal is free again, "
                                                       "while Vesperine stays open.");
}

// On the writer thread: keeps the readings in order until the journal cannot take one for now; that
// one and those after it go back to the interface thread to be held.
void write(QList<Pending> readings)
{
    app::giveWayToInterface(10);
    QList<Pending> left;
    journal::Trouble trouble = journal::Trouble::None;
    bool anyKept = false;
    for (int i = 0; i < readings.size(); ++i) {
        Pending &p = readings[i];
        for (int c = 0; c < p.shown.size() && c < p.entry.positions.size(); ++c)
            p.entry.positions[c].picture = journal::smallPicture(p.shown[c]);
        p.shown.clear();
        journal::Journal journal(p.path);
        const bool kept = journal.add(p.entry) != 0;
        trouble = kept ? journal::Trouble::None : journal.takeTrouble();
        QString message = journal.notice();
        if (journal::passes(trouble)) {
            // A damaged file was set aside on the way, and the new journal cannot be made yet.
            if (!message.isEmpty())
                tell(p.trouble, message);
            left = readings.mid(i);
            break;
        }
        anyKept = anyKept || kept;
        if (kept && p.recurring && QCoreApplication::instance())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [recurring = p.recurring, cards = journal.recurringAt(p.entry)] { recurring(cards); },
                Qt::QueuedConnection);
        if (!kept && message.isEmpty())
            message = QCoreApplication::translate("Keeper", "This reading could not be kept in the reading journal.");
        if (!message.isEmpty())
            tell(p.trouble, message);
    }
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [left = std::move(left), trouble, anyKept]() mutable {
                keeping().settle(std::move(left), trouble, anyKept);
            },
            Qt::QueuedConnection);
}

void Keeping::tryHeld()
{
    if (!held.isEmpty())
        pool.start([readings = std::exchange(held, {})]() mutable { write(std::move(readings)); });
}

void Keeping::settle(QList<Pending> left, journal::Trouble trouble, bool kept)
{
    if (kept) {
        keptListeners.removeIf([](const auto &h) { return h.first.isNull(); });
        for (const auto &h : QList(keptListeners))
            if (h.first)
                h.second();
    }
    const bool journalTook = left.isEmpty();
    for (Pending &p : left)
        if (!std::exchange(p.told, true))
            tell(p.trouble, notKeptYet(trouble));
    held += std::move(left);
    std::stable_sort(held.begin(), held.end(),
                     [](const Pending &a, const Pending &b) { return a.entry.when < b.entry.when; });
    if (held.isEmpty())
        return;
    if (journalTook) {
        // The journal takes readings again: those held need not wait for their turn.
        tryHeld();
    } else if (!std::exchange(retrySet, true)) {
        QTimer::singleShot(retryMs, QCoreApplication::instance(), [] {
            keeping().retrySet = false;
            keeping().tryHeld();
        });
    }
}

// Hands the waiting readings to the writer once `shown` has painted. One that is not painted soon
// (hidden, or closed first) does not hold the journal up for long.
class StartAfterPaint : public QObject {
public:
    explicit StartAfterPaint(QObject *shown) : QObject(shown)
    {
        shown->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { start(); });
    }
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
        return false;
    }

private:
    void start()
    {
        if (std::exchange(started_, true))
            return;
        keeping().startWaiting();
        deleteLater();
    }
    bool started_ = false;
};

} // namespace

Keeper::Keeper(const Reading &reading) : entry_(entryOf(reading))
{
    for (int i = 0; i < entry_.positions.size(); ++i)
        shown_ << QImage();
}

void Keeper::setPicture(int index, const QImage &shown)
{
    if (index < 0 || index >= entry_.positions.size())
        return;
    entry_.positions[index].turned = shown.width() > shown.height();
    shown_[index] = shown;
}

void Keeper::setPlace(int index, const QRectF &place)
{
    if (index >= 0 && index < entry_.positions.size())
        entry_.positions[index].place = place;
}

void Keeper::keep(QObject *shownIn, Trouble trouble, Recurring recurring)
{
    Pending p{entry_, shown_, journal::defaultPath(), std::move(trouble), std::move(recurring)};
    // The key is made once, so that a reading tried again is known in the journal.
    if (p.entry.key.isEmpty())
        p.entry.key = journal::newKey();
    keeping().waiting << [p = std::move(p)]() mutable { write({std::move(p)}); };
    if (shownIn && QCoreApplication::instance())
        new StartAfterPaint(shownIn);
    else
        keeping().startWaiting();
}

void waitForKeeping()
{
    keeping().tryHeld();
    keeping().startWaiting();
    keeping().pool.waitForDone();
}

void whenKept(QObject *context, std::function<void()> then)
{
    keeping().keptListeners << qMakePair(QPointer<QObject>(context), std::move(then));
}

void setRetryMs(int ms) { retryMs = ms; }

} // namespace reading
