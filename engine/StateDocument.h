#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Reads and writes the XML of host states and presets. People exchange these, so a document is screened before the
    parser sees it; the readers return null for one that is not XML or could do harm. Not for the audio thread.
*/
namespace StateDocument
{
/** Reads what AudioProcessor::copyXmlToBinary() wrote. */
std::unique_ptr<juce::XmlElement> fromHostState (const void* data, int sizeInBytes);

std::unique_ptr<juce::XmlElement> fromFile (const juce::File& file);

/** Replaces the file whole or leaves it as it was, and returns which. */
bool writeToFile (const juce::XmlElement& xml, const juce::File& file);
} // namespace StateDocument
