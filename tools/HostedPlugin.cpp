/*
 * Drives one VST3 plug-in through JUCE's hosting classes. The constructor creates the instance,
 * and state, parameters, audio, editor and description all go through it. prepare() has to come
 * before render() and showEditor(), because both process audio and the latter also takes its block
 * size and pace from the instance. Errors found here end in fail(), so a method that returns has
 * done its work.
 */
#include "tools/HostedPlugin.h"
#include "tools/Render.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace
{
// The element in which JUCE's hosting code keeps the plug-in's own bytes.
constexpr auto componentStateTag = "IComponent";

// Because this never returns, callers can go on to use a pointer right after a check that ends
// here.
[[noreturn]] void fail (const juce::String& reason)
{
    throw std::runtime_error (reason.toStdString());
}
} // namespace

HostedPlugin::HostedPlugin (const juce::File& file)
{
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, file.getFullPathName());

    if (descriptions.isEmpty())
        fail ("no VST3 plug-in in " + file.getFullPathName());

    juce::String error;
    // Of several plug-ins in one file, the first is taken. The rate and block size are starting
    // values that prepare() replaces.
    instance = format.createInstanceFromDescription (*descriptions.getFirst(), 48000.0, 512, error);

    if (instance == nullptr)
        fail (error);
}

juce::MemoryBlock HostedPlugin::getState()
{
    juce::MemoryBlock wrapped, state;
    instance->getStateInformation (wrapped);

    const auto xml = juce::AudioProcessor::getXmlFromBinary (wrapped.getData(), (int) wrapped.getSize());

    // The null check has to come first, since the second operand reads from xml.
    if (xml == nullptr || ! state.fromBase64Encoding (xml->getChildElementAllSubText (componentStateTag, {})))
        fail ("the plug-in gave no state");

    return state;
}

// The reverse of getState(): the bytes go back as text under the same tag and in JUCE's own base64
// form, which begins with the byte count and so differs from the standard one.
void HostedPlugin::setState (const juce::MemoryBlock& state)
{
    juce::XmlElement xml ("VST3PluginState");
    xml.createNewChildElement (componentStateTag)->addTextElement (state.toBase64Encoding());

    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary (xml, wrapped);
    instance->setStateInformation (wrapped.getData(), (int) wrapped.getSize());
}

void HostedPlugin::setParameter (const juce::String& name, const juce::String& text)
{
    for (auto* parameter : instance->getParameters())
    {
        // The argument limits the length of the returned name. One character more than the wanted
        // name keeps a longer one from being cut down to a match: for "Gain" the limit is 5, so
        // "Gain 2" yields at least "Gain " and differs.
        if (parameter->getName (name.length() + 1) == name)
        {
            parameter->setValue (parameter->getValueForText (text));

            // Asking for the state delivers the change now, instead of with the first block.
            getState();
            return;
        }
    }

    fail ("no parameter is called " + name);
}

void HostedPlugin::prepare (double sampleRate, int maximumBlockSize)
{
    // JUCE's hosting code asks for the latency before it activates the plug-in, and hears of a change only some time
    // later. The second round makes it ask again.
    instance->prepareToPlay (sampleRate, maximumBlockSize);
    instance->releaseResources();
    instance->prepareToPlay (sampleRate, maximumBlockSize);
}

void HostedPlugin::render (juce::AudioBuffer<float>& audio, const std::vector<int>& blockSizes, bool bypassed)
{
    renderInBlocks (*instance, audio, blockSizes, bypassed);
}

juce::Rectangle<int> HostedPlugin::showEditor (const juce::AudioBuffer<float>& audio, int milliseconds)
{
    // Declared before the window, so the window is destroyed first and never holds a deleted
    // editor. It doesn't own its content.
    std::unique_ptr<juce::AudioProcessorEditor> editor { instance->createEditorIfNeeded() };

    if (editor == nullptr)
        fail ("the plug-in has no editor");

    juce::ResizableWindow window (instance->getName(), true);
    window.setUsingNativeTitleBar (true);
    window.setContentNonOwned (editor.get(), true);
    window.setTopLeftPosition (0, 0);
    window.setVisible (true);

    std::atomic<bool> stop { false };
    std::thread audioThread ([&] { playInLoop (audio, stop); });
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    // The thread looks at the flag between blocks, so join() may wait for one more block. It must
    // finish before audio, stop and the editor go out of scope.
    stop = true;
    audioThread.join();

    return editor->getLocalBounds();
}

void HostedPlugin::playInLoop (const juce::AudioBuffer<float>& audio, const std::atomic<bool>& stop)
{
    const auto begin = std::chrono::steady_clock::now();
    juce::AudioBuffer<float> block (audio.getNumChannels(), instance->getBlockSize());
    juce::MidiBuffer midi;

    // The position keeps counting and only the read index wraps: with 1000 samples and blocks of
    // 512, sample 488 of the second block is at position 1000 and reads sample 0 again. Empty
    // audio skips the loop, which also avoids a division by zero.
    for (juce::int64 position = 0; ! stop && audio.getNumSamples() > 0;)
    {
        for (int i = 0; i < block.getNumSamples(); ++i, ++position)
            for (int channel = 0; channel < block.getNumChannels(); ++channel)
                block.setSample (channel, i, audio.getSample (channel, (int) (position % audio.getNumSamples())));

        instance->processBlock (block, midi);
        // Each deadline is counted from the start, so processing time doesn't add up to a drift.
        // At 48000 Hz, a first block of 512 samples waits until 10.7 ms after begin.
        std::this_thread::sleep_until (begin
                                       + std::chrono::duration<double> ((double) position / instance->getSampleRate()));
    }
}

juce::StringArray HostedPlugin::describe() const
{
    const auto description = instance->getPluginDescription();

    juce::StringArray lines { "name: " + description.name,
                              "vendor: " + description.manufacturerName,
                              "version: " + description.version,
                              "category: " + description.category,
                              "inputs: " + juce::String (instance->getTotalNumInputChannels()),
                              "outputs: " + juce::String (instance->getTotalNumOutputChannels()),
                              "latency: " + juce::String (instance->getLatencySamples()) };

    constexpr int longestName = 64;

    for (const auto* parameter : instance->getParameters())
        lines.add (parameter->getName (longestName) + ": " + parameter->getCurrentValueAsText());

    return lines;
}
