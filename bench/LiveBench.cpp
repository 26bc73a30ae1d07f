// A step of a drag on the figure for 255 values: the moved value through the
// whole chain (reading, sort, summary), the grid, the figure with its dots,
// and the window's repaint. The frame budget of the desktop is 16.7 ms.
#include "BenchData.h"
#include "BenchWindow.h"

#include "app/window/FormMain.h"
#include "session/Session.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// 100 steps of one drag, each timed from the command to the painted window;
// the median and the worst are reported in milliseconds.
void BM_DragStep255(benchmark::State& state)
{
    std::string failure;
    auto window = StartedWindow(failure);
    if (!window) {
        state.SkipWithError(failure.c_str());
        return;
    }
    window->MemoHyouhon->setPlainText(QString::fromLatin1(WorstOrderMemo()));
    window->Session().LoadData();
    window->MenuLive->trigger();
    QCoreApplication::processEvents();
    TSession& session = window->Session();
    if (session.Table().RowCount != kMaxRows) {
        state.SkipWithError("reading 255 lines failed");
        return;
    }
    session.ChooseDot(128);
    if (!session.StartMove()) {
        state.SkipWithError("the dot does not move");
        return;
    }
    std::vector<double> steps;
    int along = 1;
    for (auto _ : state) {
        // Up and back across the neighbouring values, 100 steps.
        const auto start = std::chrono::steady_clock::now();
        session.MoveDot(along * 7);
        QCoreApplication::processEvents();
        steps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        along = -along;
    }
    session.CancelMove();
    std::sort(steps.begin(), steps.end());
    state.counters["median_ms"] = steps[steps.size() / 2];
    state.counters["worst_ms"] = steps.back();
}
BENCHMARK(BM_DragStep255)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
