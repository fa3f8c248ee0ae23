/*
 * Measures equaliser bands from outside by playing sines or constant levels through them and
 * comparing what goes in with what comes out. The sine tests build a one-band equaliser, prepare
 * it for the rate under test and read its gain one frequency at a time.
 */
#include "engine/StereoEQ.h"
#include "tests/support/Stages.h"

#include <gtest/gtest.h>

namespace
{
using Band = StereoEQ::FilterParameters;

StereoEQ::Processor makeEqualiser (const Band& band, double sampleRate = 48000.0)
{
    StereoEQ::Processor equaliser;
    equaliser.addBand (band);
    equaliser.prepare (stereoSpec (sampleRate));
    return equaliser;
}

double gainDecibelsAt (StereoEQ::Processor& equaliser, double frequency, double sampleRate = 48000.0)
{
    const auto input = sine (frequency, 0.05f, 0.8, sampleRate);
    // The first half is dropped so that the filter's settling doesn't count. Of the 0.8 s, 0.4 s
    // is measured, which is ten whole cycles even at 25 Hz.
    return rmsDecibels (secondHalf (through (equaliser, input))) - rmsDecibels (secondHalf (input));
}
} // namespace

TEST (StereoEQ, EachTypeHasItsTextbookResponse)
{
    struct Case
    {
        Band::Type type;
        std::array<double, 3> decibelsBelowAtAndAbove;
    };

    for (const auto& [type, expected] :
         { Case { Band::lowPass, { 0.0, -3.01, -70.2 } }, Case { Band::highPass, { -64.1, -3.01, 0.0 } },
           Case { Band::peak, { 0.02, 6.02, 0.01 } }, Case { Band::lowShelf, { 6.02, 3.01, 0.0 } },
           Case { Band::highShelf, { 0.0, 3.01, 6.02 } } })
    {
        SCOPED_TRACE (type);
        // With this Q, a pass filter is down 3.01 dB at its corner. A gain of 2 is 6.02 dB, and a
        // shelf has reached half of that, 3.01 dB, at its corner.
        auto equaliser = makeEqualiser ({ .type = type, .frequency = 1000.0, .gain = 2.0, .q = std::sqrt (0.5) });

        EXPECT_NEAR (gainDecibelsAt (equaliser, 25.0), expected[0], 0.1);
        EXPECT_NEAR (gainDecibelsAt (equaliser, 1000.0), expected[1], 0.01);
        EXPECT_NEAR (gainDecibelsAt (equaliser, 20000.0), expected[2], 0.1);
    }
}

TEST (StereoEQ, RumbleFilterHoldsItsCornerAtTheHighestChainRates)
{
    for (const auto rate : { 8 * 48000.0, 8 * 176400.0, 8 * 384000.0 })
    {
        auto equaliser = makeEqualiser ({ .type = Band::highPass, .frequency = 25.0, .q = 0.707 }, rate);
        EXPECT_NEAR (gainDecibelsAt (equaliser, 25.0, rate), -3.01, 0.01) << rate;
    }
}

TEST (StereoEQ, GainRampsOverAHundredSamplesAndStopsAtTwentyDecibels)
{
    // Far below its corner, a low shelf is a plain gain.
    auto equaliser = makeEqualiser ({ .type = Band::lowShelf, .frequency = 12000.0, .q = 0.7 });
    // Settles the filter first, so that the ramp starts from a steady 0.1.
    through (equaliser, constant (0.1f, 0.1f, 1000));

    equaliser.setBandGain (0, 25.0f);
    // One band was added, so index 1 names none.
    equaliser.setBandGain (1, 0.0f);

    // Halfway from 0.1 to 1.0 is 0.55. The next 70 samples pass the ramp's end, where 20 dB makes
    // 0.1 into 1.0.
    EXPECT_NEAR (lastSample (through (equaliser, constant (0.1f, 0.1f, 50))), 0.55f, 0.03f);
    EXPECT_NEAR (lastSample (through (equaliser, constant (0.1f, 0.1f, 70))), 1.0f, 0.001f);
}
