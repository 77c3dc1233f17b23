/*
 * Tests reading journal backups back in, and writing them out. Each test fills a Target journal
 * that already holds one reading, then imports something into it. What is imported is either JSON
 * built by these helpers, in the current or the earlier layout, or a ZIP archive assembled byte by
 * byte. The checks cover the error that keeps a whole file out, the refusal list for single bad
 * readings, round trips of every field and of pictures, and cancelling through the progress
 * callback. The _data slots feed their same-named tests one row at a time, as Qt Test does.
 */
#include "backupbytes.h"
#include "common/testmain.h"

#include "core/app/readinglimits.h"
#include "core/journal/backup.h"

#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One reading as a backup holds it, its cards side by side.
QJsonObject readingJson(const QString &key, int positions = 1)
{
    // Card n gets number n and an x of 150 * n, so three positions lie at x 150, 300 and 450 and
    // never overlap.
    QJsonArray cards;
    for (int n = 1; n <= positions; ++n)
        cards << QJsonObject{{"number", n},      {"title", "Here"},    {"meaning", "What it means"},
                             {"card", "The Fool"}, {"keyword", "Start"}, {"text", "A beginning"},
                             {"major", true},    {"suit", ""},         {"reversed", false},
                             {"turned", false},  {"place", QJsonArray{150 * n, 20, 148, 241}}};
    // Every field has the type the importer expects, so an unmodified reading always comes in;
    // rows then break one field at a time.
    return {{"key", key},           {"when", "2026-01-05T10:00:00.000Z"}, {"question", "Which way?"},
            {"deck", "Rider"},      {"spread", "Three Cards"},            {"builtinSpread", true},
            {"spreadDescription", ""}, {"cast", "AutoCast"},              {"arcana", "Whole deck"},
            {"reverseAllowed", false}, {"notes", ""},                     {"positions", cards}};
}

// QJsonValue::Undefined removes the field instead of setting it, which is how rows express "left
// out". The reading is taken by value, so the caller's object stays as it was.
QJsonObject with(QJsonObject reading, const QString &field, const QJsonValue &value)
{
    if (value.isUndefined())
        reading.remove(field);
    else
        reading[field] = value;
    return reading;
}

// The array is copied out, one card is edited and the array is written back, because toArray()
// returns a copy and editing it alone would change nothing in the reading. The index is not
// checked and must name an existing card.
QJsonObject withCard(QJsonObject reading, int index, const QString &field, const QJsonValue &value)
{
    QJsonArray cards = reading["positions"].toArray();
    cards[index] = with(cards[index].toObject(), field, value);
    reading["positions"] = cards;
    return reading;
}

// A backup in the layout this version writes (its version first), or in the one earlier versions
// wrote: one QJsonDocument, whose keys come sorted, so the readings before the version.
QByteArray backup(const QJsonArray &readings, bool earlierLayout = false, int version = 1)
{
    // The version parameter lets rows claim a later version, such as 7, in either layout.
    if (earlierLayout)
        return QJsonDocument(QJsonObject{{"vesperineJournal", version}, {"entries", readings}}).toJson();
    // The text is joined by hand because a QJsonObject would put "entries" first; the indented
    // array text from toJson() is still valid JSON inside the braces.
    return "{\"vesperineJournal\": " + QByteArray::number(version)
           + ", \"entries\": " + QJsonDocument(readings).toJson() + "}";
}

// The hostile reading between two good ones.
QByteArray among(const QJsonValue &hostile) { return backup({readingJson("good-1"), hostile, readingJson("good-2")}); }

// Wraps the text in depth arrays, so depth 2 gives [["deep"]].
QJsonValue nested(int depth)
{
    QJsonValue v = QStringLiteral("deep");
    for (int i = 0; i < depth; ++i)
        v = QJsonArray{v};
    return v;
}

// A journal with one reading already in it.
struct Target {
    // Declared before journal because members are built in declaration order, and journal needs
    // the directory's path.
    QTemporaryDir dir;
    journal::Journal journal{dir.filePath("journal.vsq")};
    // The one reading keyed "present" is why tests expect a count of 1 + added, and why a round
    // trip from another Target reports one skipped.
    Target()
    {
        journal::Entry e;
        e.key = "present";
        journal.add(e);
    }
};

// A ZIP file of stored entries, made by hand so that it can hold what no writer would.
QByteArray zipOf(const QList<QPair<QByteArray, QByteArray>> &entries)
{
    // Bitwise reflected CRC-32 as ZIP stores it: the register starts at all ones and is inverted
    // at the end.
    const auto crc32 = [](const QByteArray &data) {
        quint32 c = 0xffffffffu;
        for (const char ch : data) {
            // Each byte enters the low end of the register and is then shifted out one bit at a
            // time.
            c ^= quint8(ch);
            // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is xored in only on a set bit, without a branch.
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    // out takes each local header with its name and data; central collects the directory records,
    // which go after all the data.
    QByteArray out, central;
    QDataStream o(&out, QIODevice::WriteOnly), d(&central, QIODevice::WriteOnly);
    // ZIP fields are little-endian, and QDataStream defaults to big-endian.
    o.setByteOrder(QDataStream::LittleEndian);
    d.setByteOrder(QDataStream::LittleEndian);
    for (const auto &[name, data] : entries) {
        // The offset is taken before the local header is written so the central record can point
        // back at it; sizes are used as both compressed and plain, since entries are stored.
        const quint32 offset = quint32(out.size()), crc = crc32(data), size = quint32(data.size());
        // Local header: version 20, no flags, method 0 (stored), zero time and date, CRC, both
        // sizes, name length, no extra field.
        o << quint32(0x04034b50) << quint16(20) << quint16(0) << quint16(0) << quint32(0) << crc << size << size
          << quint16(name.size()) << quint16(0);
        // writeRawData is used because operator<< on a QByteArray would add a length prefix that
        // ZIP does not expect.
        o.writeRawData(name.constData(), int(name.size()));
        o.writeRawData(data.constData(), int(data.size()));
        // The central record repeats the CRC and sizes, leaves comment, disk and attributes at
        // zero, and ends with the local header's offset.
        d << quint32(0x02014b50) << quint16(20) << quint16(20) << quint16(0) << quint16(0) << quint32(0) << crc << size
          << size << quint16(name.size()) << quint16(0) << quint16(0) << quint16(0) << quint16(0) << quint32(0) << offset;
        d.writeRawData(name.constData(), int(name.size()));
    }
    // Where the central directory begins; the end record stores this so readers can find it.
    const quint32 at = quint32(out.size());
    o.writeRawData(central.constData(), int(central.size()));
    // End record: disk numbers zero, entry count for this disk and in total, directory size and
    // offset, then no comment.
    o << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(entries.size()) << quint16(entries.size())
      << quint32(central.size()) << at << quint16(0);
    return out;
}

// A 20 by 30 image in one colour, PNG-encoded in memory, so two colours give two byte arrays that
// a round trip can tell apart.
QByteArray png(QColor colour)
{
    QImage image(20, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Returns the path once all bytes are written. It returns an empty string if the file cannot be
// opened or the write is short.
QString written(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestJournalBackup : public QObject {
    Q_OBJECT
private slots:
    // Most rows place the bad reading between two good ones through among(). An added of 2 thus
    // means only it was refused, 3 means it was accepted, and the refused reading is always number
    // 2.
    void hostileBackupsAreRefusedWithTheirReasonOrImportedWhole_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");       // what keeps the whole file out; empty when it is read
        // Readings expected to be added; 0 when the whole file is refused.
        QTest::addColumn<int>("added");
        QTest::addColumn<QStringList>("refused"); // "field|words of the reason" of each reading refused
        // Its key differs from good-1, good-2 and the target's "present", so an accepted row
        // brings in all three.
        const QJsonObject good = readingJson("hostile");
        // The largest canvas, used to place cards exactly on and just past its edges.
        const QRectF area = readinglimits::readingArea();
        const QString none;
        const QStringList nothing;

        // A question far over kMaxQuestion costs only its own reading; the reason mentions the
        // question box.
        QTest::newRow("question of 1,000,000 letters")
            << among(with(good, "question", QString(1000000, 'x'))) << none << 2 << QStringList{"question|question box"};
        // Exactly kMaxQuestion characters is accepted, so the limit is inclusive.
        QTest::newRow("question as long as the question box takes")
            << among(with(good, "question", QString(readinglimits::kMaxQuestion, 'x'))) << none << 3 << nothing;
        {
            // Every text as long as it may be, in characters of three bytes each.
            const auto full = [](int length) { return QString(length, QChar(0x4e2d)); };
            // Built at kMaxPositions cards with every text at its character limit. Each character
            // takes three bytes in UTF-8, so this row checks that no byte-based limit refuses what
            // the character limits allow.
            QJsonObject largest = readingJson("largest", readinglimits::kMaxPositions);
            for (const char *field : {"deck", "spread", "spreadDescription", "cast", "arcana"})
                largest = with(largest, field, full(journal::kMaxText));
            // Question and notes have their own limits, larger or separate from kMaxText.
            largest = with(with(largest, "question", full(readinglimits::kMaxQuestion)), "notes", full(journal::kMaxNotes));
            for (int i = 0; i < readinglimits::kMaxPositions; ++i)
                for (const char *field : {"title", "meaning", "card", "keyword", "text", "suit"})
                    largest = withCard(largest, i, field, full(journal::kMaxText));
            QTest::newRow("the largest reading within every bound") << among(largest) << none << 3 << nothing;
        }
        // Far outside the canvas, so the card's place is refused and named by position 1.
        QTest::newRow("card placed at 30,000 x 30,000 pixels")
            << among(withCard(good, 0, "place", QJsonArray{30000, 30000, 148, 241})) << none << 2
            << QStringList{"position 1 place|outside"};
        // The right and bottom edges land exactly on the canvas edge, and the card is accepted:
        // touching the border counts as inside.
        QTest::newRow("card in the far corner of the largest canvas")
            << among(withCard(good, 0, "place", QJsonArray{area.width() - 148, area.height() - 241, 148, 241})) << none << 3
            << nothing;
        // x = width - 100 with a width of 148 overhangs the right edge by 48 pixels.
        QTest::newRow("card reaching over the canvas")
            << among(withCard(good, 0, "place", QJsonArray{area.width() - 100, 0, 148, 241})) << none << 2
            << QStringList{"position 1 place|outside"};
        // One pixel above the top edge is already outside.
        QTest::newRow("card above the canvas")
            << among(withCard(good, 0, "place", QJsonArray{10, -1, 148, 241})) << none << 2
            << QStringList{"position 1 place|outside"};
        // A card without a place is still accepted.
        QTest::newRow("place left out") << among(withCard(good, 0, "place", QJsonValue::Undefined)) << none << 3 << nothing;
        // One position over the 78 allowed.
        QTest::newRow("79 positions") << among(readingJson("many", 79)) << none << 2 << QStringList{"positions|at most 78"};
        // Refused for its size as a whole, with an empty field name, before its fields are checked
        // one by one.
        QTest::newRow("100,000 positions") << among(readingJson("huge", 100000)) << none << 2
                                           << QStringList{"|larger than any reading"};
        // The second card takes number 1 as well; the refusal is reported on position 2, the later
        // of the pair.
        QTest::newRow("position number twice") << among(withCard(readingJson("twice", 2), 1, "number", 1)) << none << 2
                                               << QStringList{"position 2 number|has number 1 too"};
        // Position numbers must lie in 1..78, so 79 and 0 are both refused.
        QTest::newRow("position number beyond a spread") << among(withCard(good, 0, "number", 79)) << none << 2
                                                         << QStringList{"position 1 number|78 positions"};
        QTest::newRow("position number 0") << among(withCard(good, 0, "number", 0)) << none << 2
                                           << QStringList{"position 1 number|from 1"};
        // One character over kMaxNotes refuses only this reading, unlike the 5 MB text below,
        // which refuses the file.
        QTest::newRow("notes of 100,001 characters") << among(with(good, "notes", QString(journal::kMaxNotes + 1, 'n')))
                                                     << none << 2 << QStringList{"notes|100000 characters"};
        QTest::newRow("card text of 20,001 characters")
            << among(withCard(good, 0, "text", QString(journal::kMaxText + 1, 't'))) << none << 2
            << QStringList{"position 1 text|20000 characters"};
        QTest::newRow("deck name of 20,001 characters") << among(with(good, "deck", QString(journal::kMaxText + 1, 'd')))
                                                        << none << 2 << QStringList{"deck|20000 characters"};
        // A missing key refuses the reading, while later rows show that other fields may be left
        // out.
        QTest::newRow("no key") << among(with(good, "key", QJsonValue::Undefined)) << none << 2 << QStringList{"key|missing"};
        // A text that does not parse as a date is refused by "when".
        QTest::newRow("no date") << among(with(good, "when", "soon")) << none << 2 << QStringList{"when|date"};
        QTest::newRow("positions left out") << among(with(good, "positions", QJsonValue::Undefined)) << none << 2
                                            << QStringList{"positions|missing"};
        // Each field must have the type the program writes, or its reading is refused by that field.
        struct WrongField {
            const char *row;
            const char *field;
            QJsonValue value;
            const char *refusal;
        };
        const WrongField wrongTypes[] = {
            {"reversed as a text", "reversed", "true", "position 1 reversed|neither true nor false"},
            {"reversed as a number", "reversed", 1, "position 1 reversed|neither true nor false"},
            {"major as null", "major", QJsonValue::Null, "position 1 major|neither true nor false"},
            {"card as null", "card", QJsonValue::Null, "position 1 card|not a text"},
            {"card empty", "card", "", "position 1 card|empty"},
            {"card left out", "card", QJsonValue::Undefined, "position 1 card|missing"},
            {"number as a text", "number", "1", "position 1 number|not a whole number"},
            {"number with a fraction", "number", 1.5, "position 1 number|not a whole number"},
            {"place of three numbers", "place", QJsonArray{1, 2, 3}, "position 1 place|four numbers"},
            {"place with a text", "place", QJsonArray{1, 2, "3", 4}, "position 1 place|four numbers"},
            {"title as a number", "title", 3, "position 1 title|not a text"},
        };
        // Each wrong type replaces one field on the first card of the good reading.
        for (const auto &w : wrongTypes)
            QTest::newRow(w.row) << among(withCard(good, 0, w.field, w.value)) << none << 2 << QStringList{w.refusal};
        // The same kind of table for fields of the reading itself rather than its cards.
        const WrongField wrongReadingTypes[] = {
            {"notes as a number", "notes", 42, "notes|not a text"},
            {"question as an array", "question", QJsonArray{"a"}, "question|not a text"},
            {"builtinSpread as a text", "builtinSpread", "yes", "builtinSpread|neither true nor false"},
            {"reverseAllowed as null", "reverseAllowed", QJsonValue::Null, "reverseAllowed|neither true nor false"},
            {"key empty", "key", "", "key|empty"},
            {"date as a number", "when", 20260105, "when|not a text"},
            {"date out of the calendar", "when", "2026-02-30T10:00:00.000Z", "when|date"},
            {"positions as an object", "positions", QJsonObject{}, "positions|not a list"},
        };
        for (const auto &w : wrongReadingTypes)
            QTest::newRow(w.row) << among(with(good, w.field, w.value)) << none << 2 << QStringList{w.refusal};
        // A hand-edited backup with fields left out that a reading can do without.
        QJsonObject sparse = withCard(good, 0, "reversed", QJsonValue::Undefined);
        // These four, together with the card's reversed, are all optional: the reading is still
        // accepted.
        for (const char *field : {"question", "notes", "builtinSpread", "spreadDescription"})
            sparse = with(sparse, field, QJsonValue::Undefined);
        QTest::newRow("optional fields left out") << among(sparse) << none << 3 << nothing;
        // A bare number where a reading object belongs: refused with no field name.
        QTest::newRow("a number where a reading belongs") << among(7) << none << 2 << QStringList{"|not a reading"};
        // Positions holding a text instead of an object: refused by "position 1" with no
        // sub-field.
        QTest::newRow("a text where a position belongs") << among(with(good, "positions", QJsonArray{"card"})) << none << 2
                                                         << QStringList{"position 1|not a position"};
        // Twenty arrays deep in a single field, refused for the reading as a whole like the
        // 100,000 positions.
        QTest::newRow("a reading nested deeper than any") << among(with(good, "deck", nested(20))) << none << 2
                                                          << QStringList{"|larger than any reading"};
        // Earlier layout with two good readings, one holding 10 cards: both come in, so the
        // version is honoured after the readings.
        QTest::newRow("earlier layout, version after the readings")
            << backup({readingJson("a"), readingJson("b", 10)}, true) << none << 2 << nothing;

        {
            // Keys later versions write: taken as the program writes them, refused otherwise.
            const QJsonObject note{{"date", "2026-02-01"}, {"text", "It happened"}};
            // Carries outcome, querent, tags and two follow-ups at once, all in the form the
            // program writes.
            const QJsonObject annotated = with(with(with(with(good, "outcome", "cameTrue"), "querent", "Anna"), "tags",
                                                    QJsonArray{"work", "love"}),
                                               "followUps", QJsonArray{note, note});
            // A backup whose one follow-up has a single field changed or removed.
            const auto followUp = [&](const QString &field, const QJsonValue &value) {
                return among(with(good, "followUps", QJsonArray{with(note, field, value)}));
            };
            QTest::newRow("every later key") << among(annotated) << none << 3 << nothing;
            // "open" is accepted as well as "cameTrue"; the expected reason quotes "cameTrue", so
            // it lists the allowed words.
            QTest::newRow("outcome open") << among(with(good, "outcome", "open")) << none << 3 << nothing;
            QTest::newRow("outcome not one of three") << among(with(good, "outcome", "maybe")) << none << 2
                                                      << QStringList{"outcome|\"cameTrue\""};
            QTest::newRow("outcome as true") << among(with(good, "outcome", true)) << none << 2
                                             << QStringList{"outcome|\"cameTrue\""};
            QTest::newRow("querent as a number") << among(with(good, "querent", 42)) << none << 2
                                                 << QStringList{"querent|not a text"};
            QTest::newRow("querent of 20,001 characters")
                << among(with(good, "querent", QString(journal::kMaxText + 1, 'q'))) << none << 2
                << QStringList{"querent|20000 characters"};
            // Tags must be a list of texts; the bad one is named "tag 2", counted from 1.
            QTest::newRow("tags as one text") << among(with(good, "tags", "work")) << none << 2
                                              << QStringList{"tags|not a list"};
            QTest::newRow("a tag as a number") << among(with(good, "tags", QJsonArray{"work", 3})) << none << 2
                                               << QStringList{"tag 2|not a text"};
            QTest::newRow("follow-ups as one text") << among(with(good, "followUps", "later")) << none << 2
                                                    << QStringList{"followUps|not a list"};
            QTest::newRow("a follow-up as a text") << among(with(good, "followUps", QJsonArray{"later"})) << none << 2
                                                   << QStringList{"follow-up 1|not a note"};
            // A follow-up date must be a real calendar date with no time part, so a missing date,
            // a date with a time and 31 February all fail.
            QTest::newRow("follow-up without a date") << followUp("date", QJsonValue::Undefined) << none << 2
                                                      << QStringList{"follow-up 1 date|not a date"};
            QTest::newRow("follow-up dated with a time") << followUp("date", "2026-02-01T10:00:00") << none << 2
                                                         << QStringList{"follow-up 1 date|not a date"};
            QTest::newRow("follow-up on 31 February") << followUp("date", "2026-02-31") << none << 2
                                                      << QStringList{"follow-up 1 date|not a date"};
            QTest::newRow("follow-up text null") << followUp("text", QJsonValue::Null) << none << 2
                                                 << QStringList{"follow-up 1 text|not a text"};
            // Follow-up text uses the notes limit, kMaxNotes, not kMaxText.
            QTest::newRow("follow-up of 100,001 characters")
                << followUp("text", QString(journal::kMaxNotes + 1, 'f')) << none << 2
                << QStringList{"follow-up 1 text|100000 characters"};
        }

        // From here on, whole-file errors: nothing is added and the journal keeps only "present".
        QTest::newRow("not JSON") << QByteArray("hello") << "not a reading journal export" << 0 << nothing;
        QTest::newRow("other JSON") << QByteArray(R"({"name": "a deck", "entries": []})")
                                    << "not a reading journal export" << 0 << nothing;
        QTest::newRow("an array") << QByteArray("[1, 2, 3]") << "not a reading journal export" << 0 << nothing;
        QTest::newRow("newer version") << backup({readingJson("a")}, false, 7) << "newer version" << 0 << nothing;
        // In the earlier layout the version comes after the readings; the file is still refused
        // and none of the readings already read stays.
        QTest::newRow("newer version after its readings")
            << backup({readingJson("a"), readingJson("b")}, true, 7) << "newer version" << 0 << nothing;
        // Cut at two thirds of its length, the JSON is unfinished and reported as damaged.
        const QByteArray whole = among(readingJson("c"));
        QTest::newRow("cut off in the middle") << whole.left(whole.size() * 2 / 3) << "damaged" << 0 << nothing;
        // 5 << 20 is 5,242,880 characters, beyond any single text the reader takes, so the file as
        // a whole is refused.
        QTest::newRow("a text of 5 MB") << among(with(good, "notes", QString(5 << 20, 'n'))) << "text longer than any"
                                        << 0 << nothing;
        // A thousand nested arrays under an extra key is refused as damaged, unlike the 20-deep
        // field that only refuses its reading.
        QTest::newRow("nested a thousand deep")
            << QByteArray("{\"vesperineJournal\": 1, \"entries\": [], \"more\": " + QByteArray(1000, '[')
                          + QByteArray(1000, ']') + "}")
            << "damaged" << 0 << nothing;
        // The first 0 plus kMaxBackupEntries copies of ",0" make kMaxBackupEntries + 1 entries,
        // one over the limit.
        QByteArray endless = "{\"vesperineJournal\": 1, \"entries\": [0";
        endless += QByteArray(",0").repeated(journal::kMaxBackupEntries) + "]}";
        QTest::newRow("more than 1,000,000 readings") << endless << "more than 1000000 readings" << 0 << nothing;
    }
    void hostileBackupsAreRefusedWithTheirReasonOrImportedWhole()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        QFETCH(int, added);
        QFETCH(QStringList, refused);
        // A fresh journal per row, so no row sees another row's readings.
        Target target;
        const journal::ImportResult r = journal::importBackup(target.journal, file);
        // A refused file must add nothing and leave the journal with its one reading.
        if (!error.isEmpty()) {
            QVERIFY2(r.error.contains(error), qPrintable(r.error));
            QCOMPARE(r.added, 0);
            QCOMPARE(target.journal.count({}), 1);
            return;
        }
        // A file with refused readings still counts as read: ok() is true and the good readings
        // are added.
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.added, added);
        QCOMPARE(target.journal.count({}), 1 + added);
        // Both the count and the list are checked, so a refusal is neither lost nor reported
        // twice.
        QCOMPARE(r.refusedCount, refused.size());
        QCOMPARE(r.refused.size(), refused.size());
        for (int i = 0; i < refused.size(); ++i) {
            const journal::Refusal &got = r.refused[i];
            // The hostile reading is always second in among().
            QCOMPARE(got.reading, 2);
            // Before the '|' is the exact field name; after it, words the reason must contain.
            QCOMPARE(got.field, refused[i].section('|', 0, 0));
            QVERIFY2(got.reason.contains(refused[i].section('|', 1)), qPrintable(got.reason));
            // A refusal on "when" cannot show the date, and one on "question" cannot show the
            // question, so those cases are let through.
            QVERIFY(got.text().startsWith("Reading 2"));
            // The reading is named by its date and question, and the field by its name.
            if (!got.field.isEmpty())
                QVERIFY2((got.field == "when" || got.text().contains("2026-01-05")) && got.text().contains(got.field)
                             && (got.field == "question" || got.text().contains("Which way?")),
                         qPrintable(got.text()));
        }
    }

    // importBackup also takes a device, and refuses by its size before reading.
    void aFileLargerThanAnyBackupIsNotRead()
    {
        Target target;
        QFile file(target.dir.filePath("huge.json"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write(backup({readingJson("a")})) > 0);
        // Sparse: the size is there without the bytes.
        QVERIFY(file.resize(journal::kMaxBackupBytes + 1));
        // The write left the position at the end; without the seek the importer would start
        // reading there.
        QVERIFY(file.seek(0));
        const journal::ImportResult r = journal::importBackup(target.journal, file);
        QVERIFY2(r.error.contains("larger than a reading journal export can be"), qPrintable(r.error));
        QCOMPARE(target.journal.count({}), 1);
    }

    // Cancel leaves the journal as it was, though readings were read and written before it.
    void cancelLeavesTheJournalUnchanged()
    {
        // Fifty readings make sure the progress callback is called many times before the import
        // ends.
        Target target;
        QJsonArray readings;
        for (int i = 0; i < 50; ++i)
            readings << readingJson(QString("r%1").arg(i));
        int calls = 0;
        const QByteArray file = backup(readings);
        QBuffer in;
        in.setData(file);
        in.open(QIODevice::ReadOnly);
        // The callback receives bytes done and the total size; it returns false to cancel.
        const journal::ImportResult r = journal::importBackup(target.journal, in, [&](qint64 done, qint64 total) {
            // QVERIFY and QCOMPARE return from the function they sit in on failure, which must
            // return void, so they are wrapped in a lambda instead of the bool callback.
            [&] {
                QVERIFY(done > 0 && done <= total);
                QCOMPARE(total, file.size());
            }();
            // Calls 1 to 19 return true and call 20 returns false, so the import stops after
            // exactly 20 calls.
            return ++calls < 20;
        });
        QVERIFY(r.cancelled);
        QCOMPARE(calls, 20);
        QCOMPARE(target.journal.count({}), 1);
        // The same bytes imported without cancelling bring in all 50, to 51 with "present".
        QVERIFY(journal::importBackup(target.journal, file).ok());
        QCOMPARE(target.journal.count({}), 51);

        QBuffer out;
        out.open(QIODevice::WriteOnly);
        // Cancels once half the total is done; written counts readings, so it must fall between 0
        // and 51.
        const journal::ExportResult e = journal::writeBackup(target.journal, {}, out, [](qint64 done, qint64 total) {
            return done < total / 2;
        });
        QVERIFY(e.cancelled);
        QVERIFY(e.written > 0 && e.written < 51);
    }

    // Keys, texts, places, follow-ups, outcome, querent, tags and the odd characters a reading may hold
    // come back as they were written.
    void aBackupReadsBackAsItWasWritten()
    {
        // The source Target also holds "present", so importing into another Target skips that one
        // and adds this one.
        Target source;
        journal::Entry e;
        e.key = "odd";
        e.when = QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 789));
        // Quotes, newline, tab, backslash, accented, CJK and astral characters, and the control
        // character U+0001, all of which JSON must escape or encode.
        e.question = QString::fromUtf8("Quoi \"donc\"?\n\t\\ \u00e9\u4e2d \U0001F319 ") + QChar(0x01);
        // Notes and card text sit exactly at their limits, so the round trip also checks that the
        // writer does not go over them.
        e.notes = QString(journal::kMaxNotes, 'n');
        e.spread = "Mine";
        e.builtinSpread = false;
        e.followUps = {{QDate(2026, 2, 20), QString::fromUtf8("Three weeks later: it happened \u2728")},
                       {QDate(2026, 3, 1), "And more"}};
        e.outcome = journal::Outcome::CameTrue;
        e.querent = QString::fromUtf8("\u0410\u043d\u043d\u0430");
        e.tags = {"work", "Travel"};
        const QRectF area = readinglimits::readingArea();
        // Placed in the far corner of the canvas, so the place survives only if the reader accepts
        // the edge.
        e.positions << journal::Position{1, "One", "m", "The Moon", "k", QString(journal::kMaxText, 't'), true, "",
                                         true, true, QRectF(area.width() - 241, area.height() - 148, 241, 148), {}};
        QVERIFY(source.journal.add(e));
        Target target;
        const journal::ImportResult r = journal::importBackup(target.journal, backupOf(source.journal));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.added, 1);
        QCOMPARE(r.skipped, 1);
        // Only the imported reading has a card, so filtering on "The Moon" finds it and not
        // "present".
        journal::Filter moon;
        moon.card = "The Moon";
        // value(0) gives a default summary instead of indexing an empty list, and QVERIFY then
        // catches the missing entry.
        const auto back = target.journal.entry(target.journal.list(moon, 0, 1).value(0).id);
        QVERIFY(back);
        QCOMPARE(back->key, e.key);
        QCOMPARE(back->when, e.when);
        QCOMPARE(back->question, e.question);
        QCOMPARE(back->notes, e.notes);
        QCOMPARE(back->builtinSpread, false);
        QCOMPARE(back->positions.size(), 1);
        QCOMPARE(back->positions[0].text, e.positions[0].text);
        QCOMPARE(back->positions[0].place, e.positions[0].place);
        QCOMPARE(back->positions[0].reversed, true);
        QCOMPARE(back->followUps, e.followUps);
        QCOMPARE(back->outcome, e.outcome);
        QCOMPARE(back->querent, e.querent);
        QCOMPARE(back->tags, e.tags);
    }

    // A reading without follow-ups, outcome, querent or tags is written as earlier versions wrote it.
    void aPlainReadingKeepsTheEarlierLayout()
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        // The temporary Target lives until the end of the full expression, so its journal exists
        // for the whole write.
        QVERIFY(journal::writeBackup(Target().journal, {}, out).ok());
        // A journal with only the plain "present" reading must carry none of the later keys
        // anywhere in its bytes.
        for (const char *key : {"followUps", "outcome", "querent", "tags"})
            QVERIFY2(!out.data().contains(key), key);
    }
    // A backup with pictures brings them back: each reading shows its cards as they lay.
    void aBackupWithPicturesRestoresThem()
    {
        // Three readings, each with a red first card and a blue second card.
        Target source;
        const QByteArray red = png(Qt::red), blue = png(Qt::blue);
        for (int i = 0; i < 3; ++i) {
            journal::Entry e;
            e.key = QString("pictured-%1").arg(i);
            e.when = QDateTime(QDate(2026, 3, 1 + i), QTime(9, 0));
            for (int n = 1; n <= 2; ++n)
                e.positions << journal::Position{n, "Here", "m", n == 1 ? "The Fool" : "The Moon", "k", "t", true, "",
                                                 false, false, QRectF(150 * n, 20, 148, 241), n == 1 ? red : blue};
            QVERIFY(source.journal.add(e));
        }
        const QString zip = source.dir.filePath("backup.zip");
        const journal::ExportResult out = journal::writeBackupFile(source.journal, {}, zip);
        QVERIFY2(out.ok(), qPrintable(out.error));
        // Four readings written: the three pictured ones and "present".
        QCOMPARE(out.written, 4);
        Target target;
        const journal::ImportResult in = journal::importBackupFile(target.journal, zip);
        QVERIFY2(in.ok(), qPrintable(in.error));
        // Three added, since "present" is already in the target.
        QCOMPARE(in.added, 3);
        for (const journal::Summary &s : target.journal.list({}, 0, 10)) {
            const auto e = target.journal.entry(s.id);
            // "present" has no cards and is skipped.
            if (e->key == "present")
                continue;
            QCOMPARE(e->positions.size(), 2);
            QCOMPARE(e->positions[0].picture, red);
            QCOMPARE(e->positions[1].picture, blue);
        }
        // The same journal as plain JSON still comes in, without pictures.
        const QString json = source.dir.filePath("backup.json");
        // The same journal written to a .json path, which is read back without pictures.
        QVERIFY(journal::writeBackupFile(source.journal, {}, json).ok());
        Target plain;
        const journal::ImportResult p = journal::importBackupFile(plain.journal, json);
        QVERIFY2(p.ok(), qPrintable(p.error));
        QCOMPARE(p.added, 3);
        journal::Filter fool;
        fool.card = "The Fool";
        const auto back = plain.journal.entry(plain.journal.list(fool, 0, 1).value(0).id);
        QVERIFY(back && !back->positions.isEmpty());
        QVERIFY(back->positions[0].picture.isEmpty());
    }

    // Rows for ZIP archives: a whole-file error, or the refusals of the three readings inside.
    void hostileArchivesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");       // what keeps the whole file out; empty when it is read
        QTest::addColumn<QStringList>("refused"); // "field|words of the reason" of each reading refused
        const QByteArray picture = png(Qt::green);
        // Builds three readings where card 1 of the middle one names a picture entry in the
        // archive.
        const auto pictured = [](const char *name) {
            return backup({readingJson("good-1"), withCard(readingJson("pictured"), 0, "picture", name),
                           readingJson("good-2")});
        };
        const QByteArray json = pictured("pictures/a.png");
        using Entries = QList<QPair<QByteArray, QByteArray>>;
        QTest::newRow("a good one") << zipOf({{"journal.json", json}, {"pictures/a.png", picture}}) << QString()
                                    << QStringList{};
        // An entry name that climbs out of the archive refuses the whole file, and the error names
        // the entry.
        QTest::newRow("a name that climbs out")
            << zipOf({{"journal.json", json}, {"pictures/../../evil.png", picture}}) << "evil.png" << QStringList{};
        QTest::newRow("an absolute name") << zipOf({{"journal.json", json}, {"/etc/evil", picture}}) << "/etc/evil"
                                          << QStringList{};
        QTest::newRow("something else than pictures")
            << zipOf({{"journal.json", json}, {"run.sh", "echo"}}) << "run.sh" << QStringList{};
        QTest::newRow("no journal in it") << zipOf({{"pictures/a.png", picture}}) << "not a reading journal export"
                                          << QStringList{};
        // One byte over kMaxPictureBytes refuses the file, naming the entry.
        QTest::newRow("a picture of more than 16 MB")
            << zipOf({{"journal.json", json}, {"pictures/a.png", QByteArray(journal::kMaxPictureBytes + 1, 'x')}})
            << "pictures/a.png" << QStringList{};
        // kMaxArchiveEntries + 1 empty picture entries (i runs from 0 to the limit inclusive) plus
        // the journal: over the limit.
        Entries many{{"journal.json", json}};
        for (int i = 0; i <= journal::kMaxArchiveEntries; ++i)
            many << qMakePair(QByteArray("pictures/") + QByteArray::number(i), QByteArray());
        QTest::newRow("more entries than pictures a journal has") << zipOf(many) << "more than 100000" << QStringList{};
        // A reading naming an absent picture is refused alone; the other two come in.
        QTest::newRow("a picture named that is not there")
            << zipOf({{"journal.json", pictured("pictures/b.png")}, {"pictures/a.png", picture}}) << QString()
            << QStringList{"position 1 picture|not in the export"};
        QTest::newRow("a picture that is not one")
            << zipOf({{"journal.json", json}, {"pictures/a.png", "not a picture"}}) << QString()
            << QStringList{"position 1 picture|not a PNG"};
        // A picture name outside pictures/ is treated as not in the export, even though
        // journal.json exists.
        QTest::newRow("a picture named outside the pictures")
            << zipOf({{"journal.json", pictured("../journal.json")}, {"pictures/a.png", picture}}) << QString()
            << QStringList{"position 1 picture|not in the export"};
        // The first 100 bytes of an archive cannot be read as a journal export.
        QTest::newRow("cut off") << zipOf({{"journal.json", json}}).left(100) << "not a reading journal export"
                                 << QStringList{};
    }
    void hostileArchivesAreRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        QFETCH(QStringList, refused);
        Target target;
        // The bytes go to a file first, because importBackupFile reads from a path.
        const journal::ImportResult r =
            journal::importBackupFile(target.journal, written(target.dir.filePath("backup.zip"), file));
        if (!error.isEmpty()) {
            QVERIFY2(r.error.contains(error), qPrintable(r.error));
            QCOMPARE(target.journal.count({}), 1);
            return;
        }
        QVERIFY2(r.ok(), qPrintable(r.error));
        // Each refusal costs one of the three readings inside the archive.
        QCOMPARE(r.added, 3 - refused.size());
        QCOMPARE(r.refused.size(), refused.size());
        for (int i = 0; i < refused.size(); ++i) {
            QCOMPARE(r.refused[i].field, refused[i].section('|', 0, 0));
            QVERIFY2(r.refused[i].reason.contains(refused[i].section('|', 1)), qPrintable(r.refused[i].reason));
        }
    }
};

VESPERINE_TEST(TestJournalBackup)
#include "tst_backup.moc"
