#include "common/screens.h"
#include "common/testmain.h"

#include "allscreens.h"
#include "core/app/language.h"
#include "ui/common/elidedlabel.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QXmlStreamReader>

// Every screen in every language the program comes with: what it shows is in that language, and every
// text has the room it needs; and every screen, laid out left to right or mirrored, has nothing lying
// over anything else.
namespace {

const QStringList kLanguages{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("pt_BR")};

// Texts that are the same in every language.
const QSet<QString> kNames{QStringLiteral("Vesperine")};

// The program's English texts as one language's translation file gives them: for each, whether that
// language writes it the same (then showing it is no fault). A text with arguments ("%1 cards") is kept
// as a pattern, when it has words of its own.
class EnglishTexts {
public:
    explicit EnglishTexts(const QString &lang)
    {
        QFile file(QStringLiteral(VESPERINE_SOURCE_DIR "/translations/vesperine_%1.ts").arg(lang));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                add(source, translation.trimmed() == source.trimmed());
                translations_.insert(withoutMnemonic(translation));
            }
        }
        loaded_ = !xml.hasError() && !same_.isEmpty();
    }
    bool loaded() const { return loaded_; }

    // Whether `shown` is one of the English texts that this language writes otherwise.
    bool leftInEnglish(const QString &shown) const
    {
        if (translations_.contains(withoutMnemonic(shown)))
            return false;
        for (const QString &t : {shown, withoutMnemonic(shown)}) {
            const auto it = same_.constFind(t);
            if (it != same_.constEnd())
                return !*it;
        }
        for (const auto &[pattern, same] : patterns_)
            if (!same && pattern.match(shown).hasMatch())
                return true;
        return false;
    }

    static QString withoutMnemonic(QString text)
    {
        static const QRegularExpression single(QStringLiteral("&(?!&)"));
        return text.remove(single).replace(QLatin1String("&&"), QLatin1String("&"));
    }

private:
    void add(const QString &source, bool same)
    {
        // A text several places use is a fault when any of them is left in English.
        for (const QString &key : {source, withoutMnemonic(source)}) {
            auto it = same_.find(key);
            if (it == same_.end())
                same_.insert(key, same);
            else
                *it = *it && same;
        }
        static const QRegularExpression arg(QStringLiteral("%(?:\\d|n|L\\d)"));
        if (!source.contains(arg))
            return;
        const QStringList pieces = source.split(arg);
        if (!pieces.join(QString()).contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
            return;
        QStringList quoted;
        for (const QString &p : pieces)
            quoted << QRegularExpression::escape(p);
        patterns_.emplace_back(QRegularExpression(QLatin1Char('^') + quoted.join(QStringLiteral(".+")) + QLatin1Char('$'),
                                                  QRegularExpression::DotMatchesEverythingOption),
                               same);
    }

    QHash<QString, bool> same_;
    QSet<QString> translations_;
    std::vector<std::pair<QRegularExpression, bool>> patterns_;
    bool loaded_ = false;
};

// A text a reader sees, and where.
struct Shown {
    QString where;
    QString text;
};

QString nameOf(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

bool seen(const QWidget *w) { return w->isVisible() && !w->visibleRegion().isEmpty(); }

void menuTexts(const QWidget *owner, const QList<QAction *> &actions, QVector<Shown> &out)
{
    for (QAction *a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        out.push_back({nameOf(owner) + QLatin1Char('/') + (a->objectName().isEmpty() ? a->text() : a->objectName()), a->text()});
        if (a->menu())
            menuTexts(a->menu(), a->menu()->actions(), out);
    }
}

// Every text of a window a reader sees: titles, labels, buttons, group titles, tabs, column headings
// and menus (those that open from it included).
QVector<Shown> shownTexts(QWidget *window)
{
    QVector<Shown> out;
    out.push_back({nameOf(window) + QStringLiteral(" (title)"), window->windowTitle()});
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (auto *menu = qobject_cast<QMenu *>(w)) { // a popup menu, shown when it opens; those of a menu bar come with it
            if (menu->menuAction()->associatedObjects().isEmpty())
                menuTexts(menu, menu->actions(), out);
            continue;
        }
        if (!seen(w))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            out.push_back({nameOf(l), l->text()});
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            out.push_back({nameOf(b), b->text()});
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            out.push_back({nameOf(g), g->title()});
        else if (auto *bar = qobject_cast<QMenuBar *>(w))
            menuTexts(bar, bar->actions(), out);
        if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                out.push_back({nameOf(tabs->parentWidget()) + QStringLiteral(" tab %1").arg(i + 1), tabs->tabText(i)});
        if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    out.push_back({nameOf(header->parentWidget()) + QStringLiteral(" column %1").arg(i + 1),
                                   header->model()->headerData(i, header->orientation()).toString()});
    }
    return out;
}

// How much wider and taller than it is a label or button would have to be to show its text whole (0
// when it fits). Elided labels show what fits by design; a wrapping label may take more lines.
QSize missingRoom(QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    const auto lack = [](int need, int have) { return need > have + 1 ? need - have : 0; };
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (dynamic_cast<ElidedLabel *>(label) || label->text().trimmed().isEmpty())
            return QSize(0, 0);
        const int inset = 2 * label->margin() + qMax(label->indent(), 0);
        const QRect room = label->contentsRect().adjusted(0, 0, -inset, -2 * label->margin());
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QSize need;
        if (rich) {
            QTextDocument doc;
            doc.setDocumentMargin(0);
            doc.setDefaultFont(label->font());
            doc.setHtml(label->text());
            if (label->wordWrap()) {
                doc.setTextWidth(room.width());
                need = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
            } else {
                need = doc.size().toSize();
            }
        } else {
            const QString text = label->buddy() ? EnglishTexts::withoutMnemonic(label->text()) : label->text();
            const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
            need = fm.boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000), flags, text).size();
        }
        return {lack(need.width(), room.width()), lack(need.height(), room.height())};
    }
    auto *button = qobject_cast<QAbstractButton *>(w);
    if (!button || button->text().isEmpty())
        return QSize(0, 0);
    const QString text = EnglishTexts::withoutMnemonic(button->text());
    const QSize textSize(fm.horizontalAdvance(text) + (button->icon().isNull() ? 0 : button->iconSize().width() + 4),
                         fm.height());
    QStyleOptionButton option;
    option.initFrom(button);
    QStyle *style = button->style();
    QSize need;
    if (qobject_cast<QCheckBox *>(button))
        need = style->sizeFromContents(QStyle::CT_CheckBox, &option, textSize, button);
    else if (qobject_cast<QRadioButton *>(button))
        need = style->sizeFromContents(QStyle::CT_RadioButton, &option, textSize, button);
    else // a push or tool button: the text within the button's frame and margin, whatever its least width
        need = textSize + QSize(1, 1) * (style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                                         + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button));
    return {lack(need.width(), button->width()), lack(textSize.height(), button->height())};
}

// With VESPERINE_SWEEP_SHOTS naming a folder, every window swept is kept there as a picture to look at.
void keepPicture(QWidget *window, const QString &lang)
{
    const QString folder = qEnvironmentVariable("VESPERINE_SWEEP_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        window->grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(lang, nameOf(window))));
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            windows << w;
    return windows;
}

// Opens a screen as the sweeps do: no modal dialog or file chooser waits for an answer.
class OpenedScreen {
public:
    explicit OpenedScreen(const ScreenOpener &open)
    {
        modal::setDriver([](QDialog *) { return int(QDialog::Rejected); });
        modal::setFileChooser([](const QString &, const QString &, const QString &) { return QStringList(); });
        screen = open();
        if (screen) {
            screen->show();
            exposed = QTest::qWaitForWindowExposed(screen);
        }
    }
    ~OpenedScreen()
    {
        modal::setDriver({});
        modal::setFileChooser({});
        UnloadAllForms();
        flushDeletes();
    }
    QWidget *screen = nullptr;
    bool exposed = false;

private:
    TempDataFolder data_;
    MessageRecorder messages_;
    ExitCatcher exit_;
};

// Texts laid on a picture on purpose: a card's position number on the card, the manual cast's hint on
// its table.
const QSet<QPair<QString, QString>> kOverlays{{QStringLiteral("picCard"), QStringLiteral("lblCardPosition")},
                                              {QStringLiteral("picManual"), QStringLiteral("lblManual")}};

// Visible siblings that lie over each other, as "a / b" under their parent.
QStringList overlaps(QWidget *window)
{
    QStringList found;
    QList<QWidget *> parents{window};
    parents += window->findChildren<QWidget *>();
    for (QWidget *parent : parents) {
        if (!parent->isVisible())
            continue;
        QList<QWidget *> kids;
        for (QObject *o : parent->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow() && w->isVisible()
                                                       && !w->objectName().startsWith(QLatin1String("qt_")))
                kids << w;
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j)
                if (kids[i]->geometry().intersects(kids[j]->geometry())
                    && !kOverlays.contains({kids[i]->objectName(), kids[j]->objectName()})
                    && !kOverlays.contains({kids[j]->objectName(), kids[i]->objectName()}))
                    found << QStringLiteral("%1: %2 / %3").arg(nameOf(parent), nameOf(kids[i]), nameOf(kids[j]));
    }
    return found;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        language::apply(QStringLiteral("en"));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // What counts as left in English: a text of the program this language writes otherwise, with or
    // without its shortcut mark or filled-in arguments; not a name, nor what the language writes the same.
    void englishIsTold_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("english");
        QTest::newRow("a caption") << "Start &Again" << true;
        QTest::newRow("without its shortcut mark") << "Start Again" << true;
        QTest::newRow("with an argument filled in") << "Card 3 of 10" << true;
        QTest::newRow("its German") << "&Neu beginnen" << false;
        QTest::newRow("a name of the user's") << "Garden of Hours" << false;
        QTest::newRow("a number") << "42" << false;
    }
    void englishIsTold()
    {
        QFETCH(QString, shown);
        QFETCH(bool, english);
        QVERIFY(language::apply(QStringLiteral("de")));
        const EnglishTexts german(QStringLiteral("de"));
        QVERIFY(german.loaded());
        QCOMPARE(german.leftInEnglish(shown), english);
    }

    void everyScreenSpeaksItsLanguageWithRoom_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<ScreenOpener>("open");
        for (const QString &lang : QStringList{QStringLiteral("en")} + kLanguages) {
#define VESPERINE_SCREEN_ROW(T) \
    if (ScreenOpener open = screenOpener<T>()) \
        QTest::addRow("%s %s", qPrintable(lang), #T) << lang << open;
            VESPERINE_ALL_SCREENS(VESPERINE_SCREEN_ROW)
#undef VESPERINE_SCREEN_ROW
        }
    }
    void everyScreenSpeaksItsLanguageWithRoom()
    {
        QFETCH(QString, lang);
        QFETCH(ScreenOpener, open);
        const bool english = lang == QLatin1String("en");
        QVERIFY(language::apply(lang));
        const EnglishTexts sources(english ? kLanguages.first() : lang);
        QVERIFY(sources.loaded());
        OpenedScreen opened(open);
        QVERIFY(opened.screen && opened.exposed);

        QStringList inEnglish, cramped;
        for (QWidget *window : shownWindows()) {
            keepPicture(window, lang);
            if (!english)
                for (const Shown &s : shownTexts(window))
                    if (!kNames.contains(s.text) && sources.leftInEnglish(s.text))
                        inEnglish << QStringLiteral("%1 \"%2\"").arg(s.where, s.text);
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (!seen(w))
                    continue;
                const QSize lack = missingRoom(w);
                if (!lack.isNull())
                    cramped << QStringLiteral("%1 (%2 px too narrow, %3 px too low)").arg(nameOf(w)).arg(lack.width()).arg(lack.height());
            }
        }
        QVERIFY2(inEnglish.isEmpty(), qPrintable(QStringLiteral("left in English: ") + inEnglish.join(QStringLiteral(", "))));
        QVERIFY2(cramped.isEmpty(), qPrintable(QStringLiteral("cut short: ") + cramped.join(QStringLiteral(", "))));
    }

    void nothingOverlapsEitherWay_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<ScreenOpener>("open");
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const char *way = direction == Qt::LeftToRight ? "left to right" : "mirrored";
#define VESPERINE_SCREEN_ROW(T) \
    if (ScreenOpener open = screenOpener<T>()) \
        QTest::addRow("%s %s", way, #T) << direction << open;
            VESPERINE_ALL_SCREENS(VESPERINE_SCREEN_ROW)
#undef VESPERINE_SCREEN_ROW
        }
    }
    void nothingOverlapsEitherWay()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(ScreenOpener, open);
        QGuiApplication::setLayoutDirection(direction);
        OpenedScreen opened(open);
        QVERIFY(opened.screen && opened.exposed);
        QCOMPARE(opened.screen->layoutDirection(), direction);
        QStringList found;
        for (QWidget *window : shownWindows())
            found += overlaps(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    }
};

VESPERINE_TEST(TestLanguages)
#include "tst_languages.moc"
