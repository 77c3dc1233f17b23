/*
 * Tests importing spreads from JSON files. Each accepted shape must append catalogue entries with
 * their positions and meanings: a bare list, a versioned share file holding a "spreads" list, or a
 * single spread object. Each malformed or oversized file must be refused with its reason and leave
 * the spreads folder and catalogue byte for byte as they were. library() turns the catalogue into
 * comparable strings, and snapshot() hashes the data so a refusal can be shown to write nothing.
 * Further tests check that fitPlaces keeps cards inside the canvas without overlap in any unit,
 * and that the dialog and the command line give the same results and messages.
 */
#include "common/screens.h"
#include "common/support.h"
#include "common/testmain.h"

#include "core/app/paths.h"
#include "core/app/readinglimits.h"
#include "core/exchange/spreadjson.h"
#include "core/spreads/spreadcatalogue.h"
#include "core/spreads/spreadlayout.h"
#include "ui/common/modal.h"
#include "ui/exchange/exchangedialog.h"
#include "ui/exchange/filelists.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Succeeds only when the file opens and every byte is written; a short write counts as failure, so
// the QVERIFY around each call catches it.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray json(const QJsonValue &v)
{
    // QJsonDocument takes either an array or an object, so any value that is not an array goes
    // through toObject, which turns a scalar into an empty object.
    return v.isArray() ? QJsonDocument(v.toArray()).toJson() : QJsonDocument(v.toObject()).toJson();
}

// A spread of the list and share-file shapes, its positions `{name, significance, x, y}` in a row.
QJsonObject listedSpread(const QString &name, int positions)
{
    // Numbers run from 1; x steps by 0.1 and y stays 0.5, so three positions lie at x 0.1, 0.2 and
    // 0.3 in one row. Zero positions gives an empty list, which the "no positions" case relies on.
    QJsonArray list;
    for (int n = 1; n <= positions; ++n)
        list << QJsonObject{{"number", n}, {"name", QStringLiteral("P%1").arg(n)}, {"significance", "what it means"},
                            {"x", 0.1 * n}, {"y", 0.5}};
    return QJsonObject{{"name", name}, {"description", "shared"}, {"positions", list}};
}

// The spreads of the catalogue with each one's header and positions, as the library and readings see them.
QStringList library()
{
    // Each entry becomes "name|file|header name|description|picture count|positions". A missing
    // header shows as "?" and -1, so an incomplete entry still produces a line that the comparison
    // will reject.
    QStringList out;
    for (const store::CatalogueEntry &e : spreads::catalogue().listed()) {
        const auto h = spreads::readHeader(e.dbName);
        const auto rows = spreads::readPositions(e.dbName);
        QStringList positions;
        // A null rows result adds no positions, leaving the line ending in "|".
        for (int i = 0; rows && i < rows->size(); ++i)
            positions << QStringLiteral("%1,%2 %3").arg(rows->at(i).left).arg(rows->at(i).top).arg(
                             spreads::readMeaning(e.dbName, i).value_or("?").replace('\n', " / "));
        out << QStringLiteral("%1|%2|%3|%4|%5").arg(e.name, e.dbName, h ? h->name : "?", h ? h->description : "?")
                   .arg(h ? h->pictureCount : -1)
               + "|" + positions.join("; ");
    }
    return out;
}

// Every byte of the spreads folder and the catalogue.
QByteArray snapshot()
{
    // The files are visited in name order, so the digest is stable. Hidden files are included, so
    // a stray leftover file also changes it.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QDir spreadsDir(paths::spreadsFolder());
    for (const QString &f : spreadsDir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(spreadsDir.filePath(f));
        // The name is hashed even when the file cannot be opened, so a new empty or unreadable
        // file still changes the digest.
        hash.addData(f.toUtf8());
        if (file.open(QIODevice::ReadOnly))
            hash.addData(file.readAll());
    }
    QFile catalogue(paths::catalogueFile());
    // A catalogue file that is absent or unreadable contributes nothing; it is hashed after the
    // folder.
    if (catalogue.open(QIODevice::ReadOnly))
        hash.addData(catalogue.readAll());
    return hash.result();
}

bool overlap(const spreads::PositionRow &a, const spreads::PositionRow &b)
{
    // Two card boxes collide only when their corners are closer than a card's width horizontally
    // and closer than its height vertically. Boxes exactly one card apart, edges touching, do not
    // count as overlapping.
    return std::abs(a.left - b.left) < kCardBoxWidthTwips && std::abs(a.top - b.top) < kCardBoxHeightTwips;
}

} // namespace

// Each data-driven test writes its file into a temporary share folder and imports it into a fresh
// TempDataFolder.
class TestSpreadJson : public QObject {
    Q_OBJECT

private slots:
    void eachShapeImportsWithItsPositionsAndMeanings_data()
    {
        // "file" holds the raw bytes written to disk; "expected" holds the library lines the
        // import must append, in file order.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        // Numbers put the positions in order; x and y (pixels here) keep a row a row.
        QTest::newRow("list") << json(QJsonArray{QJsonObject{
            {"name", " Three Fates "},
            {"description", "Past, present, future."},
            {"positions", QJsonArray{QJsonObject{{"number", 2}, {"name", "Present"}, {"significance", "Now"}, {"x", 300}, {"y", 40}},
                                     QJsonObject{{"number", 1}, {"name", "Past"}, {"significance", "Then"}, {"x", 100}, {"y", 40}},
                                     QJsonObject{{"number", 3}, {"name", "Future"}, {"x", 500}, {"y", 40}}}}}})
                              << QStringList{"Three Fates|Spread1.vsq|Three Fates|Past, present, future.|3|"
                                             "0,0 Past / Then; 605,0 Present / Now; 1210,0 Future"};
        // Two spreads, each placed by fractions: a column, and a single card.
        QTest::newRow("share file")
            << json(QJsonObject{{"version", "1.0"},
                                {"kind", "spreads"},
                                {"app", "elsewhere"},
                                {"spreads", QJsonArray{QJsonObject{{"name", "Pillar"},
                                                                   {"positions", QJsonArray{QJsonObject{{"name", "Root"}, {"x", 0.5}, {"y", 0.8}},
                                                                                            QJsonObject{{"significance", "Crown"}, {"x", 0.5}, {"y", 0.2}}}}},
                                                       QJsonObject{{"name", "Daily"}, {"description", QJsonValue(QJsonValue::Null)},
                                                                   {"positions", QJsonArray{QJsonObject{{"name", "Today"}}}}}}}})
            << QStringList{"Pillar|Spread1.vsq|Pillar||2|0,1010 Root; 0,0 Crown", "Daily|Spread2.vsq|Daily||1|0,0 Today"};
        // No places: a row, as a new spread starts.
        QTest::newRow("single spread")
            << json(QJsonObject{{"id", "horseshoe-lite"},
                                {"name", "Horseshoe"},
                                {"description", "A short arc."},
                                {"tags", QJsonArray{"arc"}},
                                {"positions", QJsonArray{QJsonObject{{"label", "Past"}, {"description", "What was"}},
                                                         QJsonObject{{"label", "Hidden"}},
                                                         QJsonObject{{"description", "Outcome only"}}}}})
            << QStringList{"Horseshoe|Spread1.vsq|Horseshoe|A short arc.|3|0,0 Past / What was; 600,0 Hidden; 1200,0 Outcome only"};
    }

    // The same file is imported twice: once to check the entries and the message, and once to
    // check that re-importing duplicates rather than refuses. In the "list" row, x 100, 300 and
    // 500 px become left 0, 605 and 1210, and the name " Three Fates " is stored trimmed. In the
    // "single spread" row, which has no places, the row steps by 600 instead. The "label" and
    // "description" keys stand in for name and significance, and "id" and "tags" are ignored.
    void eachShapeImportsWithItsPositionsAndMeanings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        TempDataFolder data;
        QTemporaryDir share;
        // The name says nothing: the content tells JSON from the program's own files.
        const QString path = share.filePath("shared.spreads");
        QVERIFY(writeFile(path, file));
        QVERIFY(exchange::isJsonFile(path));
        // Whatever the fresh folder already lists stays first and unchanged; before + expected
        // checks both that and the appended entries.
        const QStringList before = library();
        const exchange::SpreadJsonImport r = exchange::importSpreadJson(path);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(library(), before + expected);
        // Each imported spread gets a file of its own, so there is one file name per expected
        // entry.
        QCOMPARE(r.fileNames.size(), expected.size());
        const Notice told = exchange::spreadJsonMessage(r);
        QCOMPARE(told.icon, MsgIcon::Information);
        QVERIFY(told.text.endsWith("\nPlease Restart Vesperine Now"));
        // What is imported can be imported again: more rows and files, as with the program's own files.
        QVERIFY(exchange::importSpreadJson(path).ok());
        // The second run succeeds and doubles the new entries, so duplicate spread names are
        // accepted.
        QCOMPARE(library().size(), before.size() + 2 * expected.size());
    }

    void hostileFilesAreRefusedWithTheirReason_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        // list wraps one spread in a top-level array. withPosition builds spread "Bad" with a
        // single position, so errors read "Spread 1 (“Bad”), position 1, …".
        const auto list = [](const QJsonObject &spread) { return json(QJsonArray{spread}); };
        const auto withPosition = [&](const QJsonObject &position) {
            return list(QJsonObject{{"name", "Bad"}, {"positions", QJsonArray{position}}});
        };
        // The file is only ten bytes over the limit and ends with the valid JSON "[]", so only a
        // size check made before parsing can give this reason.
        QTest::newRow("huge") << QByteArray(exchange::kMaxSpreadJsonBytes + 10, ' ') + "[]" << "larger than a spread file can be (8 MB)";
        QTest::newRow("not json") << QByteArray("[{\"name\": \"Cut\", ") << "not valid JSON";
        // The 16-byte header of the program's own files fails as JSON at its very first byte.
        QTest::newRow("program's own file") << QByteArray("SQLite format 3\0", 16) << "not valid JSON (the fault lies at byte 1)";
        // 100000 open brackets and their matching closes form valid JSON, but nesting past 64
        // levels is refused.
        QTest::newRow("deep nesting") << QByteArray(100000, '[') + QByteArray(100000, ']') << "more than 64 levels deep";
        // 10000 positions against a limit of 78 cards; the error names both the spread and its
        // count.
        QTest::newRow("10,000 positions") << list(listedSpread("Vast", 10000))
                                          << "Spread 1 (\u201cVast\u201d), \u201cpositions\u201d: holds 10000 positions; "
                                             "a Spread can contain at most 78 Cards";
        QTest::newRow("no positions") << list(listedSpread("Void", 0)) << "\u201cpositions\u201d: is empty";
        // A whitespace-only name counts as empty, just as " Three Fates " is trimmed on import.
        // With no name to quote, the prefix is only "Spread 1".
        QTest::newRow("empty name") << list(QJsonObject{{"name", "  "}, {"positions", QJsonArray{QJsonObject{}}}})
                                    << "Spread 1, \u201cname\u201d: is missing or empty";
        QTest::newRow("built-in name") << list(listedSpread("celtic cross", 1)) << "is the name of a built-in spread";
        // The positions list is empty as well, yet the name's type is what is reported, so the
        // name is checked before the positions.
        QTest::newRow("name not a text") << list(QJsonObject{{"name", 7}, {"positions", QJsonArray{}}})
                                         << "Spread 1, \u201cname\u201d: must be a text";
        QTest::newRow("positions not a list") << list(QJsonObject{{"name", "Odd"}, {"positions", QJsonObject{}}})
                                              << "\u201cpositions\u201d: must be a list";
        QTest::newRow("position not an object") << list(QJsonObject{{"name", "Odd"}, {"positions", QJsonArray{"Past"}}})
                                                 << "Spread 1 (\u201cOdd\u201d), position 1: must be an object";
        // "10px" is refused as a text rather than parsed for its number.
        QTest::newRow("x a text") << withPosition({{"name", "P"}, {"x", "10px"}, {"y", 2}})
                                  << "Spread 1 (\u201cBad\u201d), position 1, \u201cx\u201d: must be a number";
        QTest::newRow("significance a list") << withPosition({{"significance", QJsonArray{"a"}}})
                                             << "position 1, \u201csignificance\u201d: must be a text";
        QTest::newRow("number a fraction") << withPosition({{"number", 1.5}}) << "\u201cnumber\u201d: must be a whole number";
        QTest::newRow("long text") << withPosition({{"name", QString(store::kMaxForeignText + 1, 'a')}})
                                   << "longer than 20000 characters";
        QTest::newRow("NUL in a text") << withPosition({{"name", QString("a") + QChar(0)}}) << "holds a NUL character";
        // The duplicate is reported at the later position and points back to the first one holding
        // that number.
        QTest::newRow("number twice")
            << list(QJsonObject{{"name", "Twice"},
                                {"positions", QJsonArray{QJsonObject{{"number", 1}}, QJsonObject{{"number", 1}}}}})
            << "position 2, \u201cnumber\u201d: 1 is also the number of position 1";
        // Nothing of a file comes in when one of its spreads is bad, the first good one included.
        QTest::newRow("second of two bad") << json(QJsonArray{listedSpread("Good", 2), QJsonObject{{"name", "Late"}}})
                                           << "Spread 2 (\u201cLate\u201d), \u201cpositions\u201d: must be a list";
        // A share file's header is checked before its spreads; an empty list is enough here
        // because "kind" fails first.
        QTest::newRow("unknown kind") << json(QJsonObject{{"version", "1.0"}, {"kind", "decks"}, {"spreads", QJsonArray{}}})
                                      << "\u201ckind\u201d: is \u201cdecks\u201d";
        QTest::newRow("unknown version") << json(QJsonObject{{"version", "2.0"}, {"kind", "spreads"}, {"spreads", QJsonArray{}}})
                                         << "\u201cversion\u201d: is \u201c2.0\u201d; Vesperine reads version 1.0";
        QTest::newRow("version a number") << json(QJsonObject{{"version", 1}, {"kind", "spreads"}, {"spreads", QJsonArray{}}})
                                          << "\u201cversion\u201d: must be the text \u201c1.0\u201d";
        // A valid header with an empty list is still refused.
        QTest::newRow("no spreads") << json(QJsonObject{{"version", "1.0"}, {"kind", "spreads"}, {"spreads", QJsonArray{}}})
                                    << "The file holds no spreads.";
        QJsonArray many;
        // The loop runs from 0 through kMaxSpreadsInFile inclusive, giving one spread more than
        // the limit: 101 against 100.
        for (int i = 0; i <= exchange::kMaxSpreadsInFile; ++i)
            many << listedSpread(QStringLiteral("S%1").arg(i), 1);
        QTest::newRow("101 spreads") << json(many) << "holds 101 spreads; at most 100";
        // A JSON object with no recognised spread keys.
        QTest::newRow("other json") << QByteArray("{\"cards\": []}") << "holds no spreads Vesperine knows";
    }

    // Beyond the reason, every refusal must leave the data unchanged and produce a critical
    // message.
    void hostileFilesAreRefusedWithTheirReason()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        TempDataFolder data;
        QTemporaryDir share;
        const QString path = share.filePath("hostile.json");
        QVERIFY(writeFile(path, file));
        // The hash taken before the import is compared afterwards, which shows the refused import
        // wrote nothing, not even a partial file or catalogue row.
        const QByteArray before = snapshot();
        const exchange::SpreadJsonImport r = exchange::importSpreadJson(path);
        QVERIFY2(r.error.contains(reason), qPrintable(r.error));
        QVERIFY(r.names.isEmpty());
        QCOMPARE(snapshot(), before);
        const Notice told = exchange::spreadJsonMessage(r);
        QCOMPARE(told.icon, MsgIcon::Critical);
        QVERIFY(told.text.endsWith("\nNothing has been imported."));
    }

    // Whatever the unit of x and y, the layout comes out the same, inside the canvas, with no card on another.
    void placesFitTheCanvasWithoutOverlap_data()
    {
        // The raw x and y of each position, handed straight to fitPlaces.
        QTest::addColumn<QVector<QPointF>>("points");
        // A cross of five with a crossing card on the centre, and a staff of four beside it.
        const QVector<QPointF> cross{{0.3, 0.5}, {0.3, 0.5}, {0.3, 0.2}, {0.3, 0.8}, {0.15, 0.5}, {0.45, 0.5},
                                     {0.8, 0.9}, {0.8, 0.65}, {0.8, 0.4}, {0.8, 0.15}};
        QTest::newRow("fractions") << cross;
        QVector<QPointF> percent, pixels;
        for (const QPointF &p : cross) {
            percent << p * 100;
            // Scaled by 1280 and shifted by (40, −300), the staff's top card at y 0.15 becomes
            // −108, so negative coordinates and a moved origin are exercised too.
            pixels << p * 1280 + QPointF(40, -300);
        }
        QTest::newRow("percentages") << percent;
        QTest::newRow("pixels") << pixels;
        // Six identical points must still be spread apart.
        QTest::newRow("all on one spot") << QVector<QPointF>(6, QPointF(3, 3));
        QTest::newRow("one far away") << QVector<QPointF>{{0, 0}, {1, 0}, {2, 0}, {1e6, 1e6}};
        // The gap from −1e308 to 1e308 exceeds the largest double, so any subtraction of these
        // coordinates would give infinity.
        QTest::newRow("extreme values") << QVector<QPointF>{{-1e308, 0}, {1e308, 1e-300}, {0, 1e308}};
    }

    void placesFitTheCanvasWithoutOverlap()
    {
        QFETCH(QVector<QPointF>, points);
        // One row per point, in the input order.
        const QVector<spreads::PositionRow> places = spreads::fitPlaces(points);
        QCOMPARE(places.size(), points.size());
        // The canvas is sized for the number of cards, so the bounds checked depend on the row.
        const QSize canvas = readinglimits::canvasTwips(int(points.size()));
        for (int i = 0; i < places.size(); ++i) {
            const spreads::PositionRow &p = places.at(i);
            // The whole card box, not just its corner, must lie inside the canvas.
            QVERIFY2(p.left >= 0 && p.top >= 0 && p.left + kCardBoxWidthTwips <= canvas.width()
                         && p.top + kCardBoxHeightTwips <= canvas.height(),
                     qPrintable(QStringLiteral("card %1 at %2,%3").arg(i + 1).arg(p.left).arg(p.top)));
            // Each card is checked against all earlier ones, which covers every pair once,
            // including the coinciding first two points.
            for (int j = 0; j < i; ++j)
                QVERIFY2(!overlap(p, places.at(j)), qPrintable(QStringLiteral("cards %1 and %2").arg(j + 1).arg(i + 1)));
        }
        // Only the three cross rows have ten points.
        if (points.size() == 10) {
            // The same places in every unit, the cross's arms where they were and the staff beside it.
            static QVector<spreads::PositionRow> first;
            if (first.isEmpty())
                first = places;
            for (int i = 0; i < places.size(); ++i)
                QVERIFY(places.at(i).left == first.at(i).left && places.at(i).top == first.at(i).top);
            // A smaller top is higher up: card 2 sits above the centre and card 3 below it.
            QVERIFY(places.at(2).top < places.at(0).top && places.at(0).top < places.at(3).top);
            QVERIFY(places.at(4).left < places.at(0).left && places.at(0).left < places.at(5).left);
            QVERIFY(places.at(5).left < places.at(6).left);
            // Input y 0.9 ends lowest, so the staff climbs from card 6 to card 9.
            QVERIFY(places.at(9).top < places.at(8).top && places.at(8).top < places.at(7).top && places.at(7).top < places.at(6).top);
        }
    }

    void spreadLibraryImportsAJsonFile()
    {
        TempDataFolder data;
        QTemporaryDir share;
        QVERIFY(writeFile(share.filePath("fates.json"), json(QJsonArray{listedSpread("Fates", 3)})));
        QVERIFY(writeFile(share.filePath("broken.json"), "[{\"name\": 1}]"));
        MessageRecorder messages;
        // The driver replaces running the dialog. It points the folder list at the share folder,
        // then selects and imports each file in turn, so both messages come from one dialog
        // session.
        modal::setDriver([&](QDialog *d) {
            d->findChild<FolderList *>("Dir1")->setPath(share.path());
            auto *files = d->findChild<FileList *>("File1");
            for (const char *name : {"fates.json", "broken.json"}) {
                files->selectFile(name);
                QTest::mouseClick(d->findChild<QPushButton *>("cmdImportDeck"), Qt::LeftButton);
            }
            d->close();
            // The driver's return value stands in for the dialog's result.
            return d->result();
        });
        ExchangeDialog::open(ExchangeDialog::Opener::SpreadLibrary, ExchangeDialog::Mode::Import);
        // The lambda captures this test's locals by reference, so it is cleared before they go out
        // of scope.
        modal::setDriver({});
        flushDeletes();
        // One message per click, in file order; the broken file's message carries the same text as
        // importSpreadJson's refusal.
        QCOMPARE(messages.texts(), (QStringList{"Spread Imported Successfully\nPlease Restart Vesperine Now",
                                                "Spread 1, \u201cname\u201d: must be a text\nNothing has been imported."}));
        // Only the good file's spread reaches the catalogue, as its last entry.
        QCOMPARE(spreads::catalogue().names().last(), QStringLiteral("Fates"));
    }

    void commandLineImportsAndRefuses()
    {
        TempDataFolder data;
        QTemporaryDir share;
        QVERIFY(writeFile(share.filePath("two.json"),
                          json(QJsonObject{{"version", "1.0"}, {"kind", "spreads"},
                                           {"spreads", QJsonArray{listedSpread("One", 1), listedSpread("Two", 2)}}})));
        // 79 positions is one over the limit of 78 cards.
        QVERIFY(writeFile(share.filePath("bad.json"), json(QJsonArray{listedSpread("Vast", 79)})));
        // Runs the built program against this test's data folder. It returns −1 on a 120-second
        // timeout or a crash, leaving out and err as they were; otherwise it returns the exit
        // code.
        const auto run = [&](const QStringList &args, QString *out, QString *err) {
            QProcess p;
            p.start(QStringLiteral(VESPERINE_BINARY_DIR "/vesperine"), QStringList{"--data-dir", data.path()} + args);
            if (!p.waitForFinished(120000))
                return -1;
            *out = QString::fromUtf8(p.readAllStandardOutput());
            *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        QString out, err;
        QCOMPARE(run({"--import-spread", share.filePath("two.json")}, &out, &err), 0);
        // Standard output gets one line per imported spread, with the native path of the file it
        // was written to.
        QCOMPARE(out.split('\n', Qt::SkipEmptyParts),
                 (QStringList{"Spread: One (" + QDir::toNativeSeparators(paths::spreadFile("Spread1.vsq")) + ")",
                              "Spread: Two (" + QDir::toNativeSeparators(paths::spreadFile("Spread2.vsq")) + ")"}));
        // The hash is taken after the two successful imports, so the comparison below covers only
        // the three refused runs.
        const QByteArray before = snapshot();
        // A refused file gives exit code 1 and its reason on standard error.
        QCOMPARE(run({"--import-spread", share.filePath("bad.json")}, &out, &err), 1);
        QVERIFY2(err.contains("Spread 1 (\u201cVast\u201d), \u201cpositions\u201d: holds 79 positions"), qPrintable(err));
        QCOMPARE(run({"--import-spread", share.filePath("missing.json")}, &out, &err), 1);
        QVERIFY2(err.contains("missing.json could not be read"), qPrintable(err));
        // Adding "--name" to a multi-spread import is refused with exit code 1.
        QCOMPARE(run({"--import-spread", share.filePath("two.json"), "--name", "X"}, &out, &err), 1);
        QCOMPARE(snapshot(), before);
    }
};

VESPERINE_TEST(TestSpreadJson)
#include "tst_spreadjson.moc"
