// Benchmark entry: a QApplication on the offscreen platform, so that the
// window benchmarks run without a display, then Google Benchmark. Before the
// benchmarks it times one start-up in a fresh process, the case a user meets
// (fonts and platform loaded for the first time), which repeated rounds hide.
#include "BenchWindow.h"

#include "app/window/FormMain.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The offscreen platform warns once per window that it cannot pass size
// hints on; that says nothing about the program and would bury the results.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("propagateSizeHints"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(QuietMessages);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tovari");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    {
        const auto start = std::chrono::steady_clock::now();
        std::string failure;
        auto window = StartedWindow(failure);
        const auto end = std::chrono::steady_clock::now();
        if (!window) {
            std::fprintf(stderr, "first start-up failed: %s\n", failure.c_str());
            return 1;
        }
        std::fprintf(stderr, "First start-up in this process: %.1f ms\n",
                     std::chrono::duration<double, std::milli>(end - start).count());
        window.reset();
        QCoreApplication::processEvents();
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
