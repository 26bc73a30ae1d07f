/*
 * Words the question from the two flags: `memo` alone gives データ, `table` alone 分布表, and both
 * together データと分布表.
 */
#include "app/files/UnsavedQuestion.h"

TQuestion UnsavedQuestion(bool memo, bool table)
{
    const QString what = !table ? QStringLiteral("データ")
                         : memo ? QStringLiteral("データと分布表")
                                : QStringLiteral("分布表");
    return {what + QStringLiteral("が変更されています。保存しますか？"),
            {QStringLiteral("保存する(&S)"), QStringLiteral("保存しない(&N)"), QStringLiteral("キャンセル")},
            0,
            2};
}
