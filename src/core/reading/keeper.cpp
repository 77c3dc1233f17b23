#include "core/reading/keeper.h"

#include "core/store/threads.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <utility>

namespace reading {

namespace {
// One writer, so readings are kept in the order they were shown. Readings wait here until they have
// been painted.
struct Keeping {
    QThreadPool pool;
    QList<std::function<void()>> waiting;

    Keeping() { pool.setMaxThreadCount(1); }
    ~Keeping()
    {
        startWaiting();
        pool.waitForDone();
    }
    void startWaiting()
    {
        for (auto &job : std::exchange(waiting, {}))
            pool.start(std::move(job));
    }
};

Keeping &keeping()
{
    static Keeping k;
    return k;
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

void Keeper::keep(QObject *shownIn, Trouble trouble)
{
    keeping().waiting << [entry = entry_, shown = shown_, path = journal::defaultPath(), trouble]() mutable {
        app::giveWayToInterface(10);
        for (int i = 0; i < entry.positions.size(); ++i)
            entry.positions[i].picture = journal::smallPicture(shown.value(i));
        journal::Journal journal(path);
        QString message = journal.notice();
        if (!journal.add(entry) && message.isEmpty())
            message = QStringLiteral("This reading could not be kept in the reading journal.");
        if (!message.isEmpty() && trouble && QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), [message, trouble] { trouble(message); },
                                      Qt::QueuedConnection);
    };
    if (shownIn && QCoreApplication::instance())
        new StartAfterPaint(shownIn);
    else
        keeping().startWaiting();
}

void waitForKeeping()
{
    keeping().startWaiting();
    keeping().pool.waitForDone();
}

} // namespace reading
