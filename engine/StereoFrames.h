#pragma once

#include <juce_dsp/juce_dsp.h>

/** A stereo block as a range of sample pairs that can be written to: `for (auto [left, right] : StereoFrames (block))`.
 */
class StereoFrames
{
public:
    struct Frame
    {
        float &left, &right;
    };

    struct Iterator
    {
        Frame operator*() const noexcept { return { *left, *right }; }
        bool operator!= (const Iterator& other) const noexcept { return left != other.left; }

        void operator++() noexcept
        {
            ++left;
            ++right;
        }

        float *left, *right;
    };

    explicit StereoFrames (const juce::dsp::AudioBlock<float>& block) noexcept
        : first { block.getChannelPointer (0), block.getChannelPointer (1) },
          numSamples (block.getNumSamples())
    {}

    Iterator begin() const noexcept { return first; }
    Iterator end() const noexcept { return { first.left + numSamples, first.right + numSamples }; }

private:
    Iterator first;
    size_t numSamples;
};
