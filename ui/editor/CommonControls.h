#pragma once

#include "engine/PluginProcessorBase.h"
#include "ui/widgets/FineTuneSlider.h"
#include "ui/widgets/LevelMeter.h"
#include "ui/widgets/LoudnessDisplay.h"
#include "ui/widgets/SliderAttachment.h"

/** The bottom panel, which every product of the family has: input, mix, output and MATCH. Message thread only. */
class CommonControls final : public juce::Component
{
public:
    explicit CommonControls (VantrelEffectProcessor& processor);

    void setMeterColour (juce::Colour colour);

    /** Shows the processor's peaks and its loudness difference, which is also what MATCH will act on. */
    void updateMeters();

    void resized() override;

private:
    void matchLoudness();

    VantrelEffectProcessor& audioProcessor;

    juce::Label inputLabel, mixLabel;
    FineTuneSlider inputSlider { juce::Slider::RotaryHorizontalDrag },
        outputSlider { juce::Slider::RotaryHorizontalDrag };
    FineTuneSlider mixSlider { juce::Slider::RotaryVerticalDrag };
    LevelMeter inputMeter, outputMeter;
    LoudnessDisplay loudnessDisplay;

    /** Also the output slider's caption. */
    juce::TextButton matchButton { "Match" };

    /** The decibels that MATCH adds to the output gain. */
    float matchOffset = 0.0f;

    SliderAttachment inputAttachment, outputAttachment, mixAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CommonControls)
};
