/*
 * Draws one shape at rest and another while held down, both supplied through setPath(), and draws
 * nothing as long as the normal one is empty.
 */
#include "ui/widgets/PathButton.h"
#include "ui/look/Shapes.h"

void PathButton::setPath (const juce::Path& path)
{
    normalPath = path;

    // An empty path does not count as the first one.
    if (downPath.isEmpty())
        downPath = path;

    repaint();
}

void PathButton::setPadding (float newPadding)
{
    padding = newPadding;
    repaint();
}

void PathButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    if (normalPath.isEmpty())
        return;

    g.setColour (getToggleState() || highlighted || down ? Palette::hoveredIcon : Palette::idleIcon);
    Shapes::fillFitted (g, down ? downPath : normalPath, getLocalBounds().toFloat().reduced (padding));
}
