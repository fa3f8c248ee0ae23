/*
 * Builds the list of parameters that the host sees, with their ranges, defaults and units. Three
 * small factories wrap JUCE's parameter classes, and createParameterLayout() calls them once per
 * parameter. Ranges are in the units shown to the user; ParameterMapping.cpp turns them into
 * settings for the processors.
 */
#include "engine/PluginProcessorBase.h"
#include "engine/ProductConstants.h"

namespace
{
constexpr int versionHint = 1;
constexpr float interval = 0.01f;
// A skew above 1 gives the upper end more travel. Over -96 .. 12 dB, half travel is -96 + 108 *
// 0.5^(1/4), about -5.2 dB, and 0 dB lies at about 62 % of the way.
constexpr float gainSkew = 4.0f;

// ln 0.5 / ln 0.75, which puts -6 dB at half travel.
constexpr float clipSkew = 2.4094207f;

auto makeFloat (const char* id, const char* name, juce::NormalisableRange<float> range, float defaultValue,
                const char* unit)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, versionHint }, name, range,
                                                        defaultValue,
                                                        juce::AudioParameterFloatAttributes().withLabel (unit));
}

auto makeBool (const char* id, const char* name, bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, versionHint }, name, defaultValue);
}

// The value is an index into the choices, and the first one is the default. The compressor modes
// must stay in the order of compressorModes in ParameterMapping.cpp, because the index picks the
// row there.
auto makeChoice (const char* id, const char* name, const juce::StringArray& choices)
{
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, versionHint }, name, choices, 0);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout VantrelEffectProcessor::createParameterLayout()
{
    const juce::NormalisableRange gainRange { -96.0f, 12.0f, interval, gainSkew };
    const juce::NormalisableRange boostRange { 0.0f, Parameters::maximumBoostDecibels, interval };
    const juce::NormalisableRange clipRange { -24.0f, 0.0f, interval, clipSkew };
    // Percentages are multiplied by 0.01 where they are read, so 100 here means 1 there.
    const juce::NormalisableRange percentRange { 0.0f, 100.0f, interval };
    const juce::NormalisableRange bipolarRange { -100.0f, 100.0f, interval };

    // Hosts list and index the parameters in this order.
    return { makeBool (FrameworkParameters::mainOn, "On/Off", true),
             makeFloat (FrameworkParameters::mainIn, "Input", gainRange, 0.0f, "dB"),
             makeFloat (FrameworkParameters::mix, "Mix", percentRange, 100.0f, "%"),
             makeFloat (FrameworkParameters::mainOut, "Output", gainRange, 0.0f, "dB"),
             makeFloat (Parameters::comp, "Compression", percentRange, 50.0f, "%"),
             makeFloat (Parameters::boost, "Boost", boostRange, 3.0f, "dB"),
             makeBool (Parameters::dirty, "Dirty", false),
             makeChoice (Parameters::mode, "Compressor Mode", { "Gentle", "Wide", "Punchy" }),
             makeFloat (Parameters::clip, "Input Clipping", clipRange, -6.0f, "dB"),
             makeFloat (Parameters::width, "Width", bipolarRange, 0.0f, "%"),
             makeFloat (Parameters::tone, "Clarity", percentRange, 0.0f, "%"),
             makeFloat (Parameters::emph, "Emphasis", bipolarRange, 0.0f, "%") };
}
