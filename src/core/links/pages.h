#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The pages the program points its users to. Their addresses live in the data folder's vesperine.ini
// ([links]); a relative address names a page bundled in the data folder.
namespace links {

enum class Page {
    OnlineHelp,  // the user guide
    HomePage,    // "Visit Us Online", the about box, the start screen's community label
    Download,    // where newer versions come from
    Sharing,     // sharing deck and spread designs
    MoreDecks,   // getting further decks and spreads
    Forum,       // named in every reading report
    ExportHelp,  // named in the export confirmation
};

// The address of a page as users see it (an http(s) address, or a file URL of a bundled page).
QString address(Page page);
QUrl url(Page page);

// Opens an address when it is one the program may open: http, https and mailto addresses, and pages
// bundled in the data folder's help folder. Anything else does nothing. Returns whether it opened.
bool openAddress(const QUrl &url);
// The address as it is handed on: a mailto address keeps only its addressee, subject and body.
QUrl passedOn(const QUrl &url);
bool isOpenable(const QUrl &url);
// An http, https or mailto address: the only kind a report carries as a link beyond the screen.
bool isWebAddress(const QUrl &url);
// A page bundled with the program (a file address in the help folder).
bool isBundledPage(const QUrl &url);

// What a text shows for an address: a bundled page's readable name in place of its file address
// (which would show the user's folders), a real web address as written.
QString bundledPagesName();
QString shownAddress(const QString &address);

void OpenOnlineHelp();
void VisitUsOnline();
void CheckForUpdate();
void OpenSharingPage();
void OpenMoreDecksPage();

// Tests see what would open instead of starting a browser.
using Opener = std::function<void(const QUrl &)>;
void setOpener(Opener opener);

} // namespace links
