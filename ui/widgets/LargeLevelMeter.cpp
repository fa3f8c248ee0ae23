/*
 * Each setLevel() turns a gain into a position on the scale, pushes the hold line along if the
 * level has passed it, and asks for a repaint. paint() then draws the bar and the line, and also
 * moves the line's clock on by one step.
 */
#include "ui/widgets/LargeLevelMeter.h"

namespace
{
constexpr int paintsToHold = 50;
constexpr float holdFallPerPaint = 0.075f;
constexpr float holdLineHeight = 2.0f;
constexpr float cornerSize = 4.0f;
} // namespace

LargeLevelMeter::LargeLevelMeter()
{
    setBufferedToImage (true);
}

void LargeLevelMeter::setLevel (float gain)
{
    level = range.positionOfGain (gain);

    if ((holdMode == holdHighest && level > holdPosition) || (holdMode == holdLowest && level < holdPosition))
    {
        holdPosition = level;
        holdCounter = paintsToHold;
    }

    repaint();
}

void LargeLevelMeter::advanceHold()
{
    // From 0.8 with the reference at 0, the line stays put for 50 paints, then drops to 0.74 and
    // on by 7.5 % of what is left each time.
    if (holdCounter > 0)
        --holdCounter;
    else
        holdPosition += (referencePosition - holdPosition) * holdFallPerPaint;
}

void LargeLevelMeter::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto yOf = [&] (float position) { return (1.0f - position) * bounds.getHeight(); };

    juce::Path outline;
    outline.addRoundedRectangle (bounds, cornerSize);
    g.setColour (backgroundColour);
    g.fillPath (outline);
    g.reduceClipRegion (outline);

    g.setColour (barColour);
    // Two opposite corners make the rectangle in whichever order they come, so the bar can also
    // hang down from a reference above the level.
    g.fillRect (juce::Rectangle<float> ({ 0.0f, yOf (level) }, { bounds.getWidth(), yOf (referencePosition) }));

    if (holdMode != noHold)
    {
        advanceHold();
        g.fillRect (0.0f, yOf (holdPosition) - holdLineHeight / 2.0f, bounds.getWidth(), holdLineHeight);
    }
}
