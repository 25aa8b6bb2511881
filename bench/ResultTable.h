// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

// Reports as the console reporter does and also keeps each benchmark's time: the median
// aggregate when repetitions are asked for, else the single run's. Times are real
// (wall-clock) times per iteration, in microseconds.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The intersection table: per situation and vertex count, each implementation's
    // time and the ratio of ours to the fastest library's; the growth from 1024 to
    // 4096 vertices, ours and the fastest library's; then the drag-step table against the
    // budget of a step: 100 us at 4 vertices per shape, 1 ms at 1,024.
    void PrintTables(std::ostream& out) const;

private:
    // Benchmark name -> microseconds per iteration.
    std::map<std::string, double> times_;
    std::map<std::string, bool> fromMedian_;
};
