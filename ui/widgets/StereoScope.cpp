/*
 * The image carries the picture from one paint to the next: paint() fades what it holds, adds dots
 * for the buffer's samples and copies the result to the screen. Trails therefore fade by paints
 * and not by time.
 */
#include "ui/widgets/StereoScope.h"
#include "ui/look/Shapes.h"

namespace
{
constexpr int mostDotsPerPaint = 200;
constexpr float fadePerPaint = 0.9f;
} // namespace

StereoScope::StereoScope()
    : innerColour (Palette::accent.withMultipliedSaturation (1.5f)),
      outerColour (
          Palette::withAlpha (Palette::accent, 0x54).withMultipliedSaturationHSL (0.5f).withMultipliedLightness (0.5f))
{
    sampleBuffer.clear();
}

void StereoScope::resized()
{
    // An image cannot be scaled to no size, so the old one is kept until there are bounds again.
    if (! getLocalBounds().isEmpty())
        image = image.rescaled (getWidth(), getHeight());
}

void StereoScope::paint (juce::Graphics& g)
{
    image.multiplyAllAlphas (fadePerPaint);
    addDots();
    g.drawImageAt (image, 0, 0);
}

void StereoScope::addDots()
{
    const auto bounds = getLocalBounds().toFloat();
    const auto dotSize = 2.0f * bounds.getWidth() / referenceWidth;
    const auto numDots = std::min (numSamplesToDraw, mostDotsPerPaint);
    juce::Graphics g (image);

    for (int dot = 0; dot < numDots; ++dot)
    {
        // Spreads the dots evenly over the samples: with 1000 samples and 200 dots, every fifth is
        // drawn. With no samples the loop never runs, so nothing is divided by zero.
        const auto index = dot * numSamplesToDraw / numDots;
        const auto left = sampleBuffer.getSample (0, index), right = sampleBuffer.getSample (1, index);
        const auto mid = (left + right) / 2.0f, side = (left - right) / 2.0f;
        // The two magnitudes add up to the larger of the left and right ones, so the outer colour
        // is reached in full once either channel is at 0.5.
        const auto loudness = std::min (1.0f, std::sqrt (2.0f * (std::abs (mid) + std::abs (side))));

        g.setColour (innerColour.interpolatedWith (outerColour, loudness).withMultipliedAlpha (0.5f));
        g.fillEllipse (Shapes::squareAround (bounds.getRelativePoint (0.5f + side / 2.0f, 0.5f + mid / 2.0f), dotSize));
    }
}
