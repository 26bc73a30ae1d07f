#pragma once
// The one error type of the program. It carries the exact message that the
// error box shows (UTF-8). Every failing operation throws it; the event
// guard of the main window catches it and shows the box.
#include <cstddef>
#include <exception>
#include <string>

class TovariError : public std::exception {
public:
    explicit TovariError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

    // The memo line (1-based) a reading was at when it failed, 0 when none
    // was; the message stays as it is, and a view that shows several
    // readings at once (the comparison) can say where each one failed.
    std::size_t Line() const noexcept { return line_; }
    // Whether the message already names that line ("3行目の …").
    bool MessageNamesLine() const noexcept { return messageNamesLine_; }
    // Records the line, unless one was recorded first.
    void SetLine(std::size_t line) noexcept
    {
        if (line_ == 0) line_ = line;
    }

    static TovariError IntOverflow();                       // 整数のオーバーフロー
    static TovariError RangeCheck();                        // 範囲チェックエラー
    static TovariError FloatOverflow();                     // 浮動小数点数のオーバーフロー
    static TovariError FloatZeroDivide();                   // 0 による浮動小数点数除算
    static TovariError FloatInvalid();                      // 不正な浮動小数点数演算命令
    static TovariError NotAFloat(const std::string& text);  // '%s' は浮動小数点数ではありません
    // <line>行目の '<text>' は数値ではありません (line 1-based, text UTF-8)
    static TovariError NotANumber(std::size_t line, const std::string& text);
    // <name>列に数値がありません, or <column>列目に数値がありません for a
    // column without a name (name UTF-8, column 1-based)
    static TovariError NoNumberInColumn(const std::string& name, int column);
    static TovariError CannotOpen(const std::string& path);    // ファイル %s は開けません
    static TovariError CannotCreate(const std::string& path);  // ファイル %s を作成できません
    static TovariError StreamWrite();                          // ストリームへの書き込みエラー
    static TovariError MemoTooLarge();                    // 文字列の大きさが メモ の制限を越えました
    static TovariError NotText(const std::string& path);  // ファイル %s はテキストではありません
    static TovariError CannotPrint();                     // 印刷できません

private:
    std::string message_;
    std::size_t line_ = 0;
    bool messageNamesLine_ = false;
};

// Text of the default error box: the message, then "." unless the message is
// empty or its last character sorts at or below "." (bytewise, so every
// Japanese message gets its final ".").
std::string ErrorBoxText(const std::string& message);
