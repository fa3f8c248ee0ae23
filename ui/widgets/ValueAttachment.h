#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Binds a widget's juce::Value to a parameter in both directions. Each change that the user makes reaches the host as
    one gesture; a change that came from the parameter never goes back to it.

    Message thread only. It must be destroyed before the widget.
*/
class ValueAttachment : private juce::Value::Listener
{
public:
    /** Both functions work in the parameter's own units. */
    ValueAttachment (juce::RangedAudioParameter& parameter, juce::Value& widgetValue,
                     std::function<void (float)> showInWidget, std::function<float()> readFromWidget,
                     juce::UndoManager* undoManager);
    ~ValueAttachment() override;

private:
    void parameterChanged (float newValue);
    void valueChanged (juce::Value&) override;

    juce::Value& value;
    std::function<void (float)> show;
    std::function<float()> read;
    bool updating = false;
    juce::ParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueAttachment)
};
