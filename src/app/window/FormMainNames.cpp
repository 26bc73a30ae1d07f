// The main window's controls as a screen reader names them: the words a
// sighted user reads beside each control, where the control has no text of
// its own (captions painted around an edit give none).
#include "app/window/FormMain.h"

#include "app/access/AccessibleFactory.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/StretchedPicture.h"
#include "app/widgets/StringGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

void TFormMain::NameControls()
{
    InstallAccessibleFactory();
    const std::pair<QWidget*, QString> names[] = {
        {MemoHyouhon, QStringLiteral("データ")},
        {StringGridData, QStringLiteral("分布表")},
        {EditKaikyuuHaba, QStringLiteral("階級幅")},
        {EditKaikyuuAtai, QStringLiteral("階級値")},
        {EditMin, QStringLiteral("下限")},
        {EditMax, QStringLiteral("上限")},
        {SpinEditColumn, QStringLiteral("列目の標本")},
        {MemoHyouji, QStringLiteral("使い方")},
        {MemoHoushiki, QStringLiteral("計算方式")},
        {ImageHoushiki, QStringLiteral("計算方式の図")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
}
