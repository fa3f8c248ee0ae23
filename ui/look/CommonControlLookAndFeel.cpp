/*
 * Draws button captions, small knobs and thin markers, all sized by the public scale member. It is
 * read at drawing time, so a change shows at the next repaint. drawRotarySlider() chooses the
 * shape from the slider's style, and the slider's thumb colour tints either one.
 */
#include "ui/look/CommonControlLookAndFeel.h"
#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"

CommonControlLookAndFeel::CommonControlLookAndFeel()
{
    setColour (juce::ResizableWindow::backgroundColourId,
               juce::Colours::black.interpolatedWith (juce::Colours::grey, 0.5f));
    setColour (juce::Slider::thumbColourId, juce::Colour (0xfff97b53));
    setColour (juce::Label::textColourId, Palette::darkSlate);
    // Both states share a colour, so toggling a button does not change its caption unless the
    // button sets colours of its own.
    setColour (juce::TextButton::textColourOffId, Palette::darkSlate);
    setColour (juce::TextButton::textColourOnId, Palette::darkSlate);
}

juce::Font CommonControlLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    // The button's height is ignored, so all captions have the same size at a given scale.
    return { 14.0f * scale };
}

void CommonControlLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // JUCE's own margins would cut the caption short at small scales. This one keeps it clear of its slider.
    const auto area = button.getLocalBounds().withTrimmedLeft (juce::roundToInt (5.0f * scale));

    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId));
    g.drawFittedText (button.getButtonText(), area, juce::Justification::centred, 1);
}

void CommonControlLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                 float sliderPos, float startAngle, float endAngle,
                                                 juce::Slider& slider)
{
    const auto area = juce::Rectangle (x, y, width, height).toFloat();
    const auto colour = slider.findColour (juce::Slider::thumbColourId);

    // The knob needs an angle, so the position from 0 to 1 is mapped onto the slider's range. The
    // marker uses the position directly.
    if (slider.getSliderStyle() == juce::Slider::RotaryVerticalDrag)
        drawKnob (g, Shapes::largestSquareIn (area), juce::jmap (sliderPos, startAngle, endAngle), colour);
    else
        drawMarker (g, area, sliderPos, colour);
}

void CommonControlLookAndFeel::drawKnob (juce::Graphics& g, juce::Rectangle<float> square, float angle,
                                         juce::Colour pointerColour) const
{
    const auto endDotSize = 3.0f * scale, pointerSize = 4.0f * scale;
    // Taking a piece off each end of this bottom strip leaves a dot in both lower corners of the
    // square, where the round knob does not cover them.
    auto bottomEdge = square.withTop (square.getBottom() - endDotSize);

    g.setColour (Palette::glint);
    g.fillEllipse (bottomEdge.removeFromLeft (endDotSize));
    g.fillEllipse (bottomEdge.removeFromRight (endDotSize));

    const auto rim = square.reduced (0.5f);
    g.setColour (juce::Colour (0xff1b2021));
    g.fillEllipse (square);
    g.setColour (Palette::edge);
    g.drawEllipse (rim, 1.0f);

    // The distance from the centre to the pointer's middle. For a square of 40 at scale 1 it is
    // (39 - 8 - 4) / 2 = 13.5, which leaves 4 between the pointer and the rim.
    const auto reach = (rim.reduced (4.0f * scale).getWidth() - pointerSize) / 2.0f;
    g.setColour (pointerColour);
    g.fillEllipse (Shapes::squareAround (square.getCentre().getPointOnCircumference (reach, angle), pointerSize));
}

void CommonControlLookAndFeel::drawMarker (juce::Graphics& g, juce::Rectangle<float> area, float position,
                                           juce::Colour colour) const
{
    const auto width = 3.0f * scale;
    // The travel is shortened by the marker's width to keep it inside the area. At scale 1 in a
    // width of 100, position 0 covers 0 to 3 and position 1 covers 97 to 100.
    const auto marker = area.withWidth (width).translated (position * (area.getWidth() - width), 0.0f);

    g.setColour (Palette::withAlpha (colour, 0x1a));
    g.fillRoundedRectangle (marker, scale);
    g.setColour (colour.withAlpha (0.3f));
    // A stroke is centred on its path, so the inset of half its thickness keeps the outline within
    // the filled shape.
    g.drawRoundedRectangle (marker.reduced (scale / 2.0f), scale, scale);
}
