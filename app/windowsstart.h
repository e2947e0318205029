// What the program needs on Windows only, before and after Qt starts: the
// one place of its kind in the window program (built on Windows alone).
#pragma once

// The program is a window program there, so Windows opens no console beside
// it; --help and --version still answer in the console it was started from.
// Output its caller redirected to a file or pipe stays there.
void konsole_anbinden();
