/*
 * Checks a table of easing functions against values worked out by hand, each called with the
 * elapsed time, the start, the change and the duration.
 */
#include "core/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Curve {
    Easing ease;
    double early;  // at 0.3 of the duration
    double late;   // at 0.8
};

// Worked out apart from the code, from each curve's own formula.
constexpr Curve curves[] = {
    {ease_in_sine, 0.108993, 0.690983},      {ease_out_sine, 0.453990, 0.951057},
    {ease_inout_sine, 0.206107, 0.904508},   {ease_in_cubic, 0.027000, 0.512000},
    {ease_out_cubic, 0.657000, 0.992000},    {ease_inout_cubic, 0.108000, 0.968000},
    {ease_in_quint, 0.002430, 0.327680},     {ease_out_quint, 0.831930, 0.999680},
    {ease_inout_quint, 0.038880, 0.994880},  {ease_in_circ, 0.046061, 0.400000},
    {ease_out_circ, 0.714143, 0.979796},     {ease_inout_circ, 0.100000, 0.958258},
    {ease_in_back, -0.080200, 0.294198},     {ease_out_back, 0.907132, 1.046451},
    {ease_inout_back, -0.078833, 1.092556},  {ease_in_elastic, -0.003906, -0.125000},
    {ease_out_elastic, 0.875000, 1.001953},  {ease_inout_elastic, 0.023939, 1.003906},
    {ease_in_bounce, 0.069375, 0.697500},    {ease_out_bounce, 0.680625, 0.940000},
    {ease_inout_bounce, 0.045000, 0.886250},
};

TEST(Easing, EveryCurveRunsThroughItsPoints) {
    for (const Curve& curve : curves) {
        SCOPED_TRACE(&curve - curves);
        // With a change of -2 over 40, the value runs from 5 to 3; 12 and 32 are 0.3 and 0.8 of
        // the way. ease_in_cubic, for example, gives 5 - 2 * 0.027 = 4.946 at 12.
        EXPECT_NEAR(curve.ease(0, 5, -2, 40), 5, 1e-9);
        EXPECT_NEAR(curve.ease(12, 5, -2, 40), 5 - 2 * curve.early, 1e-5);
        EXPECT_NEAR(curve.ease(32, 5, -2, 40), 5 - 2 * curve.late, 1e-5);
        EXPECT_NEAR(curve.ease(40, 5, -2, 40), 3, 1e-9);
        // A duration of zero must give the end value rather than divide by it.
        EXPECT_EQ(curve.ease(0, 5, -2, 0), 3);
        EXPECT_TRUE(std::isfinite(curve.ease(130, 5, -2, 40)));
    }
}

TEST(Easing, TheCircularCurvesTurnBackPastTheirEnd) {
    // At 1.2 times the duration, 1 - 1.44 is negative. The curve takes the root of 0.44 instead,
    // and so falls back from 1 to about 0.337 rather than giving NaN.
    EXPECT_NEAR(ease_in_circ(12, 0, 1, 10), 1 - std::sqrt(0.44), 1e-9);
    EXPECT_NEAR(ease_inout_circ(20, 0, 1, 10), 0.5, 1e-9);
}

}  // namespace
