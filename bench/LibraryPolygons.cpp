// SPDX-License-Identifier: MIT
#include "bench/LibraryPolygons.h"

#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <geos_c.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cstdlib>
#include <iostream>

using namespace shapes;

namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostPolygon = bg::model::polygon<BoostPoint>;
using CgalKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CgalPolygon = CGAL::Polygon_2<CgalKernel>;

namespace {

// Converts a pair of shapes into Boost, CGAL and GEOS polygons once, so that the verdict methods
// spend no time on conversion. The constructor builds all of them and the destructor frees the
// GEOS objects by hand, as those are raw pointers. A conversion or GEOS call that is seen to fail
// ends the process through Fail instead of yielding a verdict. ToCgal aborts on an outline that is
// not simple, so callers filter with IsSimpleOutline first.
[[noreturn]] void Fail(const char* what) {
    std::cerr << "bench: " << what << "\n";
    std::abort();
}

BoostPolygon ToBoost(const Shape& shape) {
    BoostPolygon polygon;
    const std::int32_t n = UsedVertexCount(shape);
    // Runs to n inclusive, and k % n repeats the first vertex to close the ring: four vertices
    // give 0, 1, 2, 3, 0.
    for (std::int32_t k = 0; k <= n; ++k) {
        const PointF v = AbsoluteVertex(shape, k % n);
        polygon.outer().emplace_back(v.x, v.y);
    }
    bg::correct(polygon);  // orientation as the polygon type declares it
    return polygon;
}

CgalPolygon CgalOutline(const Shape& shape) {
    CgalPolygon polygon;
    // CGAL joins the last vertex to the first itself, so none is repeated here.
    for (std::int32_t k = 0; k < UsedVertexCount(shape); ++k) {
        const PointF v = AbsoluteVertex(shape, k);
        polygon.push_back(CgalKernel::Point_2(v.x, v.y));
    }
    return polygon;
}

CgalPolygon ToCgal(const Shape& shape) {
    CgalPolygon polygon = CgalOutline(shape);
    // Must come before the orientation test, which CGAL defines for simple polygons only.
    if (!polygon.is_simple()) Fail("CGAL needs simple polygons");
    if (polygon.is_clockwise_oriented()) polygon.reverse_orientation();
    return polygon;
}

GEOSGeometry* ToGeos(GEOSContextHandle_t context, const Shape& shape) {
    const std::int32_t n = UsedVertexCount(shape);
    GEOSCoordSequence* ring = GEOSCoordSeq_create_r(context, static_cast<unsigned>(n) + 1, 2);
    if (ring == nullptr) Fail("GEOSCoordSeq_create_r failed");
    for (std::int32_t k = 0; k <= n; ++k) {
        const PointF v = AbsoluteVertex(shape, k % n);
        GEOSCoordSeq_setXY_r(context, ring, static_cast<unsigned>(k), v.x, v.y);
    }
    // The linear ring takes ownership of the coordinates and the polygon that of the ring, so the
    // caller destroys just the polygon.
    GEOSGeometry* shell = GEOSGeom_createLinearRing_r(context, ring);
    GEOSGeometry* polygon = GEOSGeom_createPolygon_r(context, shell, nullptr, 0);
    if (polygon == nullptr) Fail("GEOSGeom_createPolygon_r failed");
    return polygon;
}

bool GeosAnswer(char answer) {
    // GEOS predicates return 1 for true, 0 for false and 2 for an exception; read as a bool, 2
    // would pass for an intersection.
    if (answer == 2) Fail("GEOS reported an exception");
    return answer == 1;
}

}  // namespace

bool IsSimpleOutline(const Shape& shape) {
    return UsedVertexCount(shape) >= 3 && CgalOutline(shape).is_simple();
}

struct LibraryPolygons::Polygons {
    BoostPolygon boostA;
    BoostPolygon boostB;
    CgalPolygon cgalA;
    CgalPolygon cgalB;
    GEOSContextHandle_t context = nullptr;
    GEOSGeometry* geosA = nullptr;
    GEOSGeometry* geosB = nullptr;
};

LibraryPolygons::LibraryPolygons(const Shape& a, const Shape& b)
    : polygons_(std::make_unique<Polygons>()) {
    polygons_->boostA = ToBoost(a);
    polygons_->boostB = ToBoost(b);
    polygons_->cgalA = ToCgal(a);
    polygons_->cgalB = ToCgal(b);
    // The context has to exist before ToGeos, which creates its geometries in it.
    polygons_->context = GEOS_init_r();
    polygons_->geosA = ToGeos(polygons_->context, a);
    polygons_->geosB = ToGeos(polygons_->context, b);
}

LibraryPolygons::~LibraryPolygons() {
    // Both geometries go before the context they were made with.
    GEOSGeom_destroy_r(polygons_->context, polygons_->geosA);
    GEOSGeom_destroy_r(polygons_->context, polygons_->geosB);
    GEOS_finish_r(polygons_->context);
}

bool LibraryPolygons::BoostIntersects() const {
    return bg::intersects(polygons_->boostA, polygons_->boostB);
}

bool LibraryPolygons::CgalIntersects() const {
    return CGAL::do_intersect(polygons_->cgalA, polygons_->cgalB);
}

bool LibraryPolygons::GeosIntersects() const {
    return GeosAnswer(GEOSIntersects_r(polygons_->context, polygons_->geosA, polygons_->geosB));
}

bool LibraryPolygons::GeosPreparedIntersects() const {
    const GEOSPreparedGeometry* prepared = GEOSPrepare_r(polygons_->context, polygons_->geosA);
    if (prepared == nullptr) Fail("GEOSPrepare_r failed");
    // The answer is held in a local so that the prepared geometry can be freed before returning.
    // It refers to geosA, which stays alive for the next call.
    const char answer = GEOSPreparedIntersects_r(polygons_->context, prepared, polygons_->geosB);
    GEOSPreparedGeom_destroy_r(polygons_->context, prepared);
    return GeosAnswer(answer);
}
