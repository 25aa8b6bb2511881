// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <random>
#include <string>

#include "bench/ClassTables.h"
#include "bench/CountryOutlines.h"
#include "bench/ResultTable.h"
#include "bench/TimedCases.h"
#ifdef SHAPES_BENCH_WINDOW
#include "bench/DragStepBenchmarks.h"
#endif

namespace {

// The seed of --verify when none is given, so that the test checks the same shapes on
// every run; the timed runs draw a fresh one.
constexpr std::uint64_t kVerifySeed = 20270105;

struct Options {
    bool verifyOnly = false;
    bool seeded = false;
    std::uint64_t seed = 0;
    std::int32_t instances = -1;
    bool classes = true;
    bool refine = true;
    bool drag = true;
    std::string countries = SHAPES_BENCH_COUNTRIES;
    std::string summary;
    std::string baseline;
    std::string baselineLabel = "the earlier table";
    std::string csv;
    std::string csvComment;
};

bool Value(const char* argument, const char* flag, std::string& value) {
    const std::size_t length = std::strlen(flag);
    if (std::strncmp(argument, flag, length) != 0 || argument[length] != '=') return false;
    value = argument + length + 1;
    return true;
}

// Takes this program's own flags out of argv, leaving Google Benchmark's.
Options ParseOptions(int& argc, char** argv) {
    Options options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (std::strcmp(argv[i], "--verify") == 0) {
            options.verifyOnly = true;
        } else if (Value(argv[i], "--seed", value)) {
            options.seed = std::stoull(value);
            options.seeded = true;
        } else if (Value(argv[i], "--instances", value)) {
            options.instances = std::stoi(value);
        } else if (Value(argv[i], "--only", value)) {
            options.classes = value.find("classes") != std::string::npos;
            options.refine = value.find("refine") != std::string::npos;
            options.drag = value.find("drag") != std::string::npos;
        } else if (Value(argv[i], "--countries", value)) {
            options.countries = value;
        } else if (Value(argv[i], "--summary", value)) {
            options.summary = value;
        } else if (Value(argv[i], "--baseline", value)) {
            options.baseline = value;
        } else if (Value(argv[i], "--baseline-label", value)) {
            options.baselineLabel = value;
        } else if (Value(argv[i], "--csv", value)) {
            options.csv = value;
        } else if (Value(argv[i], "--csv-comment", value)) {
            options.csvComment = value;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (!options.seeded) {
        if (const char* seed = std::getenv("BENCH_SEED"); seed != nullptr && *seed != '\0') {
            options.seed = std::stoull(seed);
            options.seeded = true;
        }
    }
    if (!options.seeded) {
        std::random_device device;
        options.seed = options.verifyOnly
                           ? kVerifySeed
                           : (static_cast<std::uint64_t>(device()) << 32 | device()) % 1000000000000ull;
    }
    return options;
}

CaseChoice ChooseCases(const Options& options) {
    CaseChoice choice;
    choice.seed = options.seed;
    choice.classes = options.classes;
    choice.countries = options.refine ? options.countries : "";
    // The check alone stays quick: two instances per row up to 1,024 vertices, and the
    // country pairs below 1,024, where the definition's quadratic cost is still small.
    choice.instances = options.instances > 0 ? options.instances : options.verifyOnly ? 2 : 20;
    if (options.verifyOnly) {
        choice.largestSize = 1024;
        choice.largestBucket = 3;
    }
    return choice;
}

void StopWindow(bool started) {
#ifdef SHAPES_BENCH_WINDOW
    if (started) StopHeadlessWindow();
#endif
    (void)started;
}

int Run(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    std::cout << "seed " << options.seed << " (--seed=" << options.seed << " or BENCH_SEED="
              << options.seed << " draws the same shapes)\n" << std::flush;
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
        std::cout << cases.size() << " pairs: "
                  << (agree ? "all verdicts agree\n" : "verdicts disagree\n");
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
    if (window) benchmarks += 9;
    TableReporter reporter(std::cerr, terminal, benchmarks);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const std::vector<GroupRow> rows = GroupRows(cases, reporter.Times());
    std::cout << "seed " << options.seed << "\n";
    PrintGroupTables(rows, std::cout);
    PrintDragTable(reporter.Times(), std::cout);
    if (!options.summary.empty()) WriteSummary(rows, options.summary);
    if (!options.baseline.empty() &&
        !CompareWithSummary(rows, options.baseline, options.baselineLabel, std::cout)) {
        std::cout << "\nno earlier table at " << options.baseline << "\n";
    }
    if (!options.csv.empty()) WriteMediansCsv(rows, reporter.Times(), options.csvComment, options.csv);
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
