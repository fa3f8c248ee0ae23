#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** A value that moves to its target in a straight line, one step for each sample.

    At high chain rates a step is hardly more than a float can resolve. Summed in floats, the ramp would leave its line
    and click as it jumps to the target at its end.
*/
using Ramp = juce::SmoothedValue<double>;

inline void finishRamp (Ramp& ramp) noexcept
{
    ramp.setCurrentAndTargetValue (ramp.getTargetValue());
}
