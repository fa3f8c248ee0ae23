#pragma once

#include <juce_dsp/juce_dsp.h>

/** A delay by a whole number of samples, for blocks of any length. It copies runs, where JUCE's delay line pays for
    three divisions with every sample.

    prepare() allocates; the rest is safe on the audio thread.
*/
class WholeSampleDelay
{
public:
    /** Sets the delay to its maximum. What comes out until the first input arrives is `initialValue`. */
    void prepare (const juce::dsp::ProcessSpec& spec, int maximumDelay, float initialValue = 0.0f);

    /** Forgets the input so far. The delay stays. */
    void reset() noexcept;

    void setDelay (int numSamples) noexcept;

    void process (const juce::dsp::AudioBlock<float>& block) noexcept;

private:
    void feed (const juce::dsp::AudioBlock<float>& block) noexcept;

    juce::AudioBuffer<float> ring;
    float restingValue = 0.0f;
    size_t longestDelay = 0, delay = 0, writePosition = 0;
};
