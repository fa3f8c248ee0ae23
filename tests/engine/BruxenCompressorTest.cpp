/*
 * Compares the compressor's gain with values worked out by hand, both as its meter reports it and
 * as the audio shows it. Most settings are made before prepare(), so that they hold from the first
 * sample; the makeup gain comes after it, because its ramp is what that test is about. Tones swell
 * slowly to let the envelope settle on a known level.
 */
#include "engine/BruxenCompressor.h"
#include "tests/support/Stages.h"

#include <gtest/gtest.h>

namespace
{
/** With an instant attack and an endless release, the envelope settles on the key's peak. */
BruxenCompressor makePeakFollowing (BruxenCompressor::Type type)
{
    BruxenCompressor compressor;
    compressor.setType (type);
    compressor.setThreshold (-20.0f);
    compressor.setRatio (4.0f);
    compressor.setAttack (1.0f);
    compressor.setRelease (1.0e7f);
    compressor.setSidechainHighPass (1.0f);
    return compressor;
}

// With an endless release, an overshoot at a sudden start would stay in the envelope and spoil the
// reading. The first 48000 samples therefore rise, and the rest hold the full amplitude.
Audio swellingTone (float amplitude)
{
    auto audio = sine (997.0, amplitude, 2.0);
    audio.applyGainRamp (0, 48000, 0.0f, 1.0f);
    return audio;
}
} // namespace

TEST (Compressor, EachGainComputerFollowsItsCurve)
{
    struct Case
    {
        BruxenCompressor::Type type;
        float amplitude, gain;
    };

    // The threshold is 0.1 and the slope 0.75. The hard knee's key is 3.5 times the signal.
    for (const auto& [type, amplitude, gain] :
         { Case { BruxenCompressor::softKnee, 0.1f, 0.8788f }, Case { BruxenCompressor::softKnee, 0.5f, 0.25f },
           Case { BruxenCompressor::hardKnee, 0.04f, 1.0f }, Case { BruxenCompressor::hardKnee, 0.1f, 0.4f },
           Case { BruxenCompressor::logDomain, 0.09f, 1.0f }, Case { BruxenCompressor::logDomain, 1.0f, 0.1778f } })
    {
        auto compressor = makePeakFollowing (type);
        compressor.prepare (stereoSpec());
        const auto output = through (compressor, swellingTone (amplitude));

        EXPECT_NEAR (compressor.minimumGain[0], gain, 0.002f) << type << " at " << amplitude;
        // These are the last 6000 of 96000 samples, long after the swell. They show that the gain
        // in the meter was really applied.
        EXPECT_NEAR (peak (excerpt (output, 90000, 6000)) / amplitude, gain, 0.002f) << type << " at " << amplitude;
    }
}

TEST (Compressor, LinkDecidesHowFarAQuietChannelFollows)
{
    // The value for half a link is 1 / (1 + 0.75 * (0.25 / 0.1 - 1)) = 0.4706, as for a key of
    // 0.25, halfway between silence and the left channel's 0.5. A key of 0.5 gives 0.25 in the
    // same way.
    for (const auto& [link, rightGain] : { std::pair { 1.0f, 0.25f }, { 0.5f, 0.4706f }, { 0.0f, 1.0f } })
    {
        auto compressor = makePeakFollowing (BruxenCompressor::softKnee);
        compressor.setStereoLink (link);
        compressor.prepare (stereoSpec());

        auto leftOnly = swellingTone (0.5f);
        leftOnly.clear (1, 0, leftOnly.getNumSamples());
        through (compressor, leftOnly);

        EXPECT_NEAR (compressor.minimumGain[1], rightGain, 0.002f) << link;
    }
}

TEST (Compressor, MakeupRampsForATenthOfASecondAndAmountThinsIt)
{
    BruxenCompressor compressor;
    compressor.setType (BruxenCompressor::hardKnee);
    compressor.setAmount (0.5f);
    compressor.prepare (stereoSpec());
    compressor.setMakeupGain (20.0f);

    const auto output = through (compressor, constant (0.01f, 0.01f, 6000));

    // 20 dB is a gain of 10. Halfway up the ramp it is 5.5, and half of that plus half of the dry
    // signal makes 0.01 * (2.75 + 0.5) = 0.0325. At the end it is 0.01 * (5 + 0.5) = 0.055.
    EXPECT_NEAR (output.getSample (0, 2399), 0.0325f, 1.0e-5f);
    EXPECT_NEAR (output.getSample (0, 4799), 0.055f, 1.0e-6f);
}
