// SPDX-License-Identifier: MIT
#include "bench/RunSummary.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Growth is tested strictly against this factor: an earlier ratio of 0.800 gives a bound of 0.920,
// so 0.920 passes and 0.930 is listed as +16 %. The heading in CompareWithSummary spells out 15 %
// as text and has to change with it.
constexpr double kFlaggedGrowth = 1.15;

}  // namespace

void WriteSummary(const std::vector<GroupRow>& rows, const std::string& path) {
    std::ofstream file(path);
    for (const GroupRow& row : rows) {
        char line[256];
        // CompareWithSummary splits these lines at any whitespace, so a group name must contain
        // none, and the order of the six fields must match its reads.
        std::snprintf(line, sizeof line, "%s\t%d\t%.4f\t%.4f\t%.4f\t%.4f\n", row.group.c_str(),
                      row.cases, row.median, row.p90, row.largest, row.totalRatio);
        file << line;
    }
}

bool CompareWithSummary(const std::vector<GroupRow>& rows, const std::string& path,
                        const std::string& label, std::ostream& out) {
    std::ifstream file(path);
    if (!file) return false;
    std::map<std::string, std::pair<double, double>> earlier;  // median or total, p90
    std::string text;
    while (std::getline(file, text)) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        std::string group;
        double cases = 0, median = 0, p90 = 0, largest = 0, total = 0;
        if (!(fields >> group >> cases >> median >> p90 >> largest >> total)) continue;
        // Rows read back are told apart by prefix, the current ones by IsClassGroup; both must
        // sort a group the same way, or a total would be compared with a median.
        const bool refine = group.rfind("refine/", 0) == 0;
        earlier[group] = {refine ? total : median, refine ? 0 : p90};
    }
    out << "\nAgainst " << label << ": rows whose ratio grew by more than 15 %\n";
    int flagged = 0;
    for (const GroupRow& row : rows) {
        const auto found = earlier.find(row.group);
        if (found == earlier.end()) continue;
        const bool refine = !IsClassGroup(row);
        const double now[2] = {refine ? row.totalRatio : row.median, refine ? 0 : row.p90};
        const double then[2] = {found->second.first, found->second.second};
        const char* what[2] = {refine ? "total" : "median", "p90"};
        for (int k = 0; k < 2; ++k) {
            // An earlier value of zero or NaN gives no ratio to grow from and is skipped, which
            // also drops the p90 slot that refine rows fill with 0.
            if (!(then[k] > 0) || now[k] <= then[k] * kFlaggedGrowth) continue;
            char line[200];
            std::snprintf(line, sizeof line, "  %-28s %-6s %7.3f, was %7.3f (%+.0f %%)\n",
                          row.group.c_str(), what[k], now[k], then[k],
                          100 * (now[k] / then[k] - 1));
            out << line;
            ++flagged;
        }
    }
    if (flagged == 0) out << "  none\n";
    return true;
}
