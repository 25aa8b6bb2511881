// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Keeps each benchmark's time, the median aggregate when repetitions are asked for, else
// the single run's: real (wall-clock) time per iteration, in microseconds. Prints no raw
// results (nor the library's context lines); instead a line of progress to `progress` each
// time a new group of benchmarks starts, the group being the name without its last two
// parts ("class/spirals/64" of "class/spirals/64/3/ours"; "drag" of "drag/Rotate/64").
// On a terminal the line is rewritten in place; elsewhere each is a line of its own.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    TableReporter(std::ostream& progress, bool terminal, std::int64_t benchmarks);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Benchmark name -> microseconds per iteration.
    const std::map<std::string, double>& Times() const { return times_; }

private:
    std::ostream& progress_;
    bool terminal_;
    std::int64_t benchmarks_;
    std::set<std::string> seen_;
    std::string group_;
    std::map<std::string, double> times_;
    std::map<std::string, bool> fromMedian_;
};

// Writes one line of progress: on a terminal over the previous one (the caller ends the
// last with a newline), elsewhere as a line of its own.
void ShowProgress(std::ostream& out, bool terminal, const std::string& text);

// The drag-step table: one Picture1_MouseMove step with its DrawObjects per operation and
// vertex count, against the budget of a step: 100 us at 4 vertices per shape, 1 ms at 1,024.
void PrintDragTable(const std::map<std::string, double>& times, std::ostream& out);
