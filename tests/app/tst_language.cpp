/*
 * Checks how the program picks and shows a language. Asked names are matched to an offered
 * language. The choice follows the command line, then the data folder's saved choice, then the
 * desktop's list. Dates are written the chosen language's way. The chooser window saves a new
 * choice only on OK and only when it differs. A new data folder gets one language's data.
 */
#include "common/screens.h"
#include "common/testmain.h"

#include "core/app/language.h"
#include "core/app/paths.h"
#include "ui/common/forms.h"
#include "ui/common/languagechooser.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

// Which language the program speaks, and how the reader changes it.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void namesFindTheirLanguage_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // empty: none fits
        QTest::newRow("code") << "de" << "de";
        // A region of an offered language falls back to the bare language.
        QTest::newRow("region of an offered language") << "de_AT" << "de";
        QTest::newRow("desktop spelling") << "de-DE" << "de";
        // When the region itself is offered it is kept, whatever the case or separator: "pt-BR"
        // and "PT_br" both give pt_BR.
        QTest::newRow("region offered") << "pt-BR" << "pt_BR";
        QTest::newRow("odd case") << "PT_br" << "pt_BR";
        // A bare language finds its offered regional form.
        QTest::newRow("language without region") << "pt" << "pt_BR";
        QTest::newRow("English of a region") << "en_GB" << "en";
        QTest::newRow("not offered") << "nl" << "";
        QTest::newRow("C locale") << "C" << "";
        QTest::newRow("empty") << "" << "";
    }
    void namesFindTheirLanguage()
    {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        // match answers in an optional; value_or turns "none fits" into the empty string the rows
        // expect.
        QCOMPARE(language::match(asked).value_or(QString()), found);
    }

    // The command line wins, then the data folder's choice, then the desktop's first offered language.
    void theChoiceFollowsItsOrder()
    {
        TempDataFolder data;
        // The first desktop language that is offered wins: nl-NL is not offered and fr-CA gives
        // fr. With nothing offered the answer is en.
        QCOMPARE(language::fromDesktop({"nl-NL", "fr-CA", "de"}), QStringLiteral("fr"));
        QCOMPARE(language::fromDesktop({"nl-NL"}), QStringLiteral("en"));
        QVERIFY(language::saved(data.path()).isEmpty());
        QVERIFY(language::save(data.path(), QStringLiteral("es")));
        // With no command-line language the saved es is chosen; a command-line de_CH then wins
        // over it as de.
        QCOMPARE(language::choose(QString(), data.path()).code, QStringLiteral("es"));
        QCOMPARE(language::choose(QStringLiteral("de_CH"), data.path()).code, QStringLiteral("de"));
        // An unknown command-line language falls back to en and keeps the asked name in unknown.
        const language::Choice unknown = language::choose(QStringLiteral("klingon"), data.path());
        QCOMPARE(unknown.code, QStringLiteral("en"));
        QCOMPARE(unknown.unknown, QStringLiteral("klingon"));
        // the settings' other entries stay
        QSettings ini(data.file(QStringLiteral("vesperine.ini")), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("links/OnlineHelp")).toString(), QStringLiteral("help/index.html"));
    }

    // English keeps its own dates; another language writes them its way.
    void datesFollowTheLanguage()
    {
        const QDateTime when(QDate(2026, 3, 14), QTime(9, 30));
        language::apply(QStringLiteral("en"));
        // English writes a fixed year-month-day form; German follows its locale's short format,
        // day before month.
        QCOMPARE(language::dateTime(when), QStringLiteral("2026-03-14 09:30"));
        language::apply(QStringLiteral("de"));
        QCOMPARE(language::dateTime(when), QLocale(QStringLiteral("de")).toString(when, QLocale::ShortFormat));
        QVERIFY(language::date(when.date()).contains(QStringLiteral("14.03.")));
        // English is applied again so later tests run in it.
        language::apply(QStringLiteral("en"));
    }

    // The chooser saves the choice for the next start and says so; Cancel and the same language save nothing.
    void theChooserSavesForTheNextStart()
    {
        TempDataFolder data;
        MessageRecorder messages;
        // Selects a row only when exactly one shows the given text; an empty text matches none, so
        // the row the chooser opened with, the saved choice, stays.
        const auto choose = [](const QString &shown, const char *button) {
            auto *chooser = forms::get<LanguageChooser>();
            chooser->show();
            auto *list = chooser->findChild<QListWidget *>(QStringLiteral("lstLanguage"));
            const QList<QListWidgetItem *> items = list->findItems(shown, Qt::MatchExactly);
            if (items.size() == 1)
                list->setCurrentItem(items.first());
            QTest::mouseClick(chooser->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
            flushDeletes();
        };
        // Cancel saves nothing and shows no message.
        choose(QStringLiteral("Français"), "cmdCancel");
        QVERIFY(language::saved(data.path()).isEmpty());
        QVERIFY(messages.shown().isEmpty());

        choose(QStringLiteral("Português (Brasil)"), "cmdOK");
        QCOMPARE(language::saved(data.path()), QStringLiteral("pt_BR"));
        QCOMPARE(messages.last(), QStringLiteral("Vesperine speaks Português (Brasil) from its next start."));
        // The program goes on speaking English: the saved choice only takes effect at the next
        // start.
        QCOMPARE(language::current(), QStringLiteral("en"));

        // opened again it shows the saved choice, and keeping it says nothing more
        messages.clear();
        // OK on the unchanged saved choice saves it again and says nothing.
        choose(QString(), "cmdOK");
        QCOMPARE(language::saved(data.path()), QStringLiteral("pt_BR"));
        QVERIFY(messages.shown().isEmpty());
    }

    // A new data folder holds one language's data, never the installation's other languages.
    void aNewFolderHoldsOneLanguage()
    {
        QTemporaryDir dir;
        for (const QString &code : {QStringLiteral("de"), QStringLiteral("en")}) {
            const QString target = dir.filePath(code);
            // The result converts to success or failure, and its error text is printed when a
            // folder cannot be made.
            const paths::FolderResult made = paths::ensureDataFolder(target, code);
            QVERIFY2(made, qPrintable(made.error));
            QVERIFY(QFileInfo(QDir(target).filePath(QStringLiteral("decks/Deck1.vsq"))).isFile());
            // Each folder, German or English, holds the deck data but no folder of the
            // installation's other languages.
            QVERIFY(!QFileInfo::exists(QDir(target).filePath(QStringLiteral("l10n"))));
        }
    }
};

VESPERINE_TEST(TestLanguage)
#include "tst_language.moc"
