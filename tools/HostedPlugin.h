#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

/** A VST3 plug-in, loaded and driven the way a host would. Message thread only; failures throw std::runtime_error. */
class HostedPlugin
{
public:
    explicit HostedPlugin (const juce::File& file);

    /** The bytes that the plug-in hands to a host's project, without the host's own wrapping. */
    juce::MemoryBlock getState();
    void setState (const juce::MemoryBlock& state);

    /** Sets the parameter of that name as if the text had been typed into the host's generic view. */
    void setParameter (const juce::String& name, const juce::String& text);

    void prepare (double sampleRate, int maximumBlockSize);

    /** Processes in place, in blocks that go round the given sizes. */
    void render (juce::AudioBuffer<float>& audio, const std::vector<int>& blockSizes, bool bypassed);

    /** Shows the editor while the audio loops through the plug-in at its own pace, and returns the editor's size. */
    juce::Rectangle<int> showEditor (const juce::AudioBuffer<float>& audio, int milliseconds);

    /** One "key: value" line for each thing that a host learns about the plug-in. */
    juce::StringArray describe() const;

private:
    void playInLoop (const juce::AudioBuffer<float>& audio, const std::atomic<bool>& stop);

    juce::VST3PluginFormat format;
    std::unique_ptr<juce::AudioPluginInstance> instance;
};
