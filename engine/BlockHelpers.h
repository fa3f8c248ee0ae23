#pragma once

#include "engine/StereoFrames.h"

#include <juce_dsp/juce_dsp.h>

#include <span>

inline std::span<float> channelOf (const juce::dsp::AudioBlock<float>& block, size_t channel)
{
    return { block.getChannelPointer (channel), block.getNumSamples() };
}

/** The start of a scratch buffer, as long as the block that is being processed. */
inline juce::dsp::AudioBlock<float> firstSamplesOf (juce::AudioBuffer<float>& buffer, size_t numSamples)
{
    return juce::dsp::AudioBlock<float> (buffer).getSubBlock (0, numSamples);
}

/** The largest magnitude in any channel; 0 for an empty block. */
inline float peakOf (const juce::dsp::AudioBlock<float>& block)
{
    const auto range = block.findMinAndMax();
    return std::max (range.getEnd(), -range.getStart());
}

inline float peakOf (const juce::dsp::AudioBlock<float>& block, size_t channel)
{
    return peakOf (block.getSingleChannelBlock (channel));
}

/** The smallest of a run of gains; 1 if none is below that. */
inline float smallestGain (std::span<const float> gains)
{
    return gains.empty() ? 1.0f
                         : std::min (1.0f, juce::FloatVectorOperations::findMinimum (gains.data(), gains.size()));
}

template <typename Function>
void forEachChannel (const juce::dsp::AudioBlock<float>& block, Function function)
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        function (channelOf (block, channel));
}

/** Runs one of JUCE's recursive filters over a stereo block in place.

    Each step waits for the channel's previous one, so taking the channels in turns keeps the processor twice as busy
    as the filter's own process(), which finishes one channel before it starts the other.
*/
template <typename Filter>
void filterStereo (Filter& filter, const juce::dsp::AudioBlock<float>& block)
{
    for (auto [left, right] : StereoFrames (block))
    {
        left = filter.processSample (0, left);
        right = filter.processSample (1, right);
    }

    filter.snapToZero();
}
