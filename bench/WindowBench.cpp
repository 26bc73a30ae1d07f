// The main window: the processing chain from LoadData to the drawn figure,
// its widget-side parts, and the start-up step.
#include "BenchData.h"
#include "BenchWindow.h"

#include "app/table/TableView.h"
#include "app/window/FormMain.h"
#include "figure/Figure.h"
#include "plot/MyImage.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A started window whose memo holds the 255 worst-order lines, read once.
std::unique_ptr<TFormMain> WindowWith255Rows(benchmark::State& state)
{
    std::string failure;
    auto window = StartedWindow(failure);
    if (!window) {
        state.SkipWithError(failure.c_str());
        return nullptr;
    }
    // The memo text is ASCII, so its CP932 bytes and Latin-1 agree.
    window->MemoHyouhon->setPlainText(QString::fromLatin1(WorstOrderMemo()));
    const int boxesBefore = BoxesShown();
    window->Session().LoadData();
    QCoreApplication::processEvents();
    if (BoxesShown() != boxesBefore || window->Session().Table().RowCount != kMaxRows) {
        state.SkipWithError(("reading 255 lines failed: " + LastBoxText()).c_str());
        return nullptr;
    }
    return window;
}

// LoadData: memo to rows, grid at stage 2, sort, summary, grid at stage 3,
// figure drawn into the canvas. The widgets repaint later, in the event loop.
void BM_LoadData255(benchmark::State& state)
{
    auto window = WindowWith255Rows(state);
    if (!window) return;
    const int boxesBefore = BoxesShown();
    for (auto _ : state) window->Session().LoadData();
    if (BoxesShown() != boxesBefore) state.SkipWithError(LastBoxText().c_str());
}
BENCHMARK(BM_LoadData255)->Unit(benchmark::kMicrosecond);

// The same, followed by the event loop's repaint of the grid and figure, so
// that the round ends with the figure on the (offscreen) screen. The memo
// alternates between two sets of 255 values, so every shown cell changes.
void BM_LoadData255Painted(benchmark::State& state)
{
    auto window = WindowWith255Rows(state);
    if (!window) return;
    const QString first = QString::fromLatin1(WorstOrderMemo());
    QString second = first;
    second.replace(QLatin1Char('7'), QLatin1Char('3'));
    bool useSecond = true;
    const int boxesBefore = BoxesShown();
    for (auto _ : state) {
        state.PauseTiming();
        window->MemoHyouhon->setPlainText(useSecond ? second : first);
        useSecond = !useSecond;
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window->Session().LoadData();
        QCoreApplication::processEvents();
    }
    if (BoxesShown() != boxesBefore) state.SkipWithError(LastBoxText().c_str());
}
BENCHMARK(BM_LoadData255Painted)->Unit(benchmark::kMicrosecond);

// Parts of LoadData on their own: the grid at stage 3 and the figure.
void BM_ShowTable255(benchmark::State& state)
{
    auto window = WindowWith255Rows(state);
    if (!window) return;
    TTableView view(window->Session(), *window->StringGridData);
    for (auto _ : state) view.StageReached(TStage::Table);
}
BENCHMARK(BM_ShowTable255)->Unit(benchmark::kMicrosecond);

void BM_DrawFigure255(benchmark::State& state)
{
    auto window = WindowWith255Rows(state);
    if (!window) return;
    for (auto _ : state) benchmark::DoNotOptimize(DrawFigureOn(*window->MyImage, window->Session().Table()));
}
BENCHMARK(BM_DrawFigure255)->Unit(benchmark::kMicrosecond);

// From the creation of the window to its first figure on screen: layout,
// show, the 1 ms start-up timer, the built-in data through the whole chain,
// and the paint. Closing the window is not timed.
void BM_StartUp(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::string failure;
        auto window = StartedWindow(failure);
        const auto end = std::chrono::steady_clock::now();
        if (!window) {
            state.SkipWithError(failure.c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        window.reset();
        QCoreApplication::processEvents();  // deferred deletions of the closed window
    }
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
