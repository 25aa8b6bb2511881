# SPDX-License-Identifier: MIT
# Writes the gnuplot script of bench/plot.sh for a CSV of medians (workload,n,
# implementation,median_us, after an optional "# ..." comment line): one log-log panel per
# workload, in the order the workloads first appear, three panels to a row; one line per
# implementation. Each implementation keeps its colour, dash pattern and point shape in
# every panel, so that lines stay apart where they overlap and in grey print; ours is
# drawn black and widest. The page title names every workload. Writes nothing when the
# file holds no row. The variable `output` names the PNG.
BEGIN {
    FS = ","
    # Colours of different lightness, dash patterns and point shapes, by first appearance.
    split("#000000 #1f5fa6 #e08214 #7b3294 #5aa02c #b2182b #4d4d4d #01665e", colours, " ")
    split("1|2|3|4|5|(10,4,2,4,2,4)|(2,6)|(14,6)", dashes, "|")
    split("7 4 6 8 12 10 2 14", points, " ")
    caption["countries"] = "countries (refine step, by the larger ring)"
    caption["drag"] = "drag step with its repaint"
}
/^#/ { if (subtitle == "") { subtitle = $0; sub(/^# */, "", subtitle) } next }
$1 == "workload" { next }
NF >= 4 {
    if (!($1 in panel)) { panel[$1] = ++panels; workload[panels] = $1 }
    if (!($3 in style)) { style[$3] = ++implementations; implementation[implementations] = $3 }
    key = panel[$1] SUBSEP style[$3]
    if (!(key in points_of)) used[panel[$1]] = used[panel[$1]] " " style[$3]
    points_of[key] = points_of[key] $2 " " $4 "\n"
}
END {
    if (panels == 0) exit
    columns = panels < 3 ? panels : 3
    rows = int((panels + columns - 1) / columns)
    # Each line's points, as a data block sorted by vertex count.
    for (key in points_of) {
        split(key, index_of, SUBSEP)
        block = "$p" index_of[1] "_" index_of[2]
        print block " << EOD"
        printf "%s", SortedByCount(points_of[key])
        print "EOD"
    }
    printf "set terminal pngcairo enhanced size %d,%d font 'sans,10'\n",
           480 * columns, 380 * rows + 90
    printf "set output '%s'\n", output
    print "set logscale x 2"
    print "set logscale y 10"
    # The same axis in every panel, a little wider than the sizes so both ends are labelled.
    print "set xrange [3:5600]"
    print "set xtics (4, 8, 16, 64, 256, 1024, 4096)"
    print "set format x '%g'"
    print "set format y '10^{%L}'"
    print "set ytics 10"
    print "set mytics 10"
    print "set xlabel 'vertices per shape' noenhanced"
    print "set ylabel 'median time per call (µs)' noenhanced"
    print "set grid xtics ytics"
    print "set key top left noenhanced"
    print "set pointsize 1.1"
    families = ""
    for (p = 1; p <= panels; p++) families = families (p == 1 ? "" : ", ") Caption(workload[p])
    title = "ShapesIntersect and its peers: median time per call\\n" families
    if (subtitle != "") title = title "\\n" subtitle
    printf "set multiplot layout %d,%d title \"%s\" noenhanced\n", rows, columns, title
    for (p = 1; p <= panels; p++) {
        printf "set title '%s' noenhanced\n", Caption(workload[p])
        count = split(used[p], lines, " ")
        command = "plot"
        for (l = 1; l <= count; l++) {
            c = lines[l]
            k = (c - 1) % 8 + 1
            width = implementation[c] == "ours" ? 3 : 1.5
            command = command sprintf("%s $p%d_%d using 1:2 with linespoints",
                                      l == 1 ? "" : ",", p, c)
            command = command sprintf(" lc rgb '%s' dt %s lw %g pt %d title '%s' noenhanced",
                                      colours[k], dashes[k], width, points[k], implementation[c])
        }
        print command
    }
    print "unset multiplot"
}

function Caption(name) { return name in caption ? caption[name] : name }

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
