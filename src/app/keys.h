#pragma once

class QWidget;

// The keys every screen answers to: F1 opens the help pages and Ctrl+Q ends the program.
namespace keys {
void addProgramKeys(QWidget *screen);
} // namespace keys
