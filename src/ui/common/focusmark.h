#pragma once

// Where the keyboard's focus is shows plainly on every window, light or dark: from the moment the
// window opens (not only after the first Tab), and on a focused button as a ring two pixels wide in a
// colour that reads on the button.
namespace focusmark {
// Once for the whole program, after the application is made.
void install();
} // namespace focusmark
