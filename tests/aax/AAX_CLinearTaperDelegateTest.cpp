/*
 * Checks AAX_CLinearTaperDelegate<float, 0>, which maps normalized values linearly onto [minimum,
 * maximum] and back, clamping inputs outside that range. Cases cover a reversed range, a range of
 * zero width, and very large or infinite inputs; Clone must carry the range over to an independent
 * copy.
 */
#include "AAX_CLinearTaperDelegate.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{
using Taper = AAX_CLinearTaperDelegate<float, 0>;

// Minimum and maximum as passed to the taper constructor; the minimum may exceed the maximum.
struct Range
{
    float minimum;
    float maximum;
};
} // namespace

TEST(AAX_CLinearTaperDelegate, DefaultsToTheUnitRange)
{
    const Taper taper;
    EXPECT_EQ(taper.GetMinimumValue(), 0.0f);
    EXPECT_EQ(taper.GetMaximumValue(), 1.0f);
}

TEST(AAX_CLinearTaperDelegate, MapsNormalizedToRealWithinTheRange)
{
    const double huge = 1e300;
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        Range range;
        double normalized;
        float real;
    };
    // Traces: on {1,0}, 0.25 gives 1 + 0.25·(0 − 1) = 0.75 and 2.0 clamps to 0. On {−10,10}, 0.75
    // gives −10 + 0.75·20 = 5. A {5,5} range gives 5 for every input, even infinity.
    const Case cases[] = {
        {{0, 1}, 0.25, 0.25f}, {{0, 1}, 1.5, 1.0f},      {{0, 1}, -0.5, 0.0f},     {{0, 1}, huge, 1.0f},
        {{0, 1}, -huge, 0.0f}, {{0, 1}, infinity, 1.0f}, {{1, 0}, 0.25, 0.75f},    {{1, 0}, 2.0, 0.0f},
        {{1, 0}, -1.0, 1.0f},  {{-10, 10}, 0.5, 0.0f},   {{-10, 10}, 0.75, 5.0f},  {{5, 5}, 0.0, 5.0f},
        {{5, 5}, 0.9, 5.0f},   {{5, 5}, huge, 5.0f},     {{5, 5}, infinity, 5.0f},
    };
    for (const Case& c : cases)
    {
        const Taper taper(c.range.minimum, c.range.maximum);
        EXPECT_EQ(taper.NormalizedToReal(c.normalized), c.real)
            << c.range.minimum << ".." << c.range.maximum << " at " << c.normalized;
    }
}

TEST(AAX_CLinearTaperDelegate, MapsRealToNormalizedAfterConstraining)
{
    struct Case
    {
        Range range;
        float real;
        float constrained;
        double normalized;
    };
    // Traces: on {1,0}, real 0.75 normalizes to (0.75 − 1)/(0 − 1) = 0.25. Reals outside the range
    // are constrained first, so 2.0 becomes 1.0 and normalizes to 0. A zero-width {5,5} range
    // yields 0.5.
    const Case cases[] = {
        {{0, 1}, 0.25f, 0.25f, 0.25},  {{0, 1}, 2.0f, 1.0f, 1.0}, {{0, 1}, -1.0f, 0.0f, 0.0},
        {{1, 0}, 0.75f, 0.75f, 0.25},  {{1, 0}, 2.0f, 1.0f, 0.0}, {{1, 0}, -1.0f, 0.0f, 1.0},
        {{-10, 10}, 5.0f, 5.0f, 0.75}, {{5, 5}, 7.0f, 5.0f, 0.5}, {{5, 5}, -100.0f, 5.0f, 0.5},
    };
    for (const Case& c : cases)
    {
        const Taper taper(c.range.minimum, c.range.maximum);
        EXPECT_EQ(taper.ConstrainRealValue(c.real), c.constrained)
            << c.range.minimum << ".." << c.range.maximum << " at " << c.real;
        EXPECT_DOUBLE_EQ(taper.RealToNormalized(c.real), c.normalized)
            << c.range.minimum << ".." << c.range.maximum << " at " << c.real;
    }
}

TEST(AAX_CLinearTaperDelegate, CloneIsAnIndependentCopy)
{
    const Taper original(-3.0f, 9.0f);
    // Clone is called through the interface reference and its result owned by unique_ptr; 0.5 on
    // −3..9 gives −3 + 0.5·12 = 3.
    const std::unique_ptr<AAX_ITaperDelegate<float>> clone(
        static_cast<const AAX_ITaperDelegate<float>&>(original).Clone());
    EXPECT_EQ(clone->GetMinimumValue(), -3.0f);
    EXPECT_EQ(clone->GetMaximumValue(), 9.0f);
    EXPECT_EQ(clone->NormalizedToReal(0.5), 3.0f);
}
