#pragma once

#include <juce_core/juce_core.h>

/** Where a product keeps its files on Windows, macOS and Linux. Nothing here creates a folder. */
namespace platform
{
juce::File factoryPresetFolder (juce::StringRef productName);
juce::File userPresetFolder (juce::StringRef productName);
juce::File documentationFolder (juce::StringRef productName);

/** A value for PropertiesFile::Options::folderName that leads to the user's settings folder for the product. */
juce::String settingsFolderName (juce::StringRef productFileName);
} // namespace platform
