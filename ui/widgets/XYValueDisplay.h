#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** Lies over an XYPad and shows the position that is being applied, as a dot with a fading trail. Every paint adds a
    dot to the trail. Message thread only.
*/
class XYValueDisplay final : public juce::Component
{
public:
    XYValueDisplay();

    /** From 0 at the left and the bottom to 1 at the right and the top. */
    void setValues (float x, float y);
    void setDotColour (juce::Colour colour);

    void paint (juce::Graphics&) override;

    /** In pixels at the reference width. With the pad's handle radius as the inset, dot and handle line up. */
    float dotRadius = 4.5f, inset = 7.0f;

private:
    static constexpr float referenceWidth = 380.0f;

    /** Measured from the top left. */
    juce::Point<float> position;
    juce::Colour dotColour = juce::Colours::lightgrey;

    /** Newest first. */
    std::array<juce::Rectangle<float>, 16> trail;
};
