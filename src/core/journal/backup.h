#pragma once

#include "core/journal/journal.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

// Backups of the reading journal: its entries written out as one JSON file, pictures left out, and
// read back into a journal, here or on another computer. Both go entry by entry, so a journal of any
// size is written and read in bounded memory.
namespace journal {

// A backup is held to the readings the program makes (readinglimits) and to these.
constexpr qint64 kMaxBackupBytes = qint64(1) << 30;
constexpr int kMaxBackupEntries = 1000000;
constexpr int kMaxNotes = 100000;   // characters of a reading's notes
constexpr int kMaxText = 20000;     // characters of any other text of a reading or of one of its positions

// Called now and then with how much of `total` is done (bytes read, or readings written); false
// cancels, and then nothing is written.
using BackupProgress = std::function<bool(qint64 done, qint64 total)>;

struct ExportResult {
    int written = 0;
    bool cancelled = false;
    QString error;
    bool ok() const { return error.isEmpty() && !cancelled; }
};

// Writes every entry the filter finds to `out`, oldest first.
ExportResult writeBackup(const Journal &journal, const Filter &filter, QIODevice &out,
                         const BackupProgress &progress = {});

// A reading of the file that was not added, and why.
struct Refusal {
    int reading = 0;     // its place in the file, from 1
    QString when;        // as the file gives it
    QString question;    // its beginning
    QString field;       // e.g. "question", "position 3 place"; empty for the reading as a whole
    QString reason;
    // In one line for the user.
    QString text() const;
};

struct ImportResult {
    int added = 0;
    int skipped = 0;          // already present
    int refusedCount = 0;
    QList<Refusal> refused;   // the first kKeptRefusals of them
    bool cancelled = false;
    QString error;            // why nothing of the file was added
    bool ok() const { return error.isEmpty() && !cancelled; }
    static constexpr int kKeptRefusals = 100;
};

// Adds the readings of a backup whose key is not present yet, all in one transaction: every reading
// within the bounds is added and every other one refused with its reason. A file that is not a
// backup, is damaged, too large, from a newer version, or cannot be written adds nothing.
ImportResult importBackup(Journal &journal, QIODevice &in, const BackupProgress &progress = {});
ImportResult importBackup(Journal &journal, const QByteArray &json);

// A backup with its pictures: one ZIP file holding the backup as kArchiveJson, in which each position
// names its picture, and the pictures under pictures/, each once. A plain backup is the JSON alone.
inline const QString kArchiveJson = QStringLiteral("journal.json");
// What such a file may hold.
constexpr int kMaxArchiveEntries = 100000;
constexpr qint64 kMaxPictureBytes = qint64(16) << 20;
constexpr qint64 kMaxArchivePictureBytes = qint64(1) << 30;

// Writes the backup to `path`: with its pictures when the name ends in .zip, plain JSON otherwise.
// Written beside it and renamed into place, so a failure or Cancel leaves whatever was there.
ExportResult writeBackupFile(const Journal &journal, const Filter &filter, const QString &path,
                             const BackupProgress &progress = {});
// Imports a backup file, with pictures or plain, whichever it is.
ImportResult importBackupFile(Journal &journal, const QString &path, const BackupProgress &progress = {});

} // namespace journal
