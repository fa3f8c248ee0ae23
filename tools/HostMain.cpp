/*
 * Loads one plug-in from the command line, changes its settings, renders or shows it as asked, and
 * prints a description. main sets up JUCE and hands the arguments to run, which parses them into
 * Options and works through the stages in a fixed order. Failures travel as std::runtime_error up
 * to main, which prints the message and returns a failure code.
 */
#include "tools/HostedPlugin.h"
#include "tools/JuceRuntime.h"
#include "tools/WavFile.h"

#include <iostream>
#include <stdexcept>

namespace
{
// The order given here is that of the code in applySettings and run, whatever the order on the
// command line. The names must match the list in Options.
constexpr auto usage = R"(usage: ambrell_host PLUG-IN [OPTION VALUE]...

Loads a VST3 plug-in, acts on the options in this order, and prints what it learned about the plug-in.

  --state FILE         restore a state that --save-state wrote
  --oversampling CODE  0 for none, 1 to 3 for low latency, 5 to 7 for linear phase
  --size SCALE         the scale at which the editor opens
  --set NAME=TEXT      set a parameter, as in Compression=70; may be given many times
  --save-state FILE    write the plug-in's state
  --input FILE         the WAV file to process; it also sets the sample rate
  --blocks N,N,...     the block sizes to go round (512)
  --bypass on          process with the host's bypass switched on
  --output FILE        render the input into this WAV file
  --editor SECONDS     show the editor while the input plays in a loop)";

class Options
{
public:
    explicit Options (const juce::StringArray& arguments)
    {
        const juce::StringArray known { "--state", "--oversampling", "--size",   "--set",    "--save-state",
                                        "--input", "--blocks",       "--bypass", "--output", "--editor" };

        // The plug-in's path comes first and pairs follow, so a valid count is odd. An empty
        // command line counts as even and gets the usage text too.
        if (arguments.size() % 2 == 0)
            throw std::runtime_error (usage);

        for (int i = 1; i < arguments.size(); i += 2)
        {
            if (! known.contains (arguments[i]))
                throw std::runtime_error (usage);

            // Values of a repeated option are kept in the order given.
            values[arguments[i]].add (arguments[i + 1]);
        }
    }

    /** Every value that the option was given. */
    juce::StringArray operator[] (const juce::String& option) const
    {
        // An absent option gives an empty array, so the loops over options simply do not run.
        // Taking element 0 of it gives an empty string.
        return values.contains (option) ? values.at (option) : juce::StringArray();
    }

private:
    std::map<juce::String, juce::StringArray> values;
};

juce::File fileAt (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

/** Changes a setting that is no parameter, and so can be reached only through the state. */
void setExtra (HostedPlugin& plugin, const juce::Identifier& attribute, const juce::String& value)
{
    auto state = plugin.getState();
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());

    // The pointer is null when the state is not in JUCE's binary XML form.
    if (xml == nullptr || xml->getChildByName ("Extras") == nullptr)
        throw std::runtime_error ("the plug-in's state has no place for " + attribute.toString().toStdString());

    xml->getChildByName ("Extras")->setAttribute (attribute, value);
    juce::AudioProcessor::copyXmlToBinary (*xml, state);
    plugin.setState (state);
}

void applySettings (HostedPlugin& plugin, const Options& options)
{
    // Restoring a state comes first because it would overwrite the settings made below, and saving
    // comes last so that the file contains them.
    for (const auto& path : options["--state"])
    {
        juce::MemoryBlock state;

        if (! fileAt (path).loadFileAsData (state))
            throw std::runtime_error ("cannot read " + path.toStdString());

        plugin.setState (state);
    }

    for (const auto& code : options["--oversampling"])
        setExtra (plugin, "OverSampling", code);

    for (const auto& scale : options["--size"])
        setExtra (plugin, "InterfaceSize", scale);

    for (const auto& setting : options["--set"])
        plugin.setParameter (setting.upToFirstOccurrenceOf ("=", false, false),
                             setting.fromFirstOccurrenceOf ("=", false, false));

    for (const auto& path : options["--save-state"])
        if (const auto state = plugin.getState(); ! fileAt (path).replaceWithData (state.getData(), state.getSize()))
            throw std::runtime_error ("cannot write " + path.toStdString());
}

std::vector<int> blockSizesIn (const Options& options)
{
    constexpr int defaultBlockSize = 512;
    std::vector<int> sizes;

    for (const auto& size : juce::StringArray::fromTokens (options["--blocks"][0], ",", {}))
        sizes.push_back (std::max (size.getIntValue(), 1));

    // The result is never empty, which run relies on when it takes the largest size.
    return sizes.empty() ? std::vector { defaultBlockSize } : sizes;
}

void run (const juce::StringArray& arguments)
{
    const Options options (arguments);
    HostedPlugin plugin (fileAt (arguments[0]));
    applySettings (plugin, options);

    const auto input = options["--input"].isEmpty() ? WavFile() : WavFile::readStereo (fileAt (options["--input"][0]));
    const auto blockSizes = blockSizesIn (options);
    // The plug-in is prepared for the largest block, so that the smaller ones in the round fit as
    // well.
    plugin.prepare (input.sampleRate, *std::max_element (blockSizes.begin(), blockSizes.end()));

    for (const auto& path : options["--output"])
    {
        // Rendering works on a copy, because the editor below plays the unprocessed input.
        auto output = input;
        // The value has to be exactly "on"; any other leaves the bypass off.
        plugin.render (output.samples, blockSizes, options["--bypass"].contains ("on"));
        output.write (fileAt (path));
    }

    for (const auto& seconds : options["--editor"])
    {
        const auto size = plugin.showEditor (input.samples, juce::roundToInt (seconds.getDoubleValue() * 1000.0));
        std::cout << "editor: " << size.getWidth() << " x " << size.getHeight() << '\n';
    }

    // Described last, so that the text reflects the settings, rendering and editor session before
    // it.
    std::cout << plugin.describe().joinIntoString ("\n") << '\n';
}
} // namespace

int main (int argc, char* argv[])
{
    // Declared outside the try block, so that it outlives the plug-in that run creates and
    // destroys, even when an exception is thrown.
    const JuceRuntime juceRuntime;

    try
    {
        // The program's own name is dropped, which makes the plug-in's path argument 0.
        run (juce::StringArray (argv + 1, argc - 1));
        return EXIT_SUCCESS;
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
