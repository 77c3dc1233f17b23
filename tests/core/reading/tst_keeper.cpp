#include "common/filetrouble.h"
#include "common/support.h"
#include "common/testmain.h"

#include "core/journal/journal.h"
#include "core/reading/keeper.h"

#include <QDir>
#include <QTest>

namespace {

reading::Reading oneCard(const QString &question, const QDateTime &when)
{
    reading::Reading r;
    r.when = when;
    r.spread = "One Card";
    r.deck = "Rider";
    r.question = question;
    r.cast = journal::kAutoCast;
    reading::Place p;
    p.number = 1;
    p.title = "The card";
    p.found = true;
    p.card.card = "The Star";
    r.places << p;
    return r;
}

QStringList questions()
{
    QStringList out;
    journal::Journal j(journal::defaultPath());
    for (const journal::Summary &s : j.list({}, 0, 100))
        out << s.question;
    return out;
}

} // namespace

class TestKeeper : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { reading::setRetryMs(3000); }

    // A reading shown while the journal is locked or the disk full is said not to be kept yet, and is
    // kept, once, when the journal can take it, with no screen open; readings shown meanwhile wait
    // their turn behind it.
    void aReadingWaitsUntilTheJournalTakesIt_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("locked by another program") << false;
        QTest::newRow("disk full") << true;
    }
    void aReadingWaitsUntilTheJournalTakesIt()
    {
        QFETCH(bool, full);
        TempDataFolder data;
        reading::setRetryMs(50);
        QVERIFY(journal::Journal(journal::defaultPath()).add(journal::Entry()));
        // Shared with the keeper, which may outlive a test that fails.
        const auto said = std::make_shared<QStringList>();
        const QStringList &told = *said;
        const auto tell = [said](const QString &message) { *said << message; };
        const QDateTime now = QDateTime::currentDateTime();

        Unwritable unwritable(journal::defaultPath(), full);
        QVERIFY(unwritable.held());
        reading::Keeper(oneCard("First", now)).keep(nullptr, tell);
        QVERIFY(QTest::qWaitFor([&] { return !told.isEmpty(); }, 10000));
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().contains(full ? "The disk is full" : "busy"));
        QVERIFY(told.first().contains("not kept"));
        reading::Keeper(oneCard("Second", now.addSecs(60))).keep(nullptr, tell);
        QVERIFY(QTest::qWaitFor([&] { return told.size() == 2; }, 10000));
        // Tried again and again while the trouble lasts, yet said once.
        QTest::qWait(300);
        QCOMPARE(told.size(), 2);
        QVERIFY(QDir(data.path()).entryList({"journal-unreadable-*"}).isEmpty());

        unwritable.release();
        QVERIFY(QTest::qWaitFor([] { return questions().size() == 3; }, 10000));
        reading::waitForKeeping();
        QCoreApplication::processEvents();
        QCOMPARE(questions(), (QStringList{"Second", "First", ""}));
        QCOMPARE(told.size(), 2);
    }
};

VESPERINE_TEST(TestKeeper)
#include "tst_keeper.moc"
