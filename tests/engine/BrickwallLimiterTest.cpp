/*
 * Tests the limiter from outside and its two building blocks on their own. The fixture prepares a
 * new limiter for each test, and gainsAroundPeakAt() turns the output into a curve of the gain
 * over time. The sliding maximum is held against a plain search, and the smoother against what its
 * impulse response must add up to and how long it may last.
 */
#include "engine/BrickwallLimiter.h"
#include "tests/support/Stages.h"

#include <gmock/gmock.h>

#include <numeric>

namespace
{
using testing::AllOf, testing::Gt, testing::Le;

constexpr int lookahead = 720;

struct Limiter : testing::Test
{
    Limiter() { limiter.prepare (stereoSpec()); }

    /** A steady 0.1 with one peak on the left, so that the output shows the gain. */
    Audio gainsAroundPeakAt (int position)
    {
        // At a steady 0.1, ten times the output is the gain itself. The peak of 1.8 needs 0.9 /
        // 1.8 = 0.5 to meet the ceiling. The tests read the right channel, which has no peak and
        // so shows what the link passes on.
        auto input = constant (0.1f, 0.1f, 9600);
        input.setSample (0, position, 1.8f);
        return scaled (through (limiter, input), 10.0f);
    }

    BrickwallLimiter limiter;
};
} // namespace

TEST_F (Limiter, OnlyDelaysWhatStaysBelowItsCeiling)
{
    const auto input = sine (440.0, 0.89f, 0.1);

    EXPECT_TRUE (identical (through (limiter, input), delayed (input, lookahead)));
    EXPECT_EQ (limiter.minimumGains, std::vector (2, 1.0f));
}

TEST_F (Limiter, NeverExceedsItsCeiling)
{
    // The lower bound matters too, because a limiter that turned everything down too far would
    // also stay below the ceiling.
    for (const auto gain : { 2.0f, 30.0f, 1.0e7f })
        EXPECT_THAT (peak (through (limiter, scaled (music (1.0), gain))), AllOf (Gt (0.899f), Le (0.9f))) << gain;
}

TEST_F (Limiter, GlidesToAPeakHoldsAndReleases)
{
    constexpr int position = 1000, heardAt = position + lookahead;
    const auto gains = gainsAroundPeakAt (position);

    EXPECT_FLOAT_EQ (gains.getSample (1, position - 1), 1.0f);
    // Halfway through the glide the gain is the square root of 0.5, half of the reduction in
    // decibels.
    EXPECT_NEAR (gains.getSample (1, position + lookahead / 2), std::sqrt (0.5f), 0.005f);
    EXPECT_NEAR (gains.getSample (1, heardAt), 0.5f, 1.0e-6f);
    EXPECT_NEAR (gains.getSample (1, heardAt + 719), 0.5f, 1.0e-6f);
    EXPECT_NEAR (limiter.minimumGains[0], 0.5f, 1.0e-6f);

    // 100 ms into a release of 200 ms, the reduction in decibels has fallen by a factor of e to the pi.
    const auto remaining = std::exp (-juce::MathConstants<float>::pi);
    // The hold takes 720 samples, and the smoothing delays the release by half the lookahead, just
    // as it puts the middle of the glide there. After 4800 samples more, 0.0432 of the reduction
    // is left, a gain of about 0.97.
    EXPECT_NEAR (gains.getSample (1, heardAt + 720 + lookahead / 2 + 4800), std::pow (0.5f, remaining), 0.001f);
}

TEST_F (Limiter, UnlinkedLeavesTheOtherChannelAlone)
{
    limiter.setStereoLink (0.0f);
    gainsAroundPeakAt (1000);

    EXPECT_NEAR (limiter.minimumGains[0], 0.5f, 1.0e-6f);
    EXPECT_EQ (limiter.minimumGains[1], 1.0f);
}

TEST (SlidingMaximum, AgreesWithASearchOfTheWindow)
{
    juce::Random random (7);

    for (const auto length : { 1, 2, 3, 4, 5, 16, 17, 31, 100 })
    {
        SlidingMaximum sliding;
        sliding.resize (length);
        std::vector<float> values;

        for (int i = 0; i < 2000; ++i)
        {
            // Long falls matter most, because in them the oldest value is the maximum.
            values.push_back (i % 500 < 250 ? random.nextFloat() : (float) -i);
            // The window is still filling during the first steps, so the search must not reach
            // back beyond the first value.
            const auto expected = *std::max_element (values.end() - std::min (length, i + 1), values.end());
            ASSERT_EQ (sliding.process (values.back()), expected) << "length " << length << ", step " << i;
        }
    }
}

TEST (BoxStackSmoother, ImpulseResponseSumsToOneOverExactlyItsSize)
{
    for (size_t numLayers = 1; numLayers <= 6; ++numLayers)
    {
        BoxStackSmoother smoother;
        smoother.resize (662, BoxStackSmoother::ratiosFor (numLayers));

        std::vector<double> response;

        for (int i = 0; i < 2000; ++i)
            response.push_back (smoother.process (i == 0 ? 1.0 : 0.0));

        EXPECT_NEAR (std::accumulate (response.begin(), response.end(), 0.0), 1.0, 1.0e-12);
        // The last value is the product of the reciprocal box sizes. Six boxes of about 111
        // samples still give about 5e-13, so the bound must stay below that.
        EXPECT_GT (response[661], 1.0e-13) << numLayers;
        EXPECT_NEAR (response[662], 0.0, 1.0e-15) << numLayers;

        if (numLayers == 3)
        {
            // Boxes of 268, 222 and 174 samples last 268 + 222 + 174 - 2 = 662 samples together,
            // and the first output is one part in the product of their sizes.
            EXPECT_DOUBLE_EQ (response[0], 1.0 / (268 * 222 * 174));
        }
    }
}
