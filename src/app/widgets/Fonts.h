#pragma once
// The window's six fonts, heights in pixels as the layout was made at 96 dpi.
#include <QFont>

QFont FormFont();  // proportional Gothic 12
QFont PaneFont();  // proportional Gothic 16
QFont BoldFont();  // proportional Gothic 16 bold
QFont DataFont();  // proportional Gothic 18
QFont HelpFont();  // Mincho 16
QFont GridFont();  // fixed-pitch Gothic 16
