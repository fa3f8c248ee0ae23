#pragma once

#include <juce_core/juce_core.h>

/** Checks for paths and names that come from a file or from the keyboard. */
namespace platform
{
/** Stricter than JUCE's test: a path that depends on the home folder or on the current drive does not pass. */
bool isAbsolutePath (const juce::String& path);

/** Whether the text names exactly one file or folder. Presets travel, so it must not hold a character that any of the
    systems forbids.
*/
bool isLegalFileName (const juce::String& name);
} // namespace platform
