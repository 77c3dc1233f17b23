#pragma once

namespace store {

class Connection;

// Checks for files that come from elsewhere, run on a connection opened ReadOnlyUntrusted.

// PRAGMA quick_check finds the file sound.
bool quickCheck(const Connection &cn);

// The schema holds nothing but ordinary tables and the indexes SQLite makes for their keys: no
// trigger, view, virtual table, generated column or index of its own, since those would run when the
// program later reads or writes its copy of the file as a trusted one.
bool hasOnlyPlainTables(const Connection &cn);

} // namespace store
