// SPDX-License-Identifier: MIT
// NearestPixel to the bit: ties to even, the int32 ends, NaN, and every value between
// agreeing with std::nearbyint in the default rounding mode.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>

#include "editor/PixelRounding.h"

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// One input with its expected pixel; the name appears in the trace of a failure.
struct RoundingRow {
    const char* name;
    double value;
    std::int32_t expected;
};

// The sums with INT_MAX and INT_MIN are done in double, which holds int32 values and their
// quarters exactly, so nothing overflows and the ties are real. 0.49999999999999994 is the largest
// double below 0.5: adding 0.5 and taking the floor would wrongly give 1. 4503599627370497 is 2^52
// + 1, a size at which doubles have no fraction left.
const RoundingRow AwkwardValues[] = {
    {"TieGoesDownToEven", 10.5, 10},
    {"TieGoesUpToEven", 11.5, 12},
    {"NegativeTieGoesUpToEven", -2.5, -2},
    {"NegativeTieGoesDownToEven", -3.5, -4},
    {"HalfGoesToZero", 0.5, 0},
    {"MinusHalfGoesToZero", -0.5, 0},
    {"JustBelowAHalf", 0.49999999999999994, 0},
    {"JustAboveAHalf", 0.50000000000000011, 1},
    {"NegativeZero", -0.0, 0},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), 0},
    {"TieBelowTheTopEnd", INT_MAX - 0.5, INT_MAX - 1},
    {"RoundsUpToTheTopEnd", INT_MAX - 0.25, INT_MAX},
    {"TopEnd", INT_MAX, INT_MAX},
    {"JustPastTheTopEnd", INT_MAX + 0.25, INT_MAX},
    {"TieAboveTheBottomEnd", INT_MIN + 0.5, INT_MIN},
    {"TieFurtherAboveTheBottomEnd", INT_MIN + 1.5, INT_MIN + 2},
    {"BottomEnd", INT_MIN, INT_MIN},
    {"JustPastTheBottomEnd", INT_MIN - 0.5, INT_MIN},
    {"PastTheShiftsRange", 4503599627370497.0, INT_MAX},
    {"Huge", 1e300, INT_MAX},
    {"HugeNegative", -1e300, INT_MIN},
    {"Infinity", Infinity, INT_MAX},
    {"MinusInfinity", -Infinity, INT_MIN},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
};

TEST(NearestPixel, AwkwardValuesRoundAsStated) {
    for (const RoundingRow& row : AwkwardValues) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NearestPixel(row.value), row.expected);
    }
}

// The library's rounding, clamped, as the reference for everything in between.
std::int32_t ClampedNearbyInt(double v) {
    // NaN must go first: it fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(v)) return 0;
    // Clamping precedes the cast because converting an out-of-range double is undefined. What
    // passes stays in range after rounding: INT_MAX - 0.25 becomes INT_MAX.
    if (v <= INT_MIN) return INT_MIN;
    if (v >= INT_MAX) return INT_MAX;
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// Five ranges of 20000 values. The far one runs past both int32 ends, at about 2.1e9 either way,
// so clamping is compared as well as rounding.
TEST(NearestPixel, AgreesWithNearbyIntAcrossTheRange) {
    const struct {
        const char* name;
        double lo;
        double hi;
    } ranges[] = {{"NearZero", -4.0, 4.0},
                  {"Surface", -1000.0, 5000.0},
                  {"Far", -3e9, 3e9},
                  {"NearTheTopEnd", INT_MAX - 4.0, INT_MAX + 4.0},
                  {"NearTheBottomEnd", INT_MIN - 4.0, INT_MIN + 4.0}};
    // A fixed seed, so a failure comes back on the next run with the same library.
    std::mt19937_64 random(7);
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.name);
        std::uniform_real_distribution<double> value(range.lo, range.hi);
        for (int k = 0; k < 20000; ++k) {
            // Every fourth value is a quarter step, so that ties come up often.
            const double v = k % 4 == 0 ? std::round(value(random) * 4.0) / 4.0 : value(random);
            // Asserted, so that a broken rounding reports its first value and not thousands.
            ASSERT_EQ(NearestPixel(v), ClampedNearbyInt(v)) << "v = " << v;
        }
    }
}

}  // namespace
