/*
 * setValues() only stores the newest position, and paint() turns it into a dot at the head of the
 * trail. Positions set between two paints thus leave a single dot, and repeated paints pile dots
 * up on the same spot.
 */
#include "ui/widgets/XYValueDisplay.h"
#include "ui/look/Shapes.h"

XYValueDisplay::XYValueDisplay()
{
    // Lets the mouse through to whatever lies below.
    setInterceptsMouseClicks (false, false);
}

void XYValueDisplay::setValues (float x, float y)
{
    position = { x, 1.0f - y };
    repaint();
}

void XYValueDisplay::setDotColour (juce::Colour colour)
{
    dotColour = colour;
    repaint();
}

void XYValueDisplay::paint (juce::Graphics& g)
{
    constexpr float fadePerDot = 0.67f;
    const auto scale = (float) getWidth() / referenceWidth;
    const auto dotArea = getLocalBounds().toFloat().reduced (inset * scale);

    // Starting from the back moves each dot before its place is overwritten, and the oldest drops
    // out.
    std::copy_backward (trail.begin(), trail.end() - 1, trail.end());
    trail.front() = Shapes::squareAround (dotArea.getRelativePoint (position.x, position.y), 2.0f * dotRadius * scale);

    auto alpha = 1.0f;

    for (const auto& dot : trail)
    {
        // Places not yet filled use up none of the fade; the third dot drawn has an alpha of about
        // 0.45.
        if (dot.isEmpty())
            continue;

        g.setColour (dotColour.withAlpha (alpha));
        g.fillEllipse (dot);
        alpha *= fadePerDot;
    }
}
