// Opening a file as large as the memo takes, until the memo shows it: the
// file read, its encoding found and decoded, the memo filled and painted.
#include "BenchWindow.h"

#include "app/memo/MemoFile.h"
#include "app/window/FormMain.h"
#include "files/FileIo.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// "123.45<TAB>67.8" CR LF lines up to the limit, or one line of digits.
std::string ShortLines()
{
    const std::string line = "123.45\t67.8\r\n";
    std::string text;
    while (text.size() + line.size() <= kMemoLimitBytes) text += line;
    return text;
}

std::string OneLine() { return std::string(kMemoLimitBytes, '7'); }

// Until the memo shows the file's beginning, or until it holds all of it
// (a long file comes in a part at a time while the window stays usable).
enum class TUntil { Shown, Complete };

void BenchOpen(benchmark::State& state, const std::string& bytes, TUntil until)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    std::string failure;
    auto window = StartedWindow(failure);
    if (!window) {
        state.SkipWithError(failure.c_str());
        return;
    }
    AnswerOpenDialogWith(path);
    const int boxesBefore = BoxesShown();
    // The longest the window went without handling its events while the rest
    // of the file came in: how responsive it stayed.
    std::chrono::duration<double, std::milli> longestTurn{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window->MenuOpen->trigger();
        QCoreApplication::processEvents();  // the memo's paint
        while (until == TUntil::Complete && window->MemoFile->Loading()) {
            const auto turnStart = std::chrono::steady_clock::now();
            QCoreApplication::processEvents();
            longestTurn = std::max(
                longestTurn, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - turnStart));
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (window->MemoHyouhon->document()->isEmpty()) {
            state.SkipWithError("the memo stayed empty");
            break;
        }
        window->MenuNew->trigger();
        QCoreApplication::processEvents();
    }
    if (until == TUntil::Complete) state.counters["longest_turn_ms"] = longestTurn.count();
    AnswerOpenDialogWith(QString());
    if (BoxesShown() != boxesBefore) state.SkipWithError(LastBoxText().c_str());
}

void BM_OpenShortLines4MiB(benchmark::State& state) { BenchOpen(state, ShortLines(), TUntil::Shown); }
BENCHMARK(BM_OpenShortLines4MiB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenShortLines4MiBComplete(benchmark::State& state) { BenchOpen(state, ShortLines(), TUntil::Complete); }
BENCHMARK(BM_OpenShortLines4MiBComplete)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenOneLine4MiB(benchmark::State& state) { BenchOpen(state, OneLine(), TUntil::Shown); }
BENCHMARK(BM_OpenOneLine4MiB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenOneLine4MiBComplete(benchmark::State& state) { BenchOpen(state, OneLine(), TUntil::Complete); }
BENCHMARK(BM_OpenOneLine4MiBComplete)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
