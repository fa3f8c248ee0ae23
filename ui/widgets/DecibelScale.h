#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** A meter's scale: from a minimum up to 0 dB, bent so that a chosen level lies halfway. */
class DecibelScale
{
public:
    DecibelScale (float minimumDecibels, float centreDecibels) : range (minimumDecibels, 0.0f)
    {
        range.setSkewForCentre (centreDecibels);
    }

    /** From 0 to 1; levels beyond the scale lie at its ends. */
    float positionOfDecibels (float decibels) const
    {
        return range.convertTo0to1 (range.getRange().clipValue (decibels));
    }
    float positionOfGain (float gain) const { return positionOfDecibels (juce::Decibels::gainToDecibels (gain)); }

private:
    juce::NormalisableRange<float> range;
};
