/*
 * Checks what a start of the program does with its data folder: each required entry that is
 * missing ends it with one message and status 1, the work folder is made when missing, leftovers
 * of interrupted writes are removed, new files follow the umask, a message box goes with its
 * screen, and a first or half-made start fills the folder from the installed files. Most tests
 * take a fresh TempDataFolder, set up a MessageRecorder and an ExitCatcher, and then build the
 * StartScreen through forms::get, which runs the check on the spot. flushDeletes runs the deletes
 * the screen left pending, so forms::loaded can then show that it is gone.
 */
#include "common/screens.h"
#include "common/testmain.h"

#include "core/app/paths.h"
#include "core/app/startupcheck.h"
#include "core/decks/deckfiles.h"
#include "core/exchange/exchange.h"
#include "core/spreads/spreadcatalogue.h"
#include "core/store/recordset.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // One row per required entry, named by the entry itself. "temp/" is left out because a start
    // makes that folder again instead of refusing.
    void eachMissingEntryEndsTheProgram_data()
    {
        QTest::addColumn<QString>("entry");
        for (const QString &e : startup::requiredEntries())
            if (e != QLatin1String("temp/")) // made again, see below
                QTest::newRow(qPrintable(e)) << e;
    }
    void eachMissingEntryEndsTheProgram()
    {
        QFETCH(QString, entry);
        TempDataFolder data;
        QVERIFY(data.isValid());
        // Folder entries end in '/', which is cut off for the path on disk, so "temp/" would
        // become "temp". The same slash picks removeRecursively over QFile::remove.
        const QString path = data.file(entry.endsWith('/') ? entry.chopped(1) : entry);
        if (entry.endsWith('/'))
            QVERIFY(QDir(path).removeRecursively());
        else
            QVERIFY(QFile::remove(path));

        // Both are made before forms::get, because the check runs while the screen is being built
        // and its message and exit must be caught.
        MessageRecorder messages;
        ExitCatcher exit;
        auto *begin = forms::get<StartScreen>();
        QVERIFY(!begin->startupPassed());
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.last(), QStringLiteral("Required files are missing\nPlease Reinstall Software"));
        QCOMPARE(messages.shown().first().icon, MsgIcon::Information);
        QCOMPARE(messages.shown().first().title, QStringLiteral("Vesperine"));
        QVERIFY(exit.ended());
        QCOMPARE(exit.status(), 1);
        // The screen is never shown, and it is only freed once the pending deletes run in the next
        // step.
        QVERIFY(!begin->isVisible());
        flushDeletes();
        QVERIFY(!forms::loaded<StartScreen>());
    }

    // The work folder holds only short-lived copies and is not installed: a start makes it when it is
    // missing, and refuses only when it cannot.
    void theWorkFolderIsMadeAtStart()
    {
        TempDataFolder data;
        QVERIFY(QDir(data.file("temp")).removeRecursively());
        {
            MessageRecorder messages;
            ExitCatcher exit;
            auto *begin = forms::get<StartScreen>();
            QVERIFY(begin->startupPassed());
            QVERIFY(messages.shown().isEmpty());
            QVERIFY(QFileInfo(data.file("temp")).isDir());
            forms::unload(begin);
            flushDeletes();
        }
        // A plain file named "temp" stops the folder from being made, so the start has to refuse
        // with the same message as for a missing entry.
        QVERIFY(QDir(data.file("temp")).removeRecursively());
        QFile plain(data.file("temp"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        MessageRecorder messages;
        ExitCatcher exit;
        QVERIFY(!forms::get<StartScreen>()->startupPassed());
        QCOMPARE(messages.last(), QStringLiteral("Required files are missing\nPlease Reinstall Software"));
        QVERIFY(exit.ended());
        flushDeletes();
        QVERIFY(!forms::loaded<StartScreen>());
    }

    void aFileNamedLikeAFolderIsNotAFolder()
    {
        TempDataFolder data;
        QVERIFY(QDir(data.file("temp")).removeRecursively());
        QFile plain(data.file("temp"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // A folder entry keeps its trailing '/' in the list. The list follows the order the check
        // returns, which the next comparison relies on.
        QCOMPARE(startup::missingEntries(data.path()), QStringList{"temp/"});
        // and a folder named like a file is not a file
        QVERIFY(QFile::remove(data.file("deck.vsq")));
        // A folder takes the place of the file "deck.vsq", so that entry is reported too, after
        // "temp/".
        QVERIFY(QDir().mkdir(data.file("deck.vsq")));
        QCOMPARE(startup::missingEntries(data.path()), (QStringList{"temp/", "deck.vsq"}));
    }

    void completeFolderShowsTheStartScreen()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        auto *begin = forms::get<StartScreen>();
        QVERIFY(begin->startupPassed());
        QVERIFY(messages.shown().isEmpty());
        QVERIFY(!exit.ended());
        begin->show();
        // The title carries the version shown here, and this check has to change along with it.
        QCOMPARE(begin->windowTitle(), QStringLiteral("Vesperine v1.85"));
        // Each button is found by object name and its text compared, '&' included, since it marks
        // the mnemonic letter.
        const QList<QPair<QString, QString>> buttons{{"cmdDeck", "Design A New Deck"},
                                                     {"cmdSpread", "Design A New Spread"},
                                                     {"cmdTarot", "Tarot Reading"},
                                                     {"cmdImport", "&Import New Deck / Spread"},
                                                     {"cmdExit", "Exi&t"}};
        for (const auto &[name, text] : buttons) {
            auto *b = begin->findChild<QPushButton *>(name);
            QVERIFY2(b, qPrintable(name));
            QCOMPARE(b->text(), text);
        }
        QCOMPARE(begin->findChild<QPushButton *>("cmdDeck")->toolTip(),
                 QStringLiteral("You can create, design && share your own Deck with others using this option."));
        QCOMPARE(begin->findChild<QPushButton *>("cmdTarot")->toolTip(), QStringLiteral("Get a Tarot Reading"));

        // Exit ends the program with status 0. After the pending deletes, no form at all is left
        // loaded.
        QTest::mouseClick(begin->findChild<QPushButton *>("cmdExit"), Qt::LeftButton);
        QVERIFY(exit.ended());
        QCOMPARE(exit.status(), 0);
        flushDeletes();
        QVERIFY(forms::loaded().isEmpty());
    }

    // What an interrupted write of the program leaves goes at the next start; nothing else does.
    void leftoversGoAtTheNextStart()
    {
        TempDataFolder data;
        // The cases that go are names starting with a dot and ending in ".part" or in a
        // six-character tail, those same names with "-journal" or "-wal" added, and anything at
        // all in temp/. Among the kept names, ".Deck3.vsq.toolong" has a seven-character tail,
        // "notes.part" has no leading dot, and ".directory" and ".hidden" have no such ending.
        const QStringList leftovers{"decks/.newdeck-aB3xYz.part", "decks/.Deck3.vsq.Qw12Er", "decks/.Deck3.vsq.Qw12Er-journal",
                                    "spreads/.Spread2.vsq.part", "spreads/.Spread5.vsq.k9LmN0", "temp/Deck2.vsq.x1Y2z3",
                                    "temp/Deck2.vsq.x1Y2z3-wal", "temp/notes.txt"};
        const QStringList kept{"decks/Deck7.vsq", "decks/.directory", "decks/.Deck3.vsq.toolong", "decks/notes.part",
                               "spreads/Spread2.vsq", "spreads/.hidden"};
        // Opening for writing creates each file empty. The decks, spreads and temp folders already
        // exist in the data folder.
        for (const QString &f : leftovers + kept) {
            QFile file(data.file(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        MessageRecorder messages;
        ExitCatcher exit;
        auto *begin = forms::get<StartScreen>();
        QVERIFY(begin->startupPassed());
        for (const QString &f : leftovers)
            QVERIFY2(!QFileInfo::exists(data.file(f)), qPrintable(f));
        for (const QString &f : kept)
            QVERIFY2(QFileInfo::exists(data.file(f)), qPrintable(f));
        // The installed deck has to survive the clean-up as well.
        QVERIFY(QFileInfo::exists(data.file("decks/Deck1.vsq")));
        forms::unload(begin);
        flushDeletes();
    }

    // Every file the program makes for the user is made as the user's other files are.
    void newFilesTakeTheUsersPermissions_data()
    {
        // The mask is the process umask set for the whole case. The expected mode is 0666 with the
        // mask's bits cleared.
        QTest::addColumn<int>("mask");
        QTest::newRow("022") << 022;
        QTest::newRow("077") << 077;
        QTest::newRow("002") << 002;
    }
    void newFilesTakeTheUsersPermissions()
    {
        QFETCH(int, mask);
        TempDataFolder data;
        QTemporaryDir share, other;
        // The umask applies to the whole process. It is put back before any check, because a
        // failing QCOMPARE returns at once and would otherwise leave it changed.
        const mode_t previous = ::umask(mode_t(mask));
        const auto deck = decks::createDeck({"Mine", "3", "me", ""});
        const auto spread = spreads::createSpread({"Cross", "me", "", ""}, 2);
        // The deck is exported into another folder and imported back, so both the exported file
        // and the imported copy get checked.
        const auto out = exchange::exportFile(exchange::Kind::Deck, deck.dbName, share.path());
        const auto in = exchange::importFile(out.destination);
        ::umask(previous);
        QCOMPARE(in.status, exchange::ImportStatus::Imported);
        for (const QString &f : {paths::deckFile(deck.dbName), paths::spreadFile(spread.dbName), out.destination,
                                 paths::deckFile(in.fileName)}) {
            struct stat st;
            QVERIFY(::stat(QFile::encodeName(f).constData(), &st) == 0);
            // With 022 this is 0644, with 077 it is 0600, and with 002 it is 0664.
            QCOMPARE(int(st.st_mode & 0777), 0666 & ~mask);
        }
    }

    // A screen unloaded while its message box is open takes the box with it; the box is not freed
    // a second time when it returns.
    void messageBoxOutlivesItsScreen()
    {
        setMsgResponder({});
        auto *screen = new QWidget;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        QApplication::setActiveWindow(screen);
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QPointer<QWidget> box;
        bool ownedByScreen = false;
        // A zero-time timer fires only once the box's own event loop runs, so the box is the
        // active modal widget by then. Deleting the screen at that point deletes the box too,
        // because the box is its child.
        QTimer::singleShot(0, [&] {
            box = QApplication::activeModalWidget();
            ownedByScreen = box && box->parent() == screen;
            delete screen;
        });
        const MsgAnswer answer = MsgBox("<b>Sure?</b>", MsgButtons::YesNo, MsgIcon::Question);
        QVERIFY(ownedByScreen);
        // When the box goes away unanswered, the call returns No.
        QCOMPARE(answer, MsgAnswer::No);
        // The QPointer is cleared because the box was destroyed along with the screen, not by
        // MsgBox on return.
        QVERIFY(box.isNull());
    }

    void firstStartCopiesThePristineFolder()
    {
        QTemporaryDir dir;
        // Neither "nested" nor "Vesperine" exists yet, so the parents have to be made too.
        const QString target = dir.filePath("nested/Vesperine");
        const paths::FolderResult made = paths::ensureDataFolder(target);
        QVERIFY2(made, qPrintable(made.error));
        // all that is installed; the work folder is the start's to make
        QCOMPARE(startup::missingEntries(target), QStringList{"temp/"});
        // After success, no ".partial" or ".lock" entry is left beside the folder.
        QVERIFY(!QFileInfo::exists(target + ".partial"));
        QVERIFY(!QFileInfo::exists(target + ".lock"));
    }

    // A folder of nothing but installed files, some missing or cut short, was left by a first start that
    // did not end: it is finished. One that holds anything of the reader's is left as it is, for the
    // start's check to report.
    void aHalfMadeFolderIsFinished()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("Vesperine");
        QVERIFY(paths::ensureDataFolder(target));
        const QString deck1 = QDir(target).filePath("decks/Deck1.vsq");
        // The full size is noted so the cut-short copy can be checked as restored.
        const qint64 whole = QFileInfo(deck1).size();
        QFile::remove(QDir(target).filePath("deck.vsq"));
        QVERIFY(QFile::resize(deck1, whole / 2));
        // With deck.vsq missing and Deck1.vsq cut to half, a second call fills the gap and brings
        // Deck1.vsq back to its full size.
        QVERIFY(paths::ensureDataFolder(target));
        QCOMPARE(startup::missingEntries(target), QStringList{"temp/"});
        QCOMPARE(QFileInfo(deck1).size(), whole);

        // A file that was not installed marks the folder as the reader's own. The next call then
        // leaves deck.vsq missing.
        QFile own(QDir(target).filePath("journal.vsq"));
        QVERIFY(own.open(QIODevice::WriteOnly) && own.write("mine") == 4);
        own.close();
        QFile::remove(QDir(target).filePath("deck.vsq"));
        QVERIFY(paths::ensureDataFolder(target));
        QVERIFY(!QFileInfo::exists(QDir(target).filePath("deck.vsq")));
    }

    // The installed files are real, readable databases with the rows a new user starts from.
    void pristineFilesHoldTheirRows()
    {
        TempDataFolder data;
        store::Connection cn;
        store::OpenConnection(cn, paths::catalogueFile());
        store::Recordset decks;
        QVERIFY(store::OpenRecordset(decks, cn, "Select * from tblStoreDeck"));
        QCOMPARE(decks.RecordCount(), 1);
        QCOMPARE(decks.text("dbName"), QStringLiteral("Deck1.vsq"));
        QVERIFY(decks.yes("iscomplete"));
        store::Recordset display;
        QVERIFY(store::OpenRecordset(display, cn, "Select * from tblUpdateDisplay"));
        QCOMPARE(display.RecordCount(), 1);
        QCOMPARE(display.text("spreadname"), QStringLiteral("Celtic Cross"));
        QCOMPARE(display.text("deckname"), decks.text("deckname"));

        // Each tuple holds a file, the Type its tblType row must carry, and whether it is marked
        // default. Only the deck in decks/ is marked default.
        for (const auto &[file, type, isDefault] :
             {std::tuple{paths::deckTemplate(), "Deck", false}, std::tuple{paths::spreadTemplate(), "Spread", false},
              std::tuple{paths::deckFile("Deck1.vsq"), "Deck", true}}) {
            store::Connection f;
            store::OpenConnection(f, file);
            store::Recordset t;
            QVERIFY2(store::OpenRecordset(t, f, "Select * from tblType"), qPrintable(file));
            QCOMPARE(t.RecordCount(), 1);
            QCOMPARE(t.text("Type"), QString::fromLatin1(type));
            QCOMPARE(t.text("software"), QStringLiteral("Tarot"));
            QCOMPARE(t.yes("isdefault"), isDefault);
        }
        for (const QString &tmpl : {paths::deckTemplate(), paths::spreadTemplate()}) {
            store::Connection f;
            store::OpenConnection(f, tmpl);
            for (const char *table : {"tblDeckNames", "tblCards", "tblSpreadMaster", "tblSpreadCards"}) {
                store::Recordset rs;
                // A table the template lacks is skipped. Only the tables it has must be empty.
                if (store::OpenRecordset(rs, f, QStringLiteral("Select * from ") + QLatin1String(table)))
                    QCOMPARE(rs.RecordCount(), 0);
            }
        }
    }
};

VESPERINE_TEST(TestStartup)
#include "tst_startup.moc"
