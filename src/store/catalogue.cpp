/*
 * Small helpers for the store: finding a row of a Recordset by position and name, writing the
 * single row of a one-row table, reading a typed count, validating a stored count with a lazy
 * fallback, and picking an unused numbered file name.
 */
#include "store/catalogue.h"

#include "store/recordset.h"

#include <QDir>
#include <QFileInfo>

namespace store {

bool findRowByNameAndPosition(Recordset &rs, const QString &nameField, const QString &name, int position)
{
    if (!rs.isOpen() || position < 0 || rs.RecordCount() == 0)
        return false;
    rs.MoveFirst();
    for (int i = 0; !rs.isEOF(); ++i, rs.MoveNext()) {
        if (i == position)
            return rs.text(nameField) == name;
    }
    return false;
}

bool upsertFirstRow(Recordset &rs, const QVector<QPair<QString, QVariant>> &values)
{
    if (!rs.isOpen())
        return false;
    if (rs.RecordCount() == 0)
        rs.AddNew();
    else
        rs.MoveFirst();
    bool ok = true;
    for (const auto &v : values)
        ok = rs.setField(v.first, v.second) && ok;
    return rs.Update() && ok;
}

qint64 leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    qint64 n = 0;
    for (QChar c : t) {
        // isDigit also accepts non-ASCII digits; the > 127 test keeps only '0' to '9', so c - '0'
        // stays within 0..9.
        if (!c.isDigit() || c.unicode() > 127)
            break;
        // Stops before n * 10 + 9 could pass the qint64 maximum, and returns the digits read so
        // far.
        if (n > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

QString nextNumberedFileName(const QString &lastDbName, const QString &prefix, const QString &folder)
{
    qint64 n = 1;
    if (!lastDbName.isEmpty()) {
        QString middle = lastDbName.mid(prefix.size());
        // Drops the four-character extension: with prefix "deck" and last name "deck12.vsq",
        // middle is "12" and the first name tried uses 13.
        middle.chop(4);
        n = leadingNumber(middle) + 1;
    }
    const QDir dir(folder);
    QString name;
    for (;; ++n) {
        name = prefix + QString::number(n) + QStringLiteral(".vsq");
        if (!QFileInfo::exists(dir.filePath(name)))
            break;
    }
    return name;
}

qint64 checkedCount(qint64 stored, qint64 limit, const std::function<qint64()> &rows)
{
    return stored >= 0 && stored <= limit ? stored : rows();
}

} // namespace store
