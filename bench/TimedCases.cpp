// SPDX-License-Identifier: MIT
#include "bench/TimedCases.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <optional>

#include "bench/ClassFamilies.h"
#include "bench/CountryOutlines.h"
#include "bench/Draw.h"
#include "geometry/ShapesIntersect.h"

namespace {

// CGAL's verdict on the case, from a child process; nothing when the child did not exit
// normally (CGAL crashed).
std::optional<bool> CgalVerdictInChild(const TimedCase& c) {
    // The child gets a copy of whatever is still buffered, so pending text is written out once by
    // the parent before the fork.
    std::cout << std::flush;
    std::cerr << std::flush;
    const pid_t child = fork();
    if (child < 0) return c.libraries->CgalIntersects();  // no process to spare: run here
    // The verdict travels as the exit status, 1 for intersecting. _exit leaves out the exit
    // handlers and static destructors, which belong to the parent's state.
    if (child == 0) _exit(c.libraries->CgalIntersects() ? 1 : 0);
    int status = 0;
    // A child ended by a signal fails WIFEXITED, which is how a crash turns into an empty result
    // instead of a verdict.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status) == 1;
}

// Checks one case against its definition; CGAL may differ where `touching` allows.
bool CheckCase(TimedCase& c, bool touching, std::ostream& out) {
    c.verdict = shapes::ShapesIntersectDefinition(c.a, c.b);
    bool agree = true;
    for (std::size_t k = 0; k < std::size(kImplementations); ++k) {
        // CGAL is recognised by being the last entry of kImplementations, here and in
        // RegisterTimedCases; a new implementation has to go before it.
        const bool regularised = k + 1 == std::size(kImplementations);
        bool verdict = false;
        if (regularised) {
            const std::optional<bool> cgal = CgalVerdictInChild(c);
            c.cgalRan = cgal.has_value();
            // A crash is recorded in the case but leaves `agree` alone, so it does not count as a
            // mismatch.
            if (!c.cgalRan) {
                c.cgalAgrees = false;
                continue;
            }
            verdict = *cgal;
        } else {
            verdict = TimedVerdict(c, k);
        }
        if (verdict == c.verdict) continue;
        // Only one direction is excused: CGAL saying apart where the definition says intersecting.
        // The opposite, CGAL saying intersecting for a pair the definition calls apart, is still
        // reported as a mismatch.
        if (regularised && touching && !verdict) {
            c.cgalAgrees = false;
            continue;
        }
        out << "verdict mismatch: " << c.name << " " << kImplementations[k] << " says " << verdict
            << ", the definition " << c.verdict << "\n";
        agree = false;
    }
    return agree;
}

using Progress = std::function<void(const std::string&)>;

void AddClassCases(const CaseChoice& choice, std::vector<std::unique_ptr<TimedCase>>& cases,
                   const Progress& progress, std::ostream& out, bool& agree) {
    for (const ClassFamily& family : ClassFamilies()) {
        for (const std::int32_t n : kClassSizes) {
            // Progress is reported after this test, so a size that is left out announces no row.
            if (n < family.leastVertices || n > choice.largestSize) continue;
            std::string group = "class/";
            group.append(family.name).append("/").append(std::to_string(n));
            progress("drawing and checking " + group);
            for (std::int32_t i = 0; i < choice.instances; ++i) {
                auto c = std::make_unique<TimedCase>();
                c->group = group;
                c->name = group + "/" + std::to_string(i);
                // The seed is derived from the run's seed, the family, the size and the index, not
                // from a generator carried through the loops, so leaving out larger sizes does not
                // shift the seeds of the remaining instances.
                auto [a, b] = DrawInstance(family, n, InstanceSeed(choice.seed, family.name, n, i));
                c->a = std::move(a);
                c->b = std::move(b);
                // Built from the case's own shapes, since the local `a` and `b` have been moved
                // from by now.
                c->libraries = std::make_unique<LibraryPolygons>(c->a, c->b);
                // CheckCase stands on the left of && so that it runs even after an earlier
                // disagreement; it also fills in the verdict that the next test reads.
                agree = CheckCase(*c, false, out) && agree;
                if (family.built != Built::Either &&
                    c->verdict != (family.built == Built::Meeting)) {
                    out << "drawn wrong: " << c->name << " was built to "
                        << (family.built == Built::Meeting ? "meet" : "stay apart") << "\n";
                    agree = false;
                }
                // The case lives on the heap, so growth of the vector moves only the pointer and
                // the case keeps its address.
                cases.push_back(std::move(c));
            }
        }
    }
}

void AddRefineCases(const CaseChoice& choice, std::vector<std::unique_ptr<TimedCase>>& cases,
                    const Progress& progress, std::ostream& out, bool& agree) {
    const auto outlines = ReadCountryOutlines(choice.countries, out);
    // Without outlines the step is skipped and `agree` keeps its value: absent data is not a
    // disagreement.
    if (!outlines) {
        out << "no country outlines at " << choice.countries
            << " (bash bench/data/fetch.sh makes them); the refine step is left out\n";
        return;
    }
    // Strings are built by appending: g++ 12 warns falsely (-Wrestrict) about the copy
    // that a literal + a temporary std::string makes.
    std::string checking = "checking ";
    progress(checking.append(std::to_string(outlines->pairs.size())).append(" country pairs"));
    std::vector<std::int32_t> counts(std::size(kCountryBuckets), 0);
    for (const CountryPair& pair : outlines->pairs) {
        // Dropped pairs are skipped before the counter moves, so the case numbers in each bucket
        // run 0, 1, 2 without gaps.
        if (pair.bucket > choice.largestBucket) continue;
        const auto bucket = static_cast<std::size_t>(pair.bucket);
        auto c = std::make_unique<TimedCase>();
        c->group = std::string("refine/").append(CountryBucketName(bucket));
        c->name = c->group + "/" + std::to_string(counts[bucket]++);
        c->a = outlines->rings[static_cast<std::size_t>(pair.a)];
        c->b = outlines->rings[static_cast<std::size_t>(pair.b)];
        c->libraries = std::make_unique<LibraryPolygons>(c->a, c->b);
        if (!CheckCase(*c, true, out)) {
            out << "  (" << outlines->countries[static_cast<std::size_t>(pair.a)] << " and "
                << outlines->countries[static_cast<std::size_t>(pair.b)] << ")\n";
            agree = false;
        }
        cases.push_back(std::move(c));
    }
}

}  // namespace

std::vector<std::unique_ptr<TimedCase>> BuildTimedCases(const CaseChoice& choice,
                                                        const Progress& progress, std::ostream& out,
                                                        bool& agree) {
    std::vector<std::unique_ptr<TimedCase>> cases;
    // The two steps below only ever clear the flag, so it has to start out true whatever the
    // caller passed in.
    agree = true;
    if (choice.classes) AddClassCases(choice, cases, progress, out, agree);
    if (!choice.countries.empty()) AddRefineCases(choice, cases, progress, out, agree);
    return cases;
}

bool TimedVerdict(const TimedCase& c, std::size_t implementation) {
    // The case numbers repeat the order of kImplementations by hand, so reordering that array
    // means reordering these too. Index 4 and anything above it reaches CGAL.
    switch (implementation) {
        case 0: return shapes::ShapesIntersect(c.a, c.b);
        case 1: return c.libraries->BoostIntersects();
        case 2: return c.libraries->GeosIntersects();
        case 3: return c.libraries->GeosPreparedIntersects();
        default: return c.libraries->CgalIntersects();
    }
}

void RegisterTimedCases(const std::vector<std::unique_ptr<TimedCase>>& cases,
                        const std::string& prefix, double minTime, int repetitions) {
    for (const auto& c : cases) {
        // rfind with position 0 matches only at the start of the name; an empty prefix therefore
        // selects every case.
        if (c->group.rfind(prefix, 0) != 0) continue;
        for (std::size_t k = 0; k < std::size(kImplementations); ++k) {
            if (k + 1 == std::size(kImplementations) && !c->cgalRan) continue;
            const std::string name = c->name + "/" + kImplementations[k];
            // The lambda keeps this raw pointer and runs only when the benchmarks do, so the
            // vector's cases must stay alive until the run has finished.
            const TimedCase* shapes = c.get();
            auto* benchmark =
                benchmark::RegisterBenchmark(name.c_str(), [shapes, k](benchmark::State& state) {
                    // DoNotOptimize makes the verdict count as used; otherwise the compiler could
                    // drop a call whose result goes nowhere.
                    for (auto _ : state) benchmark::DoNotOptimize(TimedVerdict(*shapes, k));
                });
            benchmark->Unit(benchmark::kMicrosecond)->MinTime(minTime);
            // With a single repetition there are no aggregates to report, so the plain run is left
            // as it is and TableReporter takes its time from that.
            if (repetitions > 1) benchmark->Repetitions(repetitions)->ReportAggregatesOnly(true);
        }
    }
}
