/*
 * Hashes and checks deck and spread passwords through libsodium's password-hash strings. A stored
 * value carrying the library's hash prefix is verified by libsodium, and any other value is
 * compared as plain text. ready() starts the library once for every caller.
 */
#include "core/store/passwords.h"

#include <sodium.h>

namespace passwords {

namespace {
bool ready()
{
    // The static runs sodium_init only once, and its failure is remembered for the process.
    static const bool ok = sodium_init() >= 0;
    return ok;
}
} // namespace

bool isHash(const QString &stored) { return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX)); }

QString hashForStorage(const QString &typed)
{
    if (typed.isEmpty())
        return QString(QLatin1String(""));
    // Null, not empty: an empty result would store the item as unprotected.
    if (!ready())
        return QString();
    const QByteArray pw = typed.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Interactive limits: a password is checked on every keystroke in the library screens.
    if (crypto_pwhash_str(out, pw.constData(), quint64(pw.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool isProtected(const QString &stored) { return !stored.isEmpty(); }

bool matches(const QString &stored, const QString &typed)
{
    // An empty stored value matches only empty typed text.
    if (!isHash(stored))
        return stored == typed;
    if (!ready())
        return false;
    const QByteArray h = stored.toLatin1();
    const QByteArray pw = typed.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), quint64(pw.size())) == 0;
}

} // namespace passwords
