#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include <toml++/toml.h>

// The TOML files of a deck folder (deck.toml, names/<lang>.toml), read within bounds: the TOML reader
// builds nested tables by recursion, so what it is given is measured first.
namespace deckfolder {

// Both files are small texts.
constexpr qint64 kMaxTomlBytes = 1 << 20;
// A deck folder nests four levels at most (minor_arcana.wands.ace.name); this is far more, and far
// below what the reader's recursion can take.
constexpr int kMaxTomlDepth = 64;

// How deep the tables and values of a TOML text nest, counted on its bytes: a part of a table header
// or of a dotted key, an inline table and an array are one level each. Strings and comments are
// skipped as TOML reads them. Counting stops once past `limit`, so the answer is then limit + 1. For
// a text that is not TOML the count covers what a reader would build before it stops.
int tomlDepth(std::string_view text, int limit = kMaxTomlDepth);

struct TomlRead {
    std::optional<toml::table> table;
    QString error; // names the file and says why it was not read
    bool ok() const { return table.has_value(); }
};
// Reads a TOML file that is a regular file of at most kMaxTomlBytes, nesting at most kMaxTomlDepth
// levels deep; `shown` names it in the error ("deck.toml", whatever it links to).
TomlRead readToml(const QString &path, const QString &shown);

} // namespace deckfolder
