#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Binds a slider to a parameter, and ends the gesture of a drag that is under way when the editor closes. A host in
    touch mode would otherwise go on overwriting the automation.

    Message thread only. It must be destroyed before the slider.
*/
class SliderAttachment final
{
public:
    SliderAttachment (juce::RangedAudioParameter& parameterToBind, juce::Slider& sliderToBind)
        : parameter (parameterToBind),
          slider (sliderToBind)
    {}

    ~SliderAttachment()
    {
        if (slider.getThumbBeingDragged() >= 0)
            parameter.endChangeGesture();
    }

private:
    juce::RangedAudioParameter& parameter;
    juce::Slider& slider;
    juce::SliderParameterAttachment attachment { parameter, slider };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderAttachment)
};
