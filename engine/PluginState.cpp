/*
 * Saves and restores the processor's state as XML, both for a host's project and for preset files.
 * getStateAsXml() builds the document that getStateInformation() and savePreset() then complete,
 * and replaceStateWithXml() applies a document from either source. Oversampling and interface size
 * belong to the project, so a preset neither stores nor changes them. stateLock guards the
 * members, while file access and the calls to parameter listeners come outside it.
 */
#include "engine/PluginProcessorBase.h"
#include "engine/ProductConstants.h"
#include "engine/StateDocument.h"
#include "platform/FileNames.h"

namespace
{
/** The names in a state document. Projects and presets in the field depend on every one of them. */
namespace Xml
{
constexpr auto parameter = "PARAM";
constexpr auto id = "id";
constexpr auto value = "value";

constexpr auto extras = "Extras";
constexpr auto lastPreset = "LastPreset";
constexpr auto pluginVersion = "PluginVersion";
constexpr auto pluginId = "PluginID";
constexpr auto factoryContent = "FactoryContent";
constexpr auto oversampling = "OverSampling";
constexpr auto interfaceSize = "InterfaceSize";
} // namespace Xml

constexpr double smallestInterfaceSize = 0.1, largestInterfaceSize = 4.0;

// A longer path could make the next state that is saved too large to be read back.
constexpr int longestPath = 4096;

const juce::XmlElement* findExtras (const juce::XmlElement& xml)
{
    for (const auto* child : xml.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (Xml::extras))
            return child;

    return nullptr;
}
} // namespace

std::unique_ptr<juce::XmlElement> VantrelEffectProcessor::getStateAsXml()
{
    const juce::ScopedLock lock (stateLock);
    auto xml = valueTreeState.copyState().createXml();

    // The tree is one of the listeners, and may not have heard all of a restore yet.
    for (auto* element : xml->getChildIterator())
    {
        // The parameter's own value replaces the tree's copy, turned from 0..1 back into the
        // natural units that restoreParameters() expects.
        const auto* parameter = valueTreeState.getParameter (element->getStringAttribute (Xml::id));
        element->setAttribute (Xml::value, (double) parameter->convertFrom0to1 (parameter->getValue()));
    }

    auto* extras = xml->createNewChildElement (Xml::extras);
    extras->setAttribute (Xml::lastPreset, lastPreset.getFullPathName());
    extras->setAttribute (Xml::pluginVersion, product::version);
    extras->setAttribute (Xml::pluginId, product::productName);
    extras->setAttribute (Xml::factoryContent, factoryContent ? 1 : 0);

    return xml;
}

void VantrelEffectProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // getStateAsXml() takes the lock again, which works because it is re-entrant. Holding it
    // throughout keeps the two settings added here in step with the parameters.
    const juce::ScopedLock lock (stateLock);
    const auto xml = getStateAsXml();

    auto* extras = xml->getChildByName (Xml::extras);
    extras->setAttribute (Xml::oversampling, getOversamplingCode());
    extras->setAttribute (Xml::interfaceSize, (double) interfaceSize);

    copyXmlToBinary (*xml, destData);
}

void VantrelEffectProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Without a preset file the document counts as a project, whose own settings are restored too.
    if (const auto xml = StateDocument::fromHostState (data, sizeInBytes))
        replaceStateWithXml (*xml, std::nullopt);
}

bool VantrelEffectProcessor::loadPreset (const juce::File& file)
{
    const auto xml = StateDocument::fromFile (file);
    return xml != nullptr && replaceStateWithXml (*xml, file);
}

bool VantrelEffectProcessor::savePreset (const juce::File& file)
{
    const auto xml = getStateAsXml();

    // The document has to describe the file it goes into, so two attributes that getStateAsXml()
    // took from the members are overwritten.
    auto* extras = xml->getChildByName (Xml::extras);
    extras->setAttribute (Xml::lastPreset, file.getFullPathName());
    extras->setAttribute (Xml::factoryContent, 0);

    if (! StateDocument::writeToFile (*xml, file))
        return false;

    // Only a file that was written becomes the last preset; a failed write has returned by now.
    const juce::ScopedLock lock (stateLock);
    lastPreset = file;
    factoryContent = false;
    return true;
}

juce::File VantrelEffectProcessor::getLastPreset() const
{
    const juce::ScopedLock lock (stateLock);
    return lastPreset;
}

bool VantrelEffectProcessor::replaceStateWithXml (const juce::XmlElement& xml,
                                                  const std::optional<juce::File>& fromPresetFile)
{
    const auto* extras = findExtras (xml);

    // Checked before anything changes, so a document of another product leaves the state
    // untouched.
    if (extras == nullptr || extras->getStringAttribute (Xml::pluginId) != product::productName)
        return false;

    std::vector<juce::AudioProcessorParameter*> movedParameters;

    {
        const juce::ScopedLock lock (stateLock);
        movedParameters = restoreParameters (xml);
        factoryContent = extras->getBoolAttribute (Xml::factoryContent, factoryContent);

        if (fromPresetFile)
            lastPreset = *fromPresetFile;
        else
            restoreProjectSettings (*extras);
    }

    // setValue() told nobody, so listeners hear of each move here, with stateLock released. A
    // listener that waits for a thread needing that lock could otherwise deadlock.
    for (auto* parameter : movedParameters)
        parameter->sendValueChangedMessageToListeners (parameter->getValue());

    // After the parameters, so that the chain starts with them instead of ramping to them.
    if (! fromPresetFile && extras->hasAttribute (Xml::oversampling))
        updateOversampler();

    mainParameterListener.changed = true;
    productParameterListener.changed = true;
    loudnessMenuNeedsUpdate = true;
    presetDisplayNeedsUpdate = true;
    return true;
}

void VantrelEffectProcessor::restoreProjectSettings (const juce::XmlElement& extras)
{
    // A project may come from another system, whose paths mean nothing here.
    if (extras.hasAttribute (Xml::lastPreset))
    {
        const auto path = extras.getStringAttribute (Xml::lastPreset);
        // An absolute path of 4096 characters is kept, one of 4097 clears the preset. Without the
        // attribute the earlier preset stays.
        lastPreset = platform::isAbsolutePath (path) && path.length() <= longestPath ? juce::File (path) : juce::File();
    }

    if (extras.hasAttribute (Xml::oversampling))
        setOversamplingCode (extras.getIntAttribute (Xml::oversampling));

    // A missing attribute reads as 0, which is below the smallest size, so the current size stays.
    // A size of 5 is ignored too.
    const auto size = extras.getDoubleAttribute (Xml::interfaceSize);

    if (size >= smallestInterfaceSize && size <= largestInterfaceSize)
        interfaceSize = (float) size;
}

std::vector<juce::AudioProcessorParameter*> VantrelEffectProcessor::restoreParameters (const juce::XmlElement& xml)
{
    // The tree's replaceState() would call the host with the tree's lock held, reset the parameters that the document
    // leaves out, and carry whatever else it holds into the states that are saved later.
    std::vector<juce::AudioProcessorParameter*> moved;

    for (const auto* element : xml.getChildWithTagNameIterator (Xml::parameter))
    {
        auto* parameter = valueTreeState.getParameter (element->getStringAttribute (Xml::id));

        if (parameter == nullptr)
            continue;

        const auto& range = parameter->getNormalisableRange();
        // A parameter listed without a value goes to its default, while one that the document
        // leaves out keeps its current value.
        const auto value =
            element->getDoubleAttribute (Xml::value, parameter->convertFrom0to1 (parameter->getDefaultValue()));

        // Has to come before the clamp, which would let a NaN through.
        if (! std::isfinite (value))
            continue;

        // In a linear range of 0 to 10, a stored 25 is clamped to 10 and becomes position 1.
        const auto position = parameter->convertTo0to1 ((float) std::clamp<double> (value, range.start, range.end));

        // An id that occurs twice ends at its last usable value.
        if (position != parameter->getValue())
        {
            parameter->setValue (position);
            moved.push_back (parameter);
        }
    }

    return moved;
}
