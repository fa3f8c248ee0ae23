/*
 * Points the XDG variables at folders in the test's own home, then checks which folder the preset
 * and settings lookups choose.
 */
#include "platform/Locations.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

namespace
{
void setVariable (const char* name, const juce::String& value)
{
    // No shell expands "~" here, so it is replaced by hand.
    setenv (name, value.replace ("~", testHome().getFullPathName()).toRawUTF8(), 1);
}
} // namespace

TEST (Locations, FactoryPresetsComeFromTheFirstDataFolderThatHasThem)
{
    setVariable ("XDG_DATA_DIRS", "relative:~/empty:~/first:~/second");

    // The folders appear from the lowest priority to the highest, so each new one must win over
    // those already there.
    for (const juce::String base : { "second", "first", ".local/share" })
    {
        const auto folder = testHome().getChildFile (base + "/Quorvantic/Vantrel Ambrell/Presets");
        ASSERT_TRUE (folder.createDirectory());
        EXPECT_EQ (platform::factoryPresetFolder ("Vantrel Ambrell"), folder);
    }

    // "first" still precedes "second" in XDG_DATA_DIRS, so this result can only come from
    // XDG_DATA_HOME.
    setVariable ("XDG_DATA_HOME", "~/second");
    EXPECT_TRUE (platform::factoryPresetFolder ("Vantrel Ambrell").isAChildOf (testHome().getChildFile ("second")));
}

TEST (Locations, SettingsLiveInTheConfigFolder)
{
    // An empty or relative value falls back to .config.
    for (const auto& [variable, base] :
         { std::pair { "", ".config" }, { "relative", ".config" }, { "~/elsewhere", "elsewhere" } })
    {
        setVariable ("XDG_CONFIG_HOME", variable);
        EXPECT_EQ (TestHost().processor.settingsFile.getFile(),
                   testHome().getChildFile (base).getChildFile ("Quorvantic/VantrelAmbrell/Vantrel Ambrell.settings"));
    }
}
