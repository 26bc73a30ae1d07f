#pragma once
// The program's icon, the one its desktop entry names, as the window icon.
#include <QIcon>

// The icon in the sizes task bars and window switchers ask for, from
// bitmaps built into the program (no image plugin needed).
QIcon AppIcon();
