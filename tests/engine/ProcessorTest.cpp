/*
 * Tests the processor as a host sees it: its parameters, channel layouts, reported latency, reset
 * and bypass. Many tests run a used host beside a fresh one with the same settings and ask for
 * identical samples, which shows any state that was left behind. Outputs are compared with the
 * latency in mind, because what comes out first after a change still belongs to what went in
 * before it. The tests of the latency call back into the host from within the report.
 */
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
/** Does whatever the test likes when it is told of a new latency. */
struct LatencyListener final : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.latencyChanged)
            onLatencyChange();
    }

    // This has to be set before the listener is added, because calling an empty function throws.
    // It runs inside the call that changed the latency.
    std::function<void()> onLatencyChange;
};

constexpr float gentle = 0.0f, wide = 1.0f, punchy = 2.0f;

/** Bypasses for a while and comes back: to the delayed input first, and then to the very sound of a new instance. */
void expectHandoverToAFreshChain (TestHost& host, const ParameterValues& settings)
{
    const auto input = music (0.1);
    const auto half = input.getNumSamples() / 2;

    TestHost fresh (settings);
    fresh.setOversampling (host.processor.getOversamplingCode());
    host.renderBypassed (excerpt (input, 0, half));

    // The empty block and the uneven sizes check that the handover is counted in samples and not
    // in blocks.
    const std::vector blockSizes { 100, 0, 1000 };
    const auto output = host.render (secondHalf (input), blockSizes);
    const auto processed = fresh.prepare().render (secondHalf (input), blockSizes);
    const auto latency = host.processor.getLatencySamples(), rest = half - latency;

    // For as long as the latency lasts, the last bypassed input is still on its way out. After
    // that the output must match an instance that never heard the first half, so neither the
    // bypassed input nor older sound may have left a trace.
    EXPECT_TRUE (identical (excerpt (output, 0, latency), excerpt (input, half - latency, latency)));
    EXPECT_TRUE (identical (excerpt (output, latency, rest), excerpt (processed, latency, rest)));
}
} // namespace

TEST (Processor, OffersItsParametersInTheOrderThatAutomationDependsOn)
{
    TestHost host;
    juce::StringArray actual;

    for (auto* p : host.processor.getParameters())
    {
        const auto textAt = [p] (float position) { return p->getText (position, 32); };
        // The text at the middle pins down the curve of a range as well as its ends: halfway
        // between -96 and 12 dB the gains read -5.18 and not -42.
        actual.add (juce::StringArray { dynamic_cast<juce::RangedAudioParameter&> (*p).paramID, p->getName (32),
                                        textAt (0.0f), textAt (0.5f), textAt (1.0f), p->getCurrentValueAsText(),
                                        p->getLabel() }
                        .joinIntoString (" ")
                        .trim());
    }

    // The ID and the name; the lowest, middle, highest and default value; the unit.
    const juce::StringArray expected { "mainOn On/Off Off On On On",
                                       "mainIn Input -96.00 -5.18 12.00 0.00 dB",
                                       "mix Mix 0.00 50.00 100.00 100.00 %",
                                       "mainOut Output -96.00 -5.18 12.00 0.00 dB",
                                       "comp Compression 0.00 50.00 100.00 50.00 %",
                                       "boost Boost 0.00 12.00 24.00 3.00 dB",
                                       "dirty Dirty Off On On Off",
                                       "mode Compressor Mode Gentle Wide Punchy Gentle",
                                       "clip Input Clipping -24.00 -6.00 0.00 -6.00 dB",
                                       "width Width -100.00 0.00 100.00 0.00 %",
                                       "tone Clarity 0.00 50.00 100.00 0.00 %",
                                       "emph Emphasis -100.00 0.00 100.00 0.00 %" };
    EXPECT_EQ (actual, expected);
}

TEST (Processor, AcceptsOnlyStereoInAndOut)
{
    using Set = juce::AudioChannelSet;
    TestHost host;
    const auto accepts = [&] (Set in, Set out) {
        return host.processor.checkBusesLayoutSupported ({ { in }, { out } });
    };

    EXPECT_TRUE (accepts (Set::stereo(), Set::stereo()));
    EXPECT_FALSE (accepts (Set::mono(), Set::stereo()));
    EXPECT_FALSE (accepts (Set::stereo(), Set::mono()));
    EXPECT_FALSE (accepts (Set::create5point1(), Set::create5point1()));
}

TEST (Processor, TreatsALoneChannelAsBothAndReturnsTheirAverage)
{
    TestHost mono, stereo;

    // The two channels differ only by what came before.
    for (auto* host : { &mono, &stereo })
        host->prepare().render (music (0.1));

    auto input = sine (300.0, 0.8f, 0.1);
    auto sum = stereo.render (input);
    sum.addFrom (0, 0, sum, 1, 0, sum.getNumSamples());

    // Keeping the contents while the second channel goes leaves the left input, which equals the
    // right, and the sum of both outputs.
    input.setSize (1, input.getNumSamples(), true);
    sum.setSize (1, sum.getNumSamples(), true);

    EXPECT_TRUE (identical (mono.render (input), scaled (sum, 0.5f)));
}

TEST (Processor, IsSilentAndReportsNoLatencyBeforeItIsPrepared)
{
    TestHost host;
    host.setOversampling (7);

    EXPECT_EQ (peak (host.render (music (0.05))), 0.0f);
    EXPECT_EQ (peak (host.renderBypassed (music (0.05))), 0.0f);
    EXPECT_EQ (host.processor.getLatencySamples(), 0);
}

TEST (Latency, FollowsTheOversamplingChoiceAndIsReportedOnlyWhenItChanges)
{
    std::vector<int> reports;
    // The processor holds a plain pointer to its listener. Declared before the host, the listener
    // is destroyed after it.
    LatencyListener listener;
    TestHost host;
    listener.onLatencyChange = [&] { reports.push_back (host.processor.getLatencySamples()); };
    host.prepare().processor.addListener (&listener);

    for (const auto code : oversamplingCodes)
        host.setOversampling (code);

    // Code 0 adds nothing to the limiter's 720 samples, and code 7 adds 62. Each latency appears
    // once, so no report came without a change.
    EXPECT_EQ (reports, (std::vector { 720, 724, 726, 779, 781, 782 }));
}

TEST (Latency, AHostMayAnswerTheReportByPreparingAgain)
{
    LatencyListener listener;
    TestHost host;
    // The report comes from within setOversampling(), so this preparation is nested in that call.
    // The longer blocks rendered below show that it still holds once the outer call has finished.
    listener.onLatencyChange = [&] { host.prepare (48000.0, 2048); };
    host.prepare().processor.addListener (&listener);
    host.setOversampling (7);

    EXPECT_EQ (host.processor.getLatencySamples(), 782);
    EXPECT_GT (peak (host.render (music (0.1), { 2048 })), 0.1f);
}

TEST (Latency, AChoiceMadeWhileTheHostHearsOfTheLastOneIsNotLost)
{
    LatencyListener listener;
    TestHost host;
    // join() keeps the report from returning until the other thread is done. If the second choice
    // waited for the first to finish, both would hang; if it were dropped, code 7 would remain.
    listener.onLatencyChange = [&] { std::thread ([&] { host.setOversampling (0); }).join(); };
    host.prepare().processor.addListener (&listener);
    host.setOversampling (7);

    EXPECT_EQ (host.processor.getOversamplingCode(), 0);
    EXPECT_EQ (host.processor.getLatencySamples(), 720);
}

TEST (Reset, LeavesTheSoundOfAFreshInstanceWithOrWithoutBypass)
{
    const auto input = music (0.1);

    for (const auto code : oversamplingCodes)
    {
        // Bypass before the reset and bypass after it are tried apart, since the chain and the
        // bypass delay each hold samples of their own.
        for (const auto& [bypassedBefore, bypassedAfter] :
             { std::pair { false, false }, { true, false }, { false, true } })
        {
            const ParameterValues settings { { "mainIn", 6.0f },
                                             { "mix", 70.0f },
                                             { "mainOut", -3.0f },
                                             { "comp", 90.0f },
                                             { "boost", 12.0f },
                                             { "dirty", 1.0f },
                                             { "clip", -12.0f },
                                             { "width", 50.0f },
                                             { "tone", 80.0f },
                                             { "emph", -60.0f },
                                             { "mode", (float) (code % 3) } };
            TestHost used ({ { "boost", 24.0f } }), fresh (settings);
            used.setOversampling (code);
            fresh.setOversampling (code);

            // Leaves the limiter at work and every ramp under way.
            used.prepare().render (input);
            used.set (settings);
            // At 48 kHz these are 24 samples, far fewer than the ramps need. The reset must
            // therefore take them to their targets as well as clear the sound.
            used.render (music (0.0005));
            // Zero seconds render nothing, which leaves the bypass untouched in the other cases.
            used.renderBypassed (music (bypassedBefore ? 0.01 : 0.0));
            used.processor.reset();

            EXPECT_TRUE (identical (used.render (input, { 512 }, bypassedAfter),
                                    fresh.prepare().render (input, { 512 }, bypassedAfter)))
                << "code " << code << ", bypassed before " << bypassedBefore << ", after " << bypassedAfter;
        }
    }
}

TEST (Bypass, DelaysByExactlyTheReportedLatencyAndTakesOverWithoutAGap)
{
    for (const auto rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        const auto input = music (0.08, rate);
        const auto half = input.getNumSamples() / 2;

        TestHost host ({ { "mainIn", -12.0f } });
        host.setOversampling (0);
        host.prepare (rate, 256);

        for (const auto code : oversamplingCodes)
        {
            // The same host goes from code to code without being prepared again, so each change of
            // latency has to adjust the bypass delay by itself.
            host.setOversampling (code);
            host.render (excerpt (input, 0, half), { 256 });

            // The first half was processed and not bypassed, so the delay must be fed during
            // normal processing too. The input gain of -12 dB must not show, and blocks of 1000
            // must work although 256 were announced.
            EXPECT_TRUE (identical (host.renderBypassed (secondHalf (input), { 100, 0, 1000 }),
                                    secondHalf (delayed (input, host.processor.getLatencySamples()))))
                << rate << " with code " << code;
        }
    }
}

TEST (Bypass, PlaysOnUntilTheOutputOfAClearedChainHasArrived)
{
    for (const auto code : oversamplingCodes)
    {
        SCOPED_TRACE (code);
        TestHost host ({ { "mode", gentle }, { "comp", 0.0f }, { "boost", 24.0f } });
        host.setOversampling (code);

        // This fills the chain and works the limiter, but stays below Gentle's threshold. The envelope is then
        // negative, and a change of mode has to make it that of a fresh compressor.
        host.prepare().render (sine (1000.0, 0.18f, 0.1));
        // Without a working limiter the rest would prove little, so the test stops here if the
        // tone was too soft.
        ASSERT_LT (host.processor.limiterGainReduction[0], 0.9f);
        host.renderBypassed (music (0.01));

        // Both choices differ from Gentle, so the mode changes for each code.
        const ParameterValues settings { { "mode", code % 2 == 0 ? wide : punchy },
                                         { "comp", 50.0f },
                                         { "boost", 3.0f } };
        host.set (settings);
        expectHandoverToAFreshChain (host, settings);
    }
}

TEST (Bypass, KeepsNoLevelFromBeforeAResetARebuildOrAPreparation)
{
    // Each of these has to forget the envelope. An ordinary bypass does not, as the test of the
    // level after a beat shows.
    const std::map<juce::String, std::function<void (TestHost&)>> restarts {
        { "reset", [] (TestHost& host) { host.processor.reset(); } },
        { "rebuild", [] (TestHost& host) { host.setOversampling (5); } },
        { "prepare", [] (TestHost& host) { host.prepare(); } }
    };

    for (const auto& [name, restart] : restarts)
    {
        // With no bypass yet, the restart meets a running chain; otherwise it comes 10 ms into the
        // bypass. expectHandoverToAFreshChain() bypasses for longer in both cases.
        for (const auto duringBypass : { false, true })
        {
            SCOPED_TRACE (name + (duringBypass ? " during bypass" : " before bypass"));
            const ParameterValues settings { { "comp", 100.0f } };
            TestHost host (settings);
            host.prepare().render (music (0.1));
            host.renderBypassed (music (duringBypass ? 0.01 : 0.0));

            restart (host);
            expectHandoverToAFreshChain (host, settings);
        }
    }
}

TEST (Bypass, ComesBackAtTheLevelOfAnInstanceThatRanOn)
{
    // Bypassed for one beat, and back between two kicks, where the saturators and the limiter hide no excess.
    const auto input = music (1.9);
    // The pieces add up to 91200 samples, the whole 1.9 s at 48 kHz. The middle one is half a
    // second.
    const auto before = excerpt (input, 0, 60000), during = excerpt (input, 60000, 24000),
               after = excerpt (input, 84000, 7200);

    for (const auto mode : { gentle, wide, punchy })
    {
        for (const auto compression : { 50.0f, 100.0f })
        {
            const auto levelAfter = [&] (bool bypassed)
            {
                TestHost host ({ { "mode", mode }, { "comp", compression } });
                host.prepare().render (before);
                host.render (during, { 512 }, bypassed);
                // The first samples after the bypass are still the delayed input, so the
                // measurement starts after the latency and covers the next 100 ms.
                return rmsDecibels (excerpt (host.render (after), host.processor.getLatencySamples(), 4800));
            };

            // Above zero, the host comes back louder than one that ran on, as it would if the
            // envelope had fallen during the bypass. The limit is tighter on that side than on the
            // softer one.
            const auto excessDecibels = levelAfter (true) - levelAfter (false);
            EXPECT_LT (excessDecibels, 0.3) << "mode " << mode << " at " << compression;
            EXPECT_GT (excessDecibels, -0.9) << "mode " << mode << " at " << compression;
        }
    }
}
