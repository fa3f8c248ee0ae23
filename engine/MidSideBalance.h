#pragma once

#include "engine/Ramp.h"

#include <juce_dsp/juce_dsp.h>

/** The width stage: rebalances mid and side separately below and above a crossover. A width of -1 makes its band mono,
    0 leaves it alone, and 1 doubles its side.

    prepare() comes before processing; everything else belongs to the audio thread.
*/
class MidSideBalance
{
public:
    static constexpr float crossoverFrequency = 250.0f;

    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Clears the crossover and ends both ramps at their targets. */
    void reset() noexcept;

    void setLowWidth (float width) noexcept { low.setWidth (width); }
    void setHighWidth (float width) noexcept { high.setWidth (width); }

    /** Leaves a mono block alone. */
    void process (const juce::dsp::AudioBlock<float>& block) noexcept;

private:
    struct Band
    {
        void prepare (double sampleRate) noexcept;
        void reset() noexcept;
        void setWidth (float width) noexcept;
        void updateGains (float width) noexcept;
        void process (float& left, float& right) noexcept;

        Ramp smoothedWidth;
        float midGain = 1.0f, sideGain = 1.0f;
    };

    Band low, high;
    juce::dsp::LinkwitzRileyFilter<float> crossover;
};
