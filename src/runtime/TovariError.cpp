/*
 * Builds the error objects of the program: each factory puts its finished UTF-8 message together
 * and returns the object by value, leaving the throw to its caller. ErrorBoxText gives such a
 * message its closing "." for display.
 */
#include "runtime/TovariError.h"

#include "runtime/ColumnTitle.h"

TovariError TovariError::IntOverflow() { return TovariError("整数のオーバーフロー"); }
TovariError TovariError::RangeCheck() { return TovariError("範囲チェックエラー"); }
TovariError TovariError::FloatOverflow() { return TovariError("浮動小数点数のオーバーフロー"); }
TovariError TovariError::FloatZeroDivide() { return TovariError("0 による浮動小数点数除算"); }
TovariError TovariError::FloatInvalid() { return TovariError("不正な浮動小数点数演算命令"); }
TovariError TovariError::NotAFloat(const std::string& text)
{
    return TovariError("'" + text + "' は浮動小数点数ではありません");
}
TovariError TovariError::NotANumber(std::size_t line, const std::string& text)
{
    TovariError error(std::to_string(line) + "行目の '" + text + "' は数値ではありません");
    // With the line set here, a later SetLine changes nothing; the flag beside it keeps
    // ReadingReason from adding the line to a text that already has it.
    error.line_ = line;
    error.messageNamesLine_ = true;
    return error;
}
TovariError TovariError::NoNumberInColumn(const std::string& name, int column)
{
    return TovariError(ColumnSubject(name, column) + "に数値がありません");
}
TovariError TovariError::CannotOpen(const std::string& path)
{
    return TovariError("ファイル " + path + " は開けません");
}
TovariError TovariError::CannotCreate(const std::string& path)
{
    return TovariError("ファイル " + path + " を作成できません");
}
TovariError TovariError::StreamWrite() { return TovariError("ストリームへの書き込みエラー"); }
TovariError TovariError::MemoTooLarge() { return TovariError("文字列の大きさが メモ の制限を越えました"); }
TovariError TovariError::NotText(const std::string& path)
{
    return TovariError("ファイル " + path + " はテキストではありません");
}
TovariError TovariError::CannotPrint() { return TovariError("印刷できません"); }

std::string ErrorBoxText(const std::string& message)
{
    // The cast makes bytes from 0x80 up compare as large where char is signed; otherwise a
    // Japanese ending would lose its ".". An ending "!" (0x21) stays as it is, "?" (0x3F) gains
    // one.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return message;
    return message + ".";
}
