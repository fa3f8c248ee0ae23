#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

/** Calls the function with one block of the audio after another, in sizes that go round the given ones. */
template <typename Function>
void forEachBlock (juce::AudioBuffer<float>& audio, const std::vector<int>& blockSizes, Function function)
{
    size_t turn = 0;

    for (int start = 0; start < audio.getNumSamples();)
    {
        const auto length = std::min (blockSizes[turn++ % blockSizes.size()], audio.getNumSamples() - start);
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
        function (block);
        start += length;
    }
}

/** Processes the audio in place, block by block, as a host would. */
inline void renderInBlocks (juce::AudioProcessor& processor, juce::AudioBuffer<float>& audio,
                            const std::vector<int>& blockSizes, bool bypassed = false)
{
    juce::MidiBuffer midi;

    const auto process = [&] (juce::AudioBuffer<float>& block)
    {
        if (bypassed)
            processor.processBlockBypassed (block, midi);
        else
            processor.processBlock (block, midi);
    };

    forEachBlock (audio, blockSizes, process);
}
