#pragma once

#include "engine/Ramp.h"
#include "engine/WholeSampleDelay.h"

#include <juce_dsp/juce_dsp.h>

/** Blends the dry signal into the wet one, each 4.5 dB down at the midpoint. JUCE's mixer has the same law, but cannot
    ramp in double precision over float samples.

    prepare() comes before processing; everything else belongs to the audio thread.
*/
class DryWetMixer
{
public:
    /** The dry signal will be delayed by the wet one's latency. Ends the ramps at their targets. */
    void prepare (const juce::dsp::ProcessSpec& spec, int wetLatencySamples);

    /** Empties the delay and ends the ramps at their targets. */
    void reset() noexcept;

    /** From 0 for only dry to 1 for only wet. */
    void setWetMixProportion (double proportion) noexcept;

    /** Leaves the blend in the wet block, and uses the dry one up. */
    void mix (const juce::dsp::AudioBlock<float>& dry, const juce::dsp::AudioBlock<float>& wet) noexcept;

private:
    WholeSampleDelay dryDelay;
    Ramp dryGain { 0.0 }, wetGain { 1.0 };
};
