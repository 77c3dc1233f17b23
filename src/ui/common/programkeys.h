#pragma once

class QWidget;

// The keys every screen answers to: F1 opens the help pages and Ctrl+Q ends the program, as
// `endProgram` does.
namespace keys {
void addProgramKeys(QWidget *screen, void (*endProgram)());
} // namespace keys
