#pragma once

#include "core/store/connection.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace store {

// One SQL statement on a connection: prepared, its values bound, then stepped through its rows.
// Values are always bound, never spliced into the text. Only a QVariant that holds nothing (invalid,
// or a null pointer) binds NULL: a null QString or QByteArray is an empty text or blob. bool binds 0
// or 1, every integer type a 64-bit integer, double and float a real, QByteArray a blob and anything
// else UTF-8 text. The deck and spread files are written by exactly these rules. Inside an action (see
// Transaction) a write that fails here fails the whole action, and once it has failed no later write
// runs.
class Statement {
public:
    enum class Type { Null, Integer, Real, Text, Blob };

    Statement(const Connection &cn, const QString &sql, const QVariantList &values = {});
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Prepared with every value bound; otherwise nothing runs and lastError() says why.
    bool isValid() const { return st_ != nullptr; }
    // True while a row is there; false at the end and on a failure, which errorCode() tells apart.
    bool next();
    // Runs a statement that returns no rows to its end. Inside an action a statement that could not be
    // prepared or bound fails the action here too, as the write it stands for.
    bool run();
    // Back to the start for another run, the values kept.
    void reset();
    // 1-based, as the ?s of the text.
    bool bind(int index, const QVariant &value);
    // A column of another statement's current row, exactly as it is stored.
    bool bindColumn(int index, const Statement &row, int column);

    // Columns of the current row, 0-based.
    Type columnType(int column) const;
    bool isNull(int column) const { return columnType(column) == Type::Null; }
    // qlonglong, double, QString or QByteArray as stored, invalid for NULL; a zero-length blob is an
    // empty QByteArray that is not null.
    QVariant value(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    // NULL reads as a null QString or QByteArray.
    QString text(int column) const;
    QByteArray bytes(int column) const;

    // SQLite's result code of the last failure; 0 while nothing has failed.
    int errorCode() const { return errorCode_; }
    Fault fault() const { return fault_; }
    QString lastError() const { return error_; }

private:
    void fail(int code, const QString &why);

    Connection cn_;
    sqlite3_stmt *st_ = nullptr;
    int errorCode_ = 0;
    Fault fault_ = Fault::None;
    QString error_;
};

} // namespace store
