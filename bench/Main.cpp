#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

#include "IntersectBenchmarks.h"
#include "ResultTable.h"

// Usage: shapes_bench [--verify] [Google Benchmark flags]
//   --verify  checks that every implementation agrees on every benchmark case, times
//             nothing, and exits non-zero on a disagreement.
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

    const bool agree = VerifyIntersectVerdicts(std::cerr);
    if (verifyOnly || !agree) {
        std::cout << (agree ? "all verdicts agree\n" : "verdicts disagree\n");
        return agree ? 0 : 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    RegisterIntersectBenchmarks();
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTables(std::cout);
    benchmark::Shutdown();
    return 0;
}
