#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <string>

/** Writes down what a host hears from a parameter: "(" and ")" around a gesture, and "v" for each value. */
class GestureLog final : private juce::AudioProcessorParameter::Listener
{
public:
    explicit GestureLog (juce::AudioProcessorParameter& parameterToWatch) : parameter (parameterToWatch)
    {
        parameter.addListener (this);
    }

    ~GestureLog() override { parameter.removeListener (this); }

    /** What was heard since the last call. */
    std::string take() { return std::exchange (heard, {}); }

private:
    void parameterValueChanged (int, float) override { heard += 'v'; }
    void parameterGestureChanged (int, bool isStarting) override { heard += isStarting ? '(' : ')'; }

    juce::AudioProcessorParameter& parameter;
    std::string heard;
};
