/*
 * Reads files of records into Record lists and checks them as it goes. readRecords decodes the
 * whole file as UTF-8, collects key and value lines until a blank line, and rejects unknown,
 * repeated or empty keys at once; when a record ends, it also rejects one that lacks any required
 * key. The Record accessors turn a value into a number, a yes or no, or one word of a set, and
 * report faults with the file, the record's number and its first line. matchesEnglish reads the
 * English file and its translation and requires them to match record for record.
 */
#include "core/app/recordfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace records {

QString Record::value(const QString &key) const
{
    for (const auto &f : fields)
        if (f.first == key)
            return f.second;
    return QString();
}

QString Record::fault(const QString &what) const
{
    return QStringLiteral("%1, record %2 (line %3): %4").arg(file).arg(number).arg(line).arg(what);
}

bool Record::integer(const QString &key, int *out, QString *error) const
{
    bool ok = false;
    // A missing key reads as an empty string, which fails to convert and is reported with "" as
    // the value.
    const int v = value(key).toInt(&ok);
    if (!ok) {
        *error = fault(QStringLiteral("%1 must be a whole number, not \"%2\"").arg(key, value(key)));
        return false;
    }
    *out = v;
    return true;
}

bool Record::yesNo(const QString &key, bool *out, QString *error) const
{
    QString word;
    if (!oneOf(key, {QStringLiteral("yes"), QStringLiteral("no")}, &word, error))
        return false;
    *out = word == QLatin1String("yes");
    return true;
}

bool Record::oneOf(const QString &key, const QStringList &allowed, QString *out, QString *error) const
{
    const QString v = value(key);
    // The match is exact and case-sensitive, so "Yes" is refused where "yes" is allowed.
    if (!allowed.contains(v)) {
        *error = fault(QStringLiteral("%1 must be one of %2, not \"%3\"").arg(key, allowed.join(QStringLiteral(", ")), v));
        return false;
    }
    *out = v;
    return true;
}

namespace {

// Checks a finished record against the keys every record must have.
bool complete(const Record &r, const QStringList &keys, QString *error)
{
    for (const QString &k : keys) {
        // isNull rather than isEmpty: readRecords refuses empty values, so only a key never given
        // reads as null.
        if (r.value(k).isNull()) {
            *error = r.fault(QStringLiteral("missing key \"%1\"").arg(k));
            return false;
        }
    }
    return true;
}

} // namespace

bool readRecords(const QString &path, const QStringList &keys, QList<Record> *out, QString *error)
{
    const QString name = QFileInfo(path).fileName();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read (%2)").arg(path, f.errorString());
        return false;
    }
    // The whole file is decoded at once, and a single bad byte sequence rejects all of it.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(f.readAll());
    if (utf8.hasError()) {
        *error = QStringLiteral("%1: not UTF-8 text").arg(name);
        return false;
    }

    // out is cleared first, so after a failure it may still hold the records accepted before the
    // fault.
    out->clear();
    Record current;
    const auto finish = [&]() {
        // Runs of blank lines produce empty records, which are skipped rather than counted.
        if (current.fields.isEmpty())
            return true;
        if (!complete(current, keys, error))
            return false;
        out->append(current);
        // Resetting lets the next key line start a fresh record with its own file, number and
        // line.
        current = Record();
        return true;
    };

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Lines are trimmed first, so an indented "#" is a comment too; a comment line neither
        // ends a record nor starts one.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.isEmpty()) {
            if (!finish())
                return false;
            continue;
        }
        if (current.fields.isEmpty()) {
            current.file = name;
            // The number is one past the records accepted so far: after two records, the next is
            // record 3.
            current.number = int(out->size()) + 1;
            // The index becomes a 1-based line; a carriage return from CRLF line ends is removed
            // by the trim above.
            current.line = i + 1;
        }
        const int colon = line.indexOf(QLatin1Char(':'));
        // Only the first colon splits the line, so "time: 10:30" gives the key "time" and the
        // value "10:30"; a line without a colon has no key and is refused.
        const QString key = colon < 0 ? QString() : line.left(colon).trimmed();
        const QString value = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
        const QString where = QStringLiteral(" at line %1").arg(i + 1);
        if (key.isEmpty()) {
            *error = current.fault(QStringLiteral("expected \"key: value\"") + where);
            return false;
        }
        if (!keys.contains(key)) {
            *error = current.fault(QStringLiteral("unknown key \"%1\"").arg(key) + where);
            return false;
        }
        if (!current.value(key).isNull()) {
            *error = current.fault(QStringLiteral("key \"%1\" given twice (a blank line missing?)").arg(key) + where);
            return false;
        }
        if (value.isEmpty()) {
            *error = current.fault(QStringLiteral("empty value for \"%1\"").arg(key) + where);
            return false;
        }
        current.fields.append({key, value});
    }
    // This closes a last record that has no blank line after it.
    return finish();
}

bool matchesEnglish(const QString &englishDir, const QString &translatedDir, const QString &name,
                    const QStringList &keys, const QStringList &fixed, QString *error)
{
    const QString englishPath = QDir(englishDir).filePath(name), translatedPath = QDir(translatedDir).filePath(name);
    // A language that has no translation of this file passes.
    if (!QFileInfo::exists(translatedPath))
        return true;
    QList<Record> english, translated;
    if (!readRecords(englishPath, keys, &english, error) || !readRecords(translatedPath, keys, &translated, error))
        return false;
    if (translated.size() != english.size()) {
        *error = QStringLiteral("%1 holds %2 records, the English %3 holds %4")
                     .arg(translatedPath)
                     .arg(translated.size())
                     .arg(QFileInfo(englishPath).fileName())
                     .arg(english.size());
        return false;
    }
    // Records are paired by position, so reordering a translation shows up as a mismatch in a
    // fixed value.
    for (qsizetype i = 0; i < english.size(); ++i)
        for (const QString &key : fixed)
            if (translated[i].value(key) != english[i].value(key)) {
                *error = QStringLiteral("%1: %2 is \"%3\" where the English record says \"%4\"")
                             .arg(translatedPath + QStringLiteral(", record %1 (line %2)").arg(translated[i].number).arg(translated[i].line),
                                  key, translated[i].value(key), english[i].value(key));
                return false;
            }
    return true;
}

} // namespace records
