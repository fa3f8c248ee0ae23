#pragma once

#include <juce_core/juce_core.h>

/** Checks for paths and names that come from a file or from the keyboard. */
namespace platform
{
/** Stricter than JUCE's test: a path that depends on the home folder or on the current drive does not pass. */
bool isAbsolutePath (const juce::String& path);
} // namespace platform
