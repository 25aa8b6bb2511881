// SPDX-License-Identifier: MIT
#pragma once

// Distances between closed segments in double, for the checks of generators and searches
// that promise one. P is any point with x and y convertible to double.

#include <algorithm>
#include <cmath>

template <typename P>
double PointSegmentDistance(const P& p, const P& a, const P& b) {
    const double dx = double{b.x} - double{a.x};
    const double dy = double{b.y} - double{a.y};
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0
                   ? ((double{p.x} - double{a.x}) * dx + (double{p.y} - double{a.y}) * dy) / length2
                   : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(double{p.x} - (double{a.x} + t * dx), double{p.y} - (double{a.y} + t * dy));
}

// The distance between the closed segments pq and rs: 0 where they cross properly, else
// the least distance of an end from the other segment. The side tests are exact where the
// coordinates' differences and their products are (multiples of 1/64 below 2^15, say).
template <typename P>
double SegmentDistance(const P& p, const P& q, const P& r, const P& s) {
    const auto side = [](const P& a, const P& b, const P& c) {
        return (double{b.x} - double{a.x}) * (double{c.y} - double{a.y}) -
               (double{b.y} - double{a.y}) * (double{c.x} - double{a.x});
    };
    const double d1 = side(p, q, r);
    const double d2 = side(p, q, s);
    const double d3 = side(r, s, p);
    const double d4 = side(r, s, q);
    if (((d1 < 0 && d2 > 0) || (d1 > 0 && d2 < 0)) && ((d3 < 0 && d4 > 0) || (d3 > 0 && d4 < 0))) {
        return 0;
    }
    return std::min({PointSegmentDistance(p, r, s), PointSegmentDistance(q, r, s),
                     PointSegmentDistance(r, p, q), PointSegmentDistance(s, p, q)});
}
