/*
 * Runs the whole processor and checks the values that it leaves for the display: peaks, gain
 * reduction, loudness and the samples for the scope. Tests render a known signal and then read the
 * public members, which keep what the audio code wrote last. Where a value is held or averaged,
 * silence follows the sound to show how long it lasts. The last test tries the scope's queue on
 * its own.
 */
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <numeric>

TEST (Meters, ShowThePeaksOfTheLastBlockAndTheAppliedPadPosition)
{
    TestHost host (
        { { "mainIn", -20.0f }, { "mix", 0.0f }, { "mainOut", -40.0f }, { "comp", 25.0f }, { "boost", 18.0f } });
    auto input = sine (1000.0, 1.0f, 0.32);
    input.applyGain (1, 0, input.getNumSamples(), 0.5f);
    host.prepare().render (input);
    const auto& p = host.processor;

    // The input gain of -20 dB makes 0.1 of the left channel's 1.0. The final peaks are the same
    // although the output gain is -40 dB, so that gain acts on the wet signal alone.
    EXPECT_NEAR (p.inputPeakLeft, 0.1f, 1.0e-4f);
    EXPECT_NEAR (p.inputPeakRight, 0.05f, 1.0e-4f);
    EXPECT_NEAR (p.finalPeakLeft, 0.1f, 1.0e-3f);
    EXPECT_NEAR (p.finalPeakRight, 0.05f, 1.0e-3f);

    // These are taken before the mix, which here leaves the wet signal out.
    EXPECT_LE (p.outputPeakLeft, 0.009f);
    EXPECT_GT (p.outputPeakLeft, p.outputPeakRight);
    EXPECT_GT (p.outputPeakRight, 0.0f);

    // The pad shows both parameters as parts of their range: 25 of 100 for compression, 18 of 24
    // for boost.
    EXPECT_FLOAT_EQ (p.padPositionX, 0.25f);
    EXPECT_FLOAT_EQ (p.padPositionY, 0.75f);
}

TEST (Meters, ShowNoReductionThatDidNotHappen)
{
    TestHost host ({ { "comp", 0.0f } });
    host.prepare();

    for (int i = 0; i < 10; ++i)
    {
        host.render (sine (1000.0, 0.01f, 0.005));
        EXPECT_EQ (host.processor.compressorGainReduction[0], 1.0f);
        EXPECT_EQ (host.processor.limiterGainReduction[1], 1.0f);
    }
}

TEST (Meters, CompressorReductionComesALookaheadLateAndIsHeldUntilRead)
{
    TestHost host ({ { "comp", 100.0f }, { "mode", 2.0f }, { "boost", 24.0f }, { "clip", 0.0f } });
    auto& p = host.prepare().processor;

    // These 15 ms are the 720 samples of the lookahead at 48 kHz. The limiter has seen the tone by
    // now, but what the compressor did to it has not yet come out.
    host.render (sine (1000.0, 1.0f, 0.015), { 48 });
    EXPECT_EQ (p.compressorGainReduction[0], 1.0f);
    EXPECT_LT (p.limiterGainReduction[0], 0.9f);

    host.render (constant (0.0f, 0.0f, 48000));
    EXPECT_LT (p.compressorGainReduction[0], 0.2f);
    EXPECT_LT (p.limiterGainReduction[0], 0.9f);

    // The request is carried out with the next block. That block is silent, so a gain of 1 shows
    // that the old minimum is gone.
    p.gainReductionResetRequested = true;
    host.render (constant (0.0f, 0.0f, 64));
    EXPECT_EQ (p.compressorGainReduction[0], 1.0f);
    EXPECT_EQ (p.limiterGainReduction[0], 1.0f);
}

TEST (Meters, FinalLoudnessForgetsAfterTheChosenWindow)
{
    for (const auto& [index, seconds] : { std::pair { 0, 0.4 }, { 1, 0.8 }, { 2, 1.6 }, { 3, 3.0 }, { 4, 6.0 } })
    {
        constexpr double rate = 8000.0;
        TestHost host ({ { "mainOn", 0.0f } });
        host.processor.setLoudnessWindow (index);
        host.prepare (rate).render (sine (300.0, 0.5f, seconds, rate));
        EXPECT_NEAR (host.processor.finalLoudness, 0.49f, 0.02f) << seconds;

        // After 0.8 of a window, a fifth of it still holds sound: 0.49 * sqrt (0.2) is about 0.22.
        // The next piece brings the silence to one and a half windows, and nothing may be left.
        host.render (sine (300.0, 0.0f, 0.8 * seconds, rate));
        EXPECT_GT (host.processor.finalLoudness, 0.2f) << seconds;

        host.render (sine (300.0, 0.0f, 0.7 * seconds, rate));
        EXPECT_LT (host.processor.finalLoudness, 0.01f) << seconds;
    }
}

TEST (Meters, LoudnessDifferenceIsEitherZeroOrTrue)
{
    constexpr double rate = 16000.0;
    // The block holds four whole periods, so that repeating it gives an unbroken sine.
    const auto input = sine (1000.0, 0.1f, 0.004, rate);

    TestHost host ({ { "mainOut", -9.0f } });
    host.prepare (rate, input.getNumSamples());

    const std::vector<std::function<void()>> restarts { [] {}, [&] { host.processor.loudnessResetRequested = true; },
                                                        [&] { host.setOversampling (2); } };
    // The first pass only starts the meter. The other two must throw away a finished reading and
    // wait for three seconds of sound again.
    for (const auto& restart : restarts)
    {
        restart();
        std::vector<float> readings;
        Audio output;

        for (int block = 0; block < 900; ++block)
        {
            output = host.render (input);
            readings.push_back (host.processor.loudnessDifference);
        }

        const auto firstReading = std::find_if (readings.begin(), readings.end(), [] (float d) { return d != 0.0f; });
        // Zero stands for no reading yet. The first one is due after about 750 of the 900 blocks;
        // if none came, the search would end at 3.6 s and fail here.
        EXPECT_NEAR ((double) (firstReading - readings.begin()) * 0.004, 3.0, 0.03);

        for (auto reading = firstReading; reading != readings.end(); ++reading)
            ASSERT_NEAR (*reading, rmsDecibels (output) - rmsDecibels (input), 0.1);
    }
}

TEST (Meters, TheScopeGetsEachChannelAsItLeavesTheLimiter)
{
    TestHost host;
    host.setOversampling (0);
    // At 48 kHz this is 1440 samples, which fit into the queue. With the mix at 100 % and the
    // output at 0 dB, nothing after the limiter alters the signal, so the output can stand in for
    // it.
    const auto output = host.prepare().render (music (0.03));

    Audio scope (2, output.getNumSamples());
    host.processor.scopeFifoLeft.read (scope.getWritePointer (0), scope.getNumSamples());
    host.processor.scopeFifoRight.read (scope.getWritePointer (1), scope.getNumSamples());

    EXPECT_LT (errorDecibels (scope, output), -100.0);
}

TEST (ScopeFifo, KeepsTheOldestSamplesInOrderAcrossTheWrap)
{
    std::vector<float> ramp (2000), received (ScopeFifo::capacity);
    std::iota (ramp.begin(), ramp.end(), 0.0f);
    ScopeFifo fifo;

    // The first round leaves the positions at 700, so the second one has to wrap. It keeps the
    // first 1919 of 2000 samples and drops the newest 81. The last round writes nothing to an
    // empty queue.
    for (const auto& [written, kept] : { std::pair { 700, 700 }, { 2000, 1919 }, { 0, 0 } })
    {
        fifo.write (ramp.data(), written);

        ASSERT_EQ (fifo.getNumReady(), kept);

        fifo.read (received.data(), ScopeFifo::capacity);
        EXPECT_TRUE (std::equal (ramp.begin(), ramp.begin() + kept, received.begin()));
    }
}
