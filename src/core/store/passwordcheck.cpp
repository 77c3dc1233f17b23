#include "core/store/passwordcheck.h"

#include "core/store/passwords.h"

#include <QtConcurrent/QtConcurrentRun>

PasswordCheck::PasswordCheck(QObject *parent) : QObject(parent)
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, &PasswordCheck::finished);
}

// A running check finishes on its own; its answer goes nowhere.
PasswordCheck::~PasswordCheck() { watcher_.disconnect(this); }

bool PasswordCheck::busy() const { return watcher_.isRunning() || hasPending_; }

void PasswordCheck::cancel()
{
    ++generation_;
    hasPending_ = false;
}

void PasswordCheck::check(const QString &stored, const QString &typed)
{
    cancel();
    if (!passwords::isHash(stored)) {
        if (passwords::matches(stored, typed))
            emit matched();
        if (!busy())
            emit settled();
        return;
    }
    if (watcher_.isRunning()) {
        // Argon2id takes a good part of a second: only the newest text waits for the running check.
        hasPending_ = true;
        pendingStored_ = stored;
        pendingTyped_ = typed;
        return;
    }
    start(stored, typed);
}

void PasswordCheck::start(const QString &stored, const QString &typed)
{
    running_ = generation_;
    watcher_.setFuture(QtConcurrent::run(&passwords::matches, stored, typed));
}

void PasswordCheck::finished()
{
    const bool fits = watcher_.future().result();
    if (fits && running_ == generation_)
        emit matched();
    if (hasPending_) {
        hasPending_ = false;
        start(pendingStored_, pendingTyped_);
        return;
    }
    emit settled();
}
