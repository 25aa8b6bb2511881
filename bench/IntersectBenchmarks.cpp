// SPDX-License-Identifier: MIT
#include "bench/IntersectBenchmarks.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchmarkShapes.h"
#include "bench/LibraryPolygons.h"
#include "geometry/ShapesIntersect.h"

using namespace shapes;

namespace {

// Compares the project's intersection test, its definition and the library tests on the same
// prebuilt shapes. Cases() builds each combination of situation and vertex count once, and
// Implementations() gives every contender the same call form, so checking and timing are plain
// loops over both lists: 15 situations times 7 vertex counts times 6 implementations make 630
// benchmarks. Both lists are static, which keeps the pointers held by registered benchmarks valid
// while they run.
struct IntersectCase {
    const Situation* situation;
    std::int32_t n;
    Shape a;
    Shape b;
    std::unique_ptr<LibraryPolygons> libraries;
};

// The name is the last part of the benchmark's name, and the result table looks times up by it, so
// a renamed entry would drop out of its column.
struct Implementation {
    const char* name;
    std::function<bool(const IntersectCase&)> verdict;
};

const std::vector<Implementation>& Implementations() {
    static const std::vector<Implementation> implementations = {
        {"ours", [](const IntersectCase& c) { return ShapesIntersect(c.a, c.b); }},
        {"definition", [](const IntersectCase& c) { return ShapesIntersectDefinition(c.a, c.b); }},
        {"boost", [](const IntersectCase& c) { return c.libraries->BoostIntersects(); }},
        {"geos", [](const IntersectCase& c) { return c.libraries->GeosIntersects(); }},
        {"geos_prepared",
         [](const IntersectCase& c) { return c.libraries->GeosPreparedIntersects(); }},
        {"cgal", [](const IntersectCase& c) { return c.libraries->CgalIntersects(); }},
    };
    return implementations;
}

// Built once and kept for the whole run, so that every benchmark times the same shapes.
const std::vector<std::unique_ptr<IntersectCase>>& Cases() {
    static const std::vector<std::unique_ptr<IntersectCase>> cases = [] {
        std::vector<std::unique_ptr<IntersectCase>> built;
        for (const Situation& situation : Situations()) {
            for (const std::int32_t n : kVertexCounts) {
                auto [a, b] = MakeShapePair(situation, n);
                auto c = std::make_unique<IntersectCase>(
                    IntersectCase{&situation, n, std::move(a), std::move(b), nullptr});
                // Built from the case's own shapes, since the local a and b have been moved from
                // by now. The conversion happens here so that it stays out of the timed calls.
                c->libraries = std::make_unique<LibraryPolygons>(c->a, c->b);
                built.push_back(std::move(c));
            }
        }
        return built;
    }();
    return cases;
}

}  // namespace

bool VerifyIntersectVerdicts(std::ostream& out) {
    bool agree = true;
    for (const auto& c : Cases()) {
        // No family has outlines that only touch, so CGAL's regularised answer is
        // the closed one here too.
        const bool expected = ExpectedVerdict(*c->situation);
        for (const Implementation& implementation : Implementations()) {
            const bool verdict = implementation.verdict(*c);
            // A mismatch does not end the loops, so one run lists all disagreements.
            if (verdict != expected) {
                out << "verdict mismatch: " << c->situation->name << " n=" << c->n << " "
                    << implementation.name << " says " << verdict << ", expected " << expected
                    << "\n";
                agree = false;
            }
        }
    }
    return agree;
}

void RegisterIntersectBenchmarks() {
    for (const auto& c : Cases()) {
        for (const Implementation& implementation : Implementations()) {
            const std::string name = "intersect/" + c->situation->name + "/" +
                                     std::to_string(c->n) + "/" + implementation.name;
            const IntersectCase* shapes = c.get();
            // Copied into the benchmark along with the case's pointer; the case itself is not
            // copied.
            const auto verdict = implementation.verdict;
            benchmark::RegisterBenchmark(name.c_str(), [shapes, verdict](benchmark::State& state) {
                for (auto _ : state) {
                    // DoNotOptimize makes the verdict count as used, otherwise the compiler could
                    // drop a call whose result nobody reads.
                    benchmark::DoNotOptimize(verdict(*shapes));
                }
            })->Unit(benchmark::kMicrosecond);
        }
    }
}
