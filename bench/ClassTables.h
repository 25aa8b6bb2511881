// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bench/TimedCases.h"

// One row of the tables: the cases of one group ("class/<family>/<n>", "refine/<bucket>").
// A case's ratio is our time over the fastest peer's on that case; CGAL counts as a peer
// only where it gave the definition's verdict.
struct GroupRow {
    std::string group;
    std::int32_t cases = 0;
    std::int32_t meet = 0;         // cases whose shapes intersect
    std::int32_t slower = 0;       // cases where ours is slower than the fastest peer, by
                                   // more than 20 ns below 16 vertices (parity there)
    std::int32_t cgalApart = 0;    // cases that only touch, which CGAL calls apart
    std::int32_t cgalCrashed = 0;  // cases where CGAL crashed, timed without it
    double median = 0;             // of the ratios
    double p90 = 0;                // the 90th percentile (nearest rank)
    double largest = 0;
    double oursMedian = 0;     // microseconds
    double peerMedian = 0;     // of the fastest peer's time per case
    double oursTotal = 0;      // microseconds, over the group's cases
    double peerTotal[4] = {};  // each peer's, in the order of kImplementations
    double totalRatio = 0;     // oursTotal over the least peer total (CGAL's only where
                               // it agreed on every case)
    std::string totalPeer;     // which peer that is
    std::map<std::string, double> implementationMedian;  // per implementation, microseconds
};

// The rows of `cases` from the benchmark times `times` (name -> microseconds), in the
// order the groups first appear.
std::vector<GroupRow> GroupRows(const std::vector<std::unique_ptr<TimedCase>>& cases,
                                const std::map<std::string, double>& times);

// The class table (per family and size: median, 90th percentile and largest ratio), the
// growth of our time from 1,024 to 4,096 vertices per family, and the refine step over
// country borders per size bucket (totals against the fastest peer's).
void PrintGroupTables(const std::vector<GroupRow>& rows, std::ostream& out);

// Which rows miss the kernel's speed goals: at every size ours at most as slow as the
// fastest peer on every pair (below 16 vertices within 20 ns of it); from 1,024 to 4,096
// vertices a growth of at most 5 times; the refine step faster than the fastest peer in
// total and in every bucket.
void PrintGoals(const std::vector<GroupRow>& rows, std::ostream& out);

// {"spirals", 64} of "class/spirals/64"; {"256-1023", 256} of "refine/256-1023".
std::pair<std::string, std::int32_t> GroupFamilyAndSize(const std::string& group);

// Whether the row is one of the class families' (not the refine step's).
bool IsClassGroup(const GroupRow& row);
