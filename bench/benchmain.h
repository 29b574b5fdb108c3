#pragma once
// The main of a benchmark: an application object (for one that builds widgets on the offscreen
// platform, unless another is set), then Google Benchmark.
#include "generator.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

enum class App { Core, Widgets };

// The main of a benchmark over a large data folder: `folder` is taken from the arguments by
// gen::benchDataFolder (`fallback` when none is given), the other arguments go to Google
// Benchmark.
inline int runOverFolder(int argc, char** argv, App kind, QString& folder, const QString& fallback)
{
    std::unique_ptr<QCoreApplication> app;
    if (kind == App::Widgets) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    std::vector<char*> rest;
    folder = gen::benchDataFolder(argc, argv, rest, fallback);
    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchmain
