#pragma once

#include <QString>

#include <vector>

// The eight traditional spreads the program offers beside the user's own. Their positions live in
// oldspreads.vsq; everything else about them is part of the program and lives here.
namespace builtin {

struct Spread {
    int entry = 0;     // 1-based place in the setup screen's list
    QString name;      // display name; also how a reading recognises the spread
    QString table;     // its table in oldspreads.vsq
    int cards = 0;
    QString snapshot;  // picture file in the pics folder
    QString setupDescription;
    QString reportDescription;
};

// In list order (entries 1 to 8).
const std::vector<Spread> &spreads();

// The built-in spread named exactly (case and inner blanks count) by the trimmed name, or nullptr.
const Spread *byName(const QString &spreadName);
inline bool isBuiltin(const QString &spreadName) { return byName(spreadName) != nullptr; }

// Full path of the spread's snapshot picture.
QString snapshotPath(const Spread &spread);

} // namespace builtin
