#pragma once

#include <QString>

// Deck and spread passwords are kept as Argon2id hashes. A stored value that is not such a hash is
// a plain text from an older file and is compared as written. Empty (or null) means "not protected".
namespace passwords {

// The value to store for a typed password; empty stays empty. A null result means the hash could
// not be made (out of memory): store nothing then, rather than an unprotected item.
QString hashForStorage(const QString &typed);
bool isProtected(const QString &stored);
bool matches(const QString &stored, const QString &typed);
bool isHash(const QString &stored);

} // namespace passwords
