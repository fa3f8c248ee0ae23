#pragma once

#include "engine/BoxStackSmoother.h"
#include "engine/SlidingMaximum.h"
#include "engine/WholeSampleDelay.h"

#include <juce_dsp/juce_dsp.h>

#include <vector>

/** A look-ahead peak limiter. The reduction that a peak needs is held, then smoothed over exactly the look-ahead, so
    that it has fully arrived when the peak leaves the delay line.

    prepare() comes before processing; everything else belongs to the audio thread.
*/
class BrickwallLimiter
{
public:
    static constexpr float ceiling = 0.9f;

    /** Both start over from silence. */
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    /** At 1 every channel reacts to the loudest one; at 0 each reacts to itself. */
    void setStereoLink (float link) noexcept { stereoLink = link; }

    void process (const juce::dsp::AudioBlock<float>& block) noexcept;

    /** The delay of the audio, once prepared. */
    int lookaheadSamples = 0;

    /** Per channel, the smallest gain of the last block. */
    std::vector<float> minimumGains;

private:
    using Block = juce::dsp::AudioBlock<float>;

    void measureOvershoot (const Block& block, const Block& overshoot) const noexcept;
    void shapeReduction (const Block& reduction) noexcept;
    void applyToDelayedAudio (const Block& block, const Block& gains) noexcept;

    float stereoLink = 1.0f;
    std::vector<SlidingMaximum> holds;
    std::vector<BoxStackSmoother> smoothers;
    juce::dsp::BallisticsFilter<double> release;
    WholeSampleDelay delayLine;
    juce::AudioBuffer<float> controlBuffer;
};
