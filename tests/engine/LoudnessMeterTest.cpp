/*
 * Feeds the meter sines and silence of known length and reads its loudness after each piece. The
 * meter keeps its window between calls to measure(), so the order of the pieces within a test is
 * part of what is tested.
 */
#include "engine/LoudnessMeter.h"
#include "tests/support/Stages.h"

#include <gtest/gtest.h>

namespace
{
float measure (LoudnessMeter& meter, Audio audio)
{
    meter.processBlock (juce::dsp::AudioBlock<float> (audio));
    return meter.loudness;
}

/** Two channels of a sine sum to its amplitude, and the weighting lifts 1 kHz by this much. */
constexpr float weightAt1kHz = 1.0777f;
} // namespace

TEST (LoudnessMeter, WeightsFrequenciesTheSameAtEveryRate)
{
    for (const auto rate : { 48000.0, 8 * 192000.0 })
    {
        for (const auto& [frequency, decibels] : { std::pair { 37.5, -6.02f }, { 1500.0, 1.995f }, { 12000.0, 4.0f } })
        {
            LoudnessMeter meter;
            meter.setWindowLength (0.4);
            meter.prepare (stereoSpec (rate));

            const auto loudness = measure (meter, sine (frequency, 1.0f, 1.0, rate));
            // A sine of amplitude 1 would read 0 dB without weighting, so the expected numbers are
            // the weights themselves.
            EXPECT_NEAR (juce::Decibels::gainToDecibels (loudness), decibels, 0.02f) << frequency << " at " << rate;
        }
    }
}

TEST (LoudnessMeter, WaitsForAWindowOfSoundAndStandsStillInSilence)
{
    LoudnessMeter meter;
    meter.prepare (stereoSpec());

    // This falls 10 ms short of the window. The silence that follows must not fill the gap, and
    // the last 10 ms of sound must.
    EXPECT_EQ (measure (meter, sine (1000.0, 0.5f, 2.99)), 0.0f);
    EXPECT_EQ (measure (meter, constant (0.0f, 0.0f, 48000)), 0.0f);
    EXPECT_FALSE (meter.hasCompletedWindow());

    const auto reading = measure (meter, sine (1000.0, 0.5f, 0.01));
    EXPECT_NEAR (reading, 0.5f * weightAt1kHz, 0.002f);
    EXPECT_EQ (measure (meter, constant (0.0f, 0.0f, 48000)), reading);
}

TEST (LoudnessMeter, WithoutWaitingShowsTheMeanSoFarAndForgetsAfterAWindow)
{
    LoudnessMeter meter;
    meter.skipSilentBlocks = meter.waitForFullWindow = false;
    meter.prepare (stereoSpec());

    // These would be 80 windows, more than the meter has.
    meter.setWindowLength (0.8);
    meter.setHopLength (0.01);

    EXPECT_NEAR (measure (meter, sine (1000.0, 0.5f, 0.7)), 0.5f * weightAt1kHz, 0.002f);
    // After half a second of silence, a window of 0.8 s still holds 0.3 s of sound: 0.54 * sqrt
    // (0.3 / 0.8) is about 0.33. A shorter window would read less.
    EXPECT_GT (measure (meter, constant (0.0f, 0.0f, 24000)), 0.3f);
    EXPECT_LT (measure (meter, constant (0.0f, 0.0f, 48000)), 0.001f);
}
