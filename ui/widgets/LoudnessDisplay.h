#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Lies under the output slider and shows the loudness difference as a bar from that slider's 0 dB point. Message
    thread only.
*/
class LoudnessDisplay final : public juce::Component
{
public:
    void setValue (float decibels);

    void paint (juce::Graphics&) override;

private:
    static constexpr float referenceWidth = 107.0f;

    /** The same as the output gain's. */
    const juce::NormalisableRange<float> range { -96.0f, 12.0f, 0.01f, 4.0f };
    float value = 0.0f;
};
