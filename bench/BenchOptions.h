// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "bench/TimedCases.h"

// The benchmark's own flags (see main in bench/Main.cpp).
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

// Takes this program's own flags out of argv, leaving Google Benchmark's. Without --seed
// the seed comes from BENCH_SEED, else --verify takes a fixed one and a timed run a fresh
// one.
Options ParseOptions(int& argc, char** argv);

// The cases the options ask for: with --verify two per family and size up to 1,024
// vertices and the country pairs below 1,024, else 20 per family and size and every pair.
CaseChoice ChooseCases(const Options& options);
