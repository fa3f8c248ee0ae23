/*
 * Converts two gains to positions along a decibel scale and paints each as a bar that changes
 * colour at the threshold. The setters do the conversion and paint() only the geometry.
 */
#include "ui/widgets/ClippingLevelMeter.h"
#include "ui/look/Shapes.h"

void ClippingLevelMeter::setThreshold (float thresholdDecibels)
{
    thresholdPosition = range.positionOfDecibels (thresholdDecibels);
}

void ClippingLevelMeter::setLevels (float leftGain, float rightGain)
{
    leftPosition = range.positionOfGain (leftGain);
    rightPosition = range.positionOfGain (rightGain);
    repaint();
}

void ClippingLevelMeter::paint (juce::Graphics& g)
{
    const auto scale = (float) getWidth() / referenceWidth;
    const auto bounds = getLocalBounds().toFloat();
    Shapes::drawRecess (g, bounds, 10.0f, Palette::well);

    // At the reference width of 150 the track is 150 - 2 - 35 = 113 wide. Each pass of the loop
    // cuts a lane from its top, left channel first, so the lane height is fixed beforehand.
    auto track = bounds.reduced (1.0f).reduced (17.5f * scale, 15.25f * scale);
    g.setColour (Palette::withAlpha (Palette::slate, 0x1a));
    g.fillRoundedRectangle (track, 3.0f);

    const auto laneHeight = track.getHeight() / 2.0f;

    for (const auto position : { leftPosition, rightPosition })
        drawBar (g, track.removeFromTop (laneHeight).reduced (1.5f * scale, 0.5f * scale), position);
}

void ClippingLevelMeter::drawBar (juce::Graphics& g, juce::Rectangle<float> area, float position) const
{
    auto bar = area.withWidth (area.getWidth() * position);

    g.setColour (Palette::alert);
    // Cutting off the red part also shortens bar to what remains below the threshold. On a width
    // of 100, a position of 0.9 with a threshold of 0.75 gives 15 red and 75 accent.
    g.fillRect (bar.removeFromRight (area.getWidth() * std::max (position - thresholdPosition, 0.0f)));
    g.setColour (Palette::accent);
    g.fillRect (bar);
}
