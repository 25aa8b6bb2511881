// SPDX-License-Identifier: MIT
#include "bench/ClassTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Turns raw benchmark times into one row per group of cases, then prints those rows as tables and
// as a check against the speed goals. GroupRows looks up each case's times by name, gathers totals
// and ratios, and lets Finish reduce them to medians and a best peer. Both printers work only from
// the finished rows and split a group's name again to tell class rows from refine rows. Index 0 of
// kImplementations is ours and the rest are peers, an order that the arrays and printed columns
// rely on.
constexpr std::size_t kPeers = std::size(kImplementations) - 1;
// Peer k of peerTotal is kImplementations[k + 1], so CGAL's total sits at kCgal - 1. CGAL has to
// stay last in the list for this index to hold.
constexpr std::size_t kCgal = kPeers;  // CGAL's index in kImplementations
constexpr double kParityMicroseconds = 0.020;

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// {1, 2, 4, 10} gives 3. No values give 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The nearest-rank percentile: the smallest value with at least `share` of them at or below.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // The rank counts from 1: for 20 values and a share of 0.9 it is 18, which is values[17]. The
    // clamp keeps a share of 0 from reaching below the first value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * values.size()));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace

std::pair<std::string, std::int32_t> GroupFamilyAndSize(const std::string& group) {
    const auto first = group.find('/');
    const auto last = group.rfind('/');
    // rfind with position 0 can only match at the start, so this is a prefix test. A class name
    // also needs a second slash to have a size.
    if (group.rfind("class/", 0) == 0 && last != first) {
        return {group.substr(first + 1, last - first - 1), std::stoi(group.substr(last + 1))};
    }
    const std::string bucket = group.substr(first + 1);
    // std::stoi stops at the first character that is no digit, so "256-1023" yields its lower
    // bound. A bucket name must therefore begin with a number, or this throws.
    return {bucket, std::stoi(bucket)};
}

bool IsClassGroup(const GroupRow& row) { return row.group.rfind("class/", 0) == 0; }

namespace {

// Returns -1 for a name without a time; callers test for >= 0 to tell a measured time from a
// missing one.
double TimeOf(const std::map<std::string, double>& times, const std::string& name) {
    const auto found = times.find(name);
    return found == times.end() ? -1 : found->second;
}

// Runs once the group's cases are all added, since it reads the totals already summed in `row`.
void Finish(GroupRow& row, const std::vector<double>& ratios, const std::vector<double>& ours,
            const std::vector<double>& peers,
            const std::map<std::string, std::vector<double>>& perImplementation, bool cgalCounts) {
    row.median = Median(ratios);
    row.p90 = Percentile(ratios, 0.9);
    row.largest = ratios.empty() ? 0 : *std::max_element(ratios.begin(), ratios.end());
    row.oursMedian = Median(ours);
    row.peerMedian = Median(peers);
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < kPeers; ++k) {
        // One case without CGAL's agreement bars it from being the best peer of the whole row.
        // With totals of 10, 8, 12 and 5 the least is then 8, not 5, and ours at 4 gives a ratio
        // of 0.5.
        if (k + 1 == kCgal && !cgalCounts) continue;
        if (row.peerTotal[k] < least) {
            least = row.peerTotal[k];
            row.totalPeer = kImplementations[k + 1];
        }
    }
    // With no timed case the totals are 0, and the test avoids dividing by them.
    row.totalRatio = least > 0 ? row.oursTotal / least : 0;
    for (const auto& [name, values] : perImplementation)
        row.implementationMedian[name] = Median(values);
}

}  // namespace

// A group is a run of neighbouring cases with the same name, so `cases` must come sorted by group:
// a name that returns after another group would start a second row.
std::vector<GroupRow> GroupRows(const std::vector<std::unique_ptr<TimedCase>>& cases,
                                const std::map<std::string, double>& times) {
    std::vector<GroupRow> rows;
    std::size_t at = 0;
    while (at < cases.size()) {
        GroupRow row;
        row.group = cases[at]->group;
        const std::int32_t size = GroupFamilyAndSize(row.group).second;
        std::vector<double> ratios, ours, peers;
        std::map<std::string, std::vector<double>> perImplementation;
        bool cgalCounts = true;
        // The first case always matches its own group, so `at` moves on at least once per row and
        // the outer loop ends.
        for (; at < cases.size() && cases[at]->group == row.group; ++at) {
            const TimedCase& c = *cases[at];
            double time[std::size(kImplementations)];
            bool timed = true;
            for (std::size_t k = 0; k < std::size(kImplementations); ++k) {
                time[k] = TimeOf(times, c.name + "/" + kImplementations[k]);
                // CGAL's time may be missing when it did not run; any other gap makes the case
                // untimed.
                timed = timed && (time[k] >= 0 || (k == kCgal && !c.cgalRan));
            }
            // Dropped before anything is counted, so that the counts, totals and medians of a row
            // cover the same cases.
            if (!timed) continue;
            double fastest = std::numeric_limits<double>::infinity();
            for (std::size_t k = 1; k < std::size(kImplementations); ++k) {
                if (k == kCgal && !c.cgalAgrees) continue;
                fastest = std::min(fastest, time[k]);
                row.peerTotal[k - 1] += time[k];
            }
            if (!c.cgalAgrees) {
                cgalCounts = false;
                if (c.cgalRan) {
                    // The time still goes into CGAL's total, which is printed for information,
                    // though it had no say in `fastest`.
                    row.peerTotal[kCgal - 1] += time[kCgal];
                    ++row.cgalApart;
                } else {
                    ++row.cgalCrashed;
                }
            }
            for (std::size_t k = 0; k < std::size(kImplementations); ++k) {
                // Leaves out the -1 of a CGAL that did not run, which would pull its median down.
                if (time[k] >= 0) perImplementation[kImplementations[k]].push_back(time[k]);
            }
            ++row.cases;
            row.meet += c.verdict ? 1 : 0;
            // The allowance affects only the count of slower cases. At n = 8, 0.115 against 0.100
            // microseconds is not counted as slower, yet its ratio of 1.15 enters the median and
            // the largest.
            const double allowance = size < 16 ? kParityMicroseconds : 0;
            row.slower += time[0] > fastest + allowance ? 1 : 0;
            ratios.push_back(time[0] / fastest);
            ours.push_back(time[0]);
            peers.push_back(fastest);
            row.oursTotal += time[0];
        }
        Finish(row, ratios, ours, peers, perImplementation, cgalCounts);
        // A group with no timed case gives no row, so the printers can rely on at least one case
        // in each.
        if (row.cases > 0) rows.push_back(std::move(row));
    }
    return rows;
}

void PrintGroupTables(const std::vector<GroupRow>& rows, std::ostream& out) {
    char line[256];
    out << "\nShapesIntersect's time over the fastest peer's, per instance (ratio < 1: ours "
           "is faster); peers: Boost.Geometry, GEOS, GEOS prepared (its preparation counted), "
           "CGAL\n";
    std::snprintf(line, sizeof line, "%-16s %5s %5s %5s %6s %7s %7s %7s %10s %10s\n", "family", "n",
                  "cases", "meet", "slower", "median", "p90", "largest", "ours-us", "peer-us");
    out << line;
    for (const GroupRow& row : rows) {
        if (!IsClassGroup(row)) continue;
        const auto [family, n] = GroupFamilyAndSize(row.group);
        std::snprintf(line, sizeof line, "%-16s %5d %5d %5d %6d %7.3f %7.3f %7.3f %10.3f %10.3f\n",
                      family.c_str(), n, row.cases, row.meet, row.slower, row.median, row.p90,
                      row.largest, row.oursMedian, row.peerMedian);
        out << line;
    }
    out << "  (slower: cases where ours took longer than the fastest peer, below 16 vertices by "
           "more than 20 ns; us: medians per case)\n";
    for (const GroupRow& row : rows) {
        // No filter on the kind of group here: class and refine rows are both reported.
        if (row.cgalCrashed == 0) continue;
        out << "  " << row.group << ": CGAL crashed on " << row.cgalCrashed << " of " << row.cases
            << " cases, which are timed without it\n";
    }

    out << "\nGrowth of the median time per call from n = 1024 to n = 4096\n";
    std::snprintf(line, sizeof line, "%-16s %10s %14s\n", "family", "ours", "fastest peer");
    out << line;
    // Pairs each family's 1,024 row with its 4,096 row; a family lacking either prints nothing.
    // Medians of 2 and 9 microseconds print as 4.50.
    for (const GroupRow& small : rows) {
        if (!IsClassGroup(small) || GroupFamilyAndSize(small.group).second != 1024) continue;
        const std::string family = GroupFamilyAndSize(small.group).first;
        for (const GroupRow& large : rows) {
            if (large.group != "class/" + family + "/4096") continue;
            std::snprintf(line, sizeof line, "%-16s %10.2f %14.2f\n", family.c_str(),
                          large.oursMedian / small.oursMedian, large.peerMedian / small.peerMedian);
            out << line;
        }
    }

    bool header = false;
    GroupRow all;
    for (const GroupRow& row : rows) {
        if (IsClassGroup(row)) continue;
        // The heading waits for the first refine row, so without one the whole table, its sum line
        // included, is left out.
        if (!header) {
            out << "\nRefine step of a spatial join over country borders (pairs of rings of two "
                   "countries whose boxes overlap), by the larger ring's vertices; totals in ms\n";
            std::snprintf(line, sizeof line, "%-10s %5s %5s %5s %9s %9s %9s %9s %9s %8s %7s %7s\n",
                          "vertices", "pairs", "meet", "touch", "ours", "boost", "geos",
                          "geos-prep", "cgal", "total", "median", "p90");
            out << line;
            header = true;
        }
        std::snprintf(line, sizeof line,
                      "%-10s %5d %5d %5d %9.2f %9.2f %9.2f %9.2f %9.2f %8.3f %7.3f %7.3f\n",
                      GroupFamilyAndSize(row.group).first.c_str(), row.cases, row.meet,
                      row.cgalApart, row.oursTotal / 1000, row.peerTotal[0] / 1000,
                      row.peerTotal[1] / 1000, row.peerTotal[2] / 1000, row.peerTotal[3] / 1000,
                      row.totalRatio, row.median, row.p90);
        out << line;
        // Only counts and totals are summed. Medians and percentiles cannot be combined from rows,
        // so the last line has no such columns.
        all.cases += row.cases;
        all.meet += row.meet;
        all.cgalApart += row.cgalApart;
        all.cgalCrashed += row.cgalCrashed;
        all.oursTotal += row.oursTotal;
        for (std::size_t k = 0; k < kPeers; ++k) all.peerTotal[k] += row.peerTotal[k];
    }
    if (header) {
        double least = std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k < kPeers; ++k) {
            // The same rule as in Finish, over all buckets: a single touching or crashed case in
            // one of them rules CGAL out of the overall comparison.
            if (k + 1 == kCgal && all.cgalApart + all.cgalCrashed > 0) continue;
            least = std::min(least, all.peerTotal[k]);
        }
        std::snprintf(line, sizeof line, "%-10s %5d %5d %5d %9.2f %9.2f %9.2f %9.2f %9.2f %8.3f\n",
                      "all", all.cases, all.meet, all.cgalApart, all.oursTotal / 1000,
                      all.peerTotal[0] / 1000, all.peerTotal[1] / 1000, all.peerTotal[2] / 1000,
                      all.peerTotal[3] / 1000, all.oursTotal / least);
        out << line;
        out << "  (total: ours over the fastest peer's total, CGAL left out where it calls pairs "
               "that only touch apart (touch); median, p90: of the ratios per pair)\n";
    }
}

// Collects the misses of each goal as text, and an empty text reads as "met". A goal for which
// `rows` holds nothing to compare is thus also reported as met.
void PrintGoals(const std::vector<GroupRow>& rows, std::ostream& out) {
    constexpr double kMostGrowth = 5;
    std::string slower, growth, refine;
    char text[96];
    for (const GroupRow& row : rows) {
        if (row.slower > 0) {
            std::snprintf(text, sizeof text, "\n    %s (%d of %d, largest %.2f)", row.group.c_str(),
                          row.slower, row.cases, row.largest);
            slower += text;
        }
        // A tie counts as a miss, as the goal asks for faster, not equally fast.
        if (!IsClassGroup(row) && row.totalRatio >= 1) {
            std::snprintf(text, sizeof text, "\n    %s (%.2f)", row.group.c_str(), row.totalRatio);
            refine += text;
        }
        const auto [family, n] = GroupFamilyAndSize(row.group);
        if (!IsClassGroup(row) || n != 4096) continue;
        for (const GroupRow& small : rows) {
            if (small.group != "class/" + family + "/1024") continue;
            const double factor = row.oursMedian / small.oursMedian;
            // Exactly 5 still meets the goal; 2 microseconds growing to 11 is a factor of 5.5 and
            // is listed.
            if (factor <= kMostGrowth) continue;
            std::snprintf(text, sizeof text, "\n    %s (%.2f)", family.c_str(), factor);
            growth += text;
        }
    }
    const auto line = [&out](const char* goal, const std::string& missed) {
        out << "  " << goal << ": " << (missed.empty() ? "met" : "missed by:" + missed) << "\n";
    };
    out << "\nSpeed goals\n";
    line("never slower than the fastest peer (below 16 vertices: by at most 20 ns)", slower);
    line("at most 5 times the time from 1,024 to 4,096 vertices", growth);
    line("refine step faster than the fastest peer, per bucket", refine);
}
