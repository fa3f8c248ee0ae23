#pragma once

#include "ui/widgets/DecibelScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Two level bars that turn red above the clipping threshold. Message thread only. */
class ClippingLevelMeter final : public juce::Component
{
public:
    /** Shows with the next levels. */
    void setThreshold (float thresholdDecibels);
    void setLevels (float leftGain, float rightGain);

    void paint (juce::Graphics&) override;

private:
    static constexpr float referenceWidth = 150.0f;

    void drawBar (juce::Graphics&, juce::Rectangle<float> area, float position) const;

    /** The same as the threshold parameter's, so that the slider's thumb stands where the red begins. */
    DecibelScale range { -24.0f, -6.0f };
    float leftPosition = 0.0f, rightPosition = 0.0f, thresholdPosition = 1.0f;
};
