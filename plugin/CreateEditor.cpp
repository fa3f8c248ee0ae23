#include "engine/PluginProcessor.h"
#include "ui/editor/PluginEditor.h"

// Defined here so that the engine need not know the editor. The format wrapper owns the result.
juce::AudioProcessorEditor* VtxAudioProcessor::createEditor()
{
    return new VtxProcessorEditor (*this);
}
