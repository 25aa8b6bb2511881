// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "geometry/Shape.h"

// Whether the shape's outline is simple (CGAL's Polygon_2::is_simple): no two edges meet
// except neighbours at their shared vertex. Every library here needs simple outlines.
bool IsSimpleOutline(const shapes::Shape& shape);

// The shapes of one benchmark case, converted once into each library's own polygon
// type from their absolute vertices (exact, since float widens to double exactly).
// Each library's verdict below is computed from these prebuilt polygons.
class LibraryPolygons {
public:
    LibraryPolygons(const shapes::Shape& a, const shapes::Shape& b);
    ~LibraryPolygons();
    LibraryPolygons(const LibraryPolygons&) = delete;
    LibraryPolygons& operator=(const LibraryPolygons&) = delete;

    // boost::geometry::intersects(a, b).
    bool BoostIntersects() const;

    // GEOSIntersects_r(a, b).
    bool GeosIntersects() const;

    // CGAL::do_intersect(a, b) on Polygon_2 with the Epick kernel, both oriented
    // counterclockwise beforehand. CGAL answers the regularised question: outlines that
    // only touch may not count, so its verdict is checked only where none touch.
    bool CgalIntersects() const;

    // GEOSPrepare_r(a), then GEOSPreparedIntersects_r(prepared a, b), then the prepared
    // geometry is destroyed: the cost of one drag step, where the shape changes every
    // time and no prepared index survives.
    bool GeosPreparedIntersects() const;

private:
    struct Polygons;
    std::unique_ptr<Polygons> polygons_;
};
