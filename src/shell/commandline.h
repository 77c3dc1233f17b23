#pragma once

// Deck folders from a script, without a window or a display:
//   vesperine [--data-dir DIR] --import-deck-folder FOLDER [--name NAME]
//   vesperine [--data-dir DIR] --export-deck-folder NAME FOLDER
// and spreads other programs share as JSON:
//   vesperine [--data-dir DIR] --import-spread FILE
namespace deckfolder {

// Runs the command when the arguments ask for one and returns its exit status; -1 when they do not,
// and the program starts as usual.
int runCommandLine(int argc, char **argv);

} // namespace deckfolder
