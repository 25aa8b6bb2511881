// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

#include "bench/IntersectBenchmarks.h"
#ifdef SHAPES_BENCH_WINDOW
#include "bench/DragStepBenchmarks.h"
#endif
#include "bench/ResultTable.h"

namespace {
void StopWindow() {
#ifdef SHAPES_BENCH_WINDOW
    StopHeadlessWindow();
#endif
}
}  // namespace

// Usage: shapes_bench [--verify] [Google Benchmark flags]
//   --verify  checks that every implementation agrees on every benchmark case (and that
//             every drag step is applied), times nothing, and exits non-zero otherwise.
// Without --verify the same check runs first (timing disagreeing code would be
// meaningless), then the benchmarks, then a table of medians and ratios.
int main(int argc, char** argv) {
    bool verifyOnly = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--verify") == 0) {
            verifyOnly = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;

    bool agree = VerifyIntersectVerdicts(std::cerr);
#ifdef SHAPES_BENCH_WINDOW
    StartHeadlessWindow(argv);
    agree = VerifyDragSteps() && agree;
#endif
    if (verifyOnly || !agree) {
        std::cout << (agree ? "all verdicts agree\n" : "verdicts disagree\n");
        StopWindow();
        return agree ? 0 : 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        StopWindow();
        return 2;
    }
    RegisterIntersectBenchmarks();
#ifdef SHAPES_BENCH_WINDOW
    RegisterDragStepBenchmarks();
#endif
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTables(std::cout);
    benchmark::Shutdown();
    StopWindow();
    return 0;
}
