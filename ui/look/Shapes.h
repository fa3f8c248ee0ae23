#pragma once

#include "ui/look/Palette.h"

#include <juce_graphics/juce_graphics.h>

/** Geometry and drawing that the looks and the widgets share. */
namespace Shapes
{
inline juce::Rectangle<float> squareAround (juce::Point<float> centre, float side)
{
    return juce::Rectangle (side, side).withCentre (centre);
}

inline juce::Rectangle<float> largestSquareIn (juce::Rectangle<float> area)
{
    return squareAround (area.getCentre(), std::min (area.getWidth(), area.getHeight()));
}

/** Fills the path as large as fits, centred and in proportion. */
inline void fillFitted (juce::Graphics& g, const juce::Path& path, juce::Rectangle<float> area)
{
    if (! area.isEmpty() && ! path.isEmpty())
        g.fillPath (path, path.getTransformToScaleToFit (area, true));
}

/** A rounded area with a faint rim around it. */
inline void drawRecess (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, juce::Colour floor)
{
    g.setColour (Palette::faintEdge);
    g.drawRoundedRectangle (area.reduced (0.5f), cornerSize, 1.0f);
    g.setColour (floor);
    g.fillRoundedRectangle (area.reduced (1.0f), cornerSize);
}

/** The round handle of a horizontal slider. */
inline void drawThumb (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour fill)
{
    g.setColour (fill);
    g.fillEllipse (area);
    g.setColour (Palette::thumbRim);
    g.drawEllipse (area.reduced (0.75f), 1.5f);
}

/** A line that runs right or down, two pixels on and two off at any scale. Graphics::drawDashedLine() makes a path of
    every dash, which is too slow for something that lies under the scope.
*/
inline void drawDashes (juce::Graphics& g, juce::Line<float> line, float thickness)
{
    constexpr float dashLength = 2.0f;
    const auto across =
        line.isHorizontal() ? juce::Point (0.0f, thickness / 2.0f) : juce::Point (thickness / 2.0f, 0.0f);
    const auto length = line.getLength();

    for (auto start = 0.0f; start < length; start += 2.0f * dashLength)
        g.fillRect (juce::Rectangle (line.getPointAlongLine (start) - across,
                                     line.getPointAlongLine (std::min (start + dashLength, length)) + across));
}
} // namespace Shapes
