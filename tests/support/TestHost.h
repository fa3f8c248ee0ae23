/*
 * Plays the host's part for one processor: sets parameters, prepares, renders, and saves or
 * restores state. Values are given in each parameter's own units and converted to the 0 to 1 range
 * that hosts use. The free functions at the end build state documents by hand and pack them as a
 * host would hold them, so that tests can restore states which no processor has saved.
 */
#pragma once

#include "engine/PluginProcessor.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Signals.h"
#include "tools/Render.h"

#include <map>
#include <vector>

/* Code 4 is left out, so an index is not a code: index 4 holds 5. */
inline constexpr std::array oversamplingCodes { 0, 1, 2, 3, 5, 6, 7 };

using ParameterValues = std::map<juce::String, float>;

/** A processor, and what a host does with one. */
struct TestHost
{
    /* The body runs after every member has been built, so the processor is ready although it is
       declared last. */
    explicit TestHost (const ParameterValues& values = {}) { set (values); }

    juce::RangedAudioParameter& parameter (const juce::String& id) const
    {
        /* The id must exist, because a failed lookup returns null. */
        return *processor.valueTreeState.getParameter (id);
    }

    float get (const juce::String& id) const { return parameter (id).convertFrom0to1 (parameter (id).getValue()); }

    void set (const ParameterValues& values)
    {
        /* A map is sorted by key, so values are applied in order of id, not as written. */
        for (const auto& [id, value] : values)
            parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
    }

    void setOversampling (int code)
    {
        /* The new code is stored before the update. */
        processor.setOversamplingCode (code);
        processor.updateOversampler();
    }

    TestHost& prepare (double sampleRate = 48000.0, int blockSize = 512)
    {
        processor.prepareToPlay (sampleRate, blockSize);
        /* Returned so that a prepared host can be passed on in one expression. */
        return *this;
    }

    /** Processes in blocks that go round the given sizes. */
    Audio render (Audio audio, const std::vector<int>& blockSizes = { 512 }, bool bypassed = false)
    {
        /* Works on the function's own copy, so the caller's signal stays as it was. */
        renderInBlocks (processor, audio, blockSizes, bypassed);
        return audio;
    }

    Audio renderBypassed (Audio audio, const std::vector<int>& blockSizes = { 512 })
    {
        return render (std::move (audio), blockSizes, true);
    }

    juce::MemoryBlock saveState()
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    void restoreState (const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), (int) state.getSize());
    }

    VtxAudioProcessor processor;
};

/** A state document of this product with the given PARAM elements and further attributes of Extras. */
inline juce::String stateDocument (const juce::String& body, const juce::String& extras = {})
{
    /* extras follows a space inside the Extras tag, so it has to be written as attributes. */
    return "<Parameters>" + body + R"(<Extras PluginID="Vantrel Ambrell" )" + extras + "/></Parameters>";
}

inline juce::String parameterElement (const juce::String& id, const juce::String& value)
{
    /* quoted() adds the quotation marks but escapes nothing for XML. */
    return "<PARAM id=" + id.quoted() + " value=" + value.quoted() + "/>";
}

/** Wraps a document the way that hosts store it. */
inline juce::MemoryBlock hostState (const juce::MemoryBlock& document)
{
    /* The layout is that of JUCE's copyXmlToBinary: a four-byte mark, the length as a
       little-endian int, the text and a closing zero that the length leaves out. A document of 100
       bytes makes a block of 109. */
    juce::MemoryOutputStream stream;
    stream << "VC2!";
    stream.writeInt ((int) document.getSize());
    stream << document << '\0';
    return stream.getMemoryBlock();
}

inline juce::MemoryBlock hostState (const juce::String& document)
{
    /* The size is in bytes, not characters, which differ once the text goes beyond ASCII. */
    return hostState (juce::MemoryBlock (document.toRawUTF8(), document.getNumBytesAsUTF8()));
}
