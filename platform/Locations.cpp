/*
 * Builds the paths of a product's presets, documentation and settings from a base folder, the
 * maker's folder and the product's own. The functions that return a File only choose the base and
 * leave the rest to productFolder() and presetFolder(), which keeps the order of the parts the
 * same. On Linux the base can come from environment variables, and factory presets are searched
 * for in several places.
 */
#include "platform/Locations.h"

namespace platform
{
namespace
{
constexpr auto makerName = "Quorvantic";

juce::File productFolder (const juce::File& base, juce::StringRef productName)
{
    // An empty base stays empty, so that the caller gets an empty File and not a path that starts
    // from nothing.
    return base == juce::File() ? base : base.getChildFile (makerName).getChildFile (productName);
}

juce::File presetFolder (const juce::File& base, juce::StringRef productName)
{
    return base == juce::File() ? base : productFolder (base, productName).getChildFile ("Presets");
}

juce::File documentsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}

#if ! (JUCE_WINDOWS || JUCE_MAC)
// The XDG rules ask for relative paths in these variables to be ignored.
juce::File xdgUserFolder (const char* variable, const char* fallback)
{
    // An unset variable comes back empty and fails the next test just as a relative path does, so
    // both lead to the fallback.
    const auto path = juce::SystemStats::getEnvironmentVariable (variable, {});
    return path.startsWithChar ('/') ? juce::File (path) : juce::File (fallback);
}

juce::Array<juce::File> xdgDataFolders()
{
    const auto systemPaths = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_DIRS", {});
    // The user's own folder goes first. It therefore wins the search in factoryPresetFolder(), and
    // the list is never empty.
    juce::Array folders { xdgUserFolder ("XDG_DATA_HOME", "~/.local/share") };

    for (const auto& path :
         juce::StringArray::fromTokens (systemPaths.isEmpty() ? "/usr/local/share:/usr/share" : systemPaths, ":", {}))
        if (path.startsWithChar ('/'))
            folders.add (juce::File (path));

    return folders;
}
#endif
} // namespace

juce::File factoryPresetFolder (juce::StringRef productName)
{
#if JUCE_WINDOWS
    return presetFolder (juce::File ("C:\\ProgramData"), productName);
#elif JUCE_MAC
    return presetFolder (juce::File ("/Library/Application Support"), productName);
#else
    const auto dataFolders = xdgDataFolders();

    for (const auto& dataFolder : dataFolders)
        if (const auto folder = presetFolder (dataFolder, productName); folder.isDirectory())
            return folder;

    // No candidate is an existing folder, so the caller gets the path in the user's data folder,
    // where nothing need exist yet.
    return presetFolder (dataFolders.getFirst(), productName);
#endif
}

juce::File userPresetFolder (juce::StringRef productName)
{
    return presetFolder (documentsFolder(), productName);
}

juce::File documentationFolder (juce::StringRef productName)
{
#if JUCE_WINDOWS
    return productFolder (juce::File::getSpecialLocation (juce::File::globalApplicationsDirectory), productName);
#else
    return productFolder (documentsFolder(), productName);
#endif
}

juce::String settingsFolderName (juce::StringRef productFileName)
{
#if JUCE_WINDOWS || JUCE_MAC
    return juce::File::addTrailingSeparator (makerName) + productFileName;
#else
    // JUCE would put a relative name straight into the home folder.
    return productFolder (xdgUserFolder ("XDG_CONFIG_HOME", "~/.config"), productFileName).getFullPathName();
#endif
}
} // namespace platform
