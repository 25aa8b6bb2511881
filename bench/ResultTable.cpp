// SPDX-License-Identifier: MIT
#include "bench/ResultTable.h"

#include <cstdio>

namespace {

// Collects benchmark times as they arrive and prints progress and the drag table. ReportRuns
// stores one time in microseconds per benchmark name, and Times hands them to the tables after the
// run. Progress goes to its own stream, so the results on the other stay free of it.
// PrintDragTable looks its times up by name, so the names registered and the names built there
// must match.
double ToMicroseconds(double time, benchmark::TimeUnit unit) {
    return time * 1e6 / benchmark::GetTimeUnitMultiplier(unit);
}

std::string Cell(double microseconds) {
    char text[32];
    if (microseconds < 0) return "-";
    // Small times keep three decimals: 9.87 prints as "9.870" and 12.34 as "12.3".
    std::snprintf(text, sizeof text, microseconds < 10 ? "%.3f" : "%.1f", microseconds);
    return text;
}

std::string GroupOf(const std::string& name) {
    std::string group = name;
    // Drops the last two parts, so "drag/Scale/64" falls in group "drag"; a name with fewer
    // slashes stops early.
    for (int part = 0; part < 2; ++part) {
        const auto slash = group.rfind('/');
        if (slash == std::string::npos) break;
        group.resize(slash);
    }
    return group;
}

}  // namespace

TableReporter::TableReporter(std::ostream& progress, bool terminal, std::int64_t benchmarks)
    : progress_(progress), terminal_(terminal), benchmarks_(benchmarks) {}

// Returning false would make Google Benchmark stop before running anything.
bool TableReporter::ReportContext(const Context&) { return true; }

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration;
        // A median replaces single runs and is never replaced by one. Benchmarks with one
        // repetition have no median, so their single run counts.
        if (!median && !(single && !fromMedian_[name])) continue;
        times_[name] = ToMicroseconds(run.GetAdjustedRealTime(), run.time_unit);
        fromMedian_[name] = median;
        // A name reported again, such as by its median after its repetitions, must not raise the
        // count of finished benchmarks.
        if (!seen_.insert(name).second) continue;
        const std::string group = GroupOf(name);
        // Progress is shown only when the group changes, not for every benchmark.
        if (group == group_) continue;
        group_ = group;
        const auto done = static_cast<std::int64_t>(seen_.size());
        char line[160];
        std::snprintf(line, sizeof line, "timing %-28s %6lld of %lld benchmarks (%3lld %%)",
                      group.c_str(), static_cast<long long>(done),
                      static_cast<long long>(benchmarks_),
                      static_cast<long long>(100 * done / (benchmarks_ > 0 ? benchmarks_ : 1)));
        ShowProgress(progress_, terminal_, line);
    }
}

void TableReporter::Finalize() {
    // Progress lines on a terminal end without a newline, so later output would otherwise continue
    // on the same line.
    if (terminal_) progress_ << "\n";
    progress_ << std::flush;
}

void ShowProgress(std::ostream& out, bool terminal, const std::string& text) {
    // "\x1b[K" clears what a longer earlier line left on the terminal.
    if (terminal) {
        out << "\r" << text << "\x1b[K" << std::flush;
    } else {
        out << text << "\n" << std::flush;
    }
}

void PrintDragTable(const std::map<std::string, double>& times, std::ostream& out) {
    const auto time = [&times](const std::string& name) {
        const auto found = times.find(name);
        // -1 marks a missing time, which the loop below skips; without any drag times not even the
        // header is printed.
        return found == times.end() ? -1.0 : found->second;
    };
    // Size 64 has no budget: its -1 shows as "-" in both the budget and the within column.
    const auto budget = [](int n) { return n == 4 ? 100.0 : n == 1024 ? 1000.0 : -1.0; };
    char line[256];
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
            std::snprintf(line, sizeof line, "%-10s %5d %10s %10s %8s\n", operation, n,
                          Cell(step).c_str(), Cell(limit).c_str(),
                          limit < 0       ? "-"
                          : step <= limit ? "yes"
                                          : "NO");
            out << line;
        }
    }
}
