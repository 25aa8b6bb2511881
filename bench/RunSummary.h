// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "bench/ClassTables.h"

// Writes the rows as tab-separated lines "group cases median p90 largest total-ratio",
// for a later run to compare against (--baseline) and for bench/ablate.sh.
void WriteSummary(const std::vector<GroupRow>& rows, const std::string& path);

// Compares the rows with a summary of an earlier run and prints every group whose median
// or 90th-percentile ratio (the refine step: its total ratio) grew by more than 15 %.
// Returns false when the file cannot be read.
bool CompareWithSummary(const std::vector<GroupRow>& rows, const std::string& path,
                        const std::string& label, std::ostream& out);
