#pragma once
// The questions a view asks before the memo's data are lost or saved with a
// loss, UTF-8: the text, the buttons' captions ("&" marks an access
// letter), the button Enter presses and the one Escape presses.
#include "io/TextFormat.h"

#include <string>
#include <vector>

struct TQuestionText {
    std::string Text;
    std::vector<std::string> Buttons;
    int DefaultButton = 0;
    int EscapeButton = 0;
};

// Before typed data are replaced (New, Open, closing): 保存する / 保存しない
// / キャンセル.
TQuestionText ReplaceMemoQuestion();

// Before a save that cannot keep the text as it is. `unkept`: the
// characters the file's encoding cannot hold (EncodeText's Unkept);
// `damaged`: bytes of the file that were no characters; `broken`: the
// characters the memo shows as line breaks (MemoTextOf's Broken). The save
// is in UTF-8 when something would be lost otherwise; NeedsUtf8 says when.
bool NeedsUtf8(const std::string& unkept, bool damaged);
TQuestionText LossySaveQuestion(const TTextFormat& format, const std::string& unkept, bool damaged,
                                const std::string& broken);
