/*
 * setLevels() keeps one held peak per channel and paint() only draws them, so the speed of the
 * fall depends on how often levels are set and not on how often the meter is painted.
 */
#include "ui/widgets/LevelMeter.h"
#include "ui/look/Palette.h"

namespace
{
float withRelease (float held, float gain)
{
    constexpr float releasePerCall = 0.95f;
    // After a peak of 1.0, silence gives 0.95, then 0.9025.
    return held < gain ? gain : held * releasePerCall;
}
} // namespace

void LevelMeter::setLevels (float leftGain, float rightGain)
{
    heldLeft = withRelease (heldLeft, leftGain);
    heldRight = withRelease (heldRight, rightGain);
    repaint();
}

void LevelMeter::paint (juce::Graphics& g)
{
    drawBar (g, 4.5f, heldLeft);
    drawBar (g, 7.5f, heldRight);
}

void LevelMeter::drawBar (juce::Graphics& g, float referenceY, float held) const
{
    const auto scale = (float) getWidth() / referenceWidth;
    const auto track = juce::Rectangle (0.0f, referenceY, referenceWidth, 2.0f) * scale;

    g.setColour (trackColour);
    g.fillRoundedRectangle (track, 2.0f * scale);

    // The root gives quiet levels more of the bar.
    g.setColour (Palette::slate);
    // A held 0.25 fills half the track, and the limit of 1 keeps gains above full scale inside it.
    g.fillRoundedRectangle (track.withWidth (track.getWidth() * std::min (std::sqrt (held), 1.0f)), 2.0f * scale);
}
