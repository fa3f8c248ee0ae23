/*
 * Keeps one difference in decibels and draws it as a translucent bar, centred vertically, between
 * the places of 0 dB and of that value on the skewed range.
 */
#include "ui/widgets/LoudnessDisplay.h"
#include "ui/look/Palette.h"

namespace
{
/** juce::approximatelyEqual() is an exact test for negative numbers in JUCE 7.0.5. */
bool nearlyEqual (float a, float b)
{
    return std::signbit (a) == std::signbit (b) && juce::approximatelyEqual (std::abs (a), std::abs (b));
}
} // namespace

void LoudnessDisplay::setValue (float decibels)
{
    if (nearlyEqual (decibels, value))
        return;

    value = range.getRange().clipValue (decibels);
    repaint();
}

void LoudnessDisplay::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    // between() sorts its ends, so the bar grows to the left for negative values and to the right
    // for positive ones. With this skew 0 dB lies at about 0.62 of the width and -6 dB at about
    // 0.48.
    const auto span = juce::Range<float>::between (range.convertTo0to1 (0.0f), range.convertTo0to1 (value));
    const auto thickness = (int) (2.0f * width / referenceWidth);

    g.setColour (Palette::withAlpha (Palette::slate, 0x54));
    g.fillRect (juce::roundToInt (width * span.getStart()), (getHeight() - thickness) / 2,
                juce::roundToInt (width * span.getLength()), thickness);
}
