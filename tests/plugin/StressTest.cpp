#include "tests/support/OpenEditor.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
/** Processes without pause for as long as it lives. */
class AudioThread
{
public:
    explicit AudioThread (TestHost& hostToRun)
        : host (hostToRun),
          thread ([this] (std::stop_token stop) { run (stop); })
    {}

    /** Automation comes in bursts. An endless stream would keep a slow build's message queue from ever running empty.
     */
    void automate() { movesToMake.store (8, std::memory_order_relaxed); }

    void waitForAnotherRound() const
    {
        for (const int start = rounds; rounds == start;)
            std::this_thread::yield();
    }

    std::atomic<bool> stayedFinite { true };

private:
    void run (const std::stop_token& stop)
    {
        const auto input = music (0.005);
        const auto& parameters = host.processor.getParameters();
        juce::Random random (5);

        for (; ! stop.stop_requested(); ++rounds)
        {
            for (auto moves = movesToMake.exchange (0, std::memory_order_relaxed); moves > 0; --moves)
                parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());

            if (! isFinite (host.render (input, { 1 + random.nextInt (200) }))
                || ! isFinite (host.renderBypassed (input)))
                stayedFinite = false;
        }
    }

    TestHost& host;
    std::atomic<int> rounds { 0 }, movesToMake { 0 };
    std::jthread thread;
};

/** Saves, restores and resets for as long as it lives, as a host may on a thread of its own. */
class HostThread
{
public:
    explicit HostThread (TestHost& hostToRun) : host (hostToRun), thread ([this] (std::stop_token stop) { run (stop); })
    {}

    /** One at a time, because a restore sends the editor messages and locks the audio thread out. */
    void restoreOnce() { restoreWanted.store (true, std::memory_order_relaxed); }

private:
    void run (const std::stop_token& stop)
    {
        for (auto earlierState = host.saveState(); ! stop.stop_requested();)
        {
            const auto state = host.saveState();

            if (restoreWanted.exchange (false, std::memory_order_relaxed))
            {
                host.restoreState (earlierState);
                host.processor.reset();
                earlierState = state;
            }
        }
    }

    TestHost& host;
    std::atomic<bool> restoreWanted { false };
    std::jthread thread;
};
} // namespace

TEST (Stress, AudioRunsThroughRebuildsRestoresPresetsAndEditors)
{
    const auto presets = projectFile ("presets").findChildFiles (juce::File::findFiles, true);
    std::array<TestHost, 2> hosts;
    hosts[0].processor.interfaceSize = hosts[1].processor.interfaceSize = 0.5f;

    std::array<std::optional<OpenEditor>, 2> editors;
    std::array<AudioThread, 2> audio { AudioThread (hosts[0].prepare (48000.0, 128)),
                                       AudioThread (hosts[1].prepare (96000.0, 64)) };
    std::array<HostThread, 2> hostThreads { HostThread (hosts[0]), HostThread (hosts[1]) };

    for (size_t round = 0; round < 140; ++round)
    {
        const auto index = round % hosts.size();
        auto& host = hosts[index];
        auto& ui = editors[index];

        // Opening a window also paints both, which under a sanitizer is by far the slowest part.
        if (round % 25 < 2)
        {
            hostThreads[index].restoreOnce();
            ui.reset();
            ui.emplace (host);
        }

        audio[index].automate();
        hostThreads[index].restoreOnce();
        const auto state = host.saveState();
        host.setOversampling (oversamplingCodes[round % oversamplingCodes.size()]);
        ASSERT_TRUE (host.processor.loadPreset (presets[(int) round % presets.size()]));
        host.processor.setLoudnessWindow ((int) round % 5);
        host.processor.loudnessResetRequested = true;

        audio[index].waitForAnotherRound();
        ui->tick();

        if (round % 3 == 0)
            host.restoreState (state);
    }

    EXPECT_TRUE (audio[0].stayedFinite && audio[1].stayedFinite);
}
