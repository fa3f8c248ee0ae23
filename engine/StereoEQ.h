#pragma once

#include "engine/Biquad.h"
#include "engine/Ramp.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <vector>

namespace StereoEQ
{
/** One band of an equaliser. */
struct FilterParameters
{
    enum Type
    {
        lowPass,
        highPass,
        peak,
        lowShelf,
        highShelf
    };

    /** With `advance`, every ramp first moves one step; without it, the targets are used. */
    BiquadCoefficients getCoefficients (double sampleRate, bool advance);

    bool isRamping() const noexcept { return frequency.isSmoothing() || gain.isSmoothing() || q.isSmoothing(); }

    /** Ends every ramp at its target. */
    void resetRamps() noexcept;

    Type type = peak;
    Ramp frequency { 1000.0 }, gain { 1.0 }, q { 1.0 };
    int rampLength = 100;
};

/** Bands in series on the first two channels of a block. A change of gain ramps, with new coefficients for every
    sample on the way.

    addBand() and prepare() come before processing; everything else belongs to the audio thread.
*/
class Processor
{
public:
    void addBand (FilterParameters parameters);
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Clears the filters and ends every ramp at its target. */
    void reset() noexcept;

    /** The gain is linear and limited to 0 .. 10. */
    void setBandGain (size_t bandIndex, float gain) noexcept;

    void process (const juce::dsp::AudioBlock<float>& block) noexcept;

private:
    struct Band
    {
        void updateCoefficients (double rate, bool advance);

        FilterParameters parameters;
        std::array<Biquad, 2> filters;
    };

    bool advanceRamps() noexcept;
    void filter (const juce::dsp::AudioBlock<float>& block) noexcept;

    double sampleRate = -1.0;
    std::vector<Band> bands;
};
} // namespace StereoEQ
