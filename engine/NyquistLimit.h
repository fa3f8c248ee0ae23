#pragma once

#include <juce_dsp/juce_dsp.h>

/** Keeps a filter frequency clear of Nyquist, where the prewarping tangent turns the filter unstable. */
inline double limitBelowNyquist (double frequencyHz, double sampleRate)
{
    constexpr double highestShareOfRate = 0.49;
    return std::min (frequencyHz, highestShareOfRate * sampleRate);
}

/** One of JUCE's TPT filters that accepts any cutoff at any rate, and returns to that cutoff once the rate allows. */
template <typename Filter>
class NyquistLimited : public Filter
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec)
    {
        sampleRate = spec.sampleRate;
        Filter::prepare (spec);
        setCutoffFrequency (requestedHz);
    }

    void setCutoffFrequency (float frequencyHz)
    {
        requestedHz = frequencyHz;
        Filter::setCutoffFrequency ((float) limitBelowNyquist (frequencyHz, sampleRate));
    }

private:
    // What JUCE's filters assume until they are told otherwise.
    double sampleRate = 44100.0;
    float requestedHz = 1000.0f;
};
