#pragma once
// What the program sets up on its application object before the first
// window: names, Qt's Japanese texts and the window icon.
class QApplication;

void PrepareApplication(QApplication& app);
