#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

/** Notes that a parameter has moved. Any thread may raise the flag; the audio thread consumes it. */
class ParameterListener final : public juce::AudioProcessorValueTreeState::Listener
{
public:
    void parameterChanged (const juce::String&, float) override { changed = true; }

    std::atomic<bool> changed { false };
};
