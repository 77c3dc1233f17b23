#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The text sources of the installed data, and the texts of the languages built into the program, are
// files of records: `key: value` lines, records separated by blank lines, `#` starting a comment line.
// Everything a record says is checked here or by its reader, so a broken file stops the build with the
// file, the record and the fault named.
namespace records {

struct Record {
    QString file;
    int number = 0; // 1-based place in the file
    int line = 0;   // line of its first key
    QList<QPair<QString, QString>> fields;

    QString value(const QString &key) const;
    // "cards.txt, record 12 (line 80): <what>"
    QString fault(const QString &what) const;
    // The value as a whole number; false with *error set when it is not one.
    bool integer(const QString &key, int *out, QString *error) const;
    // The value "yes" or "no"; false with *error set for anything else.
    bool yesNo(const QString &key, bool *out, QString *error) const;
    // The value, which must be one of the given words.
    bool oneOf(const QString &key, const QStringList &allowed, QString *out, QString *error) const;
};

// Reads a record file whose every record has exactly the given keys (each once, non-empty value).
bool readRecords(const QString &path, const QStringList &keys, QList<Record> *out, QString *error);

// A translation of the English record file `name` (in translatedDir, when it has one) holds the same
// records in the same order and differs only in its words: the values of `fixed` (numerals, places,
// ...) stay the English ones.
bool matchesEnglish(const QString &englishDir, const QString &translatedDir, const QString &name,
                    const QStringList &keys, const QStringList &fixed, QString *error);

} // namespace records
