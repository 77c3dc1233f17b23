#pragma once

class QWidget;

// The keys every screen answers to: F1 opens the help pages and Ctrl+Q ends the program, as
// `endProgram` does.
namespace keys {
void addProgramKeys(QWidget *screen, void (*endProgram)());
// Gives every window the program keys when it first shows, however it was made (a dialog a screen
// makes for itself, a preview made with what it found); once for the whole program.
void coverEveryWindow(void (*endProgram)());
} // namespace keys
