/*
 * Points the program at a throwaway copy of the installed data, records opened links, flushes
 * deferred deletions and runs raw SQL on a file. TempDataFolder and UrlRecorder undo their
 * switches in their destructors.
 */
#include "common/support.h"

#include "core/app/paths.h"
#include "core/app/startupcheck.h"
#include "core/links/pages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <sqlite3.h>

TempDataFolder::TempDataFolder() : previous_(paths::programFolder())
{
    // The program folder is switched even when copying or making the work folder fails; isValid
    // lets the test detect that.
    valid_ = dir_.isValid() && paths::copyTree(QStringLiteral(VESPERINE_PRISTINE_DIR), dir_.path())
             && startup::makeWorkFolder(dir_.path());
    paths::setProgramFolder(dir_.path());
}

TempDataFolder::~TempDataFolder() { paths::setProgramFolder(previous_); }

QString TempDataFolder::file(const QString &relative) const { return dir_.filePath(relative); }

UrlRecorder::UrlRecorder()
{
    links::setOpener([this](const QUrl &u) { opened << u; });
}

UrlRecorder::~UrlRecorder() { links::setOpener({}); }

void flushDeletes()
{
    // Delivers pending deleteLater events first, then processes whatever else is waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString pristineFolder() { return QStringLiteral(VESPERINE_PRISTINE_DIR); }

bool runSql(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    // The handle is closed even when opening fails, as SQLite requires. ok stays false from the
    // first failing step on, so exec is skipped after a failed open.
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr)
              == SQLITE_OK;
    ok = ok && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}
