// The program's icon, drawn for it: the window icon of all its windows.
#pragma once

#include <QIcon>

// The icon at each size it is drawn for, 16 to 256 pixels.
QIcon programmsymbol();
