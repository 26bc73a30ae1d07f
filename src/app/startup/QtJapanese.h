#pragma once
// Qt's own texts (file dialogs, the overwrite question, message-box buttons,
// context menus) in Japanese, from Qt's installed translation.
class QCoreApplication;
class QString;

// Installs Qt's Japanese catalogue "qtbase_ja" from Qt's translations
// folder. False, leaving Qt's English texts, when it is not installed.
bool InstallQtJapanese(QCoreApplication& app);
// The same from `folder`.
bool InstallQtJapanese(QCoreApplication& app, const QString& folder);
