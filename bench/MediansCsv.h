// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bench/ClassTables.h"

// Writes the CSV that bench/plot.sh draws: "workload,n,implementation,median_us" with the
// median over a row's cases of each implementation's time, then the drag steps.
void WriteMediansCsv(const std::vector<GroupRow>& rows, const std::map<std::string, double>& times,
                     const std::string& comment, const std::string& path);
