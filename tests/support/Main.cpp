#include "tests/support/Sandbox.h"
#include "tools/JuceRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
juce::File currentHome;

/** Gives every test a home folder of its own, so that none can read or touch the real one. */
class Sandbox final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        currentHome = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("ambrell-" + juce::Uuid().toString());
        currentHome.createDirectory();

        // On Windows the tests run under Wine, whose prefix does this job.
#if ! JUCE_WINDOWS
        setenv ("HOME", currentHome.getFullPathName().toRawUTF8(), 1);
        setenv ("XDG_DATA_DIRS", currentHome.getChildFile ("system").getFullPathName().toRawUTF8(), 1);
        unsetenv ("XDG_DATA_HOME");
        unsetenv ("XDG_CONFIG_HOME");
#endif
    }

    void OnTestEnd (const testing::TestInfo&) override
    {
        currentHome.deleteRecursively();
    }
};
} // namespace

juce::File testHome()
{
    return currentHome;
}

juce::File projectFile (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (AMBRELL_SOURCE_DIR).getChildFile (path);
}

int main (int argc, char* argv[])
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new Sandbox);

    const JuceRuntime juceRuntime;
    return RUN_ALL_TESTS();
}
