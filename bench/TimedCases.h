// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bench/LibraryPolygons.h"
#include "geometry/Shape.h"

// The implementations timed on every case, ours first.
inline constexpr const char* kImplementations[] = {"ours", "boost", "geos", "geos_prepared",
                                                   "cgal"};

// One pair of shapes timed by every implementation, its shapes and the libraries' polygons
// built beforehand. `group` names the row of the tables it counts towards
// ("class/<family>/<n>" or "refine/<bucket>"), `name` the case within it.
struct TimedCase {
    std::string group;
    std::string name;
    shapes::Shape a;
    shapes::Shape b;
    std::unique_ptr<LibraryPolygons> libraries;
    bool verdict = false;    // ShapesIntersectDefinition's
    bool cgalRan = true;     // CGAL's call returned (it crashes on some crossing outlines)
    bool cgalAgrees = true;  // and gave the same verdict (CGAL's is regularised)
};

// What the benchmark runs, and how long.
struct CaseChoice {
    std::uint64_t seed = 0;
    std::int32_t instances = 20;      // per family and size
    std::int32_t largestSize = 4096;  // of the class sizes drawn
    bool classes = true;
    std::string countries;           // the rings' file; empty: no refine step
    std::int32_t largestBucket = 5;  // of the refine pairs kept, an index in kCountryBuckets
};

// Draws every class instance and reads every refine pair of `choice`, builds each
// library's polygons, and checks every verdict: ShapesIntersect's must be its
// definition's, and so must Boost.Geometry's, GEOS's and prepared GEOS's. CGAL answers the
// regularised question, so on country borders, which share edges, it may call a pair
// that only touches apart; elsewhere nothing only touches and it must agree too. CGAL's
// Epick kernel constructs crossings inexactly, and its sweep can then crash; its first call
// on each case runs in a child process, and a case where it crashed is timed without it.
// A class pair whose verdict is not the one its family was built to have counts as a
// disagreement too. Calls `progress` as each row starts, writes each disagreement (and
// what was left out) to `out`; `agree` is false after any disagreement.
std::vector<std::unique_ptr<TimedCase>> BuildTimedCases(
    const CaseChoice& choice, const std::function<void(const std::string&)>& progress,
    std::ostream& out, bool& agree);

// Calls implementation `implementation` (an index in kImplementations) on the case.
bool TimedVerdict(const TimedCase& c, std::size_t implementation);

// Registers "<case name>/<implementation>" for every case whose group starts with `prefix`
// and every implementation (CGAL only where it ran), one after another per case so that all of a
// case's timings see the same state of the machine: each timed for at least `minTime` seconds,
// `repetitions` times (the median kept when more than one).
void RegisterTimedCases(const std::vector<std::unique_ptr<TimedCase>>& cases,
                        const std::string& prefix, double minTime, int repetitions);
