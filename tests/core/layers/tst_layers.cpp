/*
 * Checks that includes in the source tree keep to its layering. placeOf turns a path relative to
 * src into a layer and an area, and refusal judges a source place against an include target,
 * returning a reason or an empty string when the include is allowed. includesUnder scans every .h
 * and .cpp file under a folder for quoted include lines. The tests run refusal first over a table
 * of chosen cases, then over every include under src. A last test checks that data, dist and
 * tests/core include only core headers, bare names and four listed common headers; each test
 * gathers its faults and reports them all at once through report.
 */
#include "common/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace {

// Inside core an area may use its own files and those of the levels below it.
const std::map<QString, int> &coreLevels()
{
    // A lower number is a lower level. Areas with the same number may not use each other, because
    // refusal allows only a strictly lower level or the same area: reading (3) may include journal
    // (2), but decks and spreads (both 2) refuse each other.
    static const std::map<QString, int> levels{
        {QStringLiteral("store"), 0},   {QStringLiteral("app"), 0},    {QStringLiteral("links"), 1},
        {QStringLiteral("imaging"), 1}, {QStringLiteral("journal"), 2}, {QStringLiteral("decks"), 2},
        {QStringLiteral("spreads"), 2}, {QStringLiteral("reading"), 3}, {QStringLiteral("exchange"), 3},
        {QStringLiteral("deckfolder"), 3},
    };
    return levels;
}

// The screens' areas; besides ui/common and ui/frame, one may open another's modal dialog only here.
const QStringList kScreenAreas{QStringLiteral("decks"),    QStringLiteral("deckfolder"), QStringLiteral("spreads"),
                               QStringLiteral("reading"),  QStringLiteral("exchange"),   QStringLiteral("journal")};
// Each edge is written "from>to" and works in one direction only: decks>exchange lets ui/decks
// include ui/exchange, not the reverse.
const QStringList kModalDialogEdges{QStringLiteral("decks>exchange"), QStringLiteral("decks>deckfolder"),
                                    QStringLiteral("spreads>exchange")};

// A default Place has an empty layer, which refusal and sourceKeepsItsLayers treat as lying
// outside the layout.
struct Place {
    QString layer; // shell, ui, core; empty: not a folder of the layout
    QString area;  // ui: common, frame or a screen area; core: its area
};

Place placeOf(const QString &path)
{
    // Paths must be relative to src and use forward slashes. A shell path needs one more part, and
    // a ui or core path needs two, so "core/journal" alone gives an empty Place.
    // "ui/decks/decklibrary.h" gives {ui, decks}, while shell places get an empty area.
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() >= 2 && parts[0] == QLatin1String("shell"))
        return {parts[0], QString()};
    if (parts.size() >= 3 && (parts[0] == QLatin1String("ui") || parts[0] == QLatin1String("core")))
        return {parts[0], parts[1]};
    return {};
}

// Why `from` may not include `to`, or nothing when it may.
QString refusal(const Place &from, const QString &to)
{
    // A form's generated header belongs to the screen beside it.
    if (!to.contains(QLatin1Char('/')) && to.startsWith(QLatin1String("ui_")) && from.layer != QLatin1String("core"))
        return {};
    // Checked after the ui_ rule, so a bare quoted name such as "foo.h" ends here with no layer
    // and is refused.
    const Place target = placeOf(to);
    if (target.layer.isEmpty())
        return QStringLiteral("is no file of the layout");
    // The shell sits on top and may include any file of the layout.
    if (from.layer == QLatin1String("shell"))
        return {};
    if (from.layer == QLatin1String("core")) {
        if (target.layer != QLatin1String("core"))
            return QStringLiteral("plain code may include only plain code");
        // Both areas are looked up before comparing; an unknown area is named in the reason, the
        // including area first.
        const auto mine = coreLevels().find(from.area), theirs = coreLevels().find(target.area);
        if (mine == coreLevels().end() || theirs == coreLevels().end())
            return QStringLiteral("core/%1 has no place among the levels of core").arg(mine == coreLevels().end() ? from.area : target.area);
        // Example: journal (2) including reading (3) fails this test and falls through to the
        // refusal below.
        if (from.area == target.area || theirs->second < mine->second)
            return {};
        return QStringLiteral("core/%1 may use only the levels below it").arg(from.area);
    }
    // ui
    if (target.layer == QLatin1String("core") || from.area == target.area)
        return {};
    if (target.layer == QLatin1String("shell"))
        return QStringLiteral("screens never include the shell; they ask nav");
    if (target.area == QLatin1String("common"))
        return {};
    if (from.area == QLatin1String("common"))
        return QStringLiteral("ui/common may include only itself and core");
    if (target.area == QLatin1String("frame"))
        return {};
    if (from.area == QLatin1String("frame"))
        return QStringLiteral("the frame hosts screens it does not know");
    // Only screen-to-screen includes remain. If the source is a screen area, the unknown target is
    // named; otherwise the source is.
    if (!kScreenAreas.contains(from.area) || !kScreenAreas.contains(target.area))
        return QStringLiteral("ui/%1 is no area of the layout").arg(kScreenAreas.contains(from.area) ? target.area : from.area);
    if (kModalDialogEdges.contains(from.area + QLatin1Char('>') + target.area))
        return {};
    return QStringLiteral("ui/%1 may not include ui/%2").arg(from.area, target.area);
}

// Every project include line of the files under `folder` (relative to the source tree).
struct Include {
    QString file;
    int line;
    QString target;
};
QList<Include> includesUnder(const QString &folder)
{
    // Matches only double-quoted includes, with blanks allowed around '#'; angle-bracket includes
    // are never collected. It is static, so it is compiled once.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QList<Include> out;
    const QDir source(QStringLiteral(VESPERINE_SOURCE_DIR));
    QDirIterator it(source.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened is skipped without a fault.
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        int n = 0;
        while (!f.atEnd()) {
            // readLine keeps the line end, and the pattern is anchored only at the start, so the
            // newline does not matter.
            const QString line = QString::fromUtf8(f.readLine());
            ++n;
            const auto m = include.match(line);
            if (m.hasMatch())
                out.push_back({source.relativeFilePath(path), n, m.captured(1)});
        }
    }
    return out;
}

// The leading newline puts the first fault on a line of its own below the failure message.
QString report(const QStringList &faults) { return QStringLiteral("\n") + faults.join(QLatin1Char('\n')); }

} // namespace

// The layers of the source tree: plain code in core, screens in ui above it, the shell on top, and
// no folder including one that includes it back.
class TestLayers : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a source path, an include target and whether refusal should return an empty
    // string.
    void rulesAsWritten_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("shell uses a screen") << "shell/startscreen.cpp" << "ui/decks/decklibrary.h" << true;
        QTest::newRow("screen goes home by nav") << "ui/decks/decklibrary.cpp" << "ui/common/nav.h" << true;
        QTest::newRow("screen includes the start screen") << "ui/decks/decklibrary.cpp" << "shell/startscreen.h" << false;
        QTest::newRow("screen uses the frame") << "ui/reading/readingsetup.cpp" << "ui/frame/framewindow.h" << true;
        QTest::newRow("frame knows a screen") << "ui/frame/framewindow.cpp" << "ui/reading/cardwindow.h" << false;
        QTest::newRow("common knows the frame") << "ui/common/nav.cpp" << "ui/frame/framewindow.h" << false;
        QTest::newRow("modal dialog edge") << "ui/decks/decklibrary.cpp" << "ui/deckfolder/deckfolderactions.h" << true;
        QTest::newRow("that edge backwards") << "ui/deckfolder/deckfolderactions.cpp" << "ui/decks/cardeditor.h" << false;
        QTest::newRow("reading opens the journal directly") << "ui/reading/cardwindow.cpp" << "ui/journal/journalwindow.h" << false;
        QTest::newRow("plain code a level down") << "core/reading/keeper.cpp" << "core/journal/journal.h" << true;
        QTest::newRow("plain code a level up") << "core/journal/journal.cpp" << "core/reading/reading.h" << false;
        QTest::newRow("plain code beside") << "core/decks/deckfiles.cpp" << "core/spreads/spreadcatalogue.h" << false;
        QTest::newRow("plain code a widget") << "core/store/picturestore.cpp" << "ui/common/picturebox.h" << false;
        QTest::newRow("own form") << "ui/decks/decklibrary.cpp" << "ui_decklibrary.h" << true;
    }
    void rulesAsWritten()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        // Only the yes/no outcome is compared, not the wording of the reason.
        QCOMPARE(refusal(placeOf(from), to).isEmpty(), allowed);
    }

    void sourceKeepsItsLayers()
    {
        QStringList faults;
        for (const Include &inc : includesUnder(QStringLiteral("src"))) {
            // Strips "src/" so that placeOf sees "ui/decks/decklibrary.cpp" rather than
            // "src/ui/decks/decklibrary.cpp".
            const QString file = inc.file.mid(4); // past "src/"
            const Place from = placeOf(file);
            // A file outside shell, ui and core gets one fault for each include it has; such a
            // file with no includes goes unreported.
            const QString why = from.layer.isEmpty() ? QStringLiteral("lies in no folder of the layout")
                                                      : refusal(from, inc.target);
            if (!why.isEmpty())
                faults << QStringLiteral("%1:%2: includes \"%3\": %4").arg(inc.file).arg(inc.line).arg(inc.target, why);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    // The data generator, the icon maker and the tests of plain code use plain code only.
    void plainCodeUsesOnlyCore()
    {
        QStringList faults;
        for (const QString &folder : {QStringLiteral("data"), QStringLiteral("dist"), QStringLiteral("tests/core")})
            for (const Include &inc : includesUnder(folder)) {
                // Allowed targets are anything under core/, any bare name without a slash, and the
                // four listed test helpers. Any other path, such as "ui/common/nav.h" or another
                // common/ header, is a fault.
                const bool ok = inc.target.startsWith(QLatin1String("core/")) || !inc.target.contains(QLatin1Char('/'))
                    || inc.target == QLatin1String("common/support.h") || inc.target == QLatin1String("common/testmain.h")
                    || inc.target == QLatin1String("common/readingfiles.h")
                    || inc.target == QLatin1String("common/filetrouble.h");
                if (!ok)
                    faults << QStringLiteral("%1:%2: includes \"%3\"").arg(inc.file).arg(inc.line).arg(inc.target);
            }
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }
};

VESPERINE_TEST(TestLayers)
#include "tst_layers.moc"
