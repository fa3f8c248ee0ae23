/*
 * Loads thousands of damaged presets and host states into one processor and checks that each is
 * either taken in full or changes nothing. mutate() starts from a sound document each time, but
 * the processor runs on from round to round, so harm done by one load can still show up later.
 * Each round saves the state before and after the load, compares or reloads it, and then renders a
 * little audio.
 */
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

namespace
{
/** Damages a document in a few places: by bytes, by runs, and with text that means something to a parser. */
juce::MemoryBlock mutate (const juce::String& document, juce::Random& random)
{
    static const std::vector<std::string> tokens { "nan",
                                                   "-inf",
                                                   "1e999",
                                                   "-2147483648",
                                                   "99999999999999999999",
                                                   "-",
                                                   "\"",
                                                   "<",
                                                   ">",
                                                   "</",
                                                   "<a>",
                                                   "&",
                                                   "&#0;",
                                                   "&#xffffffff;",
                                                   "&e;",
                                                   "<!--",
                                                   "<![CDATA[",
                                                   "<?",
                                                   "<!DOCTYPE a [<!ENTITY e '&e;'>]>",
                                                   "\xff\xfe",
                                                   "\xf0\x9f",
                                                   "../" };

    auto text = document.toStdString();
    const auto below = [&] (size_t limit) { return (size_t) random.nextInt ((int) limit); };

    // One to three changes are made. Erasing can leave no text at all, and then there is no
    // position left to draw.
    for (auto changes = 1 + below (3); changes > 0 && ! text.empty(); --changes)
    {
        const auto position = below (text.size());
        // This is the opening quote of the next attribute value. Without one, find() returns npos,
        // and the limit turns that into the end of the text, where replace() may still start.
        const auto valueStart = std::min (text.find ("=\"", position), text.size() - 1) + 1;
        const auto& token = tokens[below (tokens.size())];

        switch (below (6))
        {
            case 0: text[position] = (char) below (256); break;
            case 1: text.erase (position, below (60)); break;
            case 2: text.insert (position, text.substr (below (text.size()), below (200))); break;
            case 3: text.insert (position, token); break;
            // Two of the six draws end here. The closing quote stays, so x="0.5" becomes x="nan"
            // and the document can still be well formed. If there is no closing quote, the rest of
            // the text goes.
            default: text.replace (valueStart, text.find ('"', valueStart + 1) - valueStart, '"' + token); break;
        }
    }

    return { text.data(), text.size() };
}
} // namespace

TEST (Mutation, DamagedStatesAndPresetsAreRefusedWholeOrLeaveAWorkingPlugin)
{
    constexpr int numRounds = 3000;
    const auto input = music (0.002);
    const auto presetFile = testHome().getChildFile ("Mutant.vtpr");
    const auto preset = projectFile ("presets/Colour/Narrow and Gritty.vtpr").loadFileAsString();
    // The text starts after the first 8 bytes of a saved state. The String copies it before the
    // temporary host and its state are gone.
    const juce::String state (TestHost().saveState().begin() + 8);

    TestHost host;
    host.prepare (48000.0, 64);
    // The fixed seed makes the same mutants in each run, so a failure can be repeated.
    juce::Random random (2026);
    int numRefused = 0;

    for (int round = 0; round < numRounds; ++round)
    {
        const auto isPreset = round % 2 == 0;
        const auto mutant = mutate (isPreset ? preset : state, random);
        const auto before = host.saveState();
        SCOPED_TRACE (std::string (mutant.begin(), mutant.end()));

        if (isPreset)
        {
            // appendData() would add to the mutant of an earlier round, so the old file has to go
            // first.
            ASSERT_TRUE (presetFile.deleteFile() && presetFile.appendData (mutant.getData(), mutant.getSize()));
            host.processor.loadPreset (presetFile);
        }
        else
        {
            host.restoreState (hostState (mutant));
        }

        const auto after = host.saveState();

        // A load that was accepted raises this flag. Taking it down with the same call keeps it
        // from counting for a later round.
        if (host.processor.presetDisplayNeedsUpdate.exchange (false))
        {
            host.restoreState (after);
            ASSERT_TRUE (host.processor.presetDisplayNeedsUpdate.exchange (false)) << "what was saved next must load";
        }
        else
        {
            // A refused document must not have changed a single byte of the state, not even
            // through the parts that were read before the fault.
            ASSERT_EQ (after, before);
            ++numRefused;
        }

        ASSERT_TRUE (isFinite (host.render (input)));
    }

    // Between 600 and 2400 refusals are expected. Outside that range the damage would be so heavy
    // or so light that one of the two branches was hardly tried.
    EXPECT_GT (numRefused, numRounds / 5);
    EXPECT_LT (numRefused, numRounds * 4 / 5);
}
