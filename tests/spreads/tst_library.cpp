/*
 * Drives the spread library form through the shared fixture helpers to check creating, validating,
 * numbering, password gating, deleting, renaming and opening spreads. Each test starts with a
 * fresh TempDataFolder and a MessageRecorder, which captures every message box and can be told how
 * to answer it. It then seeds spread files and catalogue rows with addSpread or createSpread,
 * clicks and types into controls found by object name, and reads the written tables back with rows
 * and catalogueFiles. The tests call flushDeletes after Back, Delete or a refused Next, before
 * they look forms up again through forms::loaded.
 */
#include "common/screens.h"
#include "common/testmain.h"
#include "spreadfixture.h"

#include "core/app/paths.h"
#include "core/store/passwordcheck.h"
#include "core/store/passwords.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/frame/framewindow.h"
#include "ui/spreads/layoutdesigner.h"
#include "ui/spreads/spreadcanvas.h"
#include "ui/spreads/spreadlibrary.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace fixture;

namespace {
// Refusal text expected both when creating and when modifying a spread whose trimmed name matches
// a built-in spread in any letter case, so both tests compare against one string.
const QString kBuiltinName =
    QStringLiteral("A Pre-designed Spread already has this name.\nPlease Enter another name for your Spread");
}

class TestSpreadLibrary : public QObject {
    Q_OBJECT

    static QTreeWidget *list(const SpreadLibrary *lib) { return control<QTreeWidget>(lib, "lstSpread"); }
    // Each helper looks its control up by object name through the fixture's control template and
    // reads one property of it.
    static QString text(const SpreadLibrary *lib, const char *box) { return control<QLineEdit>(lib, box)->text(); }
    static bool enabled(const SpreadLibrary *lib, const char *name) { return control<QWidget>(lib, name)->isEnabled(); }
    // Password checks run off the interface thread; this waits until the last one has answered.
    static bool settled(const SpreadLibrary *lib)
    {
        // qWaitFor polls until its default timeout and then returns false, so
        // QVERIFY(settled(lib)) fails rather than judging the gate while an answer is still
        // pending.
        return QTest::qWaitFor([lib] { return !control<PasswordCheck>(lib, "passwordCheck")->busy(); });
    }

private slots:
    // Runs after every test function and every data row, so a form left open by a failed check
    // does not carry into the next test.
    void cleanup() { unloadAll(); }

    // Traces a full create: the padded name is stored trimmed, an empty password is stored as an
    // empty string, a count of 3 gives three card rows, and an empty catalogue makes the first
    // file Spread1.vsq.
    void creatingWritesFileCatalogueAndMemory()
    {
        TempDataFolder data;
        MessageRecorder messages;
        SpreadLibrary *lib = openLibrary();
        QVERIFY(lib && lib->isVisible());
        QVERIFY(!forms::loaded<StartScreen>()->isVisible());

        // The first click only switches to create mode and turns both the button and the menu
        // caption into &Create; the second click below commits.
        click(lib, "cmdCreateSpread");
        QCOMPARE(control<QPushButton>(lib, "cmdCreateSpread")->text(), QStringLiteral("&Create"));
        QCOMPARE(control<QAction>(lib, "mnuCreate")->text(), QStringLiteral("&Create"));
        type(lib, "txtSpreadName", "  Three Fates ");
        type(lib, "txtName", "Ann");
        type(lib, "txtSpreadNo", "3");
        type(lib, "txtDescription", "Past, present, future");
        click(lib, "cmdCreateSpread");

        QCOMPARE(messages.texts(), QStringList{"Spread Create Successfully"});
        QCOMPARE(catalogueFiles(), QStringList{"Spread1.vsq"});
        const auto header = rows(paths::spreadFile("Spread1.vsq"), "tblSpreadMaster");
        QCOMPARE(header.size(), 1);
        QCOMPARE(header[0]["Name"].toString(), QStringLiteral("Three Fates"));
        QCOMPARE(header[0]["creator"].toString(), QStringLiteral("Ann"));
        QCOMPARE(header[0]["password"].toString(), QString());
        QCOMPARE(header[0]["PictureCount"].toInt(), 3);
        QCOMPARE(header[0]["Description"].toString(), QStringLiteral("Past, present, future"));
        QCOMPARE(header[0]["Status"].toString(), QStringLiteral("Create"));
        const auto cards = cardRows("Spread1.vsq");
        QCOMPARE(cards.size(), 3);
        // Cards are laid out in one row 600 apart, so card n sits at Left (n-1)*600: 0, 600 and
        // 1200 for three cards, all at Top 0, with no position meaning and unselected.
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(cards[n - 1]["cardid"].toInt(), n);
            QCOMPARE(cards[n - 1]["Left"].toInt(), (n - 1) * 600);
            QCOMPARE(cards[n - 1]["Top"].toInt(), 0);
            QCOMPARE(cards[n - 1]["positionmeaning"].toString(), QString());
            QCOMPARE(cards[n - 1]["IsPositionSelect"].toString(), QStringLiteral("False"));
        }
        // tblUpdateSpread keeps one row that remembers the last spread, its file and its list
        // text; the reopened library below uses it to preselect the entry.
        const auto memory = rows(paths::catalogueFile(), "tblUpdateSpread");
        QCOMPARE(memory.size(), 1);
        QCOMPARE(memory[0]["Name"].toString(), QStringLiteral("Three Fates"));
        QCOMPARE(memory[0]["Database"].toString(), QStringLiteral("Spread1.vsq"));
        QCOMPARE(memory[0]["lstSpread"].toString(), QStringLiteral("Three Fates"));

        // The library hides behind the designer, back in browse mode with the new entry selected.
        QVERIFY(!lib->isVisible());
        QVERIFY(forms::loaded<FrameWindow>()->isVisible());
        QCOMPARE(control<QPushButton>(lib, "cmdCreateSpread")->text(), QStringLiteral("&Create New Spread"));
        QCOMPARE(list(lib)->topLevelItemCount(), 1);
        QVERIFY(list(lib)->topLevelItem(0)->isSelected());

        // The designer's Back loads the library afresh with the last selection shown, all actions closed.
        click(forms::loaded<FrameWindow>(), "cmdBack");
        // After flushDeletes the designer no longer counts as loaded, and the library found next
        // is the one Back brought up.
        flushDeletes();
        lib = forms::loaded<SpreadLibrary>();
        QVERIFY(lib && lib->isVisible());
        QVERIFY(!forms::loaded<FrameWindow>());
        QVERIFY(list(lib)->topLevelItem(0)->isSelected());
        QCOMPARE(text(lib, "txtSpreadName"), QStringLiteral("Three Fates"));
        QCOMPARE(text(lib, "txtSpreadNo"), QStringLiteral("3"));
        // With the remembered entry selected but not clicked, the count box and Next, Edit and
        // Delete all stay disabled.
        for (const char *name : {"txtSpreadNo", "cmdNext", "cmdEdit", "cmdDelete"})
            QVERIFY2(!enabled(lib, name), name);
    }

    // Each row breaks one field. countAfter is what the count box holds after the refusal: a
    // failing count (empty, letters, zero or over the limit) is cleared, while a refusal for
    // another field leaves "3" in place.
    void validationRefusesBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("creator");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("countAfter");
        QTest::newRow("no name") << "   " << "Ann" << "3" << "Please Enter the Spread Name" << "txtSpreadName" << "3";
        QTest::newRow("no designer") << "Fan" << " " << "3" << "Please Enter Your Name" << "txtName" << "3";
        QTest::newRow("no count") << "Fan" << "Ann" << "" << "Please Enter the Number of Card(s) in the Spread"
                                  << "txtSpreadNo" << "";
        QTest::newRow("letters only") << "Fan" << "Ann" << "abc" << "Please Enter the Number of Card(s) in the Spread"
                                      << "txtSpreadNo" << "";
        // "00" is read as the number zero, so it fails the lower bound rather than the format
        // check.
        QTest::newRow("zero") << "Fan" << "Ann" << "00" << "You have to enter at least 1 Spread" << "txtSpreadNo" << "";
        // A built-in spread's name, trimmed and in any case, would read as that spread.
        QTest::newRow("built-in name") << " three CARDS " << "Ann" << "3" << kBuiltinName << "txtSpreadName" << "3";
        // 79 is one more than the 78 named in the message.
        QTest::newRow("over the limit") << "Fan" << "Ann" << "79" << "You can enter at most 78 Cards in a Spread"
                                        << "txtSpreadNo" << "";
    }
    // Besides the message and its Information icon, checks that focus lands on the offending box,
    // that nothing reaches disk, that no designer opens and that the form stays in create mode.
    void validationRefusesBeforeAnythingIsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, creator);
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, countAfter);
        TempDataFolder data;
        MessageRecorder messages;
        SpreadLibrary *lib = openLibrary();
        click(lib, "cmdCreateSpread");
        type(lib, "txtSpreadName", name);
        type(lib, "txtName", creator);
        type(lib, "txtSpreadNo", count);
        click(lib, "cmdCreateSpread");
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.shown()[0].icon, MsgIcon::Information);
        QCOMPARE(text(lib, "txtSpreadNo"), countAfter);
        // focusWidget may be null; the empty name then fails the comparison, because every row
        // expects a named box.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        QVERIFY(catalogueFiles().isEmpty());
        QVERIFY(!QFile::exists(paths::spreadFile("Spread1.vsq")));
        QVERIFY(!forms::loaded<FrameWindow>());
        QCOMPARE(control<QPushButton>(lib, "cmdCreateSpread")->text(), QStringLiteral("&Create"));
    }

    // A new file takes the number after the file of the last catalogue row: with only Spread9
    // seeded, the next is Spread10 even though 1 to 8 are free.
    void newFilesAreNumberedAfterTheLastRowAndNeverOverwrite()
    {
        TempDataFolder data;
        MessageRecorder messages;
        addSpread("Spread9.vsq", "Nine", {{0, 0}}, 1);
        SpreadLibrary *lib = openLibrary();
        createSpread(lib, "Ten", 1);
        QCOMPARE(catalogueFiles(), (QStringList{"Spread9.vsq", "Spread10.vsq"}));
        QVERIFY(QFile::exists(paths::spreadFile("Spread10.vsq")));

        // Deleting the last row's spread frees its number for the next one.
        click(forms::loaded<FrameWindow>(), "cmdBack");
        flushDeletes();
        lib = forms::loaded<SpreadLibrary>();
        // Entry 1 is "Ten", the spread just created.
        clickEntry(list(lib), 1);
        click(lib, "cmdDelete");
        QCOMPARE(messages.last(), QStringLiteral("Spread Deleted Successfully"));
        QVERIFY(!QFile::exists(paths::spreadFile("Spread10.vsq")));
        // A successful delete closes the library and shows the start screen, so the library has to
        // be opened again.
        QVERIFY(forms::loaded<StartScreen>()->isVisible());
        flushDeletes();
        // With Spread10's row gone the last row names Spread9 again, so the new spread reuses
        // Spread10.vsq.
        createSpread(openLibrary(), "Ten again", 1);
        QCOMPARE(catalogueFiles(), (QStringList{"Spread9.vsq", "Spread10.vsq"}));
        fixture::unloadAll();

        // A file the catalogue does not know is left alone: the next free number is taken.
        QFile stray(paths::spreadFile("Spread11.vsq"));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("not mine");
        stray.close();
        createSpread(openLibrary(), "Twelve", 1);
        QCOMPARE(catalogueFiles().last(), QStringLiteral("Spread12.vsq"));
        QVERIFY(stray.open(QIODevice::ReadOnly));
        QCOMPARE(stray.readAll(), QByteArray("not mine"));
    }

    // The new spread's password is stored as a hash that does not contain the text typed. Spread2
    // is seeded with a plain password, standing for an older file.
    void protectedSpreadOpensOnlyOnItsExactPassword()
    {
        TempDataFolder data;
        MessageRecorder messages;
        createSpread(openLibrary(), "Moon", 2, "Luna7");
        const QString stored = rows(paths::spreadFile("Spread1.vsq"), "tblSpreadMaster")[0]["password"].toString();
        QVERIFY(passwords::isHash(stored));
        QVERIFY(!stored.contains("Luna7"));
        addSpread("Spread2.vsq", "Old", {{0, 0}}, 1, "plain");
        fixture::unloadAll();

        SpreadLibrary *lib = openLibrary();
        QVERIFY(!enabled(lib, "cmdNext")); // the remembered spread is protected
        messages.clear();
        clickEntry(list(lib), 0);
        // Selecting a protected spread prompts once and empties the password box; the same
        // one-item list further down shows that unlocking adds no second prompt.
        QCOMPARE(messages.texts(), QStringList{"Please Enter The Password"});
        QCOMPARE(text(lib, "txtPassword"), QString());
        const auto gated = [&] {
            return !enabled(lib, "cmdNext") && !enabled(lib, "cmdEdit") && !enabled(lib, "cmdDelete");
        };
        QVERIFY(gated());

        // The menu cannot go round the gate.
        control<QAction>(lib, "mnuNext")->trigger();
        control<QAction>(lib, "mnuEdit")->trigger();
        QVERIFY(!forms::loaded<FrameWindow>());
        QVERIFY(lib->isVisible());

        QLineEdit *password = control<QLineEdit>(lib, "txtPassword");
        // Two wrong letter cases and a prefix: the comparison is exact and case-sensitive. Each
        // candidate is typed into a cleared box, and settled waits for the background check before
        // the gate is judged, so a late answer cannot slip past the assertion.
        for (const QString &wrong : {QStringLiteral("luna7"), QStringLiteral("LUNA7"), QStringLiteral("Luna")}) {
            password->setFocus();
            password->selectAll();
            QTest::keyClick(password, Qt::Key_Backspace);
            QTest::keyClicks(password, wrong);
            QVERIFY(settled(lib));
            QVERIFY2(gated(), qPrintable(wrong));
        }
        // The box still holds "Luna", so one more key makes "Luna7"; QTRY waits for the background
        // check, and on success focus moves to Next.
        QTest::keyClicks(password, "7");
        QTRY_VERIFY(!gated());
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(lib, "cmdNext"));
        QCOMPARE(messages.texts(), QStringList{"Please Enter The Password"});

        // An older file's plain password is compared as written.
        clickEntry(list(lib), 1);
        QVERIFY(gated());
        password->setFocus();
        password->selectAll();
        QTest::keyClick(password, Qt::Key_Backspace);
        QTest::keyClicks(password, "plain");
        // Asserted with no wait, so the plain password is checked at once.
        QVERIFY(!gated());
    }

    // Delete names the spread and its positions and Enter keeps it; a protected spread needs its
    // password first, and Delete stays shut while a new spread is being named.
    void deleteAsksFirstAndIsGated()
    {
        TempDataFolder data;
        MessageRecorder messages;
        addSpread("Spread1.vsq", "Cross", {{0, 0}, {600, 0}, {1200, 0}}, 3, "pw");
        SpreadLibrary *lib = openLibrary();
        clickEntry(list(lib), 0);
        QVERIFY(!enabled(lib, "cmdDelete"));
        type(lib, "txtPassword", "pw");
        QTRY_VERIFY(enabled(lib, "cmdDelete"));
        // Entering create mode shuts Delete again, and the list click that leaves create mode asks
        // for the password anew before Delete reopens.
        click(lib, "cmdCreateSpread");
        QVERIFY(!enabled(lib, "cmdDelete"));
        clickEntry(list(lib), 0);
        type(lib, "txtPassword", "pw");
        QTRY_VERIFY(enabled(lib, "cmdDelete"));

        messages.clear();
        // answerNext sets the reply to the next question only; No must keep the file, its
        // catalogue row and the open form. The question counts the three seeded positions.
        messages.answerNext(MsgAnswer::No);
        click(lib, "cmdDelete");
        QCOMPARE(messages.texts(), QStringList{"Do you want to delete the Spread \"Cross\" with its 3 card positions?\n"
                                               "Its file is removed and cannot be brought back."});
        QCOMPARE(messages.shown()[0].buttons, MsgButtons::YesNo);
        QCOMPARE(messages.shown()[0].defaultAnswer, MsgAnswer::No);
        QVERIFY(QFile::exists(paths::spreadFile("Spread1.vsq")));
        QCOMPARE(catalogueFiles(), QStringList{"Spread1.vsq"});
        QVERIFY(lib->isVisible());

        messages.answerNext(MsgAnswer::Yes);
        click(lib, "cmdDelete");
        QCOMPARE(messages.last(), QStringLiteral("Spread Deleted Successfully"));
        QVERIFY(!QFile::exists(paths::spreadFile("Spread1.vsq")));
        QVERIFY(catalogueFiles().isEmpty());
    }

    // The second "Twin" entry must map to catalogue row 2, not row 1. The hidden "Hidden" row
    // between the two Twin rows does not appear in the list but still takes a row.
    void entriesFindTheirOwnRows()
    {
        TempDataFolder data;
        MessageRecorder messages;
        // Two spreads of one name, and a hidden row between them that must not shift the second.
        addSpread("Spread1.vsq", "Twin", {{0, 0}}, 1, QString(), true, "First");
        addSpread("Spread2.vsq", "Hidden", {{0, 0}}, 1, QString(), false);
        addCatalogueRow("Hidden", "Spread2.vsq", false);
        addSpread("Spread3.vsq", "Twin", {{0, 0}, {605, 60}}, 2, QString(), true, "Second");
        SpreadLibrary *lib = openLibrary();
        QCOMPARE(list(lib)->topLevelItemCount(), 2);

        clickEntry(list(lib), 0);
        QCOMPARE(text(lib, "txtName"), QStringLiteral("First"));
        // Moving the selection with the arrow key also loads that entry and rewrites the
        // remembered file to Spread3.vsq.
        QTest::keyClick(list(lib), Qt::Key_Down);
        QCOMPARE(text(lib, "txtName"), QStringLiteral("Second"));
        QCOMPARE(text(lib, "txtSpreadNo"), QStringLiteral("2"));
        QCOMPARE(rows(paths::catalogueFile(), "tblUpdateSpread")[0]["Database"].toString(), QStringLiteral("Spread3.vsq"));

        click(lib, "cmdNext");
        QCOMPARE(LayoutDesigner::of(forms::loaded<FrameWindow>())->spreadFile(), QStringLiteral("Spread3.vsq"));
        // The canvas holds two cards, matching the two positions seeded for Spread3.
        QCOMPARE(forms::loaded<SpreadCanvas>()->count(), 2);
        click(forms::loaded<FrameWindow>(), "cmdBack");
        flushDeletes();

        // Modify renames the second row and rewrites the second file only.
        lib = forms::loaded<SpreadLibrary>();
        clickEntry(list(lib), 1);
        QLineEdit *name = control<QLineEdit>(lib, "txtSpreadName");
        name->selectAll();
        QTest::keyClicks(name, "Gemini");
        click(lib, "cmdEdit");
        QCOMPARE(messages.last(), QStringLiteral("Spread Information Modified Successfully"));
        QVERIFY(!forms::loaded<SpreadLibrary>());
        // Catalogue row 0 keeps "Twin", row 2 becomes "Gemini", and the renamed file keeps its
        // card count of 2.
        const auto catalogue = rows(paths::catalogueFile(), "tblStoreSpread");
        QCOMPARE(catalogue[0]["spreadname"].toString(), QStringLiteral("Twin"));
        QCOMPARE(catalogue[2]["spreadname"].toString(), QStringLiteral("Gemini"));
        QCOMPARE(rows(paths::spreadFile("Spread3.vsq"), "tblSpreadMaster")[0]["Name"].toString(), QStringLiteral("Gemini"));
        QCOMPARE(rows(paths::spreadFile("Spread1.vsq"), "tblSpreadMaster")[0]["Name"].toString(), QStringLiteral("Twin"));
        QCOMPARE(rows(paths::spreadFile("Spread3.vsq"), "tblSpreadMaster")[0]["PictureCount"].toInt(), 2);
        flushDeletes();

        // Delete removes the first row and its file, nothing else.
        lib = openLibrary();
        clickEntry(list(lib), 0);
        QCOMPARE(text(lib, "txtName"), QStringLiteral("First"));
        click(lib, "cmdDelete");
        // Only the first row and Spread1.vsq go; the hidden row's Spread2 and the renamed Spread3
        // remain.
        QCOMPARE(catalogueFiles(), (QStringList{"Spread2.vsq", "Spread3.vsq"}));
        QVERIFY(!QFile::exists(paths::spreadFile("Spread1.vsq")));
        QVERIFY(QFile::exists(paths::spreadFile("Spread3.vsq")));
    }

    // Modify gives no spread a built-in name anew; an older spread that has one keeps it.
    void renamingToABuiltinNameIsRefused()
    {
        TempDataFolder data;
        MessageRecorder messages;
        addSpread("Spread1.vsq", "One Card", {{0, 0}}, 1);
        addSpread("Spread2.vsq", "Moon", {{0, 0}}, 1);
        SpreadLibrary *lib = openLibrary();
        clickEntry(list(lib), 1);
        QLineEdit *name = control<QLineEdit>(lib, "txtSpreadName");
        name->selectAll();
        // After selectAll the typed text replaces the old name; the leading space and lower case
        // still match a built-in name.
        QTest::keyClicks(name, " celtic cross");
        click(lib, "cmdEdit");
        QCOMPARE(messages.texts(), QStringList{kBuiltinName});
        QVERIFY(lib->isVisible());
        QCOMPARE(QApplication::focusWidget(), name);
        // The refused rename leaves both the catalogue row and the file header at "Moon".
        QCOMPARE(rows(paths::catalogueFile(), "tblStoreSpread")[1]["spreadname"].toString(), QStringLiteral("Moon"));
        QCOMPARE(rows(paths::spreadFile("Spread2.vsq"), "tblSpreadMaster")[0]["Name"].toString(), QStringLiteral("Moon"));

        clickEntry(list(lib), 0);
        // Selecting first makes the typed "Bea" replace the old creator. Spread1 already carries a
        // built-in name, and this edit, which changes only the creator, is accepted.
        control<QLineEdit>(lib, "txtName")->selectAll();
        type(lib, "txtName", "Bea");
        click(lib, "cmdEdit");
        QCOMPARE(messages.last(), QStringLiteral("Spread Information Modified Successfully"));
        QCOMPARE(rows(paths::spreadFile("Spread1.vsq"), "tblSpreadMaster")[0]["creator"].toString(), QStringLiteral("Bea"));
    }

    // A list click ends create mode and gives the button its caption back with its access key.
    void createKeepsItsAccessKeyAfterAListClick()
    {
        TempDataFolder data;
        MessageRecorder messages;
        addSpread("Spread1.vsq", "Moon", {{0, 0}}, 1);
        SpreadLibrary *lib = openLibrary();
        // Alt+C reaches the button through the & in its caption; QTRY waits for the shortcut to be
        // handled.
        QTest::keyClick(lib, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(control<QPushButton>(lib, "cmdCreateSpread")->text(), QStringLiteral("&Create"));
        clickEntry(list(lib), 0);
        // The restored captions keep their &, which is why the second Alt+C below still works and
        // puts focus in the name box.
        QCOMPARE(control<QPushButton>(lib, "cmdCreateSpread")->text(), QStringLiteral("&Create New Spread"));
        QCOMPARE(control<QAction>(lib, "mnuCreate")->text(), QStringLiteral("&Create New Spread"));
        QTest::keyClick(lib, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(control<QPushButton>(lib, "cmdCreateSpread")->text(), QStringLiteral("&Create"));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(lib, "txtSpreadName"));
    }

    // The first entry's file is removed before the library opens, so selecting it cannot load the
    // spread.
    void vanishedFileIsOfferedForRemoval()
    {
        TempDataFolder data;
        MessageRecorder messages;
        addSpread("Spread1.vsq", "Gone", {{0, 0}}, 1);
        addSpread("Spread2.vsq", "Kept", {{0, 0}}, 1);
        QVERIFY(QFile::remove(paths::spreadFile("Spread1.vsq")));
        SpreadLibrary *lib = openLibrary();

        // Answering No keeps the entry, both catalogue rows and a disabled Next; the question is
        // shown with Yes/No buttons and an Exclamation icon.
        messages.answerNext(MsgAnswer::No);
        clickEntry(list(lib), 0);
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.last(), QStringLiteral("This Spread does not exist.\nDo you want to Delete this spread?"));
        QCOMPARE(messages.shown()[0].buttons, MsgButtons::YesNo);
        QCOMPARE(messages.shown()[0].icon, MsgIcon::Exclamation);
        QCOMPARE(list(lib)->topLevelItemCount(), 2);
        QCOMPARE(catalogueFiles().size(), 2);
        QVERIFY(!enabled(lib, "cmdNext"));

        // Answering Yes drops that row and its entry; clicking the remaining entry, now at index
        // 0, then enables Next, which shows it still finds its own row after the shift.
        messages.answerNext(MsgAnswer::Yes);
        clickEntry(list(lib), 0);
        QCOMPARE(list(lib)->topLevelItemCount(), 1);
        QCOMPARE(list(lib)->topLevelItem(0)->text(0), QStringLiteral("Kept"));
        QCOMPARE(catalogueFiles(), QStringList{"Spread2.vsq"});
        // The remaining entry still finds its row, now the first.
        clickEntry(list(lib), 0);
        QVERIFY(enabled(lib, "cmdNext"));
    }

    void nextRefusesALayoutThatCannotServe_data()
    {
        // The spread always claims 3 positions. The first row writes only 2 card rows; the second
        // writes 3 but then overwrites the file with bytes that are no database.
        QTest::addColumn<int>("rowsInFile");
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("fewer rows than positions") << 2 << true;
        QTest::newRow("file unreadable") << 3 << false;
    }
    void nextRefusesALayoutThatCannotServe()
    {
        QFETCH(int, rowsInFile);
        QFETCH(bool, fileThere);
        TempDataFolder data;
        MessageRecorder messages;
        // QVector<Position>(rowsInFile) gives that many default positions.
        addSpread("Spread1.vsq", "Short", QVector<Position>(rowsInFile), 3);
        SpreadLibrary *lib = openLibrary();
        clickEntry(list(lib), 0);
        // The file is spoiled after the click, so selecting the entry still works and only Next
        // meets the damage.
        if (!fileThere) {
            QFile f(paths::spreadFile("Spread1.vsq"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("this is no database");
        }
        messages.clear();
        click(lib, "cmdNext");
        QCOMPARE(messages.texts(), QStringList{"This Spread does not suits Spread Structure\nand cannot be open"});
        flushDeletes();
        QVERIFY(!forms::loaded<FrameWindow>());
        QVERIFY(!forms::loaded<SpreadCanvas>());
        QVERIFY(lib->isVisible());
    }

    void nextNeedsASelection()
    {
        TempDataFolder data;
        MessageRecorder messages;
        SpreadLibrary *lib = openLibrary();
        // With an empty catalogue nothing is selected; Next is force-enabled so its own check is
        // reached, and that check answers with a prompt instead of opening a designer.
        control<QPushButton>(lib, "cmdNext")->setEnabled(true);
        click(lib, "cmdNext");
        QCOMPARE(messages.last(), QStringLiteral("Please Create a New Spread\nOr Select an Existing Spread"));
        flushDeletes();
        QVERIFY(!forms::loaded<FrameWindow>());
    }
};

VESPERINE_TEST(TestSpreadLibrary)
#include "tst_library.moc"
