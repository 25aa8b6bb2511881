// SPDX-License-Identifier: MIT
#include "bench/BenchOptions.h"

#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// The seed of --verify when none is given, so that the test checks the same shapes on
// every run; the timed runs draw a fresh one.
constexpr std::uint64_t kVerifySeed = 20270105;

// Matches the whole flag name followed by '=', so "--csv" does not claim "--csv-comment=x": the
// character after its five is '-', not '='. The order of the tests in ParseOptions therefore does
// not matter. `value` is written only on a match, and "--csv=" matches with an empty value.
bool Value(const char* argument, const char* flag, std::string& value) {
    const std::size_t length = std::strlen(flag);
    if (std::strncmp(argument, flag, length) != 0 || argument[length] != '=') return false;
    value = argument + length + 1;
    return true;
}

}  // namespace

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
            // Each of the three switches is set anew from a substring search:
            // "--only=classes,drag" turns refine off, and a later --only replaces an earlier one.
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
            // `kept` never passes `i`, so moving an argument down cannot overwrite one still to be
            // read.
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (!options.seeded) {
        // An empty BENCH_SEED counts as unset.
        if (const char* seed = std::getenv("BENCH_SEED"); seed != nullptr && *seed != '\0') {
            options.seed = std::stoull(seed);
            options.seeded = true;
        }
    }
    if (!options.seeded) {
        std::random_device device;
        // `seeded` stays false for a seed chosen here. The fresh one joins two draws into 64 bits,
        // and the remainder keeps it to at most 12 digits.
        options.seed =
            options.verifyOnly
                ? kVerifySeed
                : (static_cast<std::uint64_t>(device()) << 32 | device()) % 1000000000000ull;
    }
    return options;
}

// An instance count of zero or less means none was given. A positive one wins even with --verify,
// so --verify --instances=5 takes five, not two.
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
