#pragma once

#include <QString>

#include <functional>

// Ways from one area of the program to another. A screen asks for the way; the shell, which knows
// every screen, fills the ways in at start. Until then (a screen on its own) a way leads nowhere.
namespace nav {

// Who opened a screen that more than one screen opens.
enum class Opener { StartScreen, DeckLibrary, SpreadLibrary, Reading };
enum class ExchangeMode { Export, Import };

struct Routes {
    std::function<void()> home;
    std::function<void(Opener)> openJournal;
    std::function<int(Opener, ExchangeMode, const QString &chosenFile)> openExchange;
};
void setRoutes(Routes routes);

// Back to the start screen.
void home();
// The reading journal, over whatever is shown.
void openJournal(Opener opener);
// The modal exchange screen; a library names the file of its chosen item. Returns the screen's result.
int openExchange(Opener opener, ExchangeMode mode, const QString &chosenFile = QString());

} // namespace nav
