// Journal backups: the input is the file a user imports into the reading journal, and whatever
// the import adds is then listed, opened, counted and exported again as the journal screens do.

#include "fuzzing.h"

#include "core/journal/backup.h"
#include "core/journal/journal.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

QString journalPath() { return fuzzing::scratch() + QStringLiteral("/journal.vsq"); }

// One reading of `positions` cards, each its own entry key.
QJsonObject entry(int n, int positions = 3, const QString &question = QStringLiteral("Will it hold?"))
{
    QJsonArray cards;
    for (int p = 1; p <= positions; ++p)
        cards << QJsonObject{{"number", p}, {"title", QStringLiteral("Card %1").arg(p)}, {"card", "Two of Cups"},
                             {"text", "Partnership."}, {"reversed", p % 2 == 0},
                             {"place", QJsonArray{p * 10, 20, 71, 120}}};
    return QJsonObject{{"key", QStringLiteral("made-%1").arg(n)}, {"when", "2024-03-01T10:00:00.000Z"},
                       {"question", question}, {"deck", "Rider"}, {"spread", "Three Cards"}, {"cast", "AutoCast"},
                       {"positions", cards}};
}

QByteArray backup(const QJsonArray &entries)
{
    return QJsonDocument(QJsonObject{{"vesperineJournal", 1}, {"entries", entries}}).toJson(QJsonDocument::Compact);
}

} // namespace

namespace fuzzing {

std::vector<MadeSeed> madeSeeds()
{
    return {
        {"question-of-a-million-letters", [] { return backup({entry(1, 3, QString(1000000, QLatin1Char('q')))}); }},
        {"hundred-thousand-positions", [] { return backup({entry(1, 100000)}); }, true},
        {"million-entries",
         [] {
             QJsonArray entries;
             for (int i = 0; i < 1000000; ++i)
                 entries << entry(i, 1);
             return backup(entries);
         },
         true},
        {"two-hundred-megabytes", [] { return backup({entry(1, 1, QString(200 << 20, QLatin1Char('w')))}); }, true},
    };
}

} // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::ensureApplication();
    static std::unique_ptr<journal::Journal> book;
    if (!book)
        book = std::make_unique<journal::Journal>(journalPath());
    const journal::ImportResult r =
        journal::importBackup(*book, QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (r.added == 0)
        return 0;
    const journal::Filter all;
    for (const journal::Summary &s : book->list(all, 0, 50))
        book->entry(s.id);
    book->statistics(all);
    book->cards();
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    journal::writeBackup(*book, all, written);
    // The next input starts from an empty journal again.
    book.reset();
    QFile::remove(journalPath());
    return 0;
}
