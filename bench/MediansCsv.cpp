// SPDX-License-Identifier: MIT
#include "bench/MediansCsv.h"

#include <fstream>

// Writes one CSV from two sources: the grouped rows give a line per implementation, and the raw
// times give the drag steps, whose operation fills the implementation column. An existing file at
// the path is replaced.
void WriteMediansCsv(const std::vector<GroupRow>& rows, const std::map<std::string, double>& times,
                     const std::string& comment, const std::string& path) {
    std::ofstream file(path);
    if (!comment.empty()) file << "# " << comment << "\n";
    file << "workload,n,implementation,median_us\n";
    for (const GroupRow& row : rows) {
        const auto [family, n] = GroupFamilyAndSize(row.group);
        const std::string workload = IsClassGroup(row) ? family : "countries";
        for (const char* implementation : kImplementations) {
            const auto found = row.implementationMedian.find(implementation);
            // An implementation without a median in this group gets no line, rather than a zero.
            if (found == row.implementationMedian.end()) continue;
            file << workload << "," << n << "," << implementation << "," << found->second << "\n";
        }
    }
    for (const auto& [name, time] : times) {
        if (name.rfind("drag/", 0) != 0) continue;
        const auto slash = name.rfind('/');
        const std::string operation = name.substr(5, slash - 5);
        // Only names of three parts pass: "drag/Scale/64" becomes "drag,64,Scale", while
        // "drag/Scale" has its last slash at 4.
        if (operation.find('/') != std::string::npos || slash == 4) continue;
        file << "drag," << name.substr(slash + 1) << "," << operation << "," << time << "\n";
    }
}
