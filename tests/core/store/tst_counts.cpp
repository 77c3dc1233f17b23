#include "common/support.h"
#include "common/testmain.h"

#include "core/app/paths.h"
#include "core/decks/deckfiles.h"
#include "core/reading/casting.h"
#include "core/spreads/spreadcatalogue.h"

#include <QFile>
#include <QTest>

// Counts stored in a file are believed only within what the program could have written; beyond
// that the rows the file really holds count, so a damaged header never makes an item unusable.
class TestCounts : public QObject {
    Q_OBJECT
private slots:
    void countsOutOfRangeAreTheRowsPresent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("largest number") << "9223372036854775807" << 3;
        QTest::newRow("negative") << "-1" << 3;
        QTest::newRow("beyond the limit") << "100000" << 3;
        QTest::newRow("within range, kept as stored") << "2" << 2;
    }
    void countsOutOfRangeAreTheRowsPresent()
    {
        QFETCH(QString, stored);
        QFETCH(int, read);
        TempDataFolder data;
        const QString deck = decks::createDeck({"Small", "3", "me", ""}).dbName;
        const QString spread = spreads::createSpread({"Three", "me", "", ""}, 3).dbName;
        QVERIFY(!deck.isEmpty() && !spread.isEmpty());
        QVERIFY(runSql(paths::deckFile(deck), "UPDATE tblDeckNames SET maxcard=" + stored));
        QVERIFY(runSql(paths::spreadFile(spread), "UPDATE tblSpreadMaster SET PictureCount=" + stored));

        QCOMPARE(decks::readHeader(deck).cards, read);
        QCOMPARE(spreads::readHeader(spread)->pictureCount, read);
        const casting::DeckComposition cards = casting::readDeck(paths::deckFile(deck));
        QCOMPARE(cards.maxcard, read);
        QCOMPARE(casting::poolSize(cards, casting::Arcana::Whole), read);
    }
};

VESPERINE_TEST(TestCounts)
#include "tst_counts.moc"
