#pragma once

#include "engine/Biquad.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <span>
#include <vector>

/** The K-weighted RMS level of a signal, summed over its channels. Staggered windows give a new reading at every hop,
    and a low-pass glides between the readings.

    prepare() comes before processing; everything else belongs to the audio thread.
*/
class LoudnessMeter
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Starts the measurement over. Does nothing before prepare(). */
    void reset() noexcept;

    void setWindowLength (double seconds) noexcept;
    void setHopLength (double seconds) noexcept;

    void processBlock (const juce::dsp::AudioBlock<float>& block) noexcept;

    /** Whether a whole window has been measured since the last reset. */
    bool hasCompletedWindow() const noexcept { return ! firstWindowPending; }

    /** Makes the meter stand still during digital silence. */
    bool skipSilentBlocks = true;

    /** Without this, the meter reports the mean so far while its first window fills. */
    bool waitForFullWindow = true;

    /** The result, linear. */
    float loudness = 0.0f;

private:
    static constexpr size_t maximumWindows = 50;

    struct KWeighting
    {
        Biquad highPass, shelf;
    };

    struct Window
    {
        /** Samples measured so far; negative until the window's turn comes. */
        int counter = 0;
        double sumOfSquares = 0.0;
    };

    std::span<Window> activeWindows() noexcept { return std::span (windows).first (numWindows); }

    size_t samplesUntilNextWindowEdge() noexcept;
    double measure (const juce::dsp::AudioBlock<float>& run) noexcept;
    void advanceWindows (int numSamples, double sumOfSquares) noexcept;
    void complete (Window& window) noexcept;

    double sampleRate = -1.0;
    double windowSeconds = 3.0, hopSeconds = 0.1;
    int windowSamples = 0;
    size_t numWindows = 0;
    bool firstWindowPending = true;
    double level = 0.0;

    std::vector<KWeighting> weighting;
    std::array<Window, maximumWindows> windows;
    juce::dsp::FirstOrderTPTFilter<double> smoothingFilter;
};
