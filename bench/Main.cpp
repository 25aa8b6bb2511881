// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "bench/BenchOptions.h"
#include "bench/ClassTables.h"
#include "bench/CountryOutlines.h"
#include "bench/MediansCsv.h"
#include "bench/ResultTable.h"
#include "bench/RunSummary.h"
#include "bench/TimedCases.h"
#ifdef SHAPES_BENCH_WINDOW
#include "bench/DragStepBenchmarks.h"
#endif

namespace {

void StopWindow(bool started) {
#ifdef SHAPES_BENCH_WINDOW
    if (started) StopHeadlessWindow();
#endif
    (void)started;
}

int Run(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    std::cout << "seed " << options.seed << " (--seed=" << options.seed
              << " or BENCH_SEED=" << options.seed << " draws the same shapes)\n"
              << std::flush;
    const bool terminal = isatty(fileno(stderr)) == 1;
    const auto progress = [terminal](const std::string& text) {
        ShowProgress(std::cerr, terminal, text);
    };
    bool agree = true;
    const auto cases = BuildTimedCases(ChooseCases(options), progress, std::cerr, agree);
    if (terminal) std::cerr << "\n";
    bool window = false;
#ifdef SHAPES_BENCH_WINDOW
    if (options.drag) {
        StartHeadlessWindow(argv);
        window = true;
        agree = VerifyDragSteps() && agree;
    }
#endif
    if (options.verifyOnly || !agree) {
        std::cout << cases.size()
                  << " pairs: " << (agree ? "all verdicts agree\n" : "verdicts disagree\n");
        StopWindow(window);
        return agree ? 0 : 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        StopWindow(window);
        return 2;
    }
    // Three repetitions of at least 10 ms each per class case; one of 4 ms per country
    // pair, whose totals over hundreds of pairs even out the noise.
    RegisterTimedCases(cases, "class/", 0.01, 3);
    RegisterTimedCases(cases, "refine/", 0.004, 1);
#ifdef SHAPES_BENCH_WINDOW
    if (window) RegisterDragStepBenchmarks();
#endif
    std::int64_t benchmarks = static_cast<std::int64_t>(cases.size() * std::size(kImplementations));
    if (window) benchmarks += 9;  // three drag operations at three sizes
    TableReporter reporter(std::cerr, terminal, benchmarks);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const std::vector<GroupRow> rows = GroupRows(cases, reporter.Times());
    std::cout << "seed " << options.seed << "\n";
    PrintGroupTables(rows, std::cout);
    PrintGoals(rows, std::cout);
    PrintDragTable(reporter.Times(), std::cout);
    if (!options.summary.empty()) WriteSummary(rows, options.summary);
    if (!options.baseline.empty() &&
        !CompareWithSummary(rows, options.baseline, options.baselineLabel, std::cout)) {
        std::cout << "\nno earlier table at " << options.baseline << "\n";
    }
    if (!options.csv.empty())
        WriteMediansCsv(rows, reporter.Times(), options.csvComment, options.csv);
    benchmark::Shutdown();
    StopWindow(window);
    return 0;
}

}  // namespace

// Usage: shapes_bench [--verify] [--seed=N] [--instances=N] [--only=classes,refine,drag]
//                     [--countries=FILE] [--summary=FILE] [--baseline=FILE]
//                     [--baseline-label=TEXT] [--csv=FILE] [--csv-comment=TEXT]
//                     [Google Benchmark flags]
//   --verify  draws the cases (two per family and size up to 1,024 vertices, from a fixed
//             seed unless one is given), checks every verdict and every drag step, times
//             nothing, and exits non-zero on any disagreement.
// Without --verify the same check runs first (timing disagreeing code would be
// meaningless), then the benchmarks, then the tables. The seed comes from --seed, else
// BENCH_SEED, else is drawn afresh; it is printed first.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << "\n";
        return 1;
    }
}
