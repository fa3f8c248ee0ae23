#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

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

    std::function<void()> onLatencyChange;
};
} // namespace

TEST (Processor, OffersItsParametersInTheOrderThatAutomationDependsOn)
{
    TestHost host;
    juce::StringArray actual;

    for (auto* p : host.processor.getParameters())
    {
        const auto textAt = [p] (float position) { return p->getText (position, 32); };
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
    const ParameterValues settings { { "mode", 1.0f }, { "width", 80.0f } };
    auto input = sine (300.0, 0.8f, 0.1);
    auto expected = TestHost (settings).prepare().render (input);

    input.setSize (1, input.getNumSamples(), true);
    expected.setSize (1, expected.getNumSamples(), true);

    EXPECT_TRUE (identical (TestHost (settings).prepare().render (input), expected));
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
    LatencyListener listener;
    TestHost host;
    listener.onLatencyChange = [&] { reports.push_back (host.processor.getLatencySamples()); };
    host.prepare().processor.addListener (&listener);

    for (const auto code : oversamplingCodes)
        host.setOversampling (code);

    EXPECT_EQ (reports, (std::vector { 720, 724, 726, 779, 781, 782 }));
}

TEST (Latency, AHostMayAnswerTheReportByPreparingAgain)
{
    LatencyListener listener;
    TestHost host;
    listener.onLatencyChange = [&] { host.prepare (48000.0, 2048); };
    host.prepare().processor.addListener (&listener);
    host.setOversampling (7);

    EXPECT_EQ (host.processor.getLatencySamples(), 782);
    EXPECT_GT (peak (host.render (music (0.1), { 2048 })), 0.1f);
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
            host.setOversampling (code);
            host.render (excerpt (input, 0, half), { 256 });

            EXPECT_TRUE (identical (host.renderBypassed (secondHalf (input), { 100, 0, 1000 }),
                                    secondHalf (delayed (input, host.processor.getLatencySamples()))))
                << rate << " with code " << code;
        }
    }
}
