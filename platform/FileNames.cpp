/*
 * Judges text alone and never looks at the disk: absolute paths go by the rules of the platform,
 * while file names must pass one test that is the same everywhere and a further one on Windows.
 */
#include "platform/FileNames.h"

namespace platform
{
bool isAbsolutePath (const juce::String& path)
{
#if JUCE_WINDOWS
    return path.startsWith ("\\\\") || path.substring (1).startsWith (":\\");
#else
    return path.startsWithChar ('/');
#endif
}

bool isLegalFileName (const juce::String& name)
{
    const auto text = name.toStdString();
    // The byte is unsigned because the bytes of UTF-8 above 127 could otherwise be negative and
    // count as control characters.
    const auto isControl = [] (unsigned char byte) { return byte < ' '; };

    // containsOnly() is true of an empty text, so this refuses an empty name as well as "." and
    // "..".
    if (name.containsOnly (". ") || name.containsAnyOf (R"(/\:*?"<>|)")
        || std::any_of (text.begin(), text.end(), isControl))
        return false;

#if JUCE_WINDOWS
    // Windows drops a final dot or space, and takes these names for devices whatever their extension.
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();
    const auto isPort = (stem.startsWith ("COM") || stem.startsWith ("LPT")) && stem.length() == 4
                        && juce::CharacterFunctions::isDigit (stem.getLastCharacter());

    if (name.endsWithChar ('.') || name.endsWithChar (' ') || isPort
        || juce::StringArray { "CON", "PRN", "AUX", "NUL" }.contains (stem))
        return false;
#endif

    return true;
}
} // namespace platform
