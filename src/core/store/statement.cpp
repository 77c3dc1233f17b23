/*
 * Wraps one prepared SQLite statement for the store. The constructor prepares the SQL and binds
 * the given values; next() and run() then step it, while the column readers decode the current
 * row. Every failure goes through fail(), which records SQLite's code, a message and the
 * connection's fault class. Writes are checked with the connection's mayWrite() before each step,
 * and a failed write is reported back through writeFailed(). reset() lets the same prepared
 * statement run again with its bindings kept.
 */
#include "core/store/statement.h"

#include <sqlite3.h>
#include <QCoreApplication>

namespace store {

Statement::Statement(const Connection &cn, const QString &sql, const QVariantList &values) : cn_(cn)
{
    if (!cn_.isOpen()) {
        fail(SQLITE_MISUSE, QCoreApplication::translate("Store", "the file is not open"));
        return;
    }
    // The length -1 makes SQLite read up to the terminating zero of the UTF-8 copy, which lives
    // until the end of this full expression.
    if (sqlite3_prepare_v2(cn_.handle(), sql.toUtf8().constData(), -1, &st_, nullptr) != SQLITE_OK) {
        fail(sqlite3_errcode(cn_.handle()), QString::fromUtf8(sqlite3_errmsg(cn_.handle())));
        // If prepare fails, st_ is left null or half made, and finalize accepts both. Resetting
        // st_ to null is what makes isValid() false.
        sqlite3_finalize(st_);
        st_ = nullptr;
        return;
    }
    // SQLite numbers its parameters from 1, so list entry i goes to ?(i+1). The first value that
    // will not bind discards the whole statement.
    for (int i = 0; i < values.size(); ++i) {
        if (!bind(i + 1, values.at(i))) {
            sqlite3_finalize(st_);
            st_ = nullptr;
            return;
        }
    }
}

Statement::~Statement() { sqlite3_finalize(st_); }

void Statement::fail(int code, const QString &why)
{
    errorCode_ = code;
    error_ = why;
    // When the connection is open, it classifies the code itself. Otherwise faultOf() is asked,
    // with 0 as its second argument.
    fault_ = cn_.isOpen() ? cn_.failed(code) : faultOf(code, 0);
}

bool Statement::next()
{
    if (!st_)
        return false;
    // A read-only statement always steps. Anything that changes the file must first get the
    // connection's consent.
    const bool writes = !sqlite3_stmt_readonly(st_);
    QString refused;
    if (writes && !cn_.mayWrite(&refused)) {
        fail(SQLITE_ABORT, refused);
        return false;
    }
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    // SQLITE_DONE is the normal end and records nothing, so errorCode() stays 0. That is how a
    // caller tells the end of the rows apart from a failure.
    if (rc != SQLITE_DONE) {
        fail(rc, QString::fromUtf8(sqlite3_errmsg(cn_.handle())));
        if (writes)
            cn_.writeFailed(error_);
    }
    return false;
}

bool Statement::run()
{
    // A statement that returns rows still "succeeds" here. next() yields true on its first row,
    // and run() turns that into false only because the first step did not reach the end.
    if (st_)
        return !next() && errorCode_ == 0;
    // Nothing ran, yet inside an action the write this statement stands for is lost all the same.
    if (!cn_.isOpen())
        return false;
    QString refused;
    if (cn_.mayWrite(&refused))
        cn_.writeFailed(error_);
    else
        error_ = refused;
    return false;
}

void Statement::reset()
{
    if (!st_)
        return;
    // sqlite3_reset keeps the bound values. Clearing the error fields makes errorCode() describe
    // only the next run.
    sqlite3_reset(st_);
    errorCode_ = 0;
    fault_ = Fault::None;
    error_.clear();
}

bool Statement::bind(int index, const QVariant &v)
{
    if (!st_)
        return false;
    int rc;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st_, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(st_, index, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            rc = sqlite3_bind_int64(st_, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(st_, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once. That is needed because b is
            // destroyed when this case ends, before the statement steps.
            rc = sqlite3_bind_blob64(st_, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        // Any other type, including QString, QDate or a null QString, goes in as UTF-8 text of the
        // converted value. s is copied for the same reason as b.
        default: {
            const QByteArray s = v.toString().toUtf8();
            rc = sqlite3_bind_text64(st_, index, s.constData(), sqlite3_uint64(s.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
        }
        }
    }
    if (rc != SQLITE_OK)
        fail(rc, QString::fromUtf8(sqlite3_errmsg(cn_.handle())));
    return rc == SQLITE_OK;
}

bool Statement::bindColumn(int index, const Statement &row, int column)
{
    if (!st_ || !row.st_)
        return false;
    // The other statement must stand on a row, that is after next() returned true.
    // sqlite3_bind_value keeps the value's stored type, so an INTEGER copied into a TEXT column
    // stays an integer.
    const int rc = sqlite3_bind_value(st_, index, sqlite3_column_value(row.st_, column));
    if (rc != SQLITE_OK)
        fail(rc, QString::fromUtf8(sqlite3_errmsg(cn_.handle())));
    return rc == SQLITE_OK;
}

Statement::Type Statement::columnType(int column) const
{
    switch (sqlite3_column_type(st_, column)) {
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_FLOAT:
        return Type::Real;
    case SQLITE_TEXT:
        return Type::Text;
    case SQLITE_BLOB:
        return Type::Blob;
    default:
        return Type::Null;
    }
}

QVariant Statement::value(int column) const
{
    switch (columnType(column)) {
    case Type::Integer:
        return QVariant(qlonglong(integer(column)));
    case Type::Real:
        return QVariant(real(column));
    case Type::Text:
        return QVariant(text(column));
    case Type::Blob: {
        const QByteArray b = bytes(column);
        // SQLite returns a null pointer for a zero-length blob, so bytes() gives a null
        // QByteArray. It is swapped for an empty but non-null one, so that an empty blob never
        // reads as NULL.
        return QVariant(b.isEmpty() ? QByteArray("") : b);
    }
    case Type::Null:
        break;
    }
    return QVariant();
}

qint64 Statement::integer(int column) const { return sqlite3_column_int64(st_, column); }
double Statement::real(int column) const { return sqlite3_column_double(st_, column); }

QString Statement::text(int column) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st_, column));
    // The byte count is taken after the text call, so it counts UTF-8 bytes, and any zero bytes
    // inside the text are kept.
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(st_, column)) : QString();
}

QByteArray Statement::bytes(int column) const
{
    const void *p = sqlite3_column_blob(st_, column);
    return p ? QByteArray(static_cast<const char *>(p), sqlite3_column_bytes(st_, column)) : QByteArray();
}

} // namespace store
