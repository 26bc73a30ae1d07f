#pragma once
// The question before typed data are thrown away: what was typed (the data
// memo, the distribution table by hand, or both), and 保存する, 保存しない,
// キャンセル (also Escape).
#include "app/dialogs/UiSeam.h"

// At least one of `memo` and `table` is true.
TQuestion UnsavedQuestion(bool memo, bool table);
