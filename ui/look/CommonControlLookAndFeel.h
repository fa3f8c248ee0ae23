#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the bottom panel, whose sliders lie over meters and whose captions lie on a light strip. Message thread
    only.
*/
class CommonControlLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    CommonControlLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
    juce::Font getTextButtonFont (juce::TextButton&, int) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override;

    /** Draws a small knob for a slider that is dragged vertically, and a thin marker for any other. */
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float startAngle,
                           float endAngle, juce::Slider&) override;

    /** The editor's width over its reference width. */
    float scale = 1.0f;

private:
    void drawKnob (juce::Graphics&, juce::Rectangle<float> square, float angle, juce::Colour pointerColour) const;
    void drawMarker (juce::Graphics&, juce::Rectangle<float> area, float position, juce::Colour colour) const;
};
