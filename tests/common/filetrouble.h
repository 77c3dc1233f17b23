#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

// Two ways a database file cannot be written for a while, as the program meets them from outside.

// Another program holding a database until it lets go: in exclusive mode, as a backup or sync tool
// may (nobody else reads or writes it then; it can take the file only while no one has it open), or
// in the middle of a write (nobody else writes).
class LockedFile {
public:
    enum Hold { Exclusive, Writing };
    LockedFile(const QString &path, Hold hold)
    {
        sqlite3_open(QFile::encodeName(path).constData(), &db_);
        held_ = sqlite3_exec(db_,
                             hold == Exclusive ? "PRAGMA locking_mode=EXCLUSIVE; SELECT count(*) FROM sqlite_schema"
                                               : "BEGIN IMMEDIATE",
                             nullptr, nullptr, nullptr)
                == SQLITE_OK;
    }
    ~LockedFile() { release(); }
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;
    bool held() const { return held_; }
    void release()
    {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

private:
    sqlite3 *db_ = nullptr;
    bool held_ = false;
};

// A disk that is full for the files of one folder while a FullDisk lives. It stands between SQLite and
// the system's own file layer (as the test program's default SQLite file layer, from first use on), so
// the program's real code runs over real files, locks and logs; what fails is what needs room the disk
// no longer has, and it fails as the system's file layer reports it:
// - a write that makes a file larger: SQLITE_FULL (the layer's answer to ENOSPC);
// - growing the shared index of a write-ahead log, which a connection does the first time it reads a
//   journal no other connection has open: SQLITE_IOERR_SHMSIZE, with errno ENOSPC.
// A write within a file's present size succeeds, as on a real full disk.
class FullDisk {
public:
    explicit FullDisk(const QString &folder)
    {
        install();
        std::lock_guard lock(state().mutex);
        state().prefix = QFile::encodeName(folder) + '/';
    }
    ~FullDisk() { release(); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Room again, before the end of the scope.
    void release()
    {
        std::lock_guard lock(state().mutex);
        state().prefix.clear();
        state().lastErrno = 0;
    }

private:
    struct State {
        std::mutex mutex;
        QByteArray prefix; // empty: the disk has room
        std::atomic<int> lastErrno{0};
        sqlite3_vfs *real = nullptr;
        sqlite3_vfs vfs{};
        sqlite3_io_methods methods{};
    };
    static State &state()
    {
        static State s;
        return s;
    }

    struct File {
        sqlite3_file base;
        sqlite3_file *real;
        const char *name; // SQLite keeps it until the file is closed
    };
    static sqlite3_file *real(sqlite3_file *f) { return reinterpret_cast<File *>(f)->real; }
    static bool full(sqlite3_file *f)
    {
        const char *name = reinterpret_cast<File *>(f)->name;
        const QByteArray &prefix = state().prefix;
        return name && !prefix.isEmpty() && std::strncmp(name, prefix.constData(), size_t(prefix.size())) == 0;
    }

    static int write(sqlite3_file *f, const void *data, int amount, sqlite3_int64 offset)
    {
        sqlite3_file *r = real(f);
        sqlite3_int64 size = 0;
        {
            std::lock_guard lock(state().mutex);
            if (full(f) && r->pMethods->xFileSize(r, &size) == SQLITE_OK && offset + amount > size)
                return SQLITE_FULL;
        }
        return r->pMethods->xWrite(r, data, amount, offset);
    }

    static int mapShared(sqlite3_file *f, int region, int size, int extend, void volatile **out)
    {
        {
            std::lock_guard lock(state().mutex);
            const QString index = QFile::decodeName(reinterpret_cast<File *>(f)->name) + QStringLiteral("-shm");
            if (extend && full(f) && QFileInfo(index).size() < qint64(region + 1) * size) {
                state().lastErrno = ENOSPC;
                return SQLITE_IOERR_SHMSIZE;
            }
        }
        return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
    }

    static int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
    {
        auto *file = reinterpret_cast<File *>(f);
        file->real = reinterpret_cast<sqlite3_file *>(file + 1);
        file->name = name;
        file->real->pMethods = nullptr;
        const int rc = state().real->xOpen(state().real, name, file->real, flags, outFlags);
        f->pMethods = file->real->pMethods ? &state().methods : nullptr;
        return rc;
    }

    static int lastError(sqlite3_vfs *, int size, char *text)
    {
        // SQLite may ask more than once about one failure.
        if (const int e = state().lastErrno)
            return e;
        return state().real->xGetLastError(state().real, size, text);
    }

    static void install()
    {
        State &s = state();
        std::lock_guard lock(s.mutex);
        if (s.real)
            return;
        s.real = sqlite3_vfs_find(nullptr);
        s.vfs = *s.real;
        s.vfs.zName = "vesperine-test-fulldisk";
        s.vfs.szOsFile = int(sizeof(File)) + s.real->szOsFile;
        s.vfs.xOpen = open;
        s.vfs.xGetLastError = lastError;
        // Everything else goes through untouched.
        s.methods.iVersion = 3;
        s.methods.xClose = [](sqlite3_file *f) { return real(f)->pMethods->xClose(real(f)); };
        s.methods.xRead = [](sqlite3_file *f, void *d, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xRead(real(f), d, n, o);
        };
        s.methods.xWrite = write;
        s.methods.xTruncate = [](sqlite3_file *f, sqlite3_int64 n) { return real(f)->pMethods->xTruncate(real(f), n); };
        s.methods.xSync = [](sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
        s.methods.xFileSize = [](sqlite3_file *f, sqlite3_int64 *n) { return real(f)->pMethods->xFileSize(real(f), n); };
        s.methods.xLock = [](sqlite3_file *f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        s.methods.xUnlock = [](sqlite3_file *f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
        s.methods.xCheckReservedLock = [](sqlite3_file *f, int *out) {
            return real(f)->pMethods->xCheckReservedLock(real(f), out);
        };
        s.methods.xFileControl = [](sqlite3_file *f, int op, void *arg) {
            return real(f)->pMethods->xFileControl(real(f), op, arg);
        };
        s.methods.xSectorSize = [](sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); };
        s.methods.xDeviceCharacteristics = [](sqlite3_file *f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        s.methods.xShmMap = mapShared;
        s.methods.xShmLock = [](sqlite3_file *f, int offset, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
        };
        s.methods.xShmBarrier = [](sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); };
        s.methods.xShmUnmap = [](sqlite3_file *f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); };
        s.methods.xFetch = [](sqlite3_file *f, sqlite3_int64 o, int n, void **out) {
            return real(f)->pMethods->xFetch(real(f), o, n, out);
        };
        s.methods.xUnfetch = [](sqlite3_file *f, sqlite3_int64 o, void *p) {
            return real(f)->pMethods->xUnfetch(real(f), o, p);
        };
        sqlite3_vfs_register(&s.vfs, 1);
    }
};

// Either of the two, for a table of cases: the database locked by another program in exclusive mode,
// or the disk of its folder full.
class Unwritable {
public:
    Unwritable(const QString &path, bool full)
    {
        if (full)
            disk_ = std::make_unique<FullDisk>(QFileInfo(path).absolutePath());
        else
            lock_ = std::make_unique<LockedFile>(path, LockedFile::Exclusive);
    }
    bool held() const { return disk_ || lock_->held(); }
    void release()
    {
        disk_.reset();
        lock_.reset();
    }

private:
    std::unique_ptr<FullDisk> disk_;
    std::unique_ptr<LockedFile> lock_;
};
