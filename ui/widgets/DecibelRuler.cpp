/*
 * Paints evenly spaced ticks at both edges, with a label in the middle at every fifth one.
 */
#include "ui/widgets/DecibelRuler.h"
#include "ui/look/Palette.h"

namespace
{
constexpr std::array wideLabels { "0", "-3", "-6", "-10", "-14", "-18", "-24", "-31", "-48" };
constexpr std::array narrowLabels { "0", "-2", "-4", "-6", "-9", "-12", "-15", "-21", "-36" };

constexpr size_t numSubdivisions = 5;
// Nine labels have eight gaps, so there are 40 steps and 41 ticks. Both label sets must be equally
// long, as they share this count.
constexpr size_t numSteps = numSubdivisions * (wideLabels.size() - 1);

// Room for the upper half of the first label and the lower half of the last.
constexpr float margin = 6.0f;
} // namespace

DecibelRuler::DecibelRuler()
{
    // The picture is cached, so a change to wideScale or scale shows only after a repaint().
    setBufferedToImage (true);
}

void DecibelRuler::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat().reduced (0.0f, margin * scale);
    const auto width = area.getWidth();
    const auto& labels = wideScale ? wideLabels : narrowLabels;

    g.setColour (Palette::withAlpha (Palette::paleAccent, 0x4d));
    g.setFont (11.0f * scale);

    for (size_t step = 0; step <= numSteps; ++step)
    {
        // Truncating keeps each tick on a whole pixel row, and the - 1.0f leaves room for the last
        // tick's own height.
        const auto y = std::trunc (area.getY() + (float) step * (area.getHeight() - 1.0f) / (float) numSteps);
        const auto isLabelled = step % numSubdivisions == 0;
        const auto tickLength = (isLabelled ? 0.15f : 0.08f) * width;

        g.fillRect (0.0f, y, tickLength, 1.0f);
        g.fillRect (width - tickLength, y, tickLength, 1.0f);

        if (isLabelled)
            g.drawText (labels[step / numSubdivisions],
                        juce::Rectangle (12.0f * scale, 13.0f * scale).withCentre ({ width / 2.0f, y }),
                        juce::Justification::centred, false);
    }
}
