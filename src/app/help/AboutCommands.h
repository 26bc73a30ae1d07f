#pragma once
// ヘルプ → ガイド and バージョン情報: the guide in Japanese as installed,
// opened in the browser, and the program's version in the one-line box.
#include <QString>

// Where the installed guide lies, relative to the program's own folder, so
// that any installation prefix (a package's included) finds it.
QString InstalledGuidePath();

// Opens the installed guide in the browser; without it, says where the
// installation puts it.
void OpenGuide();

void ShowVersion();
