#pragma once

// The program's texts are written in English; the English translation gives the forms of counted
// texts ("%n reading(s)" reads "1 reading" and "2 readings"). Installed once the application is made.
namespace app {
void installTranslations();
}
