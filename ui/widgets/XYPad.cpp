/*
 * The two values hold the handle's position, and everything goes through them: the mouse writes
 * them by way of pointToValues(), and paint() reads them back by way of handleBounds(). Both
 * directions measure against padArea(), which makes the handle land where the mouse is.
 */
#include "ui/widgets/XYPad.h"
#include "ui/look/Shapes.h"

void XYPad::setHandleRadius (float radius)
{
    handleRadius = radius;
    repaint();
}

void XYPad::setHandleColour (juce::Colour colour)
{
    handleColour = colour;
    repaint();
}

juce::Rectangle<float> XYPad::padArea() const
{
    // The inset keeps the whole handle visible at the ends: with a width of 380 and a radius of 7,
    // its centre runs from 7 to 373.
    return getLocalBounds().toFloat().reduced (handleRadius * scale());
}

juce::Rectangle<float> XYPad::handleBounds() const
{
    const auto area = padArea();

    if (area.isEmpty())
        return {};

    const auto centre = area.getRelativePoint ((float) xValue.getValue(), 1.0f - (float) yValue.getValue());
    return Shapes::squareAround (centre, 2.0f * handleRadius * scale());
}

void XYPad::pointToValues (juce::Point<float> point)
{
    const auto area = padArea();

    // Besides avoiding a division by zero, this leaves the values as they were while the pad has
    // no room.
    if (area.isEmpty())
        return;

    xValue = (double) std::clamp ((point.x - area.getX()) / area.getWidth(), 0.0f, 1.0f);
    yValue = (double) std::clamp (1.0f - (point.y - area.getY()) / area.getHeight(), 0.0f, 1.0f);
    repaint();
}

void XYPad::paint (juce::Graphics& g)
{
    constexpr float glowWidth = 2.5f, ringThickness = 1.25f;
    const auto handle = handleBounds();

    if (showGlow)
    {
        g.setColour (Palette::withAlpha (
            handleColour.withMultipliedLightness (0.25f).withMultipliedSaturationHSL (0.25f), 0xaa));
        g.fillEllipse (handle.expanded (glowWidth * scale()));
    }

    // Letting go of the button changes this alpha but no value, so mouseUp() has to ask for the
    // repaint.
    g.setColour (handleColour.withAlpha (isMouseButtonDown() ? 1.0f : 0.75f));
    g.drawEllipse (handle.reduced (ringThickness), ringThickness);
}

void XYPad::mouseDown (const juce::MouseEvent& event)
{
    // The second press of a double click does not move the handle, though a drag that follows it
    // does.
    if (event.getNumberOfClicks() < 2)
        pointToValues (event.getPosition().toFloat());
}

void XYPad::mouseDrag (const juce::MouseEvent& event)
{
    pointToValues (event.getPosition().toFloat());
}
