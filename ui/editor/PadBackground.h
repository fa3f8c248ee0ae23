#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The glow that rises from the bottom of the pad. Message thread only. */
class PadBackground final : public juce::Component
{
public:
    PadBackground();

    void setColours (juce::Colour inner, juce::Colour outer);

    void paint (juce::Graphics&) override;

private:
    juce::Colour innerColour = juce::Colours::transparentWhite, outerColour = juce::Colours::transparentWhite;
};
