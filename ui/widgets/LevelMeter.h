#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Two thin horizontal peak bars that lie under a slider. Message thread only. */
class LevelMeter final : public juce::Component
{
public:
    /** Takes linear peaks. A bar jumps up to a higher one, and otherwise falls a little with every call. */
    void setLevels (float leftGain, float rightGain);

    void paint (juce::Graphics&) override;

    juce::Colour trackColour { 0x1af97b53 };

private:
    static constexpr float referenceWidth = 107.0f;

    void drawBar (juce::Graphics&, float referenceY, float held) const;

    float heldLeft = 0.0f, heldRight = 0.0f;
};
