#pragma once

#include <QHash>
#include <QString>

#include <vector>

// The eight traditional spreads the program offers beside the user's own. Their positions live in
// oldspreads.vsq; everything else about them is part of the program and lives here.
namespace builtin {

struct Spread {
    int entry = 0;     // 1-based place in the setup screen's list
    QString name;      // the English name: how catalogues, the journal and a reading recognise the spread
    QString shownName; // the name in the language the program speaks
    QString table;     // its table in oldspreads.vsq
    int cards = 0;
    QString snapshot;  // picture file in the pics folder
    QString setupDescription;
    QString reportDescription;
};

// In list order (entries 1 to 8), with their texts in the language the program speaks
// (language::current()). Each language's list is made once and stays, so a pointer into it stays good.
const std::vector<Spread> &spreads();

// The built-in spread named exactly (case and inner blanks count) by the trimmed English name, or nullptr.
const Spread *byName(const QString &spreadName);
inline bool isBuiltin(const QString &spreadName) { return byName(spreadName) != nullptr; }
// The name to show for a spread's stored name: a built-in spread's in the program's language, the
// user's own spread's (builtinSpread false) as it is, whatever it is called.
QString shownName(const QString &spreadName, bool builtinSpread);

// A language's names and descriptions of the built-in spreads (records `table:`, `name:`,
// `description:`, each table at most once), built into the program from data/l10n/<lang>/spreadnames.txt.
struct ShownText {
    QString name, description;
};
struct ShownTextsResult {
    QHash<QString, ShownText> byTable;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
ShownTextsResult readShownTexts(const QString &path);
// Where the program keeps a language's file.
QString shownTextsFile(const QString &language);

// Full path of the spread's snapshot picture.
QString snapshotPath(const Spread &spread);

} // namespace builtin
