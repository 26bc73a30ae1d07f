#pragma once
// What the program sets up on its application object before the first
// window: names, Qt's Japanese texts, the window icon and the style.
class QApplication;

void PrepareApplication(QApplication& app);
