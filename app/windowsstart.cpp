#include "app/windowsstart.h"

#include <cstdio>

#include "toolkit/windows_api.h"

namespace {

// True when the handle already leads somewhere (a file, a pipe, a console).
bool umgeleitet(DWORD welcher)
{
    const HANDLE griff = GetStdHandle(welcher);
    return griff != nullptr && griff != INVALID_HANDLE_VALUE && GetFileType(griff) != FILE_TYPE_UNKNOWN;
}

} // namespace

void konsole_anbinden()
{
    const bool aus = umgeleitet(STD_OUTPUT_HANDLE);
    const bool fehler = umgeleitet(STD_ERROR_HANDLE);
    if (aus && fehler) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!aus) std::freopen("CONOUT$", "w", stdout);
    if (!fehler) std::freopen("CONOUT$", "w", stderr);
}
