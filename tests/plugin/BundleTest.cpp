/*
 * Tests the built plug-in from outside the process: a separate host program loads it, and the
 * tests read the lines which that program prints or the WAV file that it writes. Every plug-in run
 * goes through host(), which puts the program and the plug-in ahead of the options. render() adds
 * the audio files and checks the reported latency on the way. The child processes inherit the
 * environment, so they see the test's own home folder too.
 */
#include "platform/Locations.h"
#include "tests/support/References.h"
#include "tests/support/Sandbox.h"
#include "tools/WavFile.h"

#include <gmock/gmock.h>

namespace
{
using testing::IsSupersetOf;

juce::String pathOf (const char* buildOutput)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (buildOutput).getFullPathName();
}

juce::String pluginPath()
{
#if JUCE_WINDOWS
    return pathOf (AMBRELL_MODULE);
#else
    // The module lies in Contents and an architecture folder inside the bundle. The first step up
    // leaves the file itself, and the other two reach the bundle folder.
    return juce::File (AMBRELL_MODULE).getChildFile ("../../..").getFullPathName();
#endif
}

/** Runs a program that is expected to succeed, and returns the lines that it printed. */
std::vector<std::string> run (const juce::StringArray& command)
{
    juce::ChildProcess process;
    EXPECT_TRUE (process.start (command));

    // Reading comes before waiting: a child that fills its output pipe stops until someone reads
    // it, so waiting first could hang.
    const auto output = process.readAllProcessOutput();
    // The exit code means something only once the process has ended, so this waits without a
    // limit.
    process.waitForProcessToFinish (-1);
    EXPECT_EQ (process.getExitCode(), 0u) << output;

    std::vector<std::string> lines;

    for (const auto& line : juce::StringArray::fromLines (output))
        lines.push_back (line.toStdString());

    return lines;
}

/** Runs the built plug-in in the stand-in host. */
std::vector<std::string> host (juce::StringArray options)
{
    options.insert (0, pathOf (AMBRELL_HOST));
    options.insert (1, pluginPath());
    return run (options);
}

// Only tests outside Windows call this, so a Windows build would otherwise warn about it.
[[maybe_unused]] void install()
{
    run ({ AMBRELL_CMAKE, "--install", AMBRELL_BUILD_DIR });
}

juce::StringArray optionsFor (const Reference& r)
{
    // Indexed by Reference::mode, so the order matters: mode 2 has to be "Punchy".
    const juce::StringArray modes { "Gentle", "Wide", "Punchy" };
    juce::StringArray options { "--oversampling", juce::String (r.oversamplingCode),
                                "--set",          "Compressor Mode=" + modes[r.mode],
                                "--set",          r.dirty ? "Dirty=On" : "Dirty=Off" };

    // The brackets around "=" and the value make a juce::String first. Without them, name + "="
    // would try to add two pointers.
    for (const auto& [name, value] : { std::pair { "Input", r.mainIn },
                                       { "Mix", r.mix },
                                       { "Output", r.mainOut },
                                       { "Compression", r.comp },
                                       { "Boost", r.boost },
                                       { "Input Clipping", r.clip },
                                       { "Width", r.width },
                                       { "Clarity", r.tone },
                                       { "Emphasis", r.emph } })
        options.addArray ({ juce::String ("--set"), name + ("=" + juce::String (value)) });

    return options;
}

Audio render (juce::StringArray options, int expectedLatency)
{
    const auto output = testHome().getChildFile ("output.wav");
    // One test may render several times into the same home, so an earlier result must not be left
    // to be read as the new one.
    output.deleteFile();
    options.addArray (
        juce::StringArray { "--input", fixtureFile ("input").getFullPathName(), "--output", output.getFullPathName() });

    EXPECT_THAT (host (options), testing::Contains ("latency: " + std::to_string (expectedLatency)));
    return WavFile::readStereo (output).samples;
}
} // namespace

TEST (Bundle, IntroducesItselfToAHost)
{
    // The host may print further lines; only these have to be among them.
    EXPECT_THAT (host ({}), IsSupersetOf ({ "name: Vantrel Ambrell", "vendor: Quorvantic", "version: 1.0.0",
                                            "category: Fx|Dynamics|Mastering", "inputs: 2", "outputs: 2" }));
}

TEST (Bundle, MatchesTheReferencesInEvenAndRaggedBlocks)
{
    for (const auto& reference : references)
    {
        // The uneven sizes include a single sample and odd lengths, so the result must not depend
        // on where the blocks are cut.
        for (const auto* blockSizes : { "512", "1,480,37,1024,2" })
        {
            auto options = optionsFor (reference);
            options.addArray ({ "--blocks", blockSizes });
            // A render of the wrong length gives an infinite error, so a missing tail fails as
            // well.
            const auto error = errorDecibels (render (options, reference.latency), readFixture (reference.name));

            std::cout << reference.name << " in blocks of " << blockSizes << ": " << error << " dB\n";
            EXPECT_LT (error, referenceToleranceDecibels);
        }
    }
}

TEST (Bundle, ASavedStateSoundsTheSameInAnotherProcess)
{
    const auto& reference = references[2];
    const auto state = testHome().getChildFile ("state").getFullPathName();

    auto options = optionsFor (reference);
    options.addArray (juce::StringArray { "--save-state", state });
    // This run is only for the state file. The second run gets no --set or --oversampling, so both
    // the sound and the latency of 726 samples have to come from the state.
    host (options);

    EXPECT_LT (errorDecibels (render ({ "--state", state }, reference.latency), readFixture (reference.name)),
               referenceToleranceDecibels);
}

TEST (Bundle, TheHostsBypassOnlyDelays)
{
    // The comparison is exact, without a tolerance: bypassed audio must come out 782 samples late
    // and otherwise unchanged.
    EXPECT_TRUE (
        identical (render ({ "--oversampling", "7", "--bypass", "on" }, 782), delayed (readFixture ("input"), 782)));
}

TEST (Bundle, OpensItsEditorAtTheStoredSizeWhileAudioRuns)
{
    // 600 x 822 is 500 x 685 enlarged by 1.2.
    EXPECT_THAT (host ({ "--size", "1.2", "--input", fixtureFile ("input").getFullPathName(), "--editor", "1" }),
                 testing::Contains ("editor: 600 x 822"));
}

TEST (Bundle, StartsWithTheInstalledDefaultPreset)
{
    // Under Wine, the script that runs these tests has installed it.
#if ! JUCE_WINDOWS
    EXPECT_THAT (host ({}), testing::Contains ("Clarity: 0.00"));
    // The check before this shows that the preset isn't there yet, so the values after it must
    // come from the install.
    install();
#endif

    EXPECT_THAT (host ({}), IsSupersetOf ({ "Compression: 45.00", "Clarity: 35.00" }));
}

#if JUCE_LINUX
TEST (Install, PutsThePluginAndTheManualInPlaceAndLeavesTheUsersPresetsAlone)
{
    // Moves the documents folder to a name with a space in it, which both the installer and the
    // plug-in's own lookup have to follow.
    writeFile (testHome().getChildFile (".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/My Papers\"\n");
    const auto documents = testHome().getChildFile ("My Papers/Quorvantic/Vantrel Ambrell");
    // Written before the install, so that its text shows whether the install replaced it.
    const auto userPreset = writeFile (documents.getChildFile ("Presets/Master/Clarity and Glue.vtpr"), "mine");

    install();

    EXPECT_TRUE (
        testHome().getChildFile (".vst3/Vantrel Ambrell.vst3/Contents/x86_64-linux/Vantrel Ambrell.so").existsAsFile());
    EXPECT_EQ (platform::documentationFolder ("Vantrel Ambrell"), documents);
    EXPECT_TRUE (documents.getChildFile ("Manual.md").existsAsFile());
    EXPECT_EQ (userPreset.loadFileAsString(), "mine");
}
#endif
