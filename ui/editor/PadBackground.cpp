/*
 * Paints a two-colour glow that is kept as an image between repaints.
 */
#include "ui/editor/PadBackground.h"

PadBackground::PadBackground()
{
    setBufferedToImage (true);
}

void PadBackground::setColours (juce::Colour inner, juce::Colour outer)
{
    innerColour = inner;
    outerColour = outer;
    repaint();
}

void PadBackground::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();

    // Radial: centred on the bottom edge, with the height as its radius.
    g.setGradientFill ({ innerColour, bounds.getCentreX(), bounds.getBottom(), outerColour, bounds.getCentreX(),
                         bounds.getY(), true });
    g.fillAll();
}
