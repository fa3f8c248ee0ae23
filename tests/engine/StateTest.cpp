/*
 * Takes settings out of one instance and into another, as host state or as a preset file, and
 * feeds both routes damaged input. Documents are put together as XML text, then wrapped by
 * hostState or written to disk by writePreset. Results are mostly judged by saving again and
 * comparing with an earlier state or with that of a plain TestHost, so any leftover shows up.
 */
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

#include <future>

namespace
{
const ParameterValues allMoved { { "mainOn", 0.0f },  { "mainIn", -95.37f }, { "mix", 33.33f }, { "mainOut", 11.99f },
                                 { "comp", 0.01f },   { "boost", 17.5f },    { "dirty", 1.0f }, { "mode", 2.0f },
                                 { "clip", -23.99f }, { "width", -61.0f },   { "tone", 99.0f }, { "emph", 12.34f } };

// An untouched instance has comp at 50, so 80 tells a document that was applied from one that was
// refused.
const auto compAt80 = parameterElement ("comp", "80");

// The path is the same on every call, so load one preset before writing the next.
juce::File writePreset (const juce::String& document)
{
    return writeFile (testHome().getChildFile ("Preset.vtpr"), document);
}
} // namespace

TEST (State, RestoresEverythingIntoAFreshInstance)
{
    TestHost saved (allMoved), restored;
    saved.setOversampling (6);
    saved.processor.interfaceSize = 1.37f;
    // The umlaut, ampersand and angle brackets have to survive being written into an XML attribute
    // and read back.
    const auto preset = testHome().getChildFile (juce::CharPointer_UTF8 ("W\xc3\xa4rme & <Glanz>.vtpr"));
    ASSERT_TRUE (saved.processor.savePreset (preset));

    // Prepared first, so the restored oversampling has to change the latency of an instance that
    // is already set up.
    restored.prepare().restoreState (saved.saveState());

    for (const auto& [id, value] : allMoved)
        EXPECT_NEAR (restored.get (id), value, 1.0e-4f) << id;

    EXPECT_EQ (restored.processor.getLatencySamples(), 781);
    EXPECT_EQ (restored.processor.interfaceSize, 1.37f);
    EXPECT_EQ (restored.processor.getLastPreset(), preset);
    EXPECT_FALSE (restored.processor.factoryContent);
    EXPECT_EQ (restored.saveState(), saved.saveState());
}

TEST (State, SoundsTheSameWhetherItIsRestoredBeforeOrAfterPreparing)
{
    TestHost saved (allMoved), before, after;
    // allMoved switches the effect off and turns the input almost all the way down, which would
    // leave little to compare.
    saved.set ({ { "mainOn", 1.0f }, { "mainIn", -6.0f }, { "mainOut", -20.0f } });

    before.restoreState (saved.saveState());
    after.prepare().restoreState (saved.saveState());

    // Identical from the first sample on, so restoring after preparing must not leave a ramp from
    // the old values.
    EXPECT_TRUE (identical (after.render (music (0.2)), before.prepare().render (music (0.2))));
}

TEST (State, AHostThatHearsOfAPresetMayWaitForAnotherThreadToSaveAndGetsAllOfIt)
{
    struct SavingListener final : juce::AudioProcessorListener
    {
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override
        {
            // Loading changes several parameters, but only the first notification starts a save,
            // the moment when a half-applied preset would show.
            if (saved.valid())
                return;

            // The save runs on another thread while loadPreset waits in this callback. If loading
            // held a lock that saving needs, the wait would run into its limit and fail.
            saved = std::async (std::launch::async, [this] { return host.saveState(); });
            EXPECT_EQ (saved.wait_for (std::chrono::seconds (10)), std::future_status::ready) << "a lock is held";
        }

        // Keep the host above the future: members go in reverse order, and a future from
        // std::async waits in its destructor for the thread, which still uses the host.
        TestHost host;
        std::future<juce::MemoryBlock> saved;
    };

    SavingListener listener;
    listener.host.processor.addListener (&listener);
    ASSERT_TRUE (listener.host.processor.loadPreset (projectFile ("presets/Colour/Narrow and Gritty.vtpr")));

    // The state saved at the first notification equals the final one only if all the values were
    // in place before anyone was told.
    EXPECT_EQ (listener.saved.get(), listener.host.saveState());
}

TEST (State, IsOneLineOfXmlBehindAMagicAndALength)
{
    const auto state = TestHost ({ { "comp", 80.0f } }).saveState();
    // Skips 4 bytes of magic and 4 of length, and drops the terminating byte at the end.
    const std::string text (state.begin() + 8, state.end() - 1);

    // Wrapping the text again must give back the same bytes, which covers the header that the text
    // checks leave out.
    EXPECT_EQ (state, hostState (juce::String (text)));
    EXPECT_THAT (text, testing::StartsWith (R"(<?xml version="1.0" encoding="UTF-8"?> <Parameters><PARAM id=)"));
    EXPECT_THAT (text, testing::HasSubstr (R"(<PARAM id="comp" value="80.0"/>)"));
    EXPECT_THAT (text, testing::EndsWith (R"(<Extras LastPreset="" PluginVersion="1.0.0" PluginID="Vantrel Ambrell" )"
                                          R"(FactoryContent="1" OverSampling="1" InterfaceSize="1.0"/></Parameters>)"));
}

TEST (State, ForeignBrokenAndHostileDocumentsChangeNothing)
{
    const auto valid = stateDocument (compAt80, R"(FactoryContent="0" OverSampling="3")");
    const auto nested = juce::String::repeatedString ("<a>", 5000) + juce::String::repeatedString ("</a>", 5000);

    // In order: nothing, no XML, a missing end tag (13 characters is the length of </Parameters>),
    // no Extras, two kinds of wrong identification, an entity that refers to itself, 5000 levels
    // of nesting, and over a million characters of padding.
    for (const auto& document :
         { juce::String(), juce::String ("not XML"), valid.dropLastCharacters (13),
           "<Parameters>" + compAt80 + "</Parameters>", valid.replace ("Vantrel", "vantrel"),
           valid.replace ("PluginID", "Plugin"),
           R"(<!DOCTYPE p [<!ENTITY e "&e;&e;">]>)" + stateDocument (compAt80 + "<x y='&e;'/>"),
           stateDocument (compAt80 + nested), stateDocument (compAt80 + juce::String::repeatedString (" ", 1 << 20)) })
    {
        SCOPED_TRACE (document.substring (0, 150));
        TestHost host;
        const auto before = host.saveState();

        // Each document goes in by both routes, and the single comparison afterwards covers the
        // two.
        host.restoreState (hostState (document));
        EXPECT_FALSE (host.processor.loadPreset (writePreset (document)));

        EXPECT_EQ (host.saveState(), before);
        EXPECT_FALSE (host.processor.presetDisplayNeedsUpdate);
    }
}

TEST (State, ABrokenWrapperChangesNothing)
{
    const auto valid = hostState (stateDocument (compAt80));
    const auto withByte = [&] (int index, char value)
    {
        auto copy = valid;
        copy[index] = value;
        return copy;
    };

    // The block of 8 bytes is a header alone and the one of 60 ends within the text. The length is
    // little-endian, so clearing byte 4 makes it too small, and 0x80 in byte 7 makes it negative
    // as a signed number.
    for (const auto& state :
         { juce::MemoryBlock(), juce::MemoryBlock (valid.getData(), 8), juce::MemoryBlock (valid.getData(), 60),
           withByte (0, 'X'), withByte (4, 0), withByte (7, '\x80') })
    {
        TestHost host;
        host.restoreState (state);
        EXPECT_EQ (host.get ("comp"), 50.0f);
    }
}

TEST (State, OddValuesLeaveAParameterAloneOrInsideItsRange)
{
    // A missing value gives the default of 50, while a value that is not finite leaves the 70
    // alone, as does no element for comp at all. 1e999 overflows to infinity and is ignored, but
    // 1e300 is still a finite double and is held to the top of the range.
    const std::vector<std::pair<juce::String, float>> cases { { "", 70.0f },
                                                              { R"(<PARAM id="comp"/>)", 50.0f },
                                                              { parameterElement ("comp", "nan"), 70.0f },
                                                              { parameterElement ("comp", "-inf"), 70.0f },
                                                              { parameterElement ("comp", "1e999"), 70.0f },
                                                              { parameterElement ("comp", "1e300"), 100.0f },
                                                              { parameterElement ("comp", "-5"), 0.0f },
                                                              { parameterElement ("other", "5"), 70.0f } };

    for (const auto& [element, expected] : cases)
    {
        TestHost host ({ { "comp", 70.0f } });
        // The tone element comes last, to show that an odd element does not stop the ones after it
        // from being read.
        host.restoreState (hostState (stateDocument (element + parameterElement ("tone", "20"))));

        EXPECT_FLOAT_EQ (host.get ("comp"), expected) << element;
        EXPECT_FLOAT_EQ (host.get ("tone"), 20.0f) << element;
    }
}

TEST (State, OddExtrasFallBackToSomethingSafe)
{
    struct Case
    {
        const char *attribute, *given, *savedAfterwards;
    };

    // Unusable oversampling falls back to 0, which is not the 1 of a new instance. An interface
    // size outside its limits goes to 1.0 rather than to the nearest limit, so 4.1 does not become
    // 4.0.
    for (const auto& [attribute, given, savedAfterwards] :
         { Case { "OverSampling", "5", "5" }, Case { "OverSampling", "4", "0" }, Case { "OverSampling", "-1", "0" },
           Case { "OverSampling", "many", "0" }, Case { "InterfaceSize", "4", "4.0" },
           Case { "InterfaceSize", "4.1", "1.0" }, Case { "InterfaceSize", "0.09", "1.0" },
           Case { "InterfaceSize", "nan", "1.0" }, Case { "LastPreset", "/a/b.vtpr", "/a/b.vtpr" },
           Case { "LastPreset", "C:\\b.vtpr", "" }, Case { "LastPreset", "~/b.vtpr", "" },
           Case { "FactoryContent", "no", "0" }, Case { "FactoryContent", " yes", "1" } })
    {
        TestHost host;
        // Loading a preset first fills in the last preset and clears factoryContent, so an empty
        // path or a 1 afterwards can only come from the restored state.
        ASSERT_TRUE (host.processor.loadPreset (writePreset (stateDocument ({}))));
        host.prepare().restoreState (hostState (stateDocument ({}, attribute + ("=" + juce::String (given).quoted()))));

        // This string is built from a bare pointer and ends at the state's terminating zero byte.
        EXPECT_THAT (std::string (host.saveState().begin() + 8),
                     testing::HasSubstr (std::string (attribute) + "=\"" + savedAfterwards + "\""))
            << given;
    }
}

TEST (State, AnAbsurdPathDoesNotMakeTheNextStateUnreadable)
{
    TestHost host, reopened;
    // Each quotation mark takes six characters as &quot;, so saving this path in full would need
    // 120000 of them. The state that comes out must still be one that a second instance accepts.
    host.restoreState (
        hostState (stateDocument (compAt80, "LastPreset='/" + juce::String::repeatedString ("\"", 20000) + "'")));
    reopened.restoreState (host.saveState());

    EXPECT_FLOAT_EQ (reopened.get ("comp"), 80.0f);
}

TEST (State, StrangeElementsDoNotFindTheirWayIntoLaterStates)
{
    TestHost host;
    // The document is meant to be accepted despite its root name and the spelling of EXTRAS, as
    // comp has to arrive. The root name, the second Extras and the loose text must not be saved
    // again.
    host.restoreState (
        hostState (juce::String ("<Odd>" + compAt80 + R"(<EXTRAS PluginID="Vantrel Ambrell"/><Extras/>text</Odd>)")));

    EXPECT_EQ (host.saveState(), TestHost ({ { "comp", 80.0f } }).saveState());
}

TEST (Preset, ChangesTheSoundButNotTheProjectsOwnSettings)
{
    // Each extra differs from what the host should end up with, so any that leaks through from the
    // preset is caught below.
    const auto file = writePreset (
        stateDocument (compAt80, R"(LastPreset="/other" FactoryContent="0" OverSampling="7" InterfaceSize="2")"));
    TestHost host;

    EXPECT_TRUE (host.prepare().processor.loadPreset (file));
    // A folder and an empty path are refused, and the last preset checked below must still be the
    // file loaded before them.
    EXPECT_FALSE (host.processor.loadPreset (testHome()));
    EXPECT_FALSE (host.processor.loadPreset ({}));

    host.render (music (0.01));
    // comp runs from 0 to 100, so 80 puts the pad at 0.8.
    EXPECT_FLOAT_EQ (host.processor.padPositionX, 0.8f);
    EXPECT_EQ (host.processor.getLastPreset(), file);
    EXPECT_FALSE (host.processor.factoryContent);
    EXPECT_EQ (host.processor.getOversamplingCode(), 1);
    EXPECT_EQ (host.processor.interfaceSize, 1.0f);
}
