#pragma once
// The data memo's text of a decoded file. The memo breaks a line at U+2028
// (line separator) and U+2029 (paragraph separator), as typing Shift+Enter
// shows, and its text document takes U+FDD0 and U+FDD1, marks of its own,
// for line breaks as well; the data are read in the lines the memo shows.
#include "io/TextCodec.h"

#include <cstddef>
#include <string>
#include <string_view>

// Largest file the data memo takes, in bytes.
inline constexpr std::size_t kMemoLimitBytes = 4 * 1024 * 1024;

// The file's text for the memo: "文字列の大きさが メモ の制限を越えました" when it
// is larger than kMemoLimitBytes, "ファイル <path> はテキストではありません" when
// it is no text (TDecodedText::NoText), so that nothing of the memo changes.
TDecodedText DecodeMemoFile(std::string_view bytes, const std::string& path);

struct TMemoText {
    std::string Text;  // UTF-8, each of those characters as LF
    // Those that were in the text, distinct, in order of first appearance:
    // written back from the memo they are line breaks.
    std::string Broken;
};

TMemoText MemoTextOf(std::string_view text);
