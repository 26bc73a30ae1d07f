// The main window's controls as a screen reader names them: the words a
// sighted user reads beside each control, where the control has no text of
// its own (captions painted around an edit give none).
#include "app/window/FormMain.h"

#include "app/access/AccessibleFactory.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/StretchedPicture.h"
#include "app/widgets/StringGrid.h"
#include "session/WindowTexts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

void TFormMain::NameControls()
{
    InstallAccessibleFactory();
    const std::pair<QWidget*, const char*> names[] = {
        {MemoHyouhon, "NameMemoHyouhon"},
        {StringGridData, "NameStringGridData"},
        {EditKaikyuuHaba, "NameEditKaikyuuHaba"},
        {EditKaikyuuAtai, "NameEditKaikyuuAtai"},
        {EditMin, "NameEditMin"},
        {EditMax, "NameEditMax"},
        {SpinEditColumn, "NameSpinEditColumn"},
        {MemoHyouji, "NameMemoHyouji"},
        {MemoHoushiki, "NameMemoHoushiki"},
        {ImageHoushiki, "NameImageHoushiki"},
    };
    for (const auto& [control, name] : names) control->setAccessibleName(QString::fromStdString(WindowText(name)));
}
