#include "common/support.h"

#include "app/forms.h"
#include "app/paths.h"
#include "help/modHelp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <sqlite3.h>

TempDataFolder::TempDataFolder() : previous_(paths::programFolder())
{
    valid_ = dir_.isValid() && paths::copyTree(QStringLiteral(VESPERINE_PRISTINE_DIR), dir_.path());
    paths::setProgramFolder(dir_.path());
}

TempDataFolder::~TempDataFolder() { paths::setProgramFolder(previous_); }

QString TempDataFolder::file(const QString &relative) const { return dir_.filePath(relative); }

MessageRecorder::MessageRecorder()
{
    setMsgResponder([this](const ShownMessage &m) {
        shown_.push_back(m);
        if (!answers_.empty()) {
            const MsgAnswer a = answers_.front();
            answers_.pop_front();
            return a;
        }
        if (m.buttons == MsgButtons::OK)
            return MsgAnswer::OK;
        return fallback_;
    });
}

MessageRecorder::~MessageRecorder() { setMsgResponder({}); }

QStringList MessageRecorder::texts() const
{
    QStringList t;
    for (const ShownMessage &m : shown_)
        t << m.text;
    return t;
}

UrlRecorder::UrlRecorder()
{
    modHelp::setOpener([this](const QUrl &u) { opened << u; });
}

UrlRecorder::~UrlRecorder() { modHelp::setOpener({}); }

ExitCatcher::ExitCatcher()
{
    forms::resetEnded();
    forms::setExitHandler([](int) {});
}

ExitCatcher::~ExitCatcher()
{
    forms::setExitHandler({});
    forms::resetEnded();
}

bool ExitCatcher::ended() const { return forms::ended(); }
int ExitCatcher::status() const { return forms::exitStatus(); }

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString pristineFolder() { return QStringLiteral(VESPERINE_PRISTINE_DIR); }

bool runSql(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr)
              == SQLITE_OK;
    ok = ok && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}
