#pragma once
// Whole-file reads and writes for the File menu.
#include "io/MemoText.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The file's bytes. "ファイル <path> は開けません" when it cannot be opened or
// read, or is no regular file (a FIFO, a device, a socket, a folder); "文字列の大きさが メモ の制限を越えました" when
// it is larger than kMemoLimitBytes.
std::string LoadFileBytes(const QString& path);

// Creates or replaces the file through QSaveFile, so a failed write never
// destroys the previous file: "ファイル <path> を作成できません" when it cannot
// be created, "ストリームへの書き込みエラー" when writing or committing fails.
// An existing file that may be written, in a folder that may not, is written
// in place instead: there a failure part way leaves a partial file.
void SaveFileBytes(const QString& path, const std::string& bytes);

// Hands a file's bytes to SaveFileBytes's writing in pieces: `produce` calls
// its argument once per piece, in order, so that a large file never needs
// to be held in memory whole. The same errors; a failed piece raises once
// `produce` has returned.
using TPieceSink = std::function<void(std::string_view)>;
void SaveFilePieces(const QString& path, const std::function<void(const TPieceSink&)>& produce);
