# SPDX-License-Identifier: MIT
# Turns the medians of a benchmark run, as lines "<run name><TAB><real time><TAB><unit>",
# into CSV rows workload,n,implementation,median_us: the real (wall-clock) time per
# iteration, in microseconds. A run name is a path whose one all-digit part is the vertex
# count n: the part after it names the implementation ("intersect/crossing/64/ours"), or,
# when n comes last, the part before it does ("drag/Rotate/64"); the other parts name
# the workload. Runs without a vertex count ("drag/fill") are left out.
BEGIN {
    FS = "\t"
    scale["ns"] = 0.001; scale["us"] = 1; scale["ms"] = 1000; scale["s"] = 1000000
    print "workload,n,implementation,median_us"
}
{
    parts = split($1, part, "/")
    at = 0
    for (i = 1; i <= parts; i++) if (part[i] ~ /^[0-9]+$/) at = i
    if (at == 0) next
    chosen = at < parts ? parts : at - 1
    workload = ""
    for (i = 1; i <= parts; i++) {
        if (i == at || i == chosen) continue
        workload = workload (workload == "" ? "" : "/") part[i]
    }
    printf "%s,%d,%s,%.6g\n", workload, part[at], part[chosen], $2 * scale[$3]
}
