/*
 * Counts the allocations and locks that the processor causes while it handles audio, and expects
 * none. The counter is first shown to notice each kind, since a zero from it proves something only
 * then. The remaining tests push blocks in during a rebuild and weigh the heap that one instance
 * holds.
 */
#include "tests/support/RealTimeWatch.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <mutex>

TEST (RealTime, TheWatchSeesAllocationsAndLocks)
{
    Audio buffer;
    std::vector<float> vector;
    std::mutex mutex;
    juce::CriticalSection section;

    EXPECT_GT (countRealTimeViolations ([&] { buffer.setSize (2, 64); }), 0);
    EXPECT_GT (countRealTimeViolations ([&] { vector.resize (64); }), 0);
    EXPECT_GT (countRealTimeViolations ([&] { const std::scoped_lock lock (mutex); }), 0);
    EXPECT_GT (countRealTimeViolations ([&] { const juce::ScopedLock lock (section); }), 0);
}

TEST (RealTime, ProcessingNeverAllocatesOrWaits)
{
    const auto input = music (0.1);
    juce::Random random (3);
    juce::MidiBuffer midi;

    for (const auto code : oversamplingCodes)
    {
        TestHost host;
        auto& processor = host.processor;
        host.setOversampling (code);
        host.prepare (48000.0, 256);

        // 63 is three times 3 modes by 7 block sizes, so each pairing of the two comes up three
        // times per oversampling code.
        for (int round = 0; round < 63; ++round)
        {
            for (auto* parameter : processor.getParameters())
                parameter->setValueNotifyingHost (random.nextFloat());

            // Set after the random values, which also cover this parameter, so that the modes
            // still take turns.
            host.set ({ { "mode", (float) (round % 3) } });
            processor.setLoudnessWindow (round % 5);
            processor.loudnessResetRequested = processor.gainReductionResetRequested = round % 4 == 0;

            if (round % 5 == 0)
            {
                ASSERT_EQ (countRealTimeViolations ([&] { processor.reset(); }), 0);
            }

            // The processor was prepared for 256 samples, so 257 and 3000 are more than it was
            // told to expect.
            constexpr std::array blockSizes { 256, 0, 1, 37, 255, 257, 3000 };
            // Taken outside the counted calls, so that allocating the block itself does not count.
            auto block = excerpt (input, 0, blockSizes[(size_t) round % blockSizes.size()]);

            ASSERT_EQ (countRealTimeViolations ([&] { processor.processBlock (block, midi); }), 0)
                << code << ", " << round;
            ASSERT_EQ (countRealTimeViolations ([&] { processor.processBlockBypassed (block, midi); }), 0)
                << code << ", " << round;
        }
    }
}

TEST (RealTime, ABlockDuringARebuildIsSilentInsteadOfWaitingAndBypassCarriesOn)
{
    /** Gets a block in while the rebuild holds the lock. Were the block to wait, it would wait for good. */
    struct Interrupted final : VantrelEffectProcessor
    {
        juce::AudioProcessorEditor* createEditor() override { return nullptr; }
        void prepareProcessors (const juce::dsp::ProcessSpec&) override
        {
            // The function is empty until the test fills it in, and calling an empty std::function
            // would throw.
            juce::NullCheckedInvocation::invoke (duringRebuild);
        }
        void updateProcessors() override {}
        void resetProcessors (Envelopes) override {}
        void processAudioBlock (const Block&) override {}

        std::function<void()> duringRebuild;
    };

    Interrupted processor;
    processor.prepareToPlay (48000.0, 512);

    auto processed = music (0.01), bypassed = processed;
    juce::MidiBuffer midi;

    processor.duringRebuild = [&]
    {
        processor.processBlock (processed, midi);
        processor.processBlockBypassed (bypassed, midi);
    };
    processor.updateOversampler();

    // The block held music before the call, so the silence has to have been written.
    EXPECT_EQ (peak (processed), 0.0f);
    EXPECT_EQ (processor.inputPeakLeft, 0.0f);
    EXPECT_TRUE (identical (bypassed, music (0.01)));
}

TEST (Footprint, AnInstanceHoldsAtMostTwoMegabytesOfHeap)
{
    const auto heapInUse = []
    {
        const auto heap = mallinfo2();
        // glibc maps large allocations separately and reports them in hblkhd, so uordblks alone
        // would miss them.
        return heap.uordblks + heap.hblkhd;
    };

    const auto before = heapInUse();
    const auto host = std::make_unique<TestHost>();
    host->prepare().render (music (0.1));
    const auto held = heapInUse() - before;

    std::cout << held << " bytes\n";
    // The host itself lives on the heap, so a smaller figure would mean that the measurement is
    // not working.
    EXPECT_GT (held, sizeof (TestHost));
    EXPECT_LE (held, 2'000'000u);
}
