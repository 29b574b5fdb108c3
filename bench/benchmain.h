#pragma once
// The main of a benchmark that builds widgets: an application object on the offscreen platform
// (unless another is set), then Google Benchmark.
#include <QApplication>

#include <benchmark/benchmark.h>

namespace benchmain {

inline int runWithWidgets(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchmain
