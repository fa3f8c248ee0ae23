/*
 * Renders fixed signals through a TestHost and judges the output against stored references,
 * against a second render or against levels worked out by hand. Tests of moving controls share one
 * order: prepare, render once to settle, set the new value, render again. The second render then
 * holds the whole move from its first sample, and 0.1 s is 4800 samples at the 48000 Hz that the
 * positions assume.
 */
#include "tests/support/References.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

namespace
{
// Oversampling is not among these values, so callers set it on the host separately. Nor is mainOn,
// which stays as the host has it.
ParameterValues valuesOf (const Reference& r)
{
    return { { "mainIn", r.mainIn },     { "mix", r.mix },     { "mainOut", r.mainOut },
             { "comp", r.comp },         { "boost", r.boost }, { "dirty", r.dirty ? 1.0f : 0.0f },
             { "mode", (float) r.mode }, { "clip", r.clip },   { "width", r.width },
             { "tone", r.tone },         { "emph", r.emph } };
}

/** The lag, within a quarter of a period either way, at which the two are most alike. */
int lagBetween (const Audio& a, const Audio& b, int period)
{
    // The third quarter of b stays put while the window on a slides around it, so a positive
    // result means that a is late. With 4800 samples and a period of 65, the window on a starts
    // between 2384 and 2416, well inside the signal.
    const auto length = a.getNumSamples() / 4;
    const auto errorAt = [&] (int lag)
    { return errorDecibels (excerpt (a, 2 * length + lag, length), excerpt (b, 2 * length, length)); };

    auto best = 0;

    // A tone looks the same again one period on, so a wider search could settle on the wrong
    // cycle.
    for (int lag = -period / 4; lag <= period / 4; ++lag)
        best = errorAt (lag) < errorAt (best) ? lag : best;

    return best;
}
} // namespace

TEST (Sound, MatchesTheReferencesWhateverTheBlocks)
{
    const std::vector<std::vector<int>> blockPatterns { { 512 }, { 1 }, { 17, 0, 512, 3, 255 }, { 4000, 513 } };

    for (const auto& reference : references)
    {
        for (const auto& blockSizes : blockPatterns)
        {
            // A new host for each pattern, so that nothing carries over from the one before.
            TestHost host (valuesOf (reference));
            host.setOversampling (reference.oversamplingCode);
            const auto output = host.prepare().render (readFixture ("input"), blockSizes);

            EXPECT_LT (errorDecibels (output, readFixture (reference.name)), referenceToleranceDecibels)
                << reference.name << " in blocks of " << blockSizes[0];
            EXPECT_EQ (host.processor.getLatencySamples(), reference.latency);
        }
    }
}

TEST (Sound, AnUntouchedInstanceIsRightFromTheFirstSample)
{
    // No parameter is set and nothing is rendered beforehand, so the defaults must already be in
    // force at sample 0, without a ramp towards them.
    const auto output = TestHost().prepare().render (readFixture ("input"));
    EXPECT_LT (errorDecibels (output, readFixture ("gentle")), referenceToleranceDecibels);
}

TEST (Sound, PreparingAgainLeavesNoTraceOfWhatCameBefore)
{
    TestHost host (valuesOf (references[2]));
    host.setOversampling (7);
    host.prepare (8000.0, 64).render (music (0.5, 8000.0));

    host.set (valuesOf (references[1]));
    // 0.01 s is only 80 samples at this rate, so ramps of a tenth of a second are still under way
    // when the host is prepared again. Preparing has to finish them.
    host.render (music (0.01, 8000.0));
    host.setOversampling (references[1].oversamplingCode);

    const auto output = host.prepare().render (readFixture ("input"));
    EXPECT_LT (errorDecibels (output, readFixture ("wide")), referenceToleranceDecibels);
}

TEST (Sound, EveryParameterReachesARunningChain)
{
    const auto input = music (3.0);
    // Each entry is tried alone against the defaults. mainOn is not in the map that valuesOf
    // returns, so it is added here.
    auto targets = valuesOf (references[2]);
    targets["mainIn"] = -6.0f;
    targets["mainOn"] = 0.0f;

    for (const auto& [id, target] : targets)
    {
        // The last half second of three, by when ramps and slower states should have settled and
        // only the value itself can make a difference.
        const auto ending = [&] (TestHost& host) { return excerpt (host.render (input), 120000, 24000); };

        TestHost automated, preset ({ { id, target } });
        // A block of silence gets the chain running on the old value, so a parameter that is read
        // only while preparing would show up as an error.
        automated.prepare().render (constant (0.0f, 0.0f, 512));
        automated.set ({ { id, target } });

        EXPECT_LT (errorDecibels (ending (automated), ending (preset.prepare())), -50.0) << id;
    }
}

TEST (Sound, OutputGainRampsForATenthOfASecond)
{
    const auto input = sine (1000.0, 0.1f, 0.2);
    // Both hosts hear the same signal, so the difference between their levels is the gain move
    // alone.
    TestHost steady, moved;
    steady.prepare().render (input);
    moved.prepare().render (input);
    moved.set ({ { "mainOut", -96.0f } });

    const auto before = steady.render (input), after = moved.render (input);

    // The window is centred on sample 2400, halfway through the ramp. The linear gain there is (1
    // + 0.000016) / 2, or about 0.5, which is -6.02 dB. By sample 6000 the ramp is over.
    EXPECT_NEAR (rmsDecibels (excerpt (after, 2352, 96)) - rmsDecibels (excerpt (before, 2352, 96)), -6.0, 0.1);
    EXPECT_NEAR (rmsDecibels (excerpt (after, 6000, 96)) - rmsDecibels (excerpt (before, 6000, 96)), -96.0, 0.1);
}

TEST (Sound, TheGainsInFrontOfTheLimiterRampForATenthOfASecondToo)
{
    struct Move
    {
        const char* id;
        float from, to, amplitude;

        /** Against the louder end of the move. */
        double halfwayDecibels;
    };

    // Halfway, each of Boost's five gains is at the mean of its two ends: -4.07, -5.88, +1.98, +8.10 and -4.07 dB from
    // its last. The clipper's threshold has yet to come down to the tone.
    for (const auto& move : { Move { "mainIn", 0.0f, -96.0f, 0.01f, -6.02 },
                              Move { "boost", 0.0f, 24.0f, 1.0e-5f, -3.94 }, Move { "clip", 0.0f, -24.0f, 0.2f, 0.0 } })
    {
        // At 48000 Hz, the windows of 48 samples below hold exactly ten periods of this tone, so
        // their level does not depend on where in a cycle they start.
        const auto input = sine (10000.0, move.amplitude, 0.2);

        // Gives the level around a position in the move from first to second. The latency is added
        // because these gains act ahead of the delay. With first equal to second nothing moves,
        // which gives the steady level of one end.
        const auto level = [&] (float first, float second, int position)
        {
            TestHost host ({ { "comp", 0.0f }, { "dirty", 1.0f } });
            host.set ({ { move.id, first } });
            host.prepare().render (input);
            host.set ({ { move.id, second } });
            return rmsDecibels (excerpt (host.render (input), host.processor.getLatencySamples() + position - 24, 48));
        };

        const auto start = level (move.from, move.from, 2400), end = level (move.to, move.to, 2400);

        // mainIn is louder at its start and boost at its end, hence the maximum. For clip, a
        // linear ramp from 1.0 to 0.063 is still near 0.53 halfway, above the tone's 0.2, so the
        // level has not moved.
        EXPECT_NEAR (level (move.from, move.to, 2400) - std::max (start, end), move.halfwayDecibels, 0.1) << move.id;
        EXPECT_NEAR (level (move.from, move.to, 7200), end, 0.1) << move.id;
    }
}

TEST (Sound, AJumpOfInputClippingLeavesAToneBelowTheThresholdAlone)
{
    // An amplitude of 0.02 is -34 dB, 10 dB below the lowest threshold tried. The 200 whole
    // periods let the second render carry on from the first without a jump.
    const auto input = sine (1000.0, 0.02f, 0.2);

    for (const auto& [from, to] : { std::pair { 0.0f, -24.0f }, { -24.0f, -6.0f }, { -24.0f, 0.0f } })
    {
        TestHost host ({ { "clip", from } });
        host.setOversampling (0);
        const auto steady = rmsDecibels (secondHalf (host.prepare().render (input)));

        host.set ({ { "clip", to } });
        const auto output = host.render (input);

        // Each window is one period of the tone, so even a short dip or click during the jump
        // shows up.
        for (int start = 0; start < output.getNumSamples(); start += 48)
            ASSERT_NEAR (rmsDecibels (excerpt (output, start, 48)), steady, 0.1) << from << " to " << to;
    }
}

TEST (Sound, RampsKeepToAStraightLineAtHighChainRates)
{
    struct Move
    {
        const char* id;
        float from, to;
        double seconds;
    };

    constexpr double rate = 192000.0;
    const auto input = sine (1000.0, 0.1f, 0.12, rate);

    // The moves are small on purpose: 0.5 dB over 19200 samples raises the gain by about 3
    // millionths per sample, so rounding errors that pile up from step to step would bend the
    // line.
    for (const auto& move : { Move { "mainOut", 0.0f, 0.5f, 0.1 }, Move { "mix", 60.0f, 62.0f, 0.05 } })
    {
        const auto render = [&] (float first, float second)
        {
            TestHost host ({ { move.id, first } });
            host.setOversampling (3);
            host.prepare (rate).render (input);
            host.set ({ { move.id, second } });
            return host.render (input);
        };

        // Both controls come after everything that is not linear, so a move is a crossfade between its two ends.
        const auto rampLength = (int) (move.seconds * rate);
        const auto start = render (move.from, move.from);
        auto crossfade = render (move.to, move.to);

        // Only the ramp is blended, from pure start at sample 0. Everything after it stays the
        // render at the final value, so the tail checks that the ramp ends on time and on target.
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < rampLength; ++i)
                crossfade.setSample (channel, i,
                                     std::lerp (start.getSample (channel, i), crossfade.getSample (channel, i),
                                                (float) i / (float) rampLength));

        EXPECT_LT (errorDecibels (render (move.from, move.to), crossfade), referenceToleranceDecibels) << move.id;
    }
}

TEST (Sound, SwitchedOffItPassesEveryFrequencyAtUnityWhateverTheGains)
{
    for (const auto frequency : { 40.0, 250.0, 2500.0, 15000.0 })
    {
        TestHost host ({ { "mainOn", 0.0f }, { "mainIn", 12.0f }, { "mainOut", -20.0f }, { "boost", 24.0f } });
        const auto input = sine (frequency, 1.0f, 0.4);

        // The second half leaves out the latency and the settling at the start. It holds whole
        // periods at each frequency, 8 of them at 40 Hz, so its level can be compared with that of
        // the whole input.
        EXPECT_NEAR (rmsDecibels (secondHalf (host.prepare().render (input))), rmsDecibels (input), 0.01) << frequency;
    }
}

TEST (Sound, DryAndWetAreAlignedAtEveryRateAndOversampling)
{
    for (const auto rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        for (const auto code : oversamplingCodes)
        {
            // Near here the wet path's high-passes lead by as much as its low-passes and saturators lag.
            constexpr double frequency = 730.0;

            const auto renderAtMix = [&] (float mix)
            {
                TestHost host ({ { "mix", mix }, { "comp", 0.0f }, { "boost", 0.0f } });
                host.setOversampling (code);
                auto input = sine (frequency, 0.05f, 0.1, rate);
                // Fading in keeps the abrupt start of the tone from exciting the filters, which
                // would count as a difference between wet and dry.
                input.applyGainRamp (0, input.getNumSamples(), 0.0f, 1.0f);
                return host.prepare (rate).render (input);
            };

            const auto wet = renderAtMix (100.0f), dry = renderAtMix (0.0f);
            const auto lag = lagBetween (wet, dry, (int) (rate / frequency));

            // 50 microseconds are 2.4 samples at 48000 Hz and 9.6 at 192000 Hz, so lags of up to 2
            // and 9 samples pass.
            EXPECT_LT (std::abs (lag) / rate, 50.0e-6) << rate << " with code " << code;
            // The lag says nothing about level, which this error takes in as well.
            EXPECT_LT (errorDecibels (wet, dry), -15.0) << rate << " with code " << code;
        }
    }
}

TEST (Sound, StaysFiniteAndBoundedFrom8To384Kilohertz)
{
    for (const auto rate : { 8000.0, 22050.0, 32000.0, 44100.0, 192000.0, 384000.0 })
    {
        for (const auto code : oversamplingCodes)
        {
            TestHost host (
                { { "mainIn", 12.0f }, { "boost", 24.0f }, { "dirty", 1.0f }, { "tone", 100.0f }, { "emph", 100.0f } });
            host.setOversampling (code);
            // Prepared once for all three modes, so the later ones start from whatever state the
            // earlier ones left.
            host.prepare (rate);

            for (const auto mode : { 0.0f, 1.0f, 2.0f })
            {
                host.set ({ { "mode", mode } });
                const auto output = host.render (music (0.04, rate));

                // The lower limit is there because silence is finite and bounded too.
                EXPECT_TRUE (isFinite (output) && peak (output) > 0.1f && peak (output) < 1.5f)
                    << rate << " with code " << code << " peaks at " << peak (output);
            }
        }
    }
}

TEST (Sound, LeavingGentleModeDoesNotBlastQuietMusic)
{
    for (const auto mode : { 1.0f, 2.0f })
    {
        const auto input = scaled (music (1.0), 0.01f);
        TestHost host;
        const auto before = peak (host.prepare().render (input));
        host.set ({ { "mode", mode } });

        // The peak is taken over the whole render, so a short burst right after the switch counts.
        // A ratio of 1.4 is about 3 dB.
        EXPECT_LT (peak (host.render (input)) / before, 1.4f) << mode;
    }
}

TEST (Sound, BadInputSamplesCountAsSilenceOrAsAMillion)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();

    // NaN and infinity must act like 0, while a finite but huge sample must act like a million of
    // the same sign.
    for (const auto& [bad, standIn] :
         { std::pair { std::nanf (""), 0.0f }, { -infinity, 0.0f }, { -3.0e38f, -1.0e6f } })
    {
        // A mix of 50 sends the sample through both the dry and the wet path.
        const auto renderWith = [] (float sample)
        {
            auto input = music (0.1);
            input.setSample (1, 100, sample);
            return TestHost ({ { "mix", 50.0f }, { "mainIn", 12.0f }, { "clip", -24.0f } }).prepare().render (input);
        };

        // Needed besides the comparison, which would also pass if both renders went wrong in the
        // same way.
        EXPECT_TRUE (isFinite (renderWith (bad))) << bad;
        EXPECT_TRUE (identical (renderWith (bad), renderWith (standIn))) << bad;
    }
}

TEST (Sound, DiesAwayToDigitalSilence)
{
    TestHost host ({ { "boost", 24.0f }, { "dirty", 1.0f }, { "emph", 100.0f }, { "mix", 50.0f } });
    host.prepare().render (music (0.5));

    // Exactly zero, not just very quiet: a decaying filter state left to itself could linger at
    // tiny values. The tail is two seconds long and the second one is checked.
    EXPECT_EQ (peak (secondHalf (host.render (constant (0.0f, 0.0f, 96000)))), 0.0f);
}
