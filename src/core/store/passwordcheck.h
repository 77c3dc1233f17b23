#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>

// Checks typed passwords against a stored one without holding up typing: a stored hash is checked on a
// worker thread, one check at a time, and only the newest typed text is checked next; a result that
// a newer keystroke has replaced is dropped. Older plain values are compared at once.
class PasswordCheck : public QObject {
    Q_OBJECT
public:
    explicit PasswordCheck(QObject *parent = nullptr);
    ~PasswordCheck() override;

    // Checks `typed` against `stored`; `matched` follows when it fits and nothing newer came first.
    void check(const QString &stored, const QString &typed);
    // Forgets the pending and running checks: no `matched` comes from them.
    void cancel();
    // True while a check is running or waiting.
    bool busy() const;

signals:
    void matched();
    // Emitted when the last check has been answered and nothing waits.
    void settled();

private:
    void start(const QString &stored, const QString &typed);
    void finished();

    QFutureWatcher<bool> watcher_;
    quint64 generation_ = 0;
    quint64 running_ = 0; // generation of the running check
    bool hasPending_ = false;
    QString pendingStored_;
    QString pendingTyped_;
};
