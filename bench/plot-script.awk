# SPDX-License-Identifier: MIT
# Writes the gnuplot script of bench/plot.sh for a CSV of medians (workload,n,
# implementation,median_us, after an optional "# ..." comment line): one log-log panel per
# workload, in the order the workloads first appear, three panels to a row; one line per
# implementation, each implementation in the same colour in every panel and ours drawn
# widest. Writes nothing when the file holds no row. The variable `output` names the PNG.
BEGIN { FS = "," }
/^#/ { if (subtitle == "") { subtitle = $0; sub(/^# */, "", subtitle) } next }
$1 == "workload" { next }
NF >= 4 {
    if (!($1 in panel)) { panel[$1] = ++panels; workload[panels] = $1 }
    if (!($3 in colour)) { colour[$3] = ++implementations; implementation[implementations] = $3 }
    key = panel[$1] SUBSEP colour[$3]
    if (!(key in points)) used[panel[$1]] = used[panel[$1]] " " colour[$3]
    points[key] = points[key] $2 " " $4 "\n"
}
END {
    if (panels == 0) exit
    columns = panels < 3 ? panels : 3
    rows = int((panels + columns - 1) / columns)
    # Each line's points, as a data block sorted by vertex count.
    for (key in points) {
        split(key, index_of, SUBSEP)
        block = "$p" index_of[1] "_" index_of[2]
        print block " << EOD"
        printf "%s", SortedByCount(points[key])
        print "EOD"
    }
    printf "set terminal pngcairo noenhanced size %d,%d font 'sans,10'\n",
           480 * columns, 380 * rows + 60
    printf "set output '%s'\n", output
    print "set logscale x 2"
    print "set logscale y 10"
    print "set format y '%g'"
    print "set xlabel 'vertices per shape'"
    print "set ylabel 'median time (µs)'"
    print "set grid"
    print "set key top left"
    title = "ShapesIntersect and its peers: median time per call"
    if (subtitle != "") title = title "\\n" subtitle
    printf "set multiplot layout %d,%d title \"%s\"\n", rows, columns, title
    for (p = 1; p <= panels; p++) {
        printf "set title '%s'\n", workload[p]
        count = split(used[p], lines, " ")
        command = "plot"
        for (l = 1; l <= count; l++) {
            c = lines[l]
            width = implementation[c] == "ours" ? 3 : 1.5
            command = command sprintf("%s $p%d_%d using 1:2 with linespoints",
                                      l == 1 ? "" : ",", p, c)
            command = command sprintf(" lc %d lw %g pt %d title '%s'",
                                      c, width, c, implementation[c])
        }
        print command
    }
    print "unset multiplot"
}

# The lines "n time" of `text`, in increasing n.
function SortedByCount(text,    line, count, i, j, swap, sorted) {
    count = split(text, line, "\n") - 1
    for (i = 2; i <= count; i++) {
        for (j = i; j > 1 && line[j - 1] + 0 > line[j] + 0; j--) {
            swap = line[j]; line[j] = line[j - 1]; line[j - 1] = swap
        }
    }
    sorted = ""
    for (i = 1; i <= count; i++) sorted = sorted line[i] "\n"
    return sorted
}
