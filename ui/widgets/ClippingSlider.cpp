/*
 * Paints a thumb at the slider's value with a small tick above and below it, all placed by the
 * component's width.
 */
#include "ui/widgets/ClippingSlider.h"
#include "ui/look/Shapes.h"

void ClippingSlider::paint (juce::Graphics& g)
{
    const auto scale = (float) getWidth() / referenceWidth;
    // With no height, travel is just the centre line, running from 19.5 to 130.5 at a width of
    // 150.
    const auto travel = getLocalBounds().toFloat().withSizeKeepingCentre (111.0f * scale, 0.0f);
    const auto centre = travel.getRelativePoint ((float) valueToProportionOfLength (getValue()), 0.5f);
    const auto thumb = Shapes::squareAround (centre, 12.0f * scale);
    const juce::Rectangle tick (centre.x - 0.5f, 0.0f, 1.0f, 3.0f);

    g.setColour (Palette::slate);
    g.fillRect (tick.withBottomY (thumb.getY()));
    g.fillRect (tick.withY (thumb.getBottom()));

    Shapes::drawThumb (g, thumb, Palette::withAlpha (Palette::thumb, 0x33));
}
