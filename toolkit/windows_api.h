// The Windows API, included the one way the program uses it: without the
// min and max macros, which break std::min and std::max, and without the
// parts no file here needs. Windows only.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
