// SPDX-License-Identifier: MIT
#include "bench/ResultTable.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "bench/BenchmarkShapes.h"

namespace {

// Collects one time per benchmark while the runs are reported, then prints them as tables that set
// the project's test against the libraries and the drag steps against a budget. ReportRuns fills a
// map from benchmark name to microseconds, and PrintTables rebuilds the same names to read it, so
// it must be called after the runs, and the names must match those used at registration. A time of
// -1 stands for "not measured" throughout. The unit's multiplier is its count per second, so 2 ms
// become 2 * 1e6 / 1e3 = 2000 microseconds.
double ToMicroseconds(double time, benchmark::TimeUnit unit) {
    return time * 1e6 / benchmark::GetTimeUnitMultiplier(unit);
}

// Small times keep three decimals and larger ones one: 9.5 prints as "9.500", 12.34 as "12.3". A
// negative time means there is none and prints as a dash.
std::string Cell(double microseconds) {
    char text[32];
    if (microseconds < 0) return "-";
    std::snprintf(text, sizeof text, microseconds < 10 ? "%.3f" : "%.1f", microseconds);
    return text;
}

}  // namespace

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    // The usual console output is kept; the code below only gathers times in addition.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration;
        // A single run counts only until a median has been stored for the name. Without
        // repetitions there is no median and the single time stays; with them the median replaces
        // it. operator[] yields false for a name not seen before.
        if (!median && !(single && !fromMedian_[name])) continue;
        times_[name] = ToMicroseconds(run.GetAdjustedRealTime(), run.time_unit);
        fromMedian_[name] = median;
    }
}

void TableReporter::PrintTables(std::ostream& out) const {
    const auto time = [this](const std::string& name) {
        const auto found = times_.find(name);
        return found == times_.end() ? -1.0 : found->second;
    };
    char line[256];
    out << "\nShapesIntersect against the fastest library, microseconds per call (median)\n";
    std::snprintf(line, sizeof line, "%-16s %5s %10s %10s %10s %10s %10s %10s %8s %12s\n",
                  "situation", "n", "ours", "boost", "geos", "geos-prep", "cgal", "fastest",
                  "ratio", "definition");
    out << line;
    const auto cell = [&time](const Situation& situation, std::int32_t n, const char* what) {
        return time("intersect/" + situation.name + "/" + std::to_string(n) + "/" + what);
    };
    // The definition is left out, as it is no library. Infinity is returned when no library was
    // measured.
    const auto fastestPeer = [&cell](const Situation& situation, std::int32_t n) {
        double fastest = std::numeric_limits<double>::infinity();
        for (const char* peer : {"boost", "geos", "geos_prepared", "cgal"}) {
            const double t = cell(situation, n, peer);
            // Missing times are -1 and would win the minimum if they were let in.
            if (t >= 0) fastest = std::min(fastest, t);
        }
        return fastest;
    };
    for (const Situation& situation : Situations()) {
        for (const std::int32_t n : kVertexCounts) {
            const double ours = cell(situation, n, "ours");
            const double fastest = fastestPeer(situation, n);
            // A benchmark filter can leave a row without our time or without any library's; such a
            // row is skipped, because its ratio would mean nothing.
            if (ours < 0 || fastest == std::numeric_limits<double>::infinity()) continue;
            // A ratio below 1 means ours is faster: 2 against 4 microseconds gives 0.500.
            std::snprintf(line, sizeof line, "%-16s %5d %10s %10s %10s %10s %10s %10s %8.3f %12s\n",
                          situation.name.c_str(), n, Cell(ours).c_str(),
                          Cell(cell(situation, n, "boost")).c_str(),
                          Cell(cell(situation, n, "geos")).c_str(),
                          Cell(cell(situation, n, "geos_prepared")).c_str(),
                          Cell(cell(situation, n, "cgal")).c_str(), Cell(fastest).c_str(),
                          ours / fastest, Cell(cell(situation, n, "definition")).c_str());
            out << line;
        }
    }

    out << "\nGrowth of the time per call from n = 1024 to n = 4096\n";
    std::snprintf(line, sizeof line, "%-16s %10s %14s\n", "situation", "ours", "fastest peer");
    out << line;
    for (const Situation& situation : Situations()) {
        const double small = cell(situation, 1024, "ours");
        const double large = cell(situation, 4096, "ours");
        // The fastest library is picked for each size separately, so the two times may come from
        // different ones. With four times the vertices, linear growth shows as about 4 and
        // quadratic growth as about 16.
        const double peerSmall = fastestPeer(situation, 1024);
        const double peerLarge = fastestPeer(situation, 4096);
        if (!(small > 0 && large > 0 && peerSmall > 0 && peerLarge > 0)) continue;
        std::snprintf(line, sizeof line, "%-16s %10.2f %14.2f\n", situation.name.c_str(),
                      large / small, peerLarge / peerSmall);
        out << line;
    }

    // The budget of one step with its repaint, by vertex count per shape.
    const auto budget = [](int n) { return n == 4 ? 100.0 : n == 1024 ? 1000.0 : -1.0; };
    // The heading waits for the first measured step, so a run without drag benchmarks prints no
    // empty table.
    bool header = false;
    for (const char* operation : {"Translate", "Scale", "Rotate"}) {
        for (const int n : {4, 64, 1024}) {
            const double step = time(std::string("drag/") + operation + "/" + std::to_string(n));
            if (step < 0) continue;
            if (!header) {
                out << "\nOne Picture1_MouseMove step with its DrawObjects, microseconds "
                       "(median)\n";
                std::snprintf(line, sizeof line, "%-10s %5s %10s %10s %8s\n", "operation", "n",
                              "step", "budget", "within");
                out << line;
                header = true;
            }
            const double limit = budget(n);
            // For n = 64 the limit is -1, so both the budget and the "within" column show a dash.
            std::snprintf(line, sizeof line, "%-10s %5d %10s %10s %8s\n", operation, n,
                          Cell(step).c_str(), Cell(limit).c_str(),
                          limit < 0       ? "-"
                          : step <= limit ? "yes"
                                          : "NO");
            out << line;
        }
    }
}
