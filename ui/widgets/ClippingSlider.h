#pragma once

#include "ui/widgets/FineTuneSlider.h"

/** A bare thumb that sets the clipping threshold. The ClippingLevelMeter behind it is its track. Message thread only.
 */
class ClippingSlider final : public FineTuneSlider
{
public:
    ClippingSlider() : FineTuneSlider (RotaryHorizontalDrag) {}

    void paint (juce::Graphics&) override;

private:
    static constexpr float referenceWidth = 150.0f;
};
