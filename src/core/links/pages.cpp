/*
 * Turns each help or web page of the program into an address and opens addresses only when they
 * are web or mail links or bundled help pages. url() reads links/<key> from vesperine.ini in the
 * program folder, falling back to a bundled help file, and resolves a relative value to a local
 * file. openAddress() checks the address, trims mail links to addressee, subject and body, then
 * passes it to the opener set by setOpener() or else to the desktop.
 */
#include "core/links/pages.h"

#include "core/app/paths.h"

#include <QDesktopServices>
#include <QUrlQuery>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QSettings>

namespace links {

namespace {

// Empty until setOpener() is called.
Opener &opener()
{
    static Opener o;
    return o;
}

struct PageInfo {
    const char *key;
    const char *fallback;
};

// The return after the switch covers values outside the enum.
PageInfo info(Page page)
{
    switch (page) {
    case Page::OnlineHelp: return {"OnlineHelp", "help/index.html"};
    case Page::HomePage: return {"HomePage", "help/about.html"};
    case Page::Download: return {"Download", "help/updates.html"};
    case Page::Sharing: return {"Sharing", "help/sharing.html"};
    case Page::MoreDecks: return {"MoreDecks", "help/more-decks.html"};
    case Page::Forum: return {"Forum", "help/about.html"};
    case Page::ExportHelp: return {"ExportHelp", "help/sharing.html"};
    }
    return {"OnlineHelp", "help/index.html"};
}

// Empty when the folder is missing, and then no page counts as bundled.
QString helpFolder() { return QDir(paths::programPath(QStringLiteral("help"))).canonicalPath(); }

} // namespace

void setOpener(Opener o) { opener() = std::move(o); }

QUrl url(Page page)
{
    const PageInfo pi = info(page);
    const QSettings settings(paths::programPath(QStringLiteral("vesperine.ini")), QSettings::IniFormat);
    const QString value = settings.value(QStringLiteral("links/") + QLatin1String(pi.key), QLatin1String(pi.fallback))
                              .toString()
                              .trimmed();
    const QUrl given(value);
    // A one-letter scheme, such as the drive letter of "C:/help/x.html", is taken as a file path
    // instead.
    if (given.isValid() && !given.scheme().isEmpty() && given.scheme().size() > 1)
        return given;
    // A relative address names a bundled page; keep any #fragment.
    QString file = value;
    QString fragment;
    // "help/index.html#cards" gives the file help/index.html and the fragment cards. The fragment
    // is set afterwards so '#' is not encoded into the file name.
    const int hash = value.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        file = value.left(hash);
        fragment = value.mid(hash + 1);
    }
    QUrl local = QUrl::fromLocalFile(QDir(paths::programFolder()).absoluteFilePath(file));
    if (!fragment.isEmpty())
        local.setFragment(fragment);
    return local;
}

QString address(Page page)
{
    const QUrl u = url(page);
    return u.isLocalFile() ? u.toString(QUrl::FullyEncoded) : u.toString();
}

bool isWebAddress(const QUrl &u)
{
    if (!u.isValid())
        return false;
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !u.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !u.path().isEmpty();
    return false;
}

bool isBundledPage(const QUrl &u)
{
    // A file URL with a host, such as a network share, is refused.
    if (!u.isValid() || u.scheme().toLower() != QLatin1String("file") || !u.isLocalFile() || !u.host().isEmpty())
        return false;
    const QString folder = helpFolder();
    const QString target = QFileInfo(u.toLocalFile()).canonicalFilePath();
    // Canonical paths resolve ".." and links before the prefix test. The added '/' keeps a sibling
    // such as "help2" out, and the help folder itself does not match.
    return !folder.isEmpty() && !target.isEmpty() && target.startsWith(folder + QLatin1Char('/'));
}

bool isOpenable(const QUrl &u) { return isWebAddress(u) || isBundledPage(u); }

QString bundledPagesName() { return QCoreApplication::translate("Links", "the Vesperine help pages"); }

QString shownAddress(const QString &address) { return isBundledPage(QUrl(address)) ? bundledPagesName() : address; }

QUrl passedOn(const QUrl &u)
{
    if (u.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0)
        return u;
    // A mail program also takes headers and attachments from the address (attach=, cc=, ...): a link
    // in someone else's text may only name the addressee, a subject and a text.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(u.path());
    QUrlQuery kept;
    // Keys are compared in lower case and only the first of each is kept, with values still
    // encoded. mailto:a@b?cc=x&Subject=Hi&subject=Yo becomes mailto:a@b?subject=Hi.
    for (const auto &[key, value] : QUrlQuery(u).queryItems(QUrl::FullyEncoded)) {
        const QString k = key.toLower();
        if ((k == QLatin1String("subject") || k == QLatin1String("body")) && !kept.hasQueryItem(k))
            kept.addQueryItem(k, value);
    }
    if (!kept.isEmpty())
        mail.setQuery(kept);
    return mail;
}

bool openAddress(const QUrl &u)
{
    if (!isOpenable(u))
        return false;
    const QUrl target = passedOn(u);
    // Returns true once the address passed the check, whether or not opening succeeds.
    if (opener())
        opener()(target);
    else
        QDesktopServices::openUrl(target);
    return true;
}

// These shortcuts drop openAddress()'s result.
void OpenOnlineHelp() { openAddress(url(Page::OnlineHelp)); }
void VisitUsOnline() { openAddress(url(Page::HomePage)); }
void CheckForUpdate() { openAddress(url(Page::Download)); }
void OpenSharingPage() { openAddress(url(Page::Sharing)); }
void OpenMoreDecksPage() { openAddress(url(Page::MoreDecks)); }

} // namespace links
