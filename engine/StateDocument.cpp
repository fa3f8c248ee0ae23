#include "engine/StateDocument.h"

namespace StateDocument
{
namespace
{
// A real document has under a kilobyte and 16 tags.
constexpr int maximumBytes = 64 * 1024;
constexpr int maximumTags = 512;

constexpr juce::uint32 hostStateMagic = 0x21324356;
constexpr int hostStateLengthOffset = 4;
constexpr int hostStateHeaderBytes = 8;

std::unique_ptr<juce::XmlElement> parse (const void* data, int sizeInBytes)
{
    if (sizeInBytes <= 0 || sizeInBytes > maximumBytes)
        return nullptr;

    const auto text = juce::String::createStringFromData (data, sizeInBytes);

    // The parser recurses for every nested element and for every entity that a DOCTYPE defines. Counting tags bounds
    // the depth without a second parser that could be fooled into disagreeing with the first.
    if (text.containsIgnoreCase ("<!DOCTYPE") || text.retainCharacters ("<").length() > maximumTags)
        return nullptr;

    return juce::parseXML (text);
}

/** JUCE would make the name from the target's, which may start with a tilde or be as long as a name can be. */
juce::File temporaryFileBeside (const juce::File& target)
{
    return target.getSiblingFile ("." + juce::String::toHexString (juce::Random().nextInt64()) + ".tmp");
}

bool writeAndSync (const juce::String& text, const juce::File& newFile)
{
    juce::FileOutputStream stream (newFile);

    if (! stream.openedOk())
        return false;

    stream << text;
    stream.flush();
    return stream.getStatus().wasOk();
}
} // namespace

std::unique_ptr<juce::XmlElement> fromHostState (const void* data, int sizeInBytes)
{
    if (sizeInBytes <= hostStateHeaderBytes || juce::ByteOrder::littleEndianInt (data) != hostStateMagic)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + hostStateLengthOffset);
    return parse (bytes + hostStateHeaderBytes, std::min (length, sizeInBytes - hostStateHeaderBytes));
}

std::unique_ptr<juce::XmlElement> fromFile (const juce::File& file)
{
    juce::MemoryBlock data;

    // Pipes and devices have no size, and reading one might never end.
    if (file.getSize() <= 0 || file.getSize() > maximumBytes || ! file.loadFileAsData (data))
        return nullptr;

    return parse (data.getData(), (int) data.getSize());
}

bool writeToFile (const juce::XmlElement& xml, const juce::File& file)
{
    if (file.isDirectory() || ! file.hasWriteAccess())
        return false;

    const auto text = xml.toString();
    const juce::TemporaryFile temporary (file, temporaryFileBeside (file));

    // JUCE takes a short write to a full disk for a success, so the size is checked before the old file is replaced.
    return writeAndSync (text, temporary.getFile())
           && temporary.getFile().getSize() == (juce::int64) text.getNumBytesAsUTF8()
           && temporary.overwriteTargetFileWithTemporary();
}
} // namespace StateDocument
